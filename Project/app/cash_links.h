#pragma once
// CashLinks: what the cash window and its reports need of the other windows (cash/cash_hub.h,
// cash/preview_sink.h), on the root's one instance of each window (AppForms).
#include "cash/cash_hub.h"
#include "cash/preview_sink.h"

struct AppContext;

class CashLinks final : public cash::CashHub, public cash::PreviewSink {
  public:
    explicit CashLinks(AppContext& ctx) : ctx_(ctx) {}
    CashLinks(const CashLinks&) = delete;
    CashLinks& operator=(const CashLinks&) = delete;

    // CashHub
    Calculator calculator() override;
    void cashHidden() override;
    void setCashKeyTip(const QString& tip) override;
    void showCalculator() override;
    void takeCashTotal(double total) override;
    void openOptionsFromCash() override;
    void closePreview() override;
    void closeCalculator() override;
    cash::PreviewSink& reportPreview() override { return *this; }

    // PreviewSink
    void clearPreview() override;
    void addPreviewLines(const QStringList& lines) override;
    void showPreview() override;

  private:
    AppContext& ctx_;
};
