// Every caption of the program's windows fits its control, in both languages: the settings
// dialog's seven pages, the cash window's two pages (and a month view with its menu open),
// the print preview and the skin chooser. Each visible label, button (a check box or option
// button with its indicator), frame title, tab, list entry and month-view cell is measured
// with the control's own font against the room its style gives the text, within what its
// parents leave visible; a frame's controls keep clear of its title.
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/start_fixture.h"
#include "options/option_bindings.h"
#include "options/options.h"
#include "platform/ui/tab_rows.h"
#include "skin/scins.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {

// The meaning of a row's page number depends on this value: a tab counted from 1 for Options, 0 or
// 1 for Cash, the number of the month view for CashMenu, and nothing for Preview and Chooser.
enum class Window { Options, Cash, CashMenu, Preview, Chooser };

// Gives a fault a name that can be found in the window. A control without an object name is
// described by its class and its nearest named ancestor, or "?" when no ancestor has a name.
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* owner = w->parentWidget();
    while (owner && owner->objectName().isEmpty())
        owner = owner->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QLatin1String(w->metaObject()->className()), owner ? owner->objectName() : QStringLiteral("?"));
}

// The faults of one window, each naming the control, its text and the widths or heights.
class Walk {
  public:
    // where is put in front of each fault, so a line in the log tells which window, page and
    // language it came from.
    explicit Walk(QString where) : where_(std::move(where)) {}

