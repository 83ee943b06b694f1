#pragma once
// Preview: the print preview of the cash and calendar reports. One instance (AppForms),
// created hidden on first use; its Close button destroys it, and the next use creates it again.
#include <QWidget>

class QPushButton;
struct RunContext;

class Preview : public QWidget {
    Q_OBJECT
  public:
    explicit Preview(RunContext& ctx, QWidget* parent = nullptr);
    ~Preview() override;

    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;

    void Form_Load();
    void cmdClose_Click();

  private:
    RunContext& ctx_;
};
