#include "skin/skin_error.h"

#include "calculator/calc.h"
#include "core/app_context.h"
#include "platform/ui/dialogs.h"

#include <QApplication>

QString skinErrorText(int number, const QString& description) {
    return QStringLiteral("Skin cannot be loaded\rError: ") + QString::number(number) +
           QStringLiteral("   ") + description;
}

void skinError(AppContext& ctx, int number, const QString& description) {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (ctx.dialogs)
        ctx.dialogs->message(ctx.forms.calc, skinErrorText(number, description),
                             QStringLiteral("Tallimo - Skin Error"), platform::MsgIcon::Critical);
}
