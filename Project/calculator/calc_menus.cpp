// The context menus of the display, the words line and the memory display, the memory
// entries of the tape menu, and the window menu's close, minimize and restore.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/key_table.h"
#include "calculator/label_events.h"
#include "core/shell_services.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// A shortcut that the menu shows; the keyboard map is what acts on the key.
void showShortcut(QAction* a, const QKeySequence& keys) {
    a->setShortcut(keys);
    // With this context a shortcut is live only while a widget that holds the action has the
    // focus. The key text appears in the menu, but the action does not compete with the keyboard
    // map for the same key.
    a->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

// Builds the display's menu and the window menu's entries, then hooks up the text areas. It
// belongs after setupTape, whose menu it completes, and before setupWindow, which reuses the
// restore, minimize and close actions if it finds them. Here they are created without such a test,
// so the opposite order would make a second set.
void Calc::setupMenus() {
    // The display's menu: memory submenu, copies, Paste.
    mnuPanel = new QMenu(this);
    // Left empty here; setupMemoryMenus fills it further down.
    mnuPanelMemo = mnuPanel->addMenu(QStringLiteral("&Memory"));
    mnuSep6 = mnuPanel->addSeparator();
    mnuCopy = mnuPanel->addAction(QStringLiteral("&Copy as Number"));
    showShortcut(mnuCopy, QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuCopyText = mnuPanel->addAction(QStringLiteral("Copy as C&urrency"));
    mnuCopyVemt = mnuPanel->addAction(QStringLiteral("Copy as &Text"));
    mnuSep1 = mnuPanel->addSeparator();
    mnuPast = mnuPanel->addAction(QStringLiteral("&Paste"));
    showShortcut(mnuPast, QKeySequence(Qt::CTRL | Qt::Key_V));
    // hidden in the design; the display's menu shows them
    mnuSep1->setVisible(false);
    mnuPast->setVisible(false);
    connect(mnuCopy, &QAction::triggered, this, [this] { copyPanelNumber(); });
    connect(mnuCopyText, &QAction::triggered, this, [this] { copyPanelCurrency(); });
    connect(mnuCopyVemt, &QAction::triggered, this, [this] { copyPanelWords(); });
    connect(mnuPast, &QAction::triggered, this, [this] { pasteNumber(); });

    // The tape menu's copies.
    if (mnuList) {
        // setupTape creates these three entries but does not connect them. Without a tape menu
        // there is nothing to wire, hence the test.
        connect(mnuListCopy, &QAction::triggered, this, [this] { copyTapeNumber(); });
        connect(mnuListCopyText, &QAction::triggered, this, [this] { copyTapeCurrency(); });
        connect(mnuListCopyVemt, &QAction::triggered, this, [this] { copyTapeWords(); });
    }

    // Window menu entries, with their design captions (the language step rewrites them); the
    // window menu itself is built with the window behaviour.
    mnuRestore = new QAction(QStringLiteral("&Восстановить"), this);
    mnuMinimized = new QAction(QStringLiteral("&Свернуть"), this);
    showShortcut(mnuMinimized, QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuClose = new QAction(QStringLiteral("&Закрыть"), this);
    // setupWindow connects these actions only if it had to create them itself, so wiring them here
    // does not make a click act twice.
    connect(mnuRestore, &QAction::triggered, this, [this] { mnuRestore_Click(); });
    connect(mnuMinimized, &QAction::triggered, this, [this] { mnuMinimized_Click(); });
    connect(mnuClose, &QAction::triggered, this, [this] { mnuClose_Click(); });

    // Has to follow the creation of mnuPanelMemo, to which it adds entries.
    setupMemoryMenus();

    // Events of the text areas.
    auto* onPanel = new LabelEvents(panel_);
    // setupWindow puts a second LabelEvents on this label for the double click that changes the
    // sign, and another on the words line for dragging. They work side by side, so one gesture can
    // have handlers in both places.
    connect(onPanel, &LabelEvents::mouseUp, this,
            [this](Qt::MouseButton b, const QPoint& pos) { panel_MouseUp(b, pos); });
    auto* onWords = new LabelEvents(text_vemt_);
    connect(onWords, &LabelEvents::mouseDown, this,
            [this](Qt::MouseButton b, const QPoint& pos) { text_vemt_MouseDown(b, pos); });
    connect(onWords, &LabelEvents::clicked, this, [this] { text_vemt_Click(); });
    connect(onWords, &LabelEvents::doubleClicked, this, [this] { text_vemt_DblClick(); });
    auto* onMemo = new LabelEvents(panelMemo_);
    // Its pointer moves go on to the window, which rests the keys and drags with the left
    // button (surfaceMouseMove), as the memory display asks.
    connect(onMemo, &LabelEvents::mouseUp, this,
            [this](Qt::MouseButton b, const QPoint& pos) { panelMemo_MouseUp(b, pos); });
    connect(onMemo, &LabelEvents::doubleClicked, this, [this] { panelMemo_DblClick(); });
}

// Fills three menus: the memory submenu of the display, the memory display's own menu, and the
// memory submenu of the tape menu. Captions and check marks that depend on the registers are only
// provisional here; prepareMemoMenu brings them up to date before the display's menu opens.
void Calc::setupMemoryMenus() {
    // The memory submenu of the display's menu.
    mnuMemoClear = mnuPanelMemo->addAction(QStringLiteral("C&lears the number stored in memory"));
    connect(mnuMemoClear, &QAction::triggered, this, [this] { memoryClear(); });
    mnuMemoRegistr = mnuPanelMemo->addMenu(QStringLiteral("Choice of &memory"));
    // Addresses of the members, so that the loop can store the new actions in them. The array must
    // have an entry for each register.
    QAction** regs[] = {&mnuMemoReg1, &mnuMemoReg2, &mnuMemoReg3, &mnuMemoReg4};
    for (int n = 1; n <= MemoryBank::kRegisters; ++n) {
        QAction* a = mnuMemoRegistr->addAction(QStringLiteral("Memo &%1").arg(n));
        // Qt toggles a checkable action when it is clicked, and no action group makes these
        // exclusive. Picking the register already chosen would thus remove its mark, which
        // prepareMemoMenu puts back at the next opening.
        a->setCheckable(true);
        // The number is captured by value, so each entry keeps its own register after the loop has
        // moved on.
        connect(a, &QAction::triggered, this, [this, n] { memorySelectByMenu(n); });
        *regs[n - 1] = a;
    }
    mnuMemoOperation = mnuPanelMemo->addMenu(QStringLiteral("&Operation"));
    mnuMemoOperationPlus = mnuMemoOperation->addAction(QStringLiteral("M + "));
    mnuMemoOperationMinus = mnuMemoOperation->addAction(QStringLiteral("M - "));
    mnuMemoOperationUmn = mnuMemoOperation->addAction(QStringLiteral("M x"));
    mnuMemoOperationDel = mnuMemoOperation->addAction(QStringLiteral("M /"));
    // The display's number is read when the entry is triggered, not when the menu is built.
    connect(mnuMemoOperationPlus, &QAction::triggered, this, [this] { memoryAdd(panelNumber()); });
    connect(mnuMemoOperationMinus, &QAction::triggered, this, [this] { memorySubtract(panelNumber()); });
    connect(mnuMemoOperationUmn, &QAction::triggered, this, [this] { memoryMultiply(panelNumber()); });
    connect(mnuMemoOperationDel, &QAction::triggered, this, [this] { memoryDivide(panelNumber()); });
    mnuMemoTakeNumber = mnuPanelMemo->addMenu(QStringLiteral("R&ecalls the number stored in memory"));
    QAction** recalls[] = {&mnuMemoRecall1, &mnuMemoRecall2, &mnuMemoRecall3, &mnuMemoRecall4};
    for (int n = 1; n <= MemoryBank::kRegisters; ++n) {
        // The caption doubles as the data of the entry, so it starts as a readable number until
        // prepareMemoMenu writes the register's value.
        QAction* a = mnuMemoTakeNumber->addAction(QStringLiteral("0"));
        // the entry recalls what its caption shows
        connect(a, &QAction::triggered, this, [this, a] {
            const double v = engine_->valueOf(a->text());
            // Only NaN differs from itself, so a caption whose value is NaN recalls 0 instead of
            // passing NaN on to takeNumber.
            memoryRecall(v == v ? v : 0);
        });
        *recalls[n - 1] = a;
    }

    // The memory display's menu.
    mnuMemo = new QMenu(this);
    mnuMemoCopyAsNumber = mnuMemo->addAction(QStringLiteral("&Copy as number"));
    mnuMemoCopyAsCurrency = mnuMemo->addAction(QStringLiteral("Copy as c&urrency"));
    mnuMemoCopyAsText = mnuMemo->addAction(QStringLiteral("Copy as &text"));
    connect(mnuMemoCopyAsNumber, &QAction::triggered, this, [this] { memoryCopyNumber(); });
    connect(mnuMemoCopyAsCurrency, &QAction::triggered, this, [this] { memoryCopyCurrency(); });
    connect(mnuMemoCopyAsText, &QAction::triggered, this, [this] { memoryCopyWords(); });

    // The tape menu's memory submenu, with the selected line's number.
    if (mnuListMemoOperation) {
        // With no number line selected, selectedTapeNumber() gives an empty text. As with the
        // recall entries, a NaN from valueOf becomes 0, so the registers are not offered a NaN.
        // The lambda is copied into the four connections and reads the selection anew at each
        // click.
        auto tapeValue = [this] {
            const double v = engine_->valueOf(selectedTapeNumber());
            return v == v ? v : 0.0;
        };
        mnuListMemoOperationPlus = mnuListMemoOperation->addAction(QStringLiteral(" M +"));
        mnuListMemoOperationMinus = mnuListMemoOperation->addAction(QStringLiteral(" M -"));
        mnuListMemoOperationUm = mnuListMemoOperation->addAction(QStringLiteral(" M x"));
        mnuListMemoOperationDel = mnuListMemoOperation->addAction(QStringLiteral(" M /"));
        connect(mnuListMemoOperationPlus, &QAction::triggered, this,
                [this, tapeValue] { memoryAdd(tapeValue()); });
        connect(mnuListMemoOperationMinus, &QAction::triggered, this,
                [this, tapeValue] { memorySubtract(tapeValue()); });
        connect(mnuListMemoOperationUm, &QAction::triggered, this,
                [this, tapeValue] { memoryMultiply(tapeValue()); });
        connect(mnuListMemoOperationDel, &QAction::triggered, this,
                [this, tapeValue] { memoryDivide(tapeValue()); });
    }
}

// Brings the register entries in line with the memory; showPanelMenu calls it before the popup.
// Choice 3 checks regs[2] and unchecks the rest. A choice out of range leaves the marks as they
// were, while the recall captions are rewritten in either case.
void Calc::prepareMemoMenu() {
    const std::int16_t choice = ctx_.memory.MemoChoice;
    QAction* regs[] = {mnuMemoReg1, mnuMemoReg2, mnuMemoReg3, mnuMemoReg4};
    if (choice >= 1 && choice <= MemoryBank::kRegisters)
        for (int n = 1; n <= MemoryBank::kRegisters; ++n)
            regs[n - 1]->setChecked(n == choice);
    QAction* recalls[] = {mnuMemoRecall1, mnuMemoRecall2, mnuMemoRecall3, mnuMemoRecall4};
    for (int n = 1; n <= MemoryBank::kRegisters; ++n)
        recalls[n - 1]->setText(engine_->displayText(ctx_.memory.value(n)));
}

// One menu serves the display and the words line. From the words line just the three copies
// remain; memory, Paste and their separators are hidden. Visibility is set in both directions at
// each opening, since the last one may have been for the other label.
void Calc::showPanelMenu(const QPoint& globalPos, bool fromWords) {
    // A submenu's entry is shown or hidden through its menuAction; setVisible on the QMenu itself
    // would concern its popup window.
    mnuPanelMemo->menuAction()->setVisible(!fromWords);
    mnuSep6->setVisible(!fromWords);
    mnuSep1->setVisible(!fromWords);
    mnuPast->setVisible(!fromWords);
    if (!fromWords) {
        prepareMemoMenu();
        // Judged once at opening, so a clipboard change while the menu is up does not alter the
        // entry.
        mnuPast->setEnabled(pasteEnabled());
    }
    mnuPanel->popup(globalPos);
}

void Calc::panel_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) showPanelMenu(globalPos, false);
}

// The words line opens the menu on the press, the display on the release. The left press just
// notes the point; the mouseMove handler from setupWindow starts the drag.
void Calc::text_vemt_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::LeftButton)
        armDrag(globalPos); // the drag starts once the pointer moves the drag distance
    else if (button == Qt::RightButton)
        showPanelMenu(globalPos, true);
}

