/*
 * Holds the settings dialog's English and Russian texts as one constant table and picks one text
 * of a pair by language number. Callers walk the rows through the span and hand each row back to
 * rowText. That call and the separate list entry both go through one helper, which passes the pair
 * to the shared rowText at global scope, so the rule for choosing a language is not repeated here.
 * Nothing here touches a widget or changes after start, so a language switch means reading the
 * texts again with the new number.
 */
#include "options/option_texts.h"

namespace options {

namespace {

using Id = OptionsId;
using P = TextProperty;

// clang-format off
constexpr TextRow kOptionsTexts[] = {
    {Id::Options, P::WindowCaption, "Option", "Настройка программы"},
    {Id::cmndOK, P::Caption, "OK", "ОК"},
    {Id::cmndCancel, P::Caption, "&Cancel", "О&тмена"},
    {Id::cmndDefault, P::Caption, "&Default", "&По умолчанию"},
    {Id::TabStrip, P::Caption, "&Main", "&Главная", MainPage},
    {Id::TabStrip, P::ToolTip, "Main option", "Основные опции", MainPage},
    {Id::TabStrip, P::Caption, "Font Si&ze", "&Шрифт", FontPage},
    {Id::TabStrip, P::ToolTip, "Edit font size", "Редактировать размер шрифтов", FontPage},
    {Id::TabStrip, P::Caption, "Scr&ollable Tape", "Спис&ок вычислений", TapePage},
    {Id::TabStrip, P::ToolTip, "Scrollable Tape", "Список вычислений", TapePage},
    {Id::TabStrip, P::Caption, "&Format", "&Формат данных", FormatPage},
    {Id::TabStrip, P::ToolTip, "Edit format of program", "Настройка формата данных при копировании и написания текста", FormatPage},
    {Id::TabStrip, P::Caption, "Te&xt-form", "Формат &текста", TextFormPage},
    {Id::TabStrip, P::ToolTip, "Edit format of text-form", "Настройка формата суммы прописью", TextFormPage},
    {Id::TabStrip, P::Caption, "Forma&t of Currency", "Forma&t of Currency", CurrencyPage},
    {Id::TabStrip, P::ToolTip, "Edit characteristics of currency", "Edit characteristics of currency", CurrencyPage},
    {Id::TabStrip, P::Caption, "&About", "О програ&мме", AboutPage},
    {Id::TabStrip, P::ToolTip, "Information about user and author of program", "Информация об авторе и пользователе программы", AboutPage},
    {Id::frm4, P::Caption, "Animation", "Анимация"},
    {Id::opbA1, P::Caption, "Ena&ble", "Вкл&ючено"},
    {Id::opbA2, P::Caption, "Di&sable", "В&ыключено"},
    {Id::frmShow, P::Caption, "Show form", "Отображать при запуске"},
    {Id::opbSh1, P::Caption, "Show &under cursor", "Появляться под &курсором"},
    {Id::opbSh2, P::Caption, "Show on last &place", "Появляться &на последнем месте"},
    {Id::opbSh3, P::Caption, "S&how at the middle screen", "Появляться по &середине экрана"},
    {Id::frm5, P::Caption, "Language", "Выбор языка"},
    {Id::opbEnglish, P::Caption, "&English", "&Английский"},
    {Id::opbRuss, P::Caption, "&Russian", "&Русский"},
    {Id::frmKzn, P::Caption, "Amount of numerals after decimal point", "Количество знаков после запятой"},
    {Id::frmHotKey, P::Caption, "Show or hide when you press hot key", "Показывать, прятать при нажатии клавиши"},
    {Id::opbHKdefault, P::Caption, "defau&lt", "по умолчан&ию"},
    {Id::opbHKenabled, P::Caption, "always e&nable hot key ", "всегда вк&лючена"},
    {Id::opbHKdisabled, P::Caption, "always disable hot &key ", "&всегда выключена"},
    {Id::chkDouble, P::Caption, "Allo&w only one copy of Tallimo at a time", "Н&е запускать два Tallimo одновременно"},
    {Id::cmdLnk, P::Caption, "Add &icon to desktop and quick launch bar (Win98/IE4)", "Поместить &ярлык на рабочий стол и quick launch (Win98/IE4)"},
    {Id::cmdRemoveLnk, P::Caption, "Remo&ve icon to desktop and quick launch bar (Win98/IE4)", "У&далить ярлык с рабочего стола и quick launch (Win98/IE4)"},
    {Id::frmScrollTape, P::Caption, "Format", "Формат"},
    {Id::opbScrollTapeAll, P::Caption, "All &number", "&Все результаты"},
    {Id::opbScrollTapeNotSubtotal, P::Caption, "Not &subtotal every number in the addition", "&Исключать промежуточные итоги"},
    {Id::lblScrollTapeExample, P::Caption, "Example:", "Пример:"},
    {Id::frm1, P::Caption, "Mask - copy as number", "Шаблон - копировать как число"},
    {Id::opb11, P::Caption, "&Windows default", "&Виндовз"},
    {Id::opb12, P::Caption, "Ot&her", "&Другая"},
    {Id::lbl10, P::Caption, "Example:", "Пример:"},
    {Id::frm2, P::Caption, "Mask - copy as currency", "Шаблон - копировать как текст"},
    {Id::opb21, P::Caption, "Wi&ndows default", "Виндов&з"},
    {Id::opb22, P::Caption, "Oth&er", "Д&ругая"},
    {Id::lbl20, P::Caption, "Example:", "Пример:"},
    {Id::frmTextRound, P::Caption, "Round text sum", "Округление суммы прописью"},
    {Id::ckbTextRound, P::Caption, "&Round text sum of your calculations", "О&круглять значение суммы прописью"},
    {Id::lblTextRound, P::Caption, "Example:", "Пример:"},
    {Id::frm3, P::Caption, "Format of text", "Формат суммы прописью"},
    {Id::opb31, P::Caption, "all letters &small", "&все маленькие"},
    {Id::opb32, P::Caption, "ALL LETTERS TITL&E", "В&СЕ ЗАГЛАВНЫЕ"},
    {Id::opb33, P::Caption, "Fi&rst letter title in offer", "Первая буква &заглавная"},
    {Id::opb34, P::Caption, "First Letter Of Each &Word Title In Offer", "Первая &Буква Заглавная Каждого Слова В Предложении"},
    {Id::lbl30, P::Caption, "Example:", "Пример:"},
    {Id::frmNew, P::Caption, "Format of text-fom copy to clipboard", "Формат суммы прописью при копировании в буфер обмена"},
    {Id::opbN1, P::Caption, "On&ly text-form", "То&лько сумма прописью"},
    {Id::opbN2, P::Caption, "Text-form and &number", "Сумма п&рописью и цифры"},
    {Id::opbN3, P::Caption, "N&umber and text-form", "&Цифры и сумма прописью"},
    {Id::opbN4, P::Caption, "Text-form and num&ber as currency", "Сумма пропись&ю и цифры в денежном формате"},
    {Id::opbN5, P::Caption, "Number as currenc&y and text-form", "Цифры в дене&жном формате и сумма прописью"},
    {Id::lblN1, P::Caption, "Example", "Пример"},
    {Id::chkTextPrefix, P::Caption, "Add Pref&ix", "Добавит&ь префикс"},
    // The page adds a blank and the mail address between "<" and ">".
    {Id::lblLetter, P::Caption, "Write letter to author of program", "Написать письмо автору программы"},
    {Id::lblHP, P::Caption, "Visit our website for information and updates", "Посетить домашнюю страничку программы"},
    {Id::lblAuthor, P::Caption, "Author", "Автор"},
};
// clang-format on

// The pair's text in a language, picked as every table of texts picks it.
QString inLanguage(int language, const char* english, const char* russian) {
    // Both names need the leading "::". Inside this namespace a plain TextRow is the dialog's own
    // row, whose first member is an OptionsId and cannot take nullptr. The first two members are
    // only filled to complete the shared row, as a pair has no control of its own here. The row is
    // a temporary that ends with this statement, while the result goes back by value.
    return ::rowText(::TextRow{nullptr, TextProperty::Caption, english, russian}, language);
}

} // namespace

// The span points into the constant array, so it stays valid for the whole run and nobody frees
// it. Its length follows the array: a new row needs no count changed. A control's id alone does
// not identify a row. TabStrip has 14 of them, a caption and a tool tip for each of the 7 pages,
// so a reader must also look at the property and the tab.
std::span<const TextRow> optionsTexts() {
    return kOptionsTexts;
}

// Reads only the two texts and ignores the control, the property and the tab, so the caller
// decides where the result goes. For the cmndCancel row the pair handed on is "&Cancel" and
// "О&тмена".
QString rowText(const TextRow& row, int language) {
    return inLanguage(language, row.english, row.russian);
}

// Kept out of the table because it is an entry inside a list, not a caption or tool tip of a
// control. The dialog appends it after the numbered entries and has to fetch it again after a
// language change, since the returned string does not follow the setting.
QString floatItemText(int language) {
    return inLanguage(language, "Float", "Не фиксировать");
}

} // namespace options
