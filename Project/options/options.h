#pragma once
// Options: the settings dialog. One instance (AppForms), created hidden by the first
// language step at start-up and shown, not modal, by the calculator and the cash window.
#include <QWidget>

struct RunContext;

class Options : public QWidget {
    Q_OBJECT
  public:
    explicit Options(RunContext& ctx, QWidget* parent = nullptr);
    ~Options() override;

    void Form_Load();

  private:
    RunContext& ctx_;
};
