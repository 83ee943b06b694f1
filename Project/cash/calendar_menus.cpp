// The calendars' popup menus: Today, Copy as, Paste and the Go to list of remembered dates;
// the date clipboard that the toolbar, the keys and the date timer use.
#include "cash/calendar_page.h"
#include "cash/cash_model.h"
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
    // Qt delivers a pressed shortcut to the action as an event. Returning true stops it there, so
    // the action is not triggered; other events pass through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) return true;
        return QObject::eventFilter(watched, event);
    }
};

// Gives the action a key text to show in the menu. Some platforms hide shortcuts in context menus
// unless told otherwise, and the filter keeps the key from triggering the action. The filter must
// live as long as the label is in use.
void labelShortcut(QAction* action, const char* keys, QObject* filter) {
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->installEventFilter(filter);
}

} // namespace

// Call once for each calendar, since a second call would connect everything twice. The handlers
// hold c by reference, so the Calendar must stay at its address while the actions can fire.
void CalendarPage::setupMenu(Calendar& c) {
    for (QAction* item : c.copyAs) {
        connect(item, &QAction::triggered, this, [item] {
            // The caption as shown (kept apart from the text, where "&" would be an access key).
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(item->data().toString());
        });
    }
    // The remembered dates are numbered from 1, the action array from 0: entry 1 is
    // gotoEntries[0]. Entries stay hidden until prepareGotoMenu shows them.
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i) {
        QAction* entry = c.gotoEntries[i - 1];
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, &c, i] { gotoEntry(c, i); });
    }
    c.gotoSeparator->setVisible(false);
    connect(c.today, &QAction::triggered, this, [this, &c] { dateToday(c); });
    connect(c.paste, &QAction::triggered, this, [this, &c] { pasteDate(c); });
    connect(c.addDate, &QAction::triggered, this, [this, &c] { addDate(c); });
    if (c.list == 2) {
        // One filter serves the three actions; as a child of the menu it is deleted along with it.
        auto* filter = new LabelOnlyShortcut(c.menu);
        labelShortcut(c.today, "Ctrl+D", filter);
        labelShortcut(c.copyAs[0], "Ctrl+C", filter);
        labelShortcut(c.paste, "Ctrl+V", filter);
    }
}

// Gives nothing when the clipboard is unavailable, holds no text or holds too much: 256 characters
// still pass, 257 do not. An empty text can come back, so callers leave the judgement to
// dateFromText.
std::optional<QString> CalendarPage::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    QString text = data->text();
    if (text.size() > kMaxClipboardText) return std::nullopt;
    return text;
}

// Accepts a date in any bounds, whereas pasteDate asks for the calendar's, so true here does not
// promise that a paste will change the date.
bool CalendarPage::clipboardHoldsDate() {
    const auto text = clipboardText();
    return text && dates::dateFromText(*text, platform::userLocale(), dates::DateBounds::Any);
}

// Brings the menu up to date each time before it is shown, because the clipboard, the date and the
// user's locale may have changed since the last time.
void CalendarPage::openPopup(Calendar& c, bool fromMonthView, QPoint globalPos) {
    const QLocale locale = platform::userLocale();
    // 1.
    const dates::DateCopyTexts texts = dates::dateCopyTexts(c.state->date, locale);
    const QString captions[] = {texts.shortDate, texts.mediumDate, texts.mediumLong, texts.longDate};
    for (int i = 0; i < 4; ++i) {
        // replace works in place, so a copy is altered: a caption "A&B" is shown from "A&&B",
        // while the action's data keeps "A&B" for copying.
        QString shown = captions[i];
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
    QDate shownDate = fromMonthView ? c.state->date : c.picker->date();
    int list = c.list;
    // Both arguments go by non-const reference, so local copies are passed and the calendar's own
    // list number cannot be altered.
    prepareGotoMenu(shownDate, list);
    // 4.
    c.menu->popup(globalPos);
}

// List 1 means the start calendar, any other number the end one. Sets only what is visible and
// enabled; the entries' texts come from showGotoCaptions.
void CalendarPage::prepareGotoMenu(QDate& date, int& list) {
    Calendar& c = list == 1 ? start : end;
    const dates::DateGotoList::MenuState state =
        c.state->gotoList.prepareGotoMenu(date, platform::userLocale());
    c.addDate->setEnabled(state.addEnabled);
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        c.gotoEntries[i]->setVisible(state.visible[i]);
        c.gotoEntries[i]->setEnabled(state.enabled[i]);
    }
    c.gotoSeparator->setVisible(state.separatorVisible);
}

void CalendarPage::showGotoCaptions() {
    showGotoCaptions(start);
    showGotoCaptions(end);
}

void CalendarPage::showGotoCaptions(Calendar& c) {
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i) {
        QString caption = c.state->gotoList.caption(i);
        c.gotoEntries[i - 1]->setText(caption.replace(u'&', QStringLiteral("&&")));
    }
}

void CalendarPage::dateToday(Side side) {
    dateToday(calendar(side));
}

// When today lies outside the calendar's range nothing happens, not even a sync. Otherwise sync
// runs also when today is already the date, and only the month view's change is skipped.
void CalendarPage::dateToday(Calendar& c) {
    const QDate today = QDate::currentDate();
    if (!dates::inCalendarRange(today)) return;
    if (c.state->date != today) c.monthView->setSelectedDate(today);
    sync(c);
}

void CalendarPage::pasteDate(Side side) {
    pasteDate(calendar(side));
}

// A clipboard without a usable date within the calendar's limits leaves everything as it was, with
// no message.
void CalendarPage::pasteDate(Calendar& c) {
    const auto text = clipboardText();
    if (!text) return;
    const auto date = dates::dateFromText(*text, platform::userLocale(), dates::DateBounds::Calendar);
    if (!date) return;
    if (c.state->date != *date) c.monthView->setSelectedDate(*date);
    sync(c);
}

// Copies the short form of the calendar's stored date, not what the date field shows at the
// moment.
void CalendarPage::copyDate(Side side) {
    QGuiApplication::clipboard()->setText(
        dates::shortDateText(calendar(side).state->date, platform::userLocale()));
}

void CalendarPage::addDate(Calendar& c) {
    c.state->gotoList.addDate(c.state->date, platform::userLocale());
    // The entries do not follow the list by themselves, so their captions are written again after
    // each addition.
    showGotoCaptions(c);
}

// index counts from 1, as in setupMenu. An entry that yields no date leaves the calendar alone.
void CalendarPage::gotoEntry(Calendar& c, int index) {
    const auto date = c.state->gotoList.gotoDate(index, platform::userLocale());
    if (!date) return;
    if (c.state->date != *date) c.monthView->setSelectedDate(*date);
    sync(c);
}