// Gives the focus to opb_, through which typed keys reach the keyboard map. Until setupWindow has
// created it, the window takes the focus itself.
void Calc::text_vemt_Click() {
    activateWindow();
    if (opb_)
        opb_->setFocus(Qt::MouseFocusReason);
    else
        setFocus(Qt::MouseFocusReason);
}

void Calc::text_vemt_DblClick() {
    copyPanelWords();
}

void Calc::panelMemo_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) mnuMemo->popup(globalPos);
}

void Calc::panelMemo_DblClick() {
    // Goes through takeNumber by way of memoryRecall, as the recall entries do.
    memoryRecall(panelMemoNumber());
}

void Calc::mnuClose_Click() {
    close();
}
void Calc::mnuMinimized_Click() {
    minimizeCalc(*this);
}
void Calc::mnuRestore_Click() {
    restoreCalc(*this);
}

// The change of window state reaches Form_Resize, which stops the effect and animation timers
// while the window is minimized; showNormal in restoreCalc leads to their restart.
void minimizeCalc(Calc& calc) {
    calc.showMinimized();
    calc.key(KeyId::picMinim)->showState(1);
}

void restoreCalc(Calc& calc) {
    calc.showNormal();
    calc.activateWindow();
    // The window has opb_ as its focus proxy once setupWindow has run, so this focus ends up
    // there.
    calc.setFocus();
}
