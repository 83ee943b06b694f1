/*
 * Shows modal Qt dialogs and translates between the program's own enums and Qt's. Both methods
 * build their dialog on the stack, block in exec() until the user answers, and keep no state
 * between calls. Callers therefore see only MsgResult values or a path, never a Qt button code.
 */
#include "platform/ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace platform {

MsgResult QtDialogs::message(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                             MsgButtons buttons) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    // Messages break lines with CR as well as LF; the box only breaks at LF.
    QString shown = text;
    // CR LF pairs go first; replacing single CRs first would turn each pair into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // Qt's button codes differ from the MsgResult numbers (Yes is 0x4000 there and 6 here), so
    // each is mapped by name. Ok comes out of the default branch.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    default:
        return MsgResult::Ok;
    }
}

QString QtDialogs::saveFile(QWidget* owner, const SaveFileRequest& r) {
    QFileDialog dlg(owner, r.title, r.initialPath);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(r.filters);
    dlg.setDefaultSuffix(r.defaultSuffix);
    // The Qt option is the negative one, so the flag is turned round: confirmOverwrite = true
    // leaves it off and Qt asks before an existing file is chosen.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

} // namespace platform
