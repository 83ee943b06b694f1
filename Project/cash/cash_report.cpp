/*
 * Builds the cash report as a list of text lines aligned by blanks, which presumes a fixed-width
 * font. Language and currency choose the table, the table and form choose the labels, and each
 * row's amount is count times denomination. The total is taken from the fields and not summed from
 * the rows, so the caller must pass counts and total from the same calculation.
 */
#include "cash/cash_report.h"

#include "platform/vb/format.h"

namespace cash {

namespace {

// Each label is followed at once by the fill; the blanks are exact.
constexpr const char* kRoubleLabels[kRows] = {"1 000 р.  ", "  500 р.  ", "  100 р.  ", "   50 р.  ",
                                              "   10 р.  ", "    5 р.  ", "    2 р.  ", "    1 р.  ",
                                              "   50 к.  ", "   10 к.  ", "    5 к.  ", "    1 к.  "};
// Like the rouble labels, these are all 10 characters wide; a label of another width would shift
// its count out of the column.
constexpr const char* kDollarLabels[kRows] = {"   100 $  ", "    50 $  ", "    20 $  ", "    10 $  ",
                                              "     5 $  ", "     2 $  ", "     1 $  ", "50 cents  ",
                                              "25 cents  ", "10 cents  ", " 5 cents  ", "  1 cent  "};
// Pound labels are 11 characters wide in both forms. The list form moves one blank from the end of
// the label to its front.
constexpr const char* kPoundFileLabels[kRows] = {"50 pounds  ", "20 pounds  ", "10 pounds  ", " 5 pounds  ",
                                                 " 2 pounds  ", " 1 pound   ", "50 pence   ", "20 pence   ",
                                                 "10 pence   ", " 5 pence   ", " 2 pence   ", " 1 penny   "};
constexpr const char* kPoundListLabels[kRows] = {" 50 pounds ", " 20 pounds ", " 10 pounds ", "  5 pounds ",
                                                 "  2 pounds ", "  1 pound  ", " 50 pence  ", " 20 pence  ",
                                                 " 10 pence  ", "  5 pence  ", "  2 pence  ", "  1 penny  "};

// The count ends in one column: the fill makes up the count's text to 6 characters.
constexpr int kCountWidth = 6;

} // namespace

// Table::None is not a result here, unlike with tableFor, so a report row always has a label and a
// denomination.
Table reportTable(bool english, bool dollars) {
    if (!english) return Table::Roubles;
    return dollars ? Table::Dollars : Table::Pounds;
}

QString reportRowLabel(Table table, ReportForm form, int row) {
    if (row < 1 || row > kRows) return {};
    const char* const* labels = nullptr;
    switch (table) {
    case Table::Roubles:
        labels = kRoubleLabels;
        break;
    case Table::Dollars:
        labels = kDollarLabels;
        break;
    case Table::Pounds:
        labels = form == ReportForm::File ? kPoundFileLabels : kPoundListLabels;
        break;
    case Table::None:
        return {};
    }
    // The rouble labels hold Cyrillic letters, so the bytes must be decoded as UTF-8.
    return QString::fromUtf8(labels[row - 1]);
}

QStringList cashReportLines(const CashReportFields& f, bool english, ReportForm form, const QLocale& locale) {
    const Table table = reportTable(english, f.dollars);
    // The amount starts after label, count column and gap: 11 + 6 + 2 = 19 characters for the
    // pound list, 11 + 6 + 4 = 21 for the pound file, 10 + 6 + 4 = 20 for dollars and roubles.
    const QString gap(table == Table::Pounds && form == ReportForm::List ? 2 : 4, QLatin1Char(' '));

    QStringList lines;
    lines << (english ? QStringLiteral("Count cash") : QStringLiteral("Расчет наличности"));
    // A date that cannot be formatted leaves an empty line, so the lines below keep their
    // positions.
    lines << vb::formatDate(f.date, u"Long Date", locale).value_or(QString());
    lines << QString();
    lines << (english ? QStringLiteral("  Value    Number   Total")
                      : QStringLiteral("Номинал   Кол-во    Сумма"));
    for (int row = 1; row <= kRows; ++row) {
        const int count = f.counts[row - 1];
        if (count <= 0) continue;
        const QString countText = QString::number(count);
        const std::int64_t amount = static_cast<std::int64_t>(count) * denomination(table, row);
        // Twelve 20-dollar notes give the 10-character label, 4 blanks, "12", 4 blanks and the
        // text of 24000 hundredths. The lower bound of 0 keeps the fill length from going negative
        // for a count of more than 6 digits.
        lines << reportRowLabel(table, form, row) +
                     QString(std::max<qsizetype>(0, kCountWidth - countText.size()), QLatin1Char(' ')) +
                     countText + gap + rowAmountText(amount, locale);
    }
    const QString total = rowAmountText(f.totalHundredths, locale);
    // The fixed part is as long as the total's label, 5 characters for "Sum: " and 7 for "Всего:
    // ", so the line spans label and amount: 11 underscores for "Sum: 240.00".
    lines << (english ? QStringLiteral("_____") : QStringLiteral("_______")) +
                 QString(total.size(), QLatin1Char('_'));
    lines << (english ? QStringLiteral("Sum: ") : QStringLiteral("Всего: ")) + total;
    return lines;
}

QString noCashText(int language) {
    return language == 0 ? QStringLiteral("none cash") : QStringLiteral("нет банкнот и мелочи");
}

QString noCashTitle(int language) {
    return language == 0 ? QStringLiteral("Print") : QStringLiteral("Печать");
}

} // namespace cash
