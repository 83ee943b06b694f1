#pragma once
// Message boxes and file dialogs go through this one seam: the real Qt dialogs by
// default, a recorder with scripted answers in tests (nothing in a test ever blocks).
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// The original's answer numbers.
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7, Retry = 4 };

struct SaveFileRequest {
    QString title;
    QStringList filters;   // "Report files (*.tlr)", ...
    QString initialPath;   // folder or file name to start from
    QString defaultSuffix; // "tlr"
    bool confirmOverwrite = true;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // "" when cancelled.
    virtual QString saveFile(QWidget* owner, const SaveFileRequest& request) = 0;
};

class QtDialogs final : public Dialogs {
  public:
    MsgResult message(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override;
    QString saveFile(QWidget* owner, const SaveFileRequest& request) override;
};

} // namespace platform
