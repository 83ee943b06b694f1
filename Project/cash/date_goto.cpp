/*
 * Keeps up to ten remembered dates as caption texts and rereads them as dates whenever it needs
 * one, so the texts are the only state. Adding, menu preparation and storing all accept any
 * readable date, while going to one also demands the calendar range. The caller must pass the same
 * locale throughout, or a filled entry may read as free.
 */
#include "cash/date_goto.h"

#include "cash/date_text.h"

namespace dates {

namespace {
bool isEntry(int entry) {
    return entry >= 1 && entry <= DateGotoList::kEntries;
}
} // namespace

QString DateGotoList::caption(int entry) const {
    return isEntry(entry) ? captions_[entry - 1] : QString();
}

void DateGotoList::setCaption(int entry, const QString& caption) {
    if (isEntry(entry)) captions_[entry - 1] = caption;
}

bool DateGotoList::holdsDate(int entry, const QLocale& locale) const {
    return isEntry(entry) && dateFromText(captions_[entry - 1], locale, DateBounds::Any).has_value();
}

std::optional<QDate> DateGotoList::gotoDate(int entry, const QLocale& locale) const {
    if (!isEntry(entry)) return std::nullopt;
    // An entry outside the calendar range is still shown and stored, but gives nullopt here.
    return dateFromText(captions_[entry - 1], locale, DateBounds::Calendar);
}

void DateGotoList::addDate(QDate date, const QLocale& locale) {
    // Entry 10 alone decides: if it is filled and entry 3 is free, the shift moves the gap to
    // entry 2, which takes the date.
    if (holdsDate(kEntries, locale)) {
        for (int i = 0; i + 1 < kEntries; ++i)
            captions_[i] = captions_[i + 1];
        captions_[kEntries - 1].clear();
    }
    for (int entry = 1; entry <= kEntries; ++entry) {
        if (!holdsDate(entry, locale)) {
            captions_[entry - 1] = gotoEntryText(date, locale);
            return;
        }
    }
}

DateGotoList::MenuState DateGotoList::prepareGotoMenu(QDate calendarDate, const QLocale& locale) const {
    MenuState state;
    for (int i = 0; i < kEntries; ++i) {
        const auto d = dateFromText(captions_[i], locale, DateBounds::Any);
        state.visible[i] = d.has_value();
        state.enabled[i] = d.has_value() && *d != calendarDate;
        if (d && *d == calendarDate) state.addEnabled = false;
    }
    state.separatorVisible = state.visible[0];
    return state;
}

void DateGotoList::loadEntry(int entry, const QString& stored, const QLocale& locale) {
    // An unreadable text leaves the present caption alone.
    if (isEntry(entry) && dateFromText(stored, locale, DateBounds::Any)) captions_[entry - 1] = stored;
}

std::optional<QString> DateGotoList::entryToStore(int entry, const QLocale& locale) const {
    if (!holdsDate(entry, locale)) return std::nullopt;
    return captions_[entry - 1];
}

} // namespace dates
