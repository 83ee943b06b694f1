/*
 * Joins the calculator engine to the window's display. The engine writes its number and words
 * through a view object into the panel and the words label, while the rest of the window reaches
 * the engine through short forwarding methods. A choice in the decimal places menu is stored in
 * the settings first, then the entry and the memory registers are rounded to it and both are shown
 * again. setupDisplay has to run before the menu is ticked or opened, since it creates the
 * entries.
 */
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"

#include <QActionGroup>
#include <QMenu>

namespace {

class CalcEngineView final : public EngineView {
  public:
    explicit CalcEngineView(Calc& calc) : calc_(calc) {}
    void showDisplay(const QString& text) override { calc_.panel()->setText(text); }
    // Each is touched only when its text changes: a tool tip set anew is an event, a
    // label's new text a layout of its lines.
    void showWords(const QString& words) override {
        if (calc_.text_vemt()->text() != words) calc_.text_vemt()->setText(words);
        if (calc_.panel()->toolTip() != words) calc_.panel()->setToolTip(words);
    }

  private:
    Calc& calc_;
};

} // namespace

void Calc::setupDisplay() {
    engineView_ = std::make_unique<CalcEngineView>(*this);
    // The engine gets a bare pointer; engineView_ keeps the object alive, so it must not be reset
    // while the engine may still write to it.
    engine_->setView(engineView_.get());

    // The decimal places menu; each entry's data is its DecimalPlaces. One exclusive group,
    // so the chosen entry shows as the menu's one tick.
    mnuKzn = new QMenu(this);
    auto* places = new QActionGroup(mnuKzn);
    places->setExclusive(true);
    auto entry = [this, places](const QString& caption, int placesOf) {
        QAction* a = mnuKzn->addAction(caption);
        a->setCheckable(true);
        places->addAction(a);
        a->setData(placesOf);
        // triggered fires on a user's choice but not on setChecked, so checkKznMenu can move the
        // tick without changing the setting. DecimalPlaces is stored before the call because
        // PicKzn_Clicked reads it.
        connect(a, &QAction::triggered, this, [this, placesOf] {
            ctx_.settings.DecimalPlaces = static_cast<std::uint8_t>(placesOf);
            PicKzn_Clicked();
        });
        return a;
    };
    mnuFloat = entry(QStringLiteral("Float"), FloatPlaces);
    mnuKzn->addSeparator();
    mnu0 = entry(QStringLiteral("0."), 0);
    mnu00 = entry(QStringLiteral("0.0"), 1);
    mnu000 = entry(QStringLiteral("0.00"), 2);
    mnu0000 = entry(QStringLiteral("0.000"), 3);
    mnu00000 = entry(QStringLiteral("0.000 0"), 4);
    mnu000000 = entry(QStringLiteral("0.000 00"), 5);
}

CalcState& Calc::calcState() {
    return engine_->state();
}
Tape& Calc::tape() {
    return engine_->tape();
}

void Calc::Obnul() {
    engine_->Obnul();
}
void Calc::UpdateTextVemt() {
    engine_->UpdateTextVemt();
}
void Calc::takeNumber(double value) {
    engine_->takeNumber(value);
}
void Calc::writeMarkerLine(TapeMarker marker) {
    engine_->writeMarker(marker, false);
}

// Both roundings come before the redraws, so the panel, memory and words are updated from numbers
// already rounded.
void Calc::PicKzn_Clicked() {
    key(KeyId::PicKzn)->showState(1);
    engine_->roundEntryToPlaces();
    ctx_.memory.roundAll(ctx_.settings.DecimalPlaces);
    engine_->OpredPanel();
    memoryShow();
    engine_->UpdateTextVemt();
}

// Ticks the entry whose data equals the setting: with DecimalPlaces at 2, that is mnu000, "0.00".
void Calc::checkKznMenu() {
    for (QAction* a : {mnuFloat, mnu0, mnu00, mnu000, mnu0000, mnu00000, mnu000000})
        a->setChecked(a->data().toInt() == ctx_.settings.DecimalPlaces);
}

void Calc::showKznMenu(const QPoint& globalPos) {
    checkKznMenu();
    mnuKzn->popup(globalPos);
}
