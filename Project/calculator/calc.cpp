/*
 * Builds the calculator window in its built-in look and finds its controls by name. The
 * constructor makes the engine, then the text areas and timers, and last runs the setup steps that
 * live with each concern, so every step finds those parts in place. The tape list shows the
 * engine's own tape, which ties the two lifetimes together and sets the order in the destructor.
 * The name lookup lets the language table reach keys, menus and entries without knowing their
 * types.
 */
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/shaped_label.h"
#include "calculator/tape_view.h"
#include "platform/ui/colour_number.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/twips.h"

#include <QFont>
#include <QListView>
#include <QMenu>
#include <QPalette>
#include <QTimer>

using platform::colourNumber;

namespace {

// The style hint guides Qt's choice of a replacement when the named family is not installed.
QFont designFont(const QString& family, double points, bool bold, QFont::StyleHint hint) {
    QFont f(family);
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Both text roles get the colour, so it holds whichever of the two the widget draws with. The
// palette is a copy and takes effect only through setPalette.
void setForeground(QWidget* w, int bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colourNumber(bgr));
    p.setColor(QPalette::Text, colourNumber(bgr));
    w->setPalette(p);
}

} // namespace

// The widgets and timers made here take the window as parent, so Qt deletes them with it and the
// raw pointers in the class own nothing. The tape list is the one deleted earlier by hand, in the
// destructor.
Calc::Calc(CalcContext& ctx, QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ctx_(ctx) {
    setWindowTitle(QStringLiteral("Calculator"));
    // Done before the text areas ask for families such as Courier New Cyr, which a system may
    // lack.
    platform::installFontSubstitutes();
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(windowPalette);
    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel and 3660 by 6945 twips
    // come to 244 by 463 pixels.
    setAutoFillBackground(true);
    // The big view of the built-in look until a look sets the view.
    resize(platform::twipsToPixels(3660), platform::twipsToPixels(6945));

    // Must come before the tape list, which is built on engine_->tape().
    engine_ = std::make_unique<Engine>(ctx_.settings, ctx_.skin.TapeWidth, &ctx_.vemt);

    // The text areas as the built-in look places them (twips).
    panel_ = new ShapedLabel(this);
    panel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel_->setWordWrap(true);
    panel_->setFont(designFont(QStringLiteral("Arial"), 13, true, QFont::SansSerif));
    setForeground(panel_, 9131815);
    panel_->setGeometry(platform::twipsRect(390, 735, 2775, 285));

    panelMemo_ = new ShapedLabel(this);
    panelMemo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panelMemo_->setWordWrap(true);
    panelMemo_->setFont(designFont(QStringLiteral("arial"), 9, true, QFont::SansSerif));
    setForeground(panelMemo_, 5789784);
    panelMemo_->setGeometry(platform::twipsRect(1200, 315, 1965, 285));

    // One widget under two pointers: tapeList_ keeps the TapeView type for this class, ListBox_ is
    // the plain list view given to others. Both must be set and cleared together.
    tapeList_ = new TapeView(engine_->tape(), this);
    ListBox_ = tapeList_;
    ListBox_->setFrameShape(QFrame::NoFrame);
    QFont tapeFont = designFont(QStringLiteral("Courier New Cyr"), 9, false, QFont::TypeWriter);
    // Asks for equal character widths even if another family stands in, so that lines padded with
    // blanks stay in columns.
    tapeFont.setFixedPitch(true);
    ListBox_->setFont(tapeFont);
    QPalette tapePalette = ListBox_->palette();
    tapePalette.setColor(QPalette::Text, colourNumber(3951181));
    tapePalette.setColor(QPalette::Base, colourNumber(11189181));
    ListBox_->setPalette(tapePalette);
    ListBox_->setGeometry(platform::twipsRect(220, 3945, 3170, 1230));

    text_vemt_ = new ShapedLabel(this);
    text_vemt_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_vemt_->setWordWrap(true);
    text_vemt_->setFrameShape(QFrame::NoFrame);
    text_vemt_->setFont(designFont(QStringLiteral("MS Sans Serif Cyr"), 8, false, QFont::SansSerif));
    setForeground(text_vemt_, 3951181);
    text_vemt_->setGeometry(platform::twipsRect(210, 5325, 3165, 1035));

    tmrKeySleep_ = new QTimer(this);
    tmrAnim_ = new platform::GatedTimer(this);
    tmrOffAllEffect_ = new platform::GatedTimer(this);
    tmrHotKey_ = new QTimer(this);

    // The engine, text areas and timers exist by now; a step moved above them would find their
    // pointers still null. The keys, the menus and opb_ are not yet set here.
    setupDisplay();
    setupTape();
    setupMenus();
    setupKeys();
    setupWindow();
    setupLoad();
}

QObject* Calc::control(QLatin1StringView name) const {
    // The lookup is const, yet callers change captions and tips through the result, hence the cast
    // for the window itself.
    if (name == QLatin1StringView("Calc")) return const_cast<Calc*>(this);
    if (name == QLatin1StringView("ListBox")) return ListBox_;
    for (const KeyRow& row : kKeyTable)
        if (name == QLatin1StringView(row.name)) return key(row.key);
    // Menus and entries have different pointer types, so each row holds a small function that
    // turns its member into a QObject pointer. The function reads the member when called, so one
    // static table serves any window and keeps no stale pointer. CALC_MENU(mnuPast) yields the
    // name "mnuPast" and a function returning c.mnuPast, so the two cannot drift apart; a new menu
    // needs a row here to be found.
    struct Menu {
        const char* name;
        QObject* (*get)(const Calc&);
    };
    // clang-format off
#define CALC_MENU(n) Menu{#n, [](const Calc& c) -> QObject* { return c.n; }}
    // clang-format on
    static const Menu menus[] = {
        CALC_MENU(mnuKzn),
        CALC_MENU(mnuFloat),
        CALC_MENU(mnu0),
        CALC_MENU(mnu00),
        CALC_MENU(mnu000),
        CALC_MENU(mnu0000),
        CALC_MENU(mnu00000),
        CALC_MENU(mnu000000),
        CALC_MENU(mnuList),
        CALC_MENU(mnuListPast),
        CALC_MENU(mnuListCopy),
        CALC_MENU(mnuListCopyText),
        CALC_MENU(mnuListCopyVemt),
        CALC_MENU(mnuListRep),
        CALC_MENU(mnuListClear),
        CALC_MENU(mnuListMemoOperation),
        CALC_MENU(mnuPanel),
        CALC_MENU(mnuPanelMemo),
        CALC_MENU(mnuSep6),
        CALC_MENU(mnuCopy),
        CALC_MENU(mnuCopyText),
        CALC_MENU(mnuCopyVemt),
        CALC_MENU(mnuSep1),
        CALC_MENU(mnuPast),
        CALC_MENU(mnuMemoClear),
        CALC_MENU(mnuMemoRegistr),
        CALC_MENU(mnuMemoReg1),
        CALC_MENU(mnuMemoReg2),
        CALC_MENU(mnuMemoReg3),
        CALC_MENU(mnuMemoReg4),
        CALC_MENU(mnuMemoOperation),
        CALC_MENU(mnuMemoOperationPlus),
        CALC_MENU(mnuMemoOperationMinus),
        CALC_MENU(mnuMemoOperationUmn),
        CALC_MENU(mnuMemoOperationDel),
        CALC_MENU(mnuMemoTakeNumber),
        CALC_MENU(mnuMemoRecall1),
        CALC_MENU(mnuMemoRecall2),
        CALC_MENU(mnuMemoRecall3),
        CALC_MENU(mnuMemoRecall4),
        CALC_MENU(mnuMemo),
        CALC_MENU(mnuMemoCopyAsNumber),
        CALC_MENU(mnuMemoCopyAsCurrency),
        CALC_MENU(mnuMemoCopyAsText),
        CALC_MENU(mnuListMemoOperationPlus),
        CALC_MENU(mnuListMemoOperationMinus),
        CALC_MENU(mnuListMemoOperationUm),
        CALC_MENU(mnuListMemoOperationDel),
        CALC_MENU(mnuClose),
        CALC_MENU(mnuMinimized),
        CALC_MENU(mnuRestore),
        CALC_MENU(mnuForm),
        CALC_MENU(mnuHelp),
        CALC_MENU(mnuScins),
        CALC_MENU(mnuOption),
        CALC_MENU(mnuTools),
        CALC_MENU(mnuSep010),
        CALC_MENU(mnuSep5),
        CALC_MENU(mnuSep4),
    };
#undef CALC_MENU
    // The comparison is exact, including case. A listed menu that has not been created yet also
    // gives null.
    for (const Menu& m : menus)
        if (name == QLatin1StringView(m.name)) return m.get(*this);
    // The typed control template passes this null on, since qobject_cast of null is null.
    return nullptr;
}

// Members such as engine_ are destroyed after this body but before QWidget deletes its children.
// Left to Qt, the list would outlive the engine its tape comes from.
Calc::~Calc() {
    // The tape's view goes before the tape it observes.
    delete tapeList_;
    // The delete has already taken the list out of the window's children, so Qt does not delete it
    // again. Both pointers are cleared so that the rest of the teardown sees null.
    tapeList_ = nullptr;
    ListBox_ = nullptr;
}
