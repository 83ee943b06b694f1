/*
 * Gives Windows font names lists of fallback families in Qt's application-wide substitution table
 * and builds the dialogs' font from one of those names. There are three lists, sans, mono and
 * serif, and a name gets the list of its kind. dialogFont does the registration itself, so its
 * callers need no set-up call first.
 */
#include "platform/ui/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutes() {
    // The initialiser of a local static runs once, on the first call; later calls cost only a
    // check.
    static const bool done = [] {
        const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("DejaVu Sans")};
        const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                  QStringLiteral("DejaVu Sans Mono")};
        for (const char* name :
             {"Arial", "Arial Cyr", "MS Sans Serif", "MS Sans Serif Cyr", "Microsoft Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(name), sans);
        for (const char* name : {"Courier New", "Courier New Cyr", "Courier"})
            QFont::insertSubstitutions(QString::fromLatin1(name), mono);
        const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                   QStringLiteral("DejaVu Serif")};
        for (const char* name : {"Times New Roman", "Times New Roman Cyr"})
            QFont::insertSubstitutions(QString::fromLatin1(name), serif);
        return true;
    }();
    (void)done;
}

QFont dialogFont() {
    installFontSubstitutes();
    QFont f(QStringLiteral("MS Sans Serif"));
    // Steers the match to a sans serif face when neither the name nor a substitute is installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

} // namespace platform
