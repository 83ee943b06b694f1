/*
 * Moves the stored window state into the counter, the calendars and the count date, and collects
 * it again for writing. Loading sets count texts only, so a Razchet must follow before amounts and
 * total agree with them.
 */
#include "cash/cash_model.h"

namespace cash {

void CashModel::load(const CashWindowState& stored, const QLocale& locale) {
    for (int row = 1; row <= kRows; ++row) {
        const QString& text = stored.counts[row - 1];
        // A text of up to five characters is kept as typed; "123456" is longer and becomes
        // "99999".
        counter.setText(row, text.size() <= kCountLength ? text : countText(readCount(text)));
    }
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        if (stored.goto1[i]) start.gotoList.loadEntry(i + 1, *stored.goto1[i], locale);
        if (stored.goto2[i]) end.gotoList.loadEntry(i + 1, *stored.goto2[i], locale);
    }
    if (stored.cashDate) cashDate = *stored.cashDate;
}

CashWindowState CashModel::toStore(const QLocale& locale) const {
    CashWindowState s;
    // Go-to entries are numbered from 1 in the list but from 0 in the stored arrays.
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        s.goto1[i] = start.gotoList.entryToStore(i + 1, locale);
        s.goto2[i] = end.gotoList.entryToStore(i + 1, locale);
    }
    for (int row = 1; row <= kRows; ++row)
        s.counts[row - 1] = counter.text(row);
    s.cashDate = cashDate;
    s.startDate = start.date;
    s.endDate = end.date;
    return s;
}

} // namespace cash
