#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/tape_list_widget.h"
#include "platform/ui/twips.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTimer>

namespace {

// The looks name fonts of the original platform; these are their metric twins here.
void installFontSubstitutes() {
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
        return true;
    }();
    (void)done;
}

QColor colourNumber(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont designFont(const QString& family, double points, bool bold, QFont::StyleHint hint) {
    QFont f(family);
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setForeground(QWidget* w, int bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colourNumber(bgr));
    p.setColor(QPalette::Text, colourNumber(bgr));
    w->setPalette(p);
}

} // namespace

Calc::Calc(CalcContext& ctx, QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ctx_(ctx) {
    setWindowTitle(QStringLiteral("Calculator"));
    installFontSubstitutes();
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    // The big view of the built-in look until a look sets the view.
    resize(platform::twipsToPixels(3660), platform::twipsToPixels(6945));

    engine_ = std::make_unique<Engine>(ctx_.settings, ctx_.skin.TapeWidth, &ctx_.vemt);

    // The text areas as the built-in look places them (twips).
    panel = new QLabel(this);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setWordWrap(true);
    panel->setFont(designFont(QStringLiteral("Arial"), 13, true, QFont::SansSerif));
    setForeground(panel, 9131815);
    panel->setGeometry(platform::twipsRect(390, 735, 2775, 285));

    panelMemo = new QLabel(this);
    panelMemo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panelMemo->setWordWrap(true);
    panelMemo->setFont(designFont(QStringLiteral("arial"), 9, true, QFont::SansSerif));
    setForeground(panelMemo, 5789784);
    panelMemo->setGeometry(platform::twipsRect(1200, 315, 1965, 285));

    tapeList_ = new TapeListWidget(engine_->tape(), this);
    ListBox = tapeList_;
    ListBox->setFrameShape(QFrame::NoFrame);
    QFont tapeFont = designFont(QStringLiteral("Courier New Cyr"), 9, false, QFont::TypeWriter);
    tapeFont.setFixedPitch(true);
    ListBox->setFont(tapeFont);
    QPalette tapePalette = ListBox->palette();
    tapePalette.setColor(QPalette::Text, colourNumber(3951181));
    tapePalette.setColor(QPalette::Base, colourNumber(11189181));
    ListBox->setPalette(tapePalette);
    ListBox->setGeometry(platform::twipsRect(220, 3945, 3170, 1230));

    text_vemt = new QLabel(this);
    text_vemt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_vemt->setWordWrap(true);
    text_vemt->setFrameShape(QFrame::NoFrame);
    text_vemt->setFont(designFont(QStringLiteral("MS Sans Serif Cyr"), 8, false, QFont::SansSerif));
    setForeground(text_vemt, 3951181);
    text_vemt->setGeometry(platform::twipsRect(210, 5325, 3165, 1035));

    tmrKeySleep = new QTimer(this);
    tmrAnim = new QTimer(this);
    tmrOffAllEffect = new QTimer(this);
    tmrHotKey = new QTimer(this);

    setupDisplay();
    setupTape();
    setupMenus();
    setupKeys();
    setupWindow();
    setupLoad();
}

Calc::~Calc() {
    // The tape's view goes before the tape it observes.
    delete tapeList_;
    tapeList_ = nullptr;
    ListBox = nullptr;
}
