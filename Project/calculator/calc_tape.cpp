/*
 * Connects the tape list to the calculator, builds its context menu and carries out the commands
 * on tape lines. The list reports gestures, while the lines and the selection are read from the
 * engine's tape when a command or the menu needs them. Taking a number and clearing are passed to
 * the engine, after which the focus returns to the window. setupTape must run before setupMenus,
 * which connects the copy entries and fills the memory submenu.
 */
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/tape_view.h"
#include "core/tape_report.h"

#include <QMenu>

void Calc::setupTape() {
    connect(tapeList_, &TapeView::doubleClicked, this, [this] { takeTapeNumber(); });
    connect(tapeList_, &TapeView::rightReleased, this, [this](const QPoint& pos) { showTapeMenu(pos); });
    connect(tapeList_, &TapeView::pointerMoved, this, [this] { tapeMouseMoved(); });
    // The keyboard keeps driving the calculator: the tape never keeps the focus.
    connect(tapeList_, &TapeView::focusGained, this, [this] {
        // Tested when the event arrives, because setupWindow may create opb_ after this connection
        // is made.
        if (opb_) opb_->setFocus(Qt::OtherFocusReason);
    });

    mnuList = new QMenu(this);
    mnuListPast = mnuList->addAction(QStringLiteral("R&ecall number"));
    mnuList->addSeparator();
    mnuListCopy = mnuList->addAction(QStringLiteral("&Copy as Number"));
    mnuListCopyText = mnuList->addAction(QStringLiteral("Copy as C&urrency"));
    mnuListCopyVemt = mnuList->addAction(QStringLiteral("Copy as &Text"));
    mnuList->addSeparator();
    // The design caption; the language step rewrites it.
    mnuListRep = mnuList->addAction(QStringLiteral("&Создать отчёт"));
    mnuListRep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuListRep->setShortcutContext(Qt::WidgetShortcut); // shown only; the keyboard map acts
    mnuListClear = mnuList->addAction(QStringLiteral("Clear &list"));
    mnuListClear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuListClear->setShortcutContext(Qt::WidgetShortcut);
    mnuList->addSeparator();
    mnuListMemoOperation = mnuList->addMenu(QStringLiteral("&Memory operation"));
    connect(mnuListPast, &QAction::triggered, this, [this] { takeTapeNumber(); });
    connect(mnuListClear, &QAction::triggered, this, [this] { clearList(); });
    connect(mnuListRep, &QAction::triggered, this, [this] { reportList(ctx_, this, tape().lines()); });
}

// The pointer over the tape is over no key, so the key effect is dropped, as surfaceMouseMove does
// for the other surfaces.
void Calc::tapeMouseMoved() {
    ctx_.keys.KeyEffectId = 0;
    offAllPicturesEffect();
}

void Calc::showTapeMenu(const QPoint& globalPos) {
    const Tape& t = engine_->tape();
    // With two lines the tape can be cleared but not reported; a report needs at least three.
    mnuListRep->setEnabled(t.count() > 2);
    mnuListClear->setEnabled(t.count() > 1);
    // The index is tested first, so kind() is not asked about a negative one.
    const bool number = t.selected() >= 0 && t.kind(t.selected()) == TapeLineKind::Number;
    for (QAction* a : {mnuListPast, mnuListCopy, mnuListCopyText, mnuListCopyVemt})
        a->setEnabled(number);
    mnuListMemoOperation->setEnabled(number);
    mnuList->popup(globalPos);
}

// Gives an empty text when nothing or a line of another kind is selected; callers such as
// tapeValue in setupMemoryMenus have to cope with that.
QString Calc::selectedTapeNumber() const {
    const Tape& t = engine_->tape();
    const int i = t.selected();
    if (i < 0 || t.kind(i) != TapeLineKind::Number) return {};
    return t.text(i).trimmed();
}

void Calc::alignList() {
    engine_->alignList();
}

void Calc::clearList() {
    engine_->clearList();
    setFocus(Qt::OtherFocusReason);
}

void Calc::takeTapeNumber() {
    engine_->takeTapeNumber();
    setFocus(Qt::OtherFocusReason);
}
