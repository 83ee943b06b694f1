#pragma once
// The dialogs seam for tests: nothing ever blocks on a modal window.
#include "platform/ui/dialogs.h"
#include "support/scripted_dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

// Records every request; answers from the queues, else Ok / Yes and "".
class ScriptedDialogs final : public platform::Dialogs {
  public:
    struct Message {
        QString text, title;
        platform::MsgIcon icon;
        platform::MsgButtons buttons;
    };
    std::vector<Message> messages;
    std::vector<platform::SaveFileRequest> saveRequests;
    std::deque<platform::MsgResult> answers;
    std::deque<QString> savePaths;
    // Runs while each message is shown, to look at the program's state at that moment.
    std::function<void()> onMessage;

    platform::MsgResult message(QWidget* owner, const QString& text, const QString& title,
                                platform::MsgIcon icon, platform::MsgButtons buttons) override;
    QString saveFile(QWidget* owner, const platform::SaveFileRequest& request) override;
};

} // namespace testing_support
