/*
 * Builds the text for a skin that cannot be applied and shows it in a critical box, with the
 * calculator window as its parent when there is one.
 */
#include "skin/skin_error.h"

#include "core/run_context.h"
#include "core/window_hub.h"
#include "platform/ui/dialogs.h"

#include <QGuiApplication>

QString skinErrorText(int number, const QString& description) {
    return QStringLiteral("Skin cannot be loaded\rError: ") + QString::number(number) +
           QStringLiteral("   ") + description;
}

void skinError(RunContext& ctx, int number, const QString& description) {
    // Override cursors stack, so a single restore could leave an earlier busy pointer showing.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (ctx.dialogs)
        ctx.dialogs->message(ctx.windows ? ctx.windows->calcWindow() : nullptr,
                             skinErrorText(number, description), QStringLiteral("Tallimo - Skin Error"),
                             platform::MsgIcon::Critical);
}
