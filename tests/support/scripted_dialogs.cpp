/*
 * Logs each request, then answers at once from the front of a queue the test fills, or with a
 * default when it is empty.
 */
#include "support/scripted_dialogs.h"

namespace testing_support {

platform::MsgResult ScriptedDialogs::message(QWidget*, const QString& text, const QString& title,
                                             platform::MsgIcon icon, platform::MsgButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    // Called after the recording and before the answer is taken, so the callback can still queue
    // this message's answer.
    if (onMessage) onMessage();
    if (!answers.empty()) {
        platform::MsgResult a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel
               ? platform::MsgResult::Yes
               : platform::MsgResult::Ok;
}

QString ScriptedDialogs::saveFile(QWidget*, const platform::SaveFileRequest& request) {
    saveRequests.push_back(request);
    if (savePaths.empty()) return {};
    QString p = savePaths.front();
    savePaths.pop_front();
    return p;
}

} // namespace testing_support