    // findChildren goes through all levels, so controls inside frames and inside a month view get
    // their own check. Controls on a page that is not in front are invisible and are skipped,
    // which is why each page needs its own row. Children that are windows themselves, such as an
    // open menu, are skipped too.
    void window(QWidget* top) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow()) continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                button(b);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                frame(g);
            else if (auto* t = qobject_cast<QTabBar*>(w))
                tabs(t);
            else if (auto* r = qobject_cast<platform::TabRows*>(w))
                tabs(r);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                list(c);
            else if (auto* m = qobject_cast<QCalendarWidget*>(w))
                monthView(m);
        }
    }
    const QStringList& faults() const { return faults_; }

  private:
    // The part of `room` (in w's coordinates) that w's parents leave visible.
    static QRect visible(const QWidget* w, const QRect& room) {
        // visibleRegion is already cut by the parents, so a control that reaches past its parent's
        // edge loses that part of its room. For a control that is cut off entirely the result is
        // empty and its width is 0.
        return room & w->visibleRegion().boundingRect();
    }

    // An exact fit passes: 60 px of text in 60 px is fine, 61 px is a fault. Height is looked at
    // only when the width fits, so one caption gives at most one fault here.
    void fits(const QWidget* w, const QString& what, const QString& text, QSize need, QRect room) {
        const QRect shown = visible(w, room);
        if (need.width() > shown.width())
            fault(w, what, text, QStringLiteral("%1 px wide in %2").arg(need.width()).arg(shown.width()));
        else if (need.height() > shown.height())
            fault(w, what, text, QStringLiteral("%1 px high in %2").arg(need.height()).arg(shown.height()));
    }
    void fault(const QWidget* w, const QString& what, const QString& text, const QString& how) {
        // All five texts go into one arg call, which replaces the places in a single pass. With
        // chained calls a caption containing "%1" would itself be filled in. A non-empty what
        // starts with its own blank, as in " title", because it follows the name directly.
        faults_ << QStringLiteral("%1: %2%3 \"%4\" is %5").arg(where_, nameOf(w), what, text, how);
    }

    void label(QLabel* l) {
        QString text = l->text();
        if (text.isEmpty()) return;
        // AutoText leaves the decision to the text itself, so the same test is made here as the
        // label makes when it draws.
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        // Font metrics would count the tags as letters, so only the text between them is measured.
        // The fault still quotes the label's text with its tags.
        if (rich) text = QTextDocumentFragment::fromHtml(text).toPlainText();
        const QFontMetrics fm(l->font());
        // A label shows its access key only when it has a buddy.
        int flags = l->buddy() && !rich ? Qt::TextShowMnemonic : 0;
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // A negative indent means that none was set. QLabel then uses half the width of an "x" if
        // it has a frame and nothing otherwise, and takes it off only on the side the text is
        // aligned to.
        const int indent =
            l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0);
        if (l->alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (l->alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
        if (l->wordWrap()) {
            // Wrapped text is laid out in the width of the room, so too much text shows up as
            // excess height. The width is exceeded only by a piece that cannot be broken, such as
            // one long word.
            const QRect need = fm.boundingRect(room, flags | Qt::TextWordWrap | int(l->alignment()), text);
            fits(l, {}, l->text(), need.size(), room);
        } else {
            fits(l, {}, l->text(), fm.size(flags, text), room);
        }
    }

    // The room for the text comes from the style and depends on the kind of button. Kinds without
    // a branch here are left out, and so are buttons without text.
    void button(QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        QStyle* s = b->style();
        QStyleOptionButton o;
        // initFrom copies the size, state, font metrics and direction of the button; without them
        // the style would work out the contents of an empty rectangle.
        o.initFrom(b);
        o.text = b->text();
        QRect room;
        if (qobject_cast<QCheckBox*>(b)) {
            // This rectangle begins after the indicator, so the box or the round mark and its gap
            // do not count as room for text.
            room = s->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
        } else if (qobject_cast<QRadioButton*>(b)) {
            room = s->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        } else if (auto* p = qobject_cast<QPushButton*>(b)) {
            // Styles may reserve a border around a button that is or can become the default one,
            // which narrows its contents. Without these two flags the room could come out too
            // large.
            if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
            if (p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
            room = s->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        } else if (auto* t = qobject_cast<QToolButton*>(b)) {
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
            const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
            room = t->rect().adjusted(frame, frame, -frame, -frame);
            // A tool button that opens its menu at once, such as the month button of a
            // QCalendarWidget, also draws an arrow, whose width is taken off the right side.
            if (t->popupMode() == QToolButton::InstantPopup && t->menu())
                room.setRight(room.right() - s->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, t));
        } else {
            return;
        }
        fits(b, {}, b->text(), QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()), room);
    }

    // Makes two checks: that the title fits the width of the frame, and that no visible child lies
    // over it. The style option is filled by hand because QGroupBox keeps initStyleOption
    // protected.
    void frame(QGroupBox* g) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isFlat()) o.features |= QStyleOptionFrame::Flat;
        const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The room is worked out from the title's left edge, not from the width the style returns.
        // With the title at 9 in a frame 200 px wide, the room is 200 - 2 * 9 = 182 px.
        const QSize need = QFontMetrics(g->font()).size(Qt::TextShowMnemonic, g->title());
        // The title keeps the same margin on its right as on its left.
        fits(g, QStringLiteral(" title"), g->title(), need,
             QRect(title.left(), title.top(), g->width() - 2 * title.left(),
                   std::max(title.height(), need.height())));
        const QRect drawn(title.topLeft(), need);
        // Only direct children are compared, because geometry() is given in the parent's
        // coordinates and drawn is in those of the frame. Rectangles that merely touch do not
        // intersect.
        for (QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && c->geometry().intersects(drawn))
                fault(c, {}, g->title(),
                      QStringLiteral("covered by %1 at %2,%3 (title %4,%5 %6 x %7)")
                          .arg(nameOf(c))
                          .arg(c->x())
                          .arg(c->y())
                          .arg(drawn.x())
                          .arg(drawn.y())
                          .arg(drawn.width())
                          .arg(drawn.height()));
    }

    void tabs(QTabBar* t) {
        const QFontMetrics fm(t->font());
        // The style gives the space for both sides together, so half of it goes to each side: with
        // 24 px, the text starts 12 px into the tab and ends 12 px before its right edge.
        const int space = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            // The tab's rectangle is then cut to the strip. For a tab wholly outside the strip
            // nothing is left, and its caption is reported as too wide for 0 px.
            const QRect r = t->tabRect(i);
            const QSize need = fm.size(Qt::TextShowMnemonic, t->tabText(i));
            // A tab off either end of the strip shows no caption until the strip scrolls.
            fits(t, QStringLiteral(" tab %1").arg(i + 1), t->tabText(i), need,
                 QRect(r.left() + space / 2, r.top(), r.width() - space, r.height()) &
                     t->rect().adjusted(space / 2, 0, -space / 2, 0));
        }
    }

    // TabRows gives the rectangle of a tab's text itself, so no style space is taken off; cutting
    // it to the control's own rectangle catches a tab that runs past the edge.
    void tabs(platform::TabRows* t) {
        const QFontMetrics fm(t->font());
        for (int i = 0; i < t->count(); ++i)
            fits(t, QStringLiteral(" tab %1").arg(i + 1), t->tabText(i),
                 fm.size(Qt::TextShowMnemonic, t->tabText(i)), t->tabTextRect(i) & t->rect());
    }

    // All entries are measured against the closed box, not just the current one, since each can be
    // chosen and must then fit there. Size flag 0 counts an "&" as an ordinary character.
    void list(QComboBox* c) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        o.subControls = QStyle::SC_All;
        // The entry is drawn one pixel in from either side of the edit field.
        const QRect room = c->style()
                               ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)
                               .adjusted(1, 0, -1, 0);
        const QFontMetrics fm(c->font());
        for (int i = 0; i < c->count(); ++i)
            fits(c, QStringLiteral(" entry %1").arg(i + 1), c->itemText(i), fm.size(0, c->itemText(i)), room);
    }

    // The calendar offers no access to its cells, so its inner table is looked up and each model
    // cell with text is measured. A calendar without such a table or model is passed over.
    void monthView(QCalendarWidget* m) {
        auto* view = m->findChild<QTableView*>();
        if (!view || !view->model()) return;
        QAbstractItemModel* model = view->model();
        // Item views keep this margin between the edge of a cell and its text, on both sides.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                const QVariant font = index.data(Qt::FontRole);
                // The model may give a cell a font of its own, for example a bold one, which needs
                // more width than the table's font.
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view->font());
                const QRect cell = view->visualRect(index).adjusted(margin, 0, -margin, 0);
                const QSize need(fm.horizontalAdvance(text), fm.height());
                if (need.width() > cell.width() || need.height() > cell.height())
                    faults_ << QStringLiteral("%1: %2 cell %3,%4 \"%5\" is %6 x %7 px in %8 x %9")
                                   .arg(where_, m->objectName())
                                   .arg(row)
                                   .arg(column)
                                   .arg(text)
                                   .arg(need.width())
                                   .arg(need.height())
                                   .arg(cell.width())
                                   .arg(cell.height());
            }
    }

    QString where_;
    QStringList faults_;
};

