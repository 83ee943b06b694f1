#include "options/option_texts.h"

namespace options {

namespace {

using P = TextProperty;

// clang-format off
constexpr TextRow kOptionsTexts[] = {
    {"Options", P::WindowCaption, "Option", "Настройка программы"},
    {"cmndOK", P::Caption, "OK", "ОК"},
    {"cmndCancel", P::Caption, "&Cancel", "О&тмена"},
    {"cmndDefault", P::Caption, "&Default", "&По умолчанию"},
    {"tab1", P::Caption, "&Main", "&Главная"},
    {"tab1", P::ToolTip, "Main option", "Основные опции"},
    {"tab2", P::Caption, "Font Si&ze", "&Шрифт"},
    {"tab2", P::ToolTip, "Edit font size", "Редактировать размер шрифтов"},
    {"tab3", P::Caption, "Scr&ollable Tape", "Спис&ок вычислений"},
    {"tab3", P::ToolTip, "Scrollable Tape", "Список вычислений"},
    {"tab4", P::Caption, "&Format", "&Формат данных"},
    {"tab4", P::ToolTip, "Edit format of program", "Настройка формата данных при копировании и написания текста"},
    {"tab5", P::Caption, "Te&xt-form", "Формат &текста"},
    {"tab5", P::ToolTip, "Edit format of text-form", "Настройка формата суммы прописью"},
    {"tab6", P::Caption, "Forma&t of Currency", "Forma&t of Currency"},
    {"tab6", P::ToolTip, "Edit characteristics of currency", "Edit characteristics of currency"},
    {"tab7", P::Caption, "&About", "О програ&мме"},
    {"tab7", P::ToolTip, "Information about user and author of program", "Информация об авторе и пользователе программы"},
    {"frm4", P::Caption, "Animation", "Анимация"},
    {"opbA1", P::Caption, "Ena&ble", "Вкл&ючено"},
    {"opbA2", P::Caption, "Di&sable", "В&ыключено"},
    {"frmShow", P::Caption, "Show form", "Отображать при запуске"},
    {"opbSh1", P::Caption, "Show &under cursor", "Появляться под &курсором"},
    {"opbSh2", P::Caption, "Show on last &place", "Появляться &на последнем месте"},
    {"opbSh3", P::Caption, "S&how at the middle screen", "Появляться по &середине экрана"},
    {"frm5", P::Caption, "Language", "Выбор языка"},
    {"opbEnglish", P::Caption, "&English", "&Английский"},
    {"opbRuss", P::Caption, "&Russian", "&Русский"},
    {"frmKzn", P::Caption, "Amount of numerals after decimal point", "Количество знаков после запятой"},
    {"frmHotKey", P::Caption, "Show or hide when you press hot key", "Показывать, прятать при нажатии клавиши"},
    {"opbHKdefault", P::Caption, "defau&lt", "по умолчан&ию"},
    {"opbHKenabled", P::Caption, "always e&nable hot key ", "всегда вк&лючена"},
    {"opbHKdisabled", P::Caption, "always disable hot &key ", "&всегда выключена"},
    {"chkDouble", P::Caption, "Allo&w only one copy of Tallimo at a time", "Н&е запускать два Tallimo одновременно"},
    {"cmdLnk", P::Caption, "Add &icon to desktop and quick launch bar (Win98/IE4)", "Поместить &ярлык на рабочий стол и quick launch (Win98/IE4)"},
    {"cmdRemoveLnk", P::Caption, "Remo&ve icon to desktop and quick launch bar (Win98/IE4)", "У&далить ярлык с рабочего стола и quick launch (Win98/IE4)"},
    {"frmScrollTape", P::Caption, "Format", "Формат"},
    {"opbScrollTapeAll", P::Caption, "All &number", "&Все результаты"},
    {"opbScrollTapeNotSubtotal", P::Caption, "Not &subtotal every number in the addition", "&Исключать промежуточные итоги"},
    {"lblScrollTapeExample", P::Caption, "Example:", "Пример:"},
    {"frm1", P::Caption, "Mask - copy as number", "Шаблон - копировать как число"},
    {"opb11", P::Caption, "&Windows default", "&Виндовз"},
    {"opb12", P::Caption, "Ot&her", "&Другая"},
    {"lbl10", P::Caption, "Example:", "Пример:"},
    {"frm2", P::Caption, "Mask - copy as currency", "Шаблон - копировать как текст"},
    {"opb21", P::Caption, "Wi&ndows default", "Виндов&з"},
    {"opb22", P::Caption, "Oth&er", "Д&ругая"},
    {"lbl20", P::Caption, "Example:", "Пример:"},
    {"frmTextRound", P::Caption, "Round text sum", "Округление суммы прописью"},
    {"ckbTextRound", P::Caption, "&Round text sum of your calculations", "О&круглять значение суммы прописью"},
    {"lblTextRound", P::Caption, "Example:", "Пример:"},
    {"frm3", P::Caption, "Format of text", "Формат суммы прописью"},
    {"opb31", P::Caption, "all letters &small", "&все маленькие"},
    {"opb32", P::Caption, "ALL LETTERS TITL&E", "В&СЕ ЗАГЛАВНЫЕ"},
    {"opb33", P::Caption, "Fi&rst letter title in offer", "Первая буква &заглавная"},
    {"opb34", P::Caption, "First Letter Of Each &Word Title In Offer", "Первая &Буква Заглавная Каждого Слова В Предложении"},
    {"lbl30", P::Caption, "Example:", "Пример:"},
    {"frmNew", P::Caption, "Format of text-fom copy to clipboard", "Формат суммы прописью при копировании в буфер обмена"},
    {"opbN1", P::Caption, "On&ly text-form", "То&лько сумма прописью"},
    {"opbN2", P::Caption, "Text-form and &number", "Сумма п&рописью и цифры"},
    {"opbN3", P::Caption, "N&umber and text-form", "&Цифры и сумма прописью"},
    {"opbN4", P::Caption, "Text-form and num&ber as currency", "Сумма пропись&ю и цифры в денежном формате"},
    {"opbN5", P::Caption, "Number as currenc&y and text-form", "Цифры в дене&жном формате и сумма прописью"},
    {"lblN1", P::Caption, "Example", "Пример"},
    {"chkTextPrefix", P::Caption, "Add Pref&ix", "Добавит&ь префикс"},
    // The window adds a blank and the mail address between "<" and ">".
    {"lblLetter", P::Caption, "Write letter to author of program", "Написать письмо автору программы"},
    {"lblHP", P::Caption, "Visit our website for information and updates", "Посетить домашнюю страничку программы"},
    {"lblAuthor", P::Caption, "Author", "Автор"},
};
// clang-format on

QString pick(int language, const char* english, const char* russian) {
    return QString::fromUtf8(language == 0 ? english : russian);
}

} // namespace

std::span<const TextRow> optionsTexts() {
    return kOptionsTexts;
}

QString rowText(const TextRow& row, int language) {
    return pick(language, row.english, row.russian);
}

QString floatItemText(int language) {
    return pick(language, "Float", "Не фиксировать");
}

} // namespace options
