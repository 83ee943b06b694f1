#include "cash/cash_text_rows.h"

namespace cash {

namespace {

using P = TextProperty;

constexpr TextRow kCashTexts[] = {
    {"CCash", P::WindowCaption, "Count cash money. Date Calculator", "Наличные. Календарь"},
    // toolbar buttons by their Key
    {"Toolbar(Exit)", P::ToolTip, "Exit (Alt+F4)", "Закрыть (Alt+F4)"},
    {"Toolbar(Calculator)", P::ToolTip, "Show Calculator (Ctrl+Space)", "Открыть калькулятор (Ctrl+Space)"},
    {"Toolbar(Save)", P::ToolTip, "Save result (Ctrl+S)", "Сохранить результат (Ctrl+S)"},
    {"Toolbar(Clear)", P::ToolTip, "Clear form (Ctrl+L)", "Очистить данные (Ctrl+L)"},
    {"Toolbar(Copy)", P::ToolTip, "Copy result to clipboard (Ctrl+C)",
     "Копировать результат в буфер обмена (Ctrl+C)"},
    {"Toolbar(Paste)", P::ToolTip, "Paste number to calculator (Ctrl+V)",
     "Вставить число в калькулятор (Ctrl+V)"},
    {"Toolbar(Copy1)", P::ToolTip, "Copy start date (Ctrl+Alt+C)", "Копировать начальную дату (Ctrl+Alt+C)"},
    {"Toolbar(Paste1)", P::ToolTip, "Paste start date (Ctrl+Alt+V)", "Вставить начальную дату (Ctrl+Alt+V)"},
    {"Toolbar(Copy2)", P::ToolTip, "Copy end date (Ctrl+C)", "Копировать конечную дату (Ctrl+C)"},
    {"Toolbar(Paste2)", P::ToolTip, "Paste end date (Ctrl+V)", "Вставить конечную дату (Ctrl+V)"},
    {"Toolbar(Preview)", P::ToolTip, "Preview (Ctrl+P)", "Просмотр (Ctrl+P)"},
    {"Toolbar(Option)", P::ToolTip, "Option (Ctrl+O)", "Настройка (Ctrl+O)"},
    {"Toolbar(Help)", P::ToolTip, "Help (F1)", "Справка (F1)"},
    // tabs
    {"TS(1)", P::Caption, "&Count cash", "Считать &наличные"},
    {"TS(2)", P::Caption, "&Date Calculator", "&Календарь"},
    // the Calendar page
    {"frmDate1", P::Caption, "Start", "Начало"},
    {"frmDate2", P::Caption, "End", "Конец"},
    {"lblDayBetween1", P::Caption, "Days Between", "Дней в периоде"},
    {"lblWeekBetween1", P::Caption, "Weeks Between", "Недель в периоде"},
    {"lblDate1Day", P::Caption, "Day of Year", "День в году"},
    {"lblDate2Day", P::Caption, "Day of Year", "День в году"},
    {"lblDate1Week", P::Caption, "Week of Year", "Неделя в году"},
    {"lblDate2Week", P::Caption, "Week of Year", "Неделя в году"},
    {"lblAddDay", P::Caption, "Days", "Дней"},
    {"lblAddMonth", P::Caption, "Months", "Месяцев"},
    {"lblAddYear", P::Caption, "Years", "Лет"},
    {"cmbAddCalculate", P::Caption, "Calc&ulate", "&Расчитать"},
    {"cmbAddClear", P::Caption, "C&lear", "О&чистить"},
    // the two date popup menus
    {"mnuDateToday1", P::MenuCaption, "&Today", "Се&годня"},
    {"mnuDateToday2", P::MenuCaption, "&Today", "Се&годня"},
    {"mnuDateCopy1", P::MenuCaption, "&Copy as", "&Копировать как"},
    {"mnuDateCopy2", P::MenuCaption, "&Copy as", "&Копировать как"},
    {"mnuDatePaste1", P::MenuCaption, "&Paste", "&Вставить"},
    {"mnuDatePaste2", P::MenuCaption, "&Paste", "&Вставить"},
    {"mnuDate1gt", P::MenuCaption, "&Go to", "&Перейти"},
    {"mnuDate2gt", P::MenuCaption, "&Go to", "&Перейти"},
    {"mnuDate1AddDate", P::MenuCaption, "&Add date", "&Добавить дату"},
    {"mnuDate2AddDate", P::MenuCaption, "&Add date", "&Добавить дату"},
};

constexpr const char* kDollarLabels[] = {"$ 100", "$ 50",     "$ 20",     "$ 10",     "$ 5",     "$ 2",
                                         "$ 1",   "50 cents", "25 cents", "10 cents", "5 cents", "1 cent"};
constexpr const char* kPoundLabels[] = {"50 pounds", "20 pounds", "10 pounds", "5 pounds",
                                        "2 pounds",  "1 pound  ", "50 pence",  "20 pence",
                                        "10 pence",  "5 pence",   "2 pence",   "1 penny"};
constexpr const char* kRoubleLabels[] = {"1 000 руб.", "500 руб.", "100 руб.", "50 руб.",
                                         "10 руб.",    "5 руб.",   "2 руб.",   "1 руб.",
                                         "50 коп.",    "10 коп.",  "5 коп.",   "1 коп."};

QString pick(int language, const char* english, const char* russian) {
    return QString::fromUtf8(language == 0 ? english : russian);
}

} // namespace

std::span<const TextRow> cashTexts() {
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

QString cashKeyLanguageTip(int language, bool cashShown) {
    return cashShown ? pick(language, "Hide cash money and Date Calculator ( Ctrl+I)",
                            "Скрыть расчёт наличных и Календарь (Ctrl+I)")
                     : pick(language, "Show cash money and Date Calculator (Ctrl+I)",
                            "Показать расчёт наличных и Календарь (Ctrl+I)");
}

} // namespace cash