// Used only for the row names and read at page - 1, so there must be at least options::kPageCount
// entries, in the order of the tabs.
const char* const kPages[] = {
    "Main", "Font Size", "Scrollable Tape", "Format", "Text-form", "Format of Currency", "About"};

} // namespace

// Each row starts the program afresh, brings one window to the wanted page, and hands it to a Walk
// once it is on screen.
class CaptionsFitTest : public QObject {
    Q_OBJECT
  private slots:
    // With seven pages this gives 7 + 6 = 13 rows a language, 26 in all.
    void everyCaptionFits_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        for (int language : {0, 1}) {
            const char* lang = language == 0 ? "English" : "Russian";
            for (int page = 1; page <= options::kPageCount; ++page)
                QTest::addRow("Options, %s page, %s", kPages[page - 1], lang)
                    << Window::Options << page << language;
            QTest::addRow("CCash, Count cash, %s", lang) << Window::Cash << 0 << language;
            QTest::addRow("CCash, Date Calculator, %s", lang) << Window::Cash << 1 << language;
            QTest::addRow("CCash, MonthView1 menu open, %s", lang) << Window::CashMenu << 1 << language;
            QTest::addRow("CCash, MonthView2 menu open, %s", lang) << Window::CashMenu << 2 << language;
            QTest::addRow("Preview, %s", lang) << Window::Preview << 0 << language;
            QTest::addRow("Scins, %s", lang) << Window::Chooser << 0 << language;
        }
    }
    void everyCaptionFits() {
        QFETCH(Window, window);
        QFETCH(int, page);
        QFETCH(int, language);
        testing_support::TestEnv env;
        registerNumvox();
        // Options are stored before the start, because the start-up reads the language from them.
        setOption("lngEnRus", QString::number(language));
        // The mask examples show the masks' own (longer) forms.
        setOption("copyNumberDefault", QStringLiteral("False"));
        setOption("copyTextDefault", QStringLiteral("False"));
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        AppContext& ctx = run.ctx;
        // The start-up has run the language step of the stored language.
        WindowHub& hub = ctx.forms;

        QWidget* shown = nullptr;
        switch (window) {
        case Window::Options: {
            run.calc().openOptions();
            Options& d = *ctx.forms.options;
            // The rows count pages from 1 and the strip counts from 0. The switch has to come
            // before the walk, which sees only visible controls.
            d.control<platform::TabRows>(OptionsId::TabStrip)->setCurrentIndex(page - 1);
            shown = &d;
            break;
        }
        case Window::Cash:
        case Window::CashMenu: {
            CCash& c = cashForm(ctx);
            // Only the Cash row with page 0 wants the counting page. In a CashMenu row, page is
            // the number of a month view, and both month views are on the calendar page.
            c.selectPage(window == Window::Cash && page == 0 ? cash::Page::Count : cash::Page::Calendar);
            c.show();
            shown = &c;
            break;
        }
        case Window::Preview:
            ctx.forms.cashLinks.showPreview();
            shown = ctx.forms.preview;
            break;
        case Window::Chooser:
            hub.openSkinChooser();
            shown = ctx.forms.scins;
            break;
        }
        QVERIFY(shown);
        // Until the window is exposed, its controls may still lack their final size and visible
        // region, and the measurements would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (window == Window::CashMenu) {
            // The user's right click on the month view opens its menu.
            auto* view = shown->findChild<QCalendarWidget*>(QStringLiteral("MonthView%1").arg(page));
            QVERIFY(view);
            // The cells are drawn on the table's viewport, which also receives the mouse events,
            // so the click goes there and not to the calendar.
            QWidget* cells = view->findChild<QTableView*>()->viewport();
            QTest::mouseClick(cells, Qt::RightButton, {}, cells->rect().center());
            auto* menu = shown->findChild<QMenu*>(QStringLiteral("mnuDate%1").arg(page));
            QVERIFY(menu);
            // Keeps handling events until the menu is up or the time runs out. The menu must stay
            // open during the walk, which measures the form behind it.
            QTRY_VERIFY(menu->isVisible());
        }
        // Layout changes still waiting in the queue are carried out now, so that the walk measures
        // final positions.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        Walk walk(QString::fromLatin1(QTest::currentDataTag()));
        walk.window(shown);
        // QVERIFY2 leaves the test at once and reports only the number of faults, so the single
        // faults have to be written out before it.
        for (const QString& f : walk.faults())
            qWarning().noquote() << f;
        QVERIFY2(walk.faults().isEmpty(),
                 qPrintable(QStringLiteral("%1 captions do not fit").arg(walk.faults().size())));
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "test_captions_fit.moc"
