/*
 * Holds the cash window's English and Russian wording as constant tables and hands it out as
 * read-only spans. CCash's language step walks the fixed rows and writes each into its control,
 * passing 0 for English and 1 for Russian. The row labels are kept apart from those rows because
 * they also change with the currency, and the count page receives them as a whole set. The tip of
 * the calculator's cash key is returned as a string, which CCash passes on through the hub.
 */
#include "cash/cash_text_rows.h"

namespace cash {

namespace {

using C = CashId;
using P = TextProperty;

// Each row names a control, the property to set, then the English and the Russian text. The Tabs
// rows count from 1, so number 2 is the Calendar tab, which the tab bar itself holds at index 1.
// An ampersand marks the mnemonic letter, so each language carries its own.
constexpr ControlText<CashId> kCashTexts[] = {
    {C::CCash, P::WindowCaption, "Count cash money. Date Calculator", "Наличные. Календарь"},
    // the toolbar buttons
    {C::Exit, P::ToolTip, "Exit (Alt+F4)", "Закрыть (Alt+F4)"},
    {C::Calculator, P::ToolTip, "Show Calculator (Ctrl+Space)", "Открыть калькулятор (Ctrl+Space)"},
    {C::Save, P::ToolTip, "Save result (Ctrl+S)", "Сохранить результат (Ctrl+S)"},
    {C::Clear, P::ToolTip, "Clear form (Ctrl+L)", "Очистить данные (Ctrl+L)"},
    {C::Copy, P::ToolTip, "Copy result to clipboard (Ctrl+C)",
     "Копировать результат в буфер обмена (Ctrl+C)"},
    {C::Paste, P::ToolTip, "Paste number to calculator (Ctrl+V)", "Вставить число в калькулятор (Ctrl+V)"},
    {C::Copy1, P::ToolTip, "Copy start date (Ctrl+Alt+C)", "Копировать начальную дату (Ctrl+Alt+C)"},
    {C::Paste1, P::ToolTip, "Paste start date (Ctrl+Alt+V)", "Вставить начальную дату (Ctrl+Alt+V)"},
    {C::Copy2, P::ToolTip, "Copy end date (Ctrl+C)", "Копировать конечную дату (Ctrl+C)"},
    {C::Paste2, P::ToolTip, "Paste end date (Ctrl+V)", "Вставить конечную дату (Ctrl+V)"},
    {C::Preview, P::ToolTip, "Preview (Ctrl+P)", "Просмотр (Ctrl+P)"},
    {C::Option, P::ToolTip, "Option (Ctrl+O)", "Настройка (Ctrl+O)"},
    {C::Help, P::ToolTip, "Help (F1)", "Справка (F1)"},
    // tabs
    {{C::Tabs, 1}, P::Caption, "&Count cash", "Считать &наличные"},
    {{C::Tabs, 2}, P::Caption, "&Date Calculator", "&Календарь"},
    // the Calendar page
    {C::frmDate1, P::Caption, "Start", "Начало"},
    {C::frmDate2, P::Caption, "End", "Конец"},
    {C::lblDayBetween1, P::Caption, "Days Between", "Дней в периоде"},
    {C::lblWeekBetween1, P::Caption, "Weeks Between", "Недель в периоде"},
    {C::lblDate1Day, P::Caption, "Day of Year", "День в году"},
    {C::lblDate2Day, P::Caption, "Day of Year", "День в году"},
    {C::lblDate1Week, P::Caption, "Week of Year", "Неделя в году"},
    {C::lblDate2Week, P::Caption, "Week of Year", "Неделя в году"},
    {C::lblAddDay, P::Caption, "Days", "Дней"},
    {C::lblAddMonth, P::Caption, "Months", "Месяцев"},
    {C::lblAddYear, P::Caption, "Years", "Лет"},
    {C::cmbAddCalculate, P::Caption, "Calc&ulate", "&Расчитать"},
    {C::cmbAddClear, P::Caption, "C&lear", "О&чистить"},
    // the two date popup menus
    {C::mnuDateToday1, P::MenuCaption, "&Today", "Се&годня"},
    {C::mnuDateToday2, P::MenuCaption, "&Today", "Се&годня"},
    {C::mnuDateCopy1, P::MenuCaption, "&Copy as", "&Копировать как"},
    {C::mnuDateCopy2, P::MenuCaption, "&Copy as", "&Копировать как"},
    {C::mnuDatePaste1, P::MenuCaption, "&Paste", "&Вставить"},
    {C::mnuDatePaste2, P::MenuCaption, "&Paste", "&Вставить"},
    {C::mnuDate1gt, P::MenuCaption, "&Go to", "&Перейти"},
    {C::mnuDate2gt, P::MenuCaption, "&Go to", "&Перейти"},
    {C::mnuDate1AddDate, P::MenuCaption, "&Add date", "&Добавить дату"},
    {C::mnuDate2AddDate, P::MenuCaption, "&Add date", "&Добавить дату"},
};

// Position is the only link between a label and its row: the ninth entry, "25 cents", belongs to
// lbl9. Keep twelve entries in the order of the rows.
constexpr const char* kDollarLabels[] = {"$ 100", "$ 50",     "$ 20",     "$ 10",     "$ 5",     "$ 2",
                                         "$ 1",   "50 cents", "25 cents", "10 cents", "5 cents", "1 cent"};
// The same row means another value here: row 7 is "50 pence" but "$ 1" in the dollar set. That is
// why a currency change sets the labels and then runs Razchet.
constexpr const char* kPoundLabels[] = {"50 pounds", "20 pounds", "10 pounds", "5 pounds",
                                        "2 pounds",  "1 pound  ", "50 pence",  "20 pence",
                                        "10 pence",  "5 pence",   "2 pence",   "1 penny"};
// Used for Russian whichever currency is set; russianCash also hides the currency list.
constexpr const char* kRoubleLabels[] = {"1 000 руб.", "500 руб.", "100 руб.", "50 руб.",
                                         "10 руб.",    "5 руб.",   "2 руб.",   "1 руб.",
                                         "50 коп.",    "10 коп.",  "5 коп.",   "1 коп."};

// The calculator's cash key while the cash window is shown and while it is not.
constexpr TextRow kCashKeyShown{"PicCash", P::ToolTip, "Hide cash money and Date Calculator ( Ctrl+I)",
                                "Скрыть расчёт наличных и Календарь (Ctrl+I)"};
constexpr TextRow kCashKeyHidden{"PicCash", P::ToolTip, "Show cash money and Date Calculator (Ctrl+I)",
                                 "Показать расчёт наличных и Календарь (Ctrl+I)"};

} // namespace

// The span covers the whole static array, so it stays valid while the program runs, and a row
// added to the table reaches writeTexts without a change there.
std::span<const ControlText<CashId>> cashTexts() {
    return kCashTexts;
}

std::span<const char* const> dollarLabels() {
    return kDollarLabels;
}
std::span<const char* const> poundLabels() {
    return kPoundLabels;
}
std::span<const char* const> roubleLabels() {
    return kRoubleLabels;
}

// The tip names what the key will do next, so a shown window gives the "Hide" text. The result
// reflects the flag at the moment of the call.
QString cashKeyLanguageTip(int language, bool cashShown) {
    return rowText(cashShown ? kCashKeyShown : kCashKeyHidden, language);
}

} // namespace cash
