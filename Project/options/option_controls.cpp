/*
 * Describes the settings dialog as one constant table, a row per control with its kind, name,
 * page, parent and rectangle, and hands out the whole table or a single row. The values of
 * OptionsId double as row indexes, so a lookup is one array access without a search, and a check
 * during compilation keeps the two in step. Rectangles are left, top, width and height in twips,
 * counted from the parent's corner, while kByPage marks a control whose place is not held here,
 * such as one standing in a layout. Nothing changes the table at run time, so the calls need no
 * set-up and no order.
 */
#include "options/option_controls.h"

namespace options {

namespace {

using Id = OptionsId;
using K = ControlKind;

// clang-format off
constexpr std::array<ControlRow, kOptionsControls> kControlTable = {{
    // the window and its tab strip
    {Id::Options,                   K::Window,   "Options",                    NoPage,       Id::Options,          kByPage},
    {Id::TabStrip,                  K::TabStrip, "TabStrip",                   NoPage,       Id::Options,          {45, 90, 5325, 540}},
    // Main page
    {Id::frm4,                      K::Frame,    "frm4",                       MainPage,     Id::Options,          {90, 720, 1695, 930}},
    {Id::opbA1,                     K::Option,   "opbA1",                      MainPage,     Id::frm4,             {120, 240, 1455, 240}},
    {Id::opbA2,                     K::Option,   "opbA2",                      MainPage,     Id::frm4,             {120, 495, 1455, 240}},
    {Id::frmShow,                   K::Frame,    "frmShow",                    MainPage,     Id::Options,          {1875, 720, 3450, 930}},
    {Id::opbSh1,                    K::Option,   "opbSh1",                     MainPage,     Id::frmShow,          {120, 225, 3240, 225}},
    {Id::opbSh2,                    K::Option,   "opbSh2",                     MainPage,     Id::frmShow,          {120, 450, 3240, 225}},
    {Id::opbSh3,                    K::Option,   "opbSh3",                     MainPage,     Id::frmShow,          {120, 675, 3240, 225}},
    {Id::frm5,                      K::Frame,    "frm5",                       MainPage,     Id::Options,          {60, 1695, 1725, 735}},
    {Id::opbEnglish,                K::Option,   "opbEnglish",                 MainPage,     Id::frm5,             {150, 225, 1455, 225}},
    {Id::opbRuss,                   K::Option,   "opbRuss",                    MainPage,     Id::frm5,             {150, 465, 1455, 225}},
    {Id::frmKzn,                    K::Frame,    "frmKzn",                     MainPage,     Id::Options,          {1875, 1695, 3450, 735}},
    {Id::cmbKzn,                    K::List,     "cmbKzn",                     MainPage,     Id::frmKzn,           {120, 300, 3210, 315}},
    {Id::frmHotKey,                 K::Frame,    "frmHotKey",                  MainPage,     Id::Options,          {90, 2460, 5235, 855}},
    {Id::lblHotKey,                 K::Label,    "lblHotKey",                  MainPage,     Id::frmHotKey,        {120, 240, 1100, 240}},
    {Id::cmbHotKey,                 K::List,     "cmbHotKey",                  MainPage,     Id::frmHotKey,        {120, 480, 1500, 300}},
    {Id::opbHKdefault,              K::Option,   "opbHKdefault",               MainPage,     Id::frmHotKey,        {1800, 210, 3360, 210}},
    {Id::opbHKenabled,              K::Option,   "opbHKenabled",               MainPage,     Id::frmHotKey,        {1800, 420, 3360, 210}},
    {Id::opbHKdisabled,             K::Option,   "opbHKdisabled",              MainPage,     Id::frmHotKey,        {1800, 630, 3360, 210}},
    {Id::chkDouble,                 K::Check,    "chkDouble",                  MainPage,     Id::Options,          {90, 3315, 5235, 270}},
    {Id::cmdLnk,                    K::Button,   "cmdLnk",                     MainPage,     Id::Options,          {90, 3600, 5235, 330}},
    {Id::cmdRemoveLnk,              K::Button,   "cmdRemoveLnk",               MainPage,     Id::Options,          {90, 3945, 5235, 330}},
    // Font Size page: one group per text area of the calculator, top to bottom
    {Id::frmFont,                   K::Frame,    "frmFont",                    FontPage,     Id::Options,          {90, 690, 5235, 3645}},
    {Id::frmDisplay,                K::Frame,    "frmDisplay",                 FontPage,     Id::frmFont,          {60, 60, 5115, 855}},
    {Id::lblDislay,                 K::Label,    "lblDislay",                  FontPage,     Id::frmDisplay,       {120, 270, 450, 270}},
    {Id::cmbSizeDisplay,            K::List,     "cmbSizeDisplay",             FontPage,     Id::frmDisplay,       {600, 240, 855, 315}},
    {Id::chbDisplayBold,            K::Check,    "chbDisplayBold",             FontPage,     Id::frmDisplay,       {120, 570, 1215, 255}},
    {Id::chbDisplayItalic,          K::Check,    "chbDisplayItalic",           FontPage,     Id::frmDisplay,       {1365, 570, 1215, 255}},
    {Id::chbDisplayStrikethru,      K::Check,    "chbDisplayStrikethru",       FontPage,     Id::frmDisplay,       {2610, 570, 1215, 255}},
    {Id::chbDisplayUnderline,       K::Check,    "chbDisplayUnderline",        FontPage,     Id::frmDisplay,       {3855, 570, 1215, 255}},
    {Id::frmMemoryDisplay,          K::Frame,    "frmMemoryDisplay",           FontPage,     Id::frmFont,          {60, 945, 5115, 855}},
    {Id::lblMemoryDisplay,          K::Label,    "lblMemoryDisplay",           FontPage,     Id::frmMemoryDisplay, {120, 270, 450, 270}},
    {Id::cmbSizeMemoryDisplay,      K::List,     "cmbSizeMemoryDisplay",       FontPage,     Id::frmMemoryDisplay, {600, 240, 855, 315}},
    {Id::chbMemoryDisplayBold,      K::Check,    "chbMemoryDisplayBold",       FontPage,     Id::frmMemoryDisplay, {120, 570, 1215, 255}},
    {Id::chbMemoryDisplayItalic,    K::Check,    "chbMemoryDisplayItalic",     FontPage,     Id::frmMemoryDisplay, {1365, 570, 1215, 255}},
    {Id::chbMemoryDisplayStrikethru, K::Check,    "chbMemoryDisplayStrikethru", FontPage,     Id::frmMemoryDisplay, {2610, 570, 1215, 255}},
    {Id::chbMemoryDisplayUnderline, K::Check,    "chbMemoryDisplayUnderline",  FontPage,     Id::frmMemoryDisplay, {3855, 570, 1215, 255}},
    {Id::frmListBox,                K::Frame,    "frmListBox",                 FontPage,     Id::frmFont,          {60, 1830, 5115, 855}},
    {Id::lblListBox,                K::Label,    "lblListBox",                 FontPage,     Id::frmListBox,       {120, 270, 450, 270}},
    {Id::cmbSizeListBox,            K::List,     "cmbSizeListBox",             FontPage,     Id::frmListBox,       {600, 240, 855, 315}},
    {Id::chbListBoxBold,            K::Check,    "chbListBoxBold",             FontPage,     Id::frmListBox,       {120, 570, 1215, 255}},
    {Id::chbListBoxItalic,          K::Check,    "chbListBoxItalic",           FontPage,     Id::frmListBox,       {1365, 570, 1215, 255}},
    {Id::chbListBoxStrikethru,      K::Check,    "chbListBoxStrikethru",       FontPage,     Id::frmListBox,       {2610, 570, 1215, 255}},
    {Id::chbListBoxUnderline,       K::Check,    "chbListBoxUnderline",        FontPage,     Id::frmListBox,       {3855, 570, 1215, 255}},
    {Id::frmTextDisplay,            K::Frame,    "frmTextDisplay",             FontPage,     Id::frmFont,          {60, 2715, 5115, 855}},
    {Id::lblTextDisplay,            K::Label,    "lblTextDisplay",             FontPage,     Id::frmTextDisplay,   {120, 270, 450, 270}},
    {Id::cmbSizeTextDisplay,        K::List,     "cmbSizeTextDisplay",         FontPage,     Id::frmTextDisplay,   {600, 240, 855, 315}},
    {Id::chbTextDisplayBold,        K::Check,    "chbTextDisplayBold",         FontPage,     Id::frmTextDisplay,   {120, 570, 1215, 255}},
    {Id::chbTextDisplayItalic,      K::Check,    "chbTextDisplayItalic",       FontPage,     Id::frmTextDisplay,   {1365, 570, 1215, 255}},
    {Id::chbTextDisplayStrikethru,  K::Check,    "chbTextDisplayStrikethru",   FontPage,     Id::frmTextDisplay,   {2610, 570, 1215, 255}},
    {Id::chbTextDisplayUnderline,   K::Check,    "chbTextDisplayUnderline",    FontPage,     Id::frmTextDisplay,   {3855, 570, 1215, 255}},
    {Id::lblSpace,                  K::Label,    "lblSpace",                   FontPage,     Id::frmListBox,       {1800, 270, 700, 270}},
    {Id::cmbSpace,                  K::List,     "cmbSpace",                   FontPage,     Id::frmListBox,       {2520, 240, 855, 315}},
    // Scrollable Tape page
    {Id::frmScrollTape,             K::Frame,    "frmScrollTape",              TapePage,     Id::Options,          {90, 720, 5235, 3585}},
    {Id::opbScrollTapeAll,          K::Option,   "opbScrollTapeAll",           TapePage,     Id::frmScrollTape,    {120, 240, 5000, 240}},
    {Id::opbScrollTapeNotSubtotal,  K::Option,   "opbScrollTapeNotSubtotal",   TapePage,     Id::frmScrollTape,    {120, 495, 5000, 240}},
    {Id::Frame1,                    K::Line,     "Frame1",                     TapePage,     Id::frmScrollTape,    {60, 780, 5115, 75}},
    {Id::lblScrollTapeExample,      K::Label,    "lblScrollTapeExample",       TapePage,     Id::frmScrollTape,    {120, 960, 900, 240}},
    {Id::listScrollTape,            K::ListBox,  "listScrollTape",             TapePage,     Id::frmScrollTape,    {1080, 900, 3975, 2580}},
    // Format page: the number mask frame, the currency mask frame, the rounding
    {Id::frm1,                      K::Frame,    "frm1",                       FormatPage,   Id::Options,          {90, 720, 2580, 1800}},
    {Id::opb11,                     K::Option,   "opb11",                      FormatPage,   Id::frm1,             {120, 240, 2400, 240}},
    {Id::opb12,                     K::Option,   "opb12",                      FormatPage,   Id::frm1,             {120, 495, 2400, 240}},
    {Id::txtPrefix1,                K::Text,     "txtPrefix1",                 FormatPage,   Id::frm1,             {120, 780, 600, 300}},
    {Id::txtMask1,                  K::Text,     "txtMask1",                   FormatPage,   Id::frm1,             {750, 780, 1740, 300}},
    {Id::lbl10,                     K::Label,    "lbl10",                      FormatPage,   Id::frm1,             {120, 1230, 1100, 240}},
    {Id::lblPrimer1,                K::Label,    "lblPrimer1",                 FormatPage,   Id::frm1,             {120, 1470, 2370, 255}},
    {Id::frm2,                      K::Frame,    "frm2",                       FormatPage,   Id::Options,          {2745, 720, 2580, 1800}},
    {Id::opb21,                     K::Option,   "opb21",                      FormatPage,   Id::frm2,             {120, 240, 2400, 240}},
    {Id::opb22,                     K::Option,   "opb22",                      FormatPage,   Id::frm2,             {120, 495, 2400, 240}},
    {Id::txtPrefix,                 K::Text,     "txtPrefix",                  FormatPage,   Id::frm2,             {120, 780, 600, 300}},
    {Id::txtMask,                   K::Text,     "txtMask",                    FormatPage,   Id::frm2,             {750, 780, 1740, 300}},
    {Id::lbl20,                     K::Label,    "lbl20",                      FormatPage,   Id::frm2,             {120, 1230, 1100, 240}},
    {Id::lblPrimer2,                K::Label,    "lblPrimer2",                 FormatPage,   Id::frm2,             {120, 1470, 2370, 255}},
    {Id::frmTextRound,              K::Frame,    "frmTextRound",               FormatPage,   Id::Options,          {90, 2580, 5235, 1725}},
    {Id::ckbTextRound,              K::Check,    "ckbTextRound",               FormatPage,   Id::frmTextRound,     {120, 270, 5000, 255}},
    {Id::lblTextRound,              K::Label,    "lblTextRound",               FormatPage,   Id::frmTextRound,     {120, 630, 800, 240}},
    {Id::lblNumberTextRound,        K::Label,    "lblNumberTextRound",         FormatPage,   Id::frmTextRound,     {960, 630, 1200, 240}},
    {Id::lblTextRoundVemt,          K::Label,    "lblTextRoundVemt",           FormatPage,   Id::frmTextRound,     {120, 900, 5000, 720}},
    // Text-form page: the letter case and the copy layout stand in layouts of their frames
    {Id::frm3,                      K::Frame,    "frm3",                       TextFormPage, Id::Options,          {90, 660, 5235, 1440}},
    {Id::opb31,                     K::Option,   "opb31",                      TextFormPage, Id::frm3,             kByPage},
    {Id::opb32,                     K::Option,   "opb32",                      TextFormPage, Id::frm3,             kByPage},
    {Id::opb33,                     K::Option,   "opb33",                      TextFormPage, Id::frm3,             kByPage},
    {Id::opb34,                     K::Option,   "opb34",                      TextFormPage, Id::frm3,             kByPage},
    {Id::lbl30,                     K::Label,    "lbl30",                      TextFormPage, Id::frm3,             kByPage},
    {Id::lbl31,                     K::Label,    "lbl31",                      TextFormPage, Id::frm3,             kByPage},
    {Id::frmNew,                    K::Frame,    "frmNew",                     TextFormPage, Id::Options,          {90, 2115, 5235, 1860}},
    {Id::opbN1,                     K::Option,   "opbN1",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::opbN2,                     K::Option,   "opbN2",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::opbN3,                     K::Option,   "opbN3",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::opbN4,                     K::Option,   "opbN4",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::opbN5,                     K::Option,   "opbN5",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::lblN1,                     K::Label,    "lblN1",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::lblN2,                     K::Label,    "lblN2",                      TextFormPage, Id::frmNew,           kByPage},
    {Id::frmTextPrefix,             K::Frame,    "frmTextPrefix",              TextFormPage, Id::Options,          {90, 3975, 5235, 405}},
    // English: 1035 twips for the caption and 60 more for the room the indicator's spacing
    // takes here; it still ends short of the box. The language step places both anew.
    {Id::chkTextPrefix,             K::Check,    "chkTextPrefix",              TextFormPage, Id::frmTextPrefix,    {90, 60, 1095, 300}},
    {Id::txtAddTextPrefix,          K::Text,     "txtAddTextPrefix",           TextFormPage, Id::frmTextPrefix,    {1350, 60, 3775, 300}},
    // Format of Currency page
    {Id::frmCurrency,               K::Frame,    "frmCurrency",                CurrencyPage, Id::Options,          {90, 720, 5235, 3585}},
    {Id::txtCurrencyBancEd,         K::Text,     "txtCurrencyBancEd",          CurrencyPage, Id::frmCurrency,      {120, 300, 2355, 300}},
    {Id::txtCurrencyBancMn,         K::Text,     "txtCurrencyBancMn",          CurrencyPage, Id::frmCurrency,      {2760, 300, 2355, 300}},
    {Id::lblCurrencyDecPoint,       K::Label,    "lblCurrencyDecPoint",        CurrencyPage, Id::frmCurrency,      {120, 720, 2355, 300}},
    {Id::txtCurrencyDecPoint,       K::Text,     "txtCurrencyDecPoint",        CurrencyPage, Id::frmCurrency,      {2760, 720, 2355, 300}},
    {Id::txtCurrencyMelEd,          K::Text,     "txtCurrencyMelEd",           CurrencyPage, Id::frmCurrency,      {120, 1140, 2355, 300}},
    {Id::txtCurrencyMelMn,          K::Text,     "txtCurrencyMelMn",           CurrencyPage, Id::frmCurrency,      {2760, 1140, 2355, 300}},
    {Id::frmCurrencyText,           K::Frame,    "frmCurrencyText",            CurrencyPage, Id::frmCurrency,      {120, 1530, 4995, 570}},
    {Id::opbCurrencyAllText,        K::Option,   "opbCurrencyAllText",         CurrencyPage, Id::frmCurrencyText,  kByPage},
    {Id::opbCurrencyTextAndNumber,  K::Option,   "opbCurrencyTextAndNumber",   CurrencyPage, Id::frmCurrencyText,  kByPage},
    {Id::lblCurrencyExample1,       K::Label,    "lblCurrencyExample1",        CurrencyPage, Id::frmCurrency,      {120, 2220, 900, 240}},
    {Id::lblCurrencyEx1,            K::Label,    "lblCurrencyEx1",             CurrencyPage, Id::frmCurrency,      {1050, 2220, 4065, 600}},
    {Id::lblCurrencyExample2,       K::Label,    "lblCurrencyExample2",        CurrencyPage, Id::frmCurrency,      {120, 2880, 900, 240}},
    {Id::lblCurrencyEx2,            K::Label,    "lblCurrencyEx2",             CurrencyPage, Id::frmCurrency,      {1050, 2880, 4065, 600}},
    // About page: the embossed labels and lblZev are placed by the page by their texts
    {Id::frmAbout,                  K::Frame,    "frmAbout",                   AboutPage,    Id::Options,          {45, 600, 5280, 3615}},
    {Id::PicNew,                    K::Picture,  "PicNew",                     AboutPage,    Id::frmAbout,         {60, 150, 2355, 1365}},
    {Id::Label1,                    K::Label,    "Label1",                     AboutPage,    Id::frmAbout,         kByPage},
    {Id::Label2,                    K::Label,    "Label2",                     AboutPage,    Id::frmAbout,         kByPage},
    {Id::Label3,                    K::Label,    "Label3",                     AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblVer1,                   K::Label,    "lblVer1",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblVer2,                   K::Label,    "lblVer2",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblVer3,                   K::Label,    "lblVer3",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblSPB1,                   K::Label,    "lblSPB1",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblSPB2,                   K::Label,    "lblSPB2",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblSPB3,                   K::Label,    "lblSPB3",                    AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblAuthor,                 K::Label,    "lblAuthor",                  AboutPage,    Id::frmAbout,         {2640, 165, 660, 255}},
    {Id::lblZev,                    K::Label,    "lblZev",                     AboutPage,    Id::frmAbout,         kByPage},
    {Id::lblLetter,                 K::Label,    "lblLetter",                  AboutPage,    Id::frmAbout,         {585, 1800, 4200, 255}},
    {Id::lblHP,                     K::Label,    "lblHP",                      AboutPage,    Id::frmAbout,         {1335, 2160, 3000, 255}},
    {Id::tmrPic,                    K::Timer,    "tmrPic",                     AboutPage,    Id::Options,          kByPage},
    {Id::tmr1,                      K::Timer,    "tmr1",                       AboutPage,    Id::Options,          kByPage},
    // the command buttons along the bottom edge
    {Id::cmndDefault,               K::Button,   "cmndDefault",                NoPage,       Id::Options,          {90, 4395, 1695, 360}},
    {Id::cmndOK,                    K::Button,   "cmndOK",                     NoPage,       Id::Options,          {2700, 4395, 1245, 360}},
    {Id::cmndCancel,                K::Button,   "cmndCancel",                 NoPage,       Id::Options,          {4035, 4395, 1290, 360}},
}};
// clang-format on

// Every row stands at the index of its OptionsId.
constexpr bool rowsInIdOrder() {
    // The cast compares the enumerator's number with the row's position. With the rows of opbA1
    // and opbA2, at 3 and 4, swapped, i = 3 would meet id 4 and give false at once. A row copied
    // without changing its id fails at the copy, and a row left out of the middle pulls its
    // followers one place up, so the first of them fails. The bound is the array's own size, hence
    // a row too many is already refused by the array's initializer. This function and the table
    // have to stay constexpr, since the assertion below evaluates both during compilation.
    for (std::size_t i = 0; i < kOptionsControls; ++i)
        if (static_cast<std::size_t>(kControlTable[i].id) != i) return false;
    // Reaching this point proves more than the order: as row i carries id i for each i, no id
    // occurs twice and no number below kOptionsControls lacks its row. It says nothing of the
    // other columns. A row with the right id but a wrong parent, page, kind, name or rectangle
    // passes as well, so those need comparing by eye when a row is copied from a neighbour, above
    // all in the four font groups, whose rows differ in little but their names and parents.
    return true;
}
// Stops the build when the table and the enumeration drift apart. Without it, swapped rows of
// opbA1 and opbA2 would compile, and controlRow(opbA1) would answer with the row of opbA2, whose
// top is 495 and not 240; Binding::kind() and Binding::page() read their rows the same way. A new
// control therefore takes the same position in OptionsId and in the table, and kOptionsControls
// grows by one. Placed in the middle, it shifts the number of each later id, which the lookups
// follow because they go by enumerator and not by written-out numbers.
static_assert(rowsInIdOrder());

} // namespace

// Serves callers that walk the whole dialog. A parent's row stands ahead of the rows that name it:
// frmListBox, for one, comes well before lblSpace and cmbSpace, which follow the last font group.
// A forward walk that creates controls thus finds each parent already made, and a new order of
// OptionsId has to keep this. The first row is the root and needs its own treatment: Options names
// itself as its parent, so a climb from child to parent has to stop on reaching it or it would go
// round for ever.
const std::array<ControlRow, kOptionsControls>& controlTable() {
    // The table has static storage, so nothing is copied and a reference or pointer to a row stays
    // valid for the whole run. Being constant-initialized, it is ready even for the initializers
    // of globals in other files. When rectangles change, two edges tie the rows together: page
    // contents reach at most 5325 twips to the right, as in 90 + 5235 or 2745 + 2580, and at most
    // 4380 down, which is 3975 + 405 for frmTextPrefix. The command buttons begin at 4395, so a
    // taller frame there would run into them.
    return kControlTable;
}

// The rectangle in a row places the control inside its parent, so its place in the window is the
// sum along the parents. For lblDislay that is 120 + 60 + 90 = 270 from the left and 270 + 60 +
// 690 = 1020 from the top, by way of frmDisplay and frmFont. Moving a frame in the table therefore
// moves its contents too, and the four font groups, 885 twips apart, can share the same inner
// numbers. The sum has no meaning once a row on the way is marked kByPage, except for Options
// itself, where it ends.
const ControlRow& controlRow(OptionsId id) {
    // The enumerator is the index: cmbKzn is 13, and row 13 holds its kind List and its page
    // MainPage. The assertion above makes this hold for each id that has a row, but operator[]
    // does not check its index, so id has to be below kOptionsControls, and a plain number has to
    // be tested before it is cast to OptionsId. A control inside a frame repeats the page of that
    // frame, which lets Binding::page() answer from this one row without climbing to the parent; a
    // control moved to a frame on another page needs both columns changed.
    return kControlTable[static_cast<std::size_t>(id)];
}

} // namespace options
