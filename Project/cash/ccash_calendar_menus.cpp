// The calendars' popup menus: Today, Copy as, Paste and the Go to list of remembered dates;
// the date clipboard that the toolbar, the keys and the date timer use.
#include "cash/ccash.h"
#include "cash/ccash_calendar.h"
#include "cash/date_text.h"
#include "platform/locale/user_locale.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

namespace {

// A clipboard text longer than this names no date and is not read further.
constexpr qsizetype kMaxClipboardText = 256;

// The end menu's key names are labels only: the window's key table acts on those keys.
class LabelOnlyShortcut : public QObject {
  public:
    using QObject::QObject;
    // Triggering a QAction by key arrives as a Shortcut event, so returning true here stops it
    // before the action can fire. A click on the menu item does not come as that event and still
    // triggers it. Without the filter one key press could act twice, once through the menu and
    // once through the key table.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) return true;
        return QObject::eventFilter(watched, event);
    }
};

// Puts a key name beside a menu item. Some platforms hide shortcuts in popup menus by default, so
// their display is switched on explicitly. The filter must live as long as the action is to stay a
// mere label.
void labelShortcut(QAction* action, const char* keys, QObject* filter) {
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->installEventFilter(filter);
}

} // namespace

// Builds one calendar's menu with blank Copy as and Go to captions, which openPopup and
// showGotoCaptions fill later. The handlers hold the Calendar by reference, so it must stay at the
// same address for as long as the menu exists.
void CalendarPage::buildMenu(Calendar& c) {
    const QString n = QString::number(c.list);
    c.menu = new QMenu(&window_);
    c.menu->setObjectName(QStringLiteral("mnuDate") + n);
    c.today = c.menu->addAction(QStringLiteral("&Today"));
    c.today->setObjectName(QStringLiteral("mnuDateToday") + n);
    c.menu->addSeparator();
    QMenu* copy = c.menu->addMenu(QStringLiteral("&Copy as"));
    copy->setObjectName(QStringLiteral("mnuDateCopy") + n);
    const char* forms[] = {"Short", "Medium", "MediumLong", "Long"};
    for (int i = 0; i < 4; ++i) {
        c.copyAs[i] = copy->addAction(QString());
        c.copyAs[i]->setObjectName(QStringLiteral("mnuDateCopy%1%2").arg(n, QString::fromLatin1(forms[i])));
        QAction* item = c.copyAs[i];
        connect(item, &QAction::triggered, this, [item] {
            // The caption as shown (kept apart from the text, where "&" would be an access key).
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            // The text is read at the click, so it is the one openPopup stored for the date then
            // selected.
            clipboard->setText(item->data().toString());
        });
    }
    c.paste = c.menu->addAction(QStringLiteral("&Paste"));
    c.paste->setObjectName(QStringLiteral("mnuDatePaste") + n);
    c.menu->addSeparator();
    QMenu* gt = c.menu->addMenu(QStringLiteral("&Go to"));
    gt->setObjectName(QStringLiteral("mnuDate%1gt").arg(n));
    c.addDate = gt->addAction(QStringLiteral("&Add date"));
    c.addDate->setObjectName(QStringLiteral("mnuDate%1AddDate").arg(n));
    c.gotoSeparator = gt->addSeparator();
    c.gotoSeparator->setObjectName(c.list == 1 ? QStringLiteral("mnuDate1Sep3")
                                               : QStringLiteral("mnuDate2Sep4"));
    // Entries count from 1 in their object names and in gotoEntry, but from 0 in the array: entry
    // 3 of list 1 is "mnuDate1goto(3)" and sits in gotoEntries[2].
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i) {
        QAction* entry = gt->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuDate%1goto(%2)").arg(n).arg(i));
        entry->setVisible(false);
        c.gotoEntries[i - 1] = entry;
        connect(entry, &QAction::triggered, this, [this, &c, i] { gotoEntry(c, i); });
    }
    c.gotoSeparator->setVisible(false);
    connect(c.today, &QAction::triggered, this, [this, &c] { dateToday(c); });
    connect(c.paste, &QAction::triggered, this, [this, &c] { pasteDate(c); });
    connect(c.addDate, &QAction::triggered, this, [this, &c] { addDate(c); });
    if (c.list == 2) {
        // The menu owns the filter, so the two are deleted together.
        auto* filter = new LabelOnlyShortcut(c.menu);
        labelShortcut(c.today, "Ctrl+D", filter);
        labelShortcut(c.copyAs[0], "Ctrl+C", filter);
        labelShortcut(c.paste, "Ctrl+V", filter);
    }
}

// Gives no value when the clipboard has no text or more than 256 characters; exactly 256 still
// pass. An empty text is returned as a text, and the date parser decides about it.
std::optional<QString> CalendarPage::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    QString text = data->text();
    if (text.size() > kMaxClipboardText) return std::nullopt;
    return text;
}

