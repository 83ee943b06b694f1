/*
 * Holds the calculator's texts in two languages and picks the right one on request. A caller walks
 * calcTexts, gets each row's wording from rowText and writes it to the named control according to
 * the row's property. Tool tips that depend on the calculator's state are not in the table; they
 * come from the functions at the end, which must be asked again whenever that state or the
 * language changes. Both ways go through pick, so the language rule stands in one place.
 */
#include "core/texts.h"

namespace {

using P = TextProperty;

// The control names are plain strings, so the compiler cannot notice when a control is renamed;
// the row must be changed with it. The first row names the window itself. Captions carry their own
// "&" in each language, because the access key is a letter of that wording: H in "&Help", but "р"
// in "Сп&равка".
constexpr TextRow kCalcTexts[] = {
    {"Calc", P::WindowCaption, "Calculator", "Калькулятор"},
    // window menu mnuForm
    {"mnuHelp", P::MenuCaption, "&Help", "Сп&равка"},
    {"mnuScins", P::MenuCaption, "&Skins", "С&кины"},
    {"mnuOption", P::MenuCaption, "&Options", "&Настройка"},
    {"mnuTools", P::MenuCaption, "&Tools", "&Финансы"},
    {"mnuRestore", P::MenuCaption, "&Restore", "&Восстановить"},
    {"mnuMinimized", P::MenuCaption, "&Minimize", "&Свернуть"},
    {"mnuClose", P::MenuCaption, "&Close", "&Закрыть"},
    // display menu mnuPanel and its submenu mnuPanelMemo
    {"mnuCopy", P::MenuCaption, "&Copy as Number", "&Копировать как число"},
    {"mnuCopyText", P::MenuCaption, "Copy as C&urrency", "Копировать как &текст"},
    {"mnuCopyVemt", P::MenuCaption, "Copy as &Text", "Копировать число &прописью"},
    {"mnuPast", P::MenuCaption, "&Paste", "&Вставить"},
    {"mnuMemoClear", P::MenuCaption, "C&lears the number stored in memory", "О&чистить память"},
    {"mnuMemoRegistr", P::MenuCaption, "Choice of &memory", "Ре&гистр памяти"},
    {"mnuMemoOperation", P::MenuCaption, "&Operation", "&Действие"},
    {"mnuMemoTakeNumber", P::MenuCaption, "R&ecalls the number stored in memory", "П&ринять число"},
    // memory display menu mnuMemo
    {"mnuMemoCopyAsNumber", P::MenuCaption, "&Copy as number", "&Копировать как число"},
    {"mnuMemoCopyAsCurrency", P::MenuCaption, "Copy as c&urrency", "Копировать как &тект"},
    {"mnuMemoCopyAsText", P::MenuCaption, "Copy as &text", "Копировать число &прописью"},
    // tape menu mnuList
    {"mnuListPast", P::MenuCaption, "R&ecall number", "П&ринять число"},
    {"mnuListCopy", P::MenuCaption, "&Copy as Number", "&Копировать как число"},
    {"mnuListCopyText", P::MenuCaption, "Copy as C&urrency", "Копировать как &текст"},
    {"mnuListCopyVemt", P::MenuCaption, "Copy as &Text", "Копировать число &прописью"},
    {"mnuListRep", P::MenuCaption, "C&reate report", "Создать &отчёт"},
    {"mnuListClear", P::MenuCaption, "Clear &list", "О&чистить список"},
    {"mnuListMemoOperation", P::MenuCaption, "&Memory operation", "Пам&ять"},
    // decimal places menu mnuKzn
    {"mnuFloat", P::MenuCaption, "&Float", "&Не фиксировать"},
    // fixed tool tips
    {"ClearList", P::ToolTip, "Clean list of calculations (Ctrl+L)", "Очистить список вычислений (Ctrl+L)"},
    {"PicRep", P::ToolTip, "Save report (Ctrl+S)", "Сохранить вычисления (Ctrl+S)"},
    {"picMinim", P::ToolTip, "Minimize (Ctrl+Z)", "Свернуть (Ctrl+Z)"},
    {"picExit", P::ToolTip, "Close (Alt+F4)", "Закрыть (Alt+F4)"},
    {"picUndo", P::ToolTip, "Undo (Left Arrow)", "Отменить (стрелка в лево)"},
    {"picRedo", P::ToolTip, "Redo (Right Arrow)", "Повторить (стрелка в право)"},
    {"PicKzn", P::ToolTip, "Amount of numerals after decimal point (Ctrl+Q)",
     "Количество знаков после запятой (Ctrl+Q)"},
    {"Kud", P::ToolTip, "Erase one digit (Del)", "Удалить последнюю цифру (Del)"},
    {"Kpr", P::ToolTip, "Percent (Ctrl+P)", "Вычислить процент (Ctrl+P)"},
    {"kc", P::ToolTip, "Delete number (Space)", "Удалить число (Space)"},
    {"kce", P::ToolTip, "Clear all (Esc)", "Очистить стек (Esc)"},
    {"Ksqr", P::ToolTip, "Square root (Shift+7)", "Квадратный корень (Shift+7)"},
    {"Kx2", P::ToolTip, "Square (Shift+6)", "Возвести в квадрат (Shift+6)"},
    {"K1x", P::ToolTip, "Reciprocal (Shift+8)", "Обратить (Shift+8)"},
    {"ListBox", P::ToolTip, "Double click to recall selecteded number",
     "Дважды щелкни, чтобы принять выбранное число"},
};

// Only 0 selects English; any other number, negative ones included, gives Russian. fromUtf8 is
// needed for the Cyrillic literals, so the strings must stay UTF-8.
QString pick(int language, const char* english, const char* russian) {
    return QString::fromUtf8(language == 0 ? english : russian);
}

} // namespace

// The span points into a constant array that lives as long as the program, so it may be kept and
// nothing has to be freed.
std::span<const TextRow> calcTexts() {
    return kCalcTexts;
}

QString rowText(const TextRow& row, int language) {
    return pick(language, row.english, row.russian);
}

// The tail is added after the choice of language, so both tips end alike: the Russian one closes
// with (Ctrl+серый "+"). The blanks before the quotation mark belong to the stored texts, two in
// English and one in Russian.
QString plusMinusTip(int language) {
    return pick(language, "Changes the sign of the displayed number (Ctrl+grey  ",
                "Поменять знак числа (Ctrl+серый ") +
           QStringLiteral("\"+\")");
}

// The comparison is with -1 exactly, so 0 and also 1 count as not on top and give the "Enable"
// text.
QString alwaysOnTopTip(int language, int alwaysOnTop) {
    return alwaysOnTop == -1
               ? pick(language, "Disable always on top (Ctrl+T)", "Отменить поверх всех окон (Ctrl+T)")
               : pick(language, "Enable always on top (Ctrl+T)", "Включить поверх всех окон (Ctrl+T)");
}

// Only the Russian text depends on `switchedOn`: true offers to hide the details, false to show
// them. In English both branches return the same sentence.
QString viewSizeTip(int language, bool switchedOn) {
    return switchedOn
               ? pick(language, "Change the size of calculator (Ctrl+M)", "Скрыть подробные данные (Ctrl+M)")
               : pick(language, "Change the size of calculator (Ctrl+M)",
                      "Отобразить подробные данные (Ctrl+M)");
}