// Brings the menu up to date before it shows: the copy texts, then Paste, then the Go to entries.
// The copy texts come from the month view even when the popup was opened from the picker.
void CalendarPage::openPopup(Calendar& c, bool fromMonthView, QPoint globalPos) {
    const QLocale locale = platform::userLocale();
    // 1.
    const dates::DateCopyTexts texts = dates::dateCopyTexts(c.monthView->selectedDate(), locale);
    const QString captions[] = {texts.shortDate, texts.mediumDate, texts.mediumLong, texts.longDate};
    for (int i = 0; i < 4; ++i) {
        QString shown = captions[i];
        // Only the copy is changed: a caption with one "&" gets "&&" so that the menu draws a
        // single one, while the stored data keeps the plain text for the clipboard.
        c.copyAs[i]->setText(shown.replace(u'&', QStringLiteral("&&")));
        c.copyAs[i]->setData(captions[i]);
    }
    // 2. From the month view the date must also lie within its limits.
    const auto text = clipboardText();
    const auto date =
        text ? dates::dateFromText(*text, locale,
                                   fromMonthView ? dates::DateBounds::Calendar : dates::DateBounds::Any)
             : std::nullopt;
    c.paste->setEnabled(date.has_value());
    // 3.
    QDate shownDate = fromMonthView ? c.monthView->selectedDate() : c.picker->date();
    // prepareGotoMenu takes non-const references, so it is given local variables.
    int list = c.list;
    prepareGotoMenu(shownDate, list);
    // 4.
    c.menu->popup(globalPos);
}

// List 1 means the start calendar and any other number the end calendar. The remembered dates
// decide which entries show and which can be chosen; the captions are not written here but in
// showGotoCaptions.
void CalendarPage::prepareGotoMenu(QDate& date, int& list) {
    Calendar& c = list == 1 ? start : end;
    const dates::DateGotoList::MenuState state = c.gotoList.prepareGotoMenu(date, platform::userLocale());
    c.addDate->setEnabled(state.addEnabled);
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        c.gotoEntries[i]->setVisible(state.visible[i]);
        c.gotoEntries[i]->setEnabled(state.enabled[i]);
    }
    c.gotoSeparator->setVisible(state.separatorVisible);
}

void CalendarPage::showGotoCaptions(Calendar& c) {
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i) {
        QString caption = c.gotoList.caption(i);
        c.gotoEntries[i - 1]->setText(caption.replace(u'&', QStringLiteral("&&")));
    }
}

// Leaves the calendar alone when today lies outside its range. When today is already selected the
// selection is not repeated, but sync still runs.
void CalendarPage::dateToday(Calendar& c) {
    const QDate today = QDate::currentDate();
    if (!dates::inCalendarRange(today)) return;
    if (c.monthView->selectedDate() != today) c.monthView->setSelectedDate(today);
    sync(c);
}

// Reads the clipboard again, because it may have changed since Paste was enabled. The calendar's
// limits apply here whichever control opened the menu, and a text that fails them changes nothing.
void CalendarPage::pasteDate(Calendar& c) {
    const auto text = clipboardText();
    if (!text) return;
    const auto date = dates::dateFromText(*text, platform::userLocale(), dates::DateBounds::Calendar);
    if (!date) return;
    if (c.monthView->selectedDate() != *date) c.monthView->setSelectedDate(*date);
    sync(c);
}

// Remembers the month view's date, then rewrites the captions. Which entries are visible is
// settled at the next openPopup.
void CalendarPage::addDate(Calendar& c) {
    c.gotoList.addDate(c.monthView->selectedDate(), platform::userLocale());
    showGotoCaptions(c);
}

// The index counts from 1. An entry for which the list gives no date does nothing.
void CalendarPage::gotoEntry(Calendar& c, int index) {
    const auto date = c.gotoList.gotoDate(index, platform::userLocale());
    if (!date) return;
    if (c.monthView->selectedDate() != *date) c.monthView->setSelectedDate(*date);
    sync(c);
}

// ---- the window's side: the date clipboard ----

bool CCash::clipboardHoldsDate() const {
    // Bounds are Any, so a date beyond the calendar's limits also counts as a date here.
    const auto text = CalendarPage::clipboardText();
    return text && dates::dateFromText(*text, platform::userLocale(), dates::DateBounds::Any);
}

void CCash::tmrDate_Timer() {
    // One reading of the clipboard serves both buttons, so they cannot disagree.
    const bool date = clipboardHoldsDate();
    setButtonEnabled(11, date);
    setButtonEnabled(14, date);
}

void CCash::copyStartDate() {
    // Written in the user's short form, with the same locale that pasteDate later uses to read a
    // date.
    QGuiApplication::clipboard()->setText(
        dates::shortDateText(calendar_->MonthView1->selectedDate(), platform::userLocale()));
}

void CCash::copyEndDate() {
    QGuiApplication::clipboard()->setText(
        dates::shortDateText(calendar_->MonthView2->selectedDate(), platform::userLocale()));
}

void CCash::pasteStartDate() {
    calendar_->pasteDate(calendar_->start);
}

void CCash::pasteEndDate() {
    calendar_->pasteDate(calendar_->end);
}
