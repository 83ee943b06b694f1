#pragma once
// The settings dialog's controls, one row each: the only list of them.
//   OptionsId (the control's name) -> row: its kind, its object name as designed, the page
//   that shows it (none for the window's own), the frame it stands in and its place in
//   twips within that frame.
// Rows stand in the order the dialog creates its controls, which is the order in which they
// stack and take the focus. The window holds them in an array indexed by OptionsId; the
// texts, the bound settings, the pages and the font groups name them by id.
#include <array>
#include <cstddef>
#include <cstdint>

enum class OptionsId : std::uint8_t {
    // the window and its tab strip
    Options,
    TabStrip,
    // Main page
    frm4,
    opbA1,
    opbA2,
    frmShow,
    opbSh1,
    opbSh2,
    opbSh3,
    frm5,
    opbEnglish,
    opbRuss,
    frmKzn,
    cmbKzn,
    frmHotKey,
    lblHotKey,
    cmbHotKey,
    opbHKdefault,
    opbHKenabled,
    opbHKdisabled,
    chkDouble,
    cmdLnk,
    cmdRemoveLnk,
    // Font Size page
    frmFont,
    frmDisplay,
    lblDislay,
    cmbSizeDisplay,
    chbDisplayBold,
    chbDisplayItalic,
    chbDisplayStrikethru,
    chbDisplayUnderline,
    frmMemoryDisplay,
    lblMemoryDisplay,
    cmbSizeMemoryDisplay,
    chbMemoryDisplayBold,
    chbMemoryDisplayItalic,
    chbMemoryDisplayStrikethru,
    chbMemoryDisplayUnderline,
    frmListBox,
    lblListBox,
    cmbSizeListBox,
    chbListBoxBold,
    chbListBoxItalic,
    chbListBoxStrikethru,
    chbListBoxUnderline,
    frmTextDisplay,
    lblTextDisplay,
    cmbSizeTextDisplay,
    chbTextDisplayBold,
    chbTextDisplayItalic,
    chbTextDisplayStrikethru,
    chbTextDisplayUnderline,
    lblSpace,
    cmbSpace,
    // Scrollable Tape page
    frmScrollTape,
    opbScrollTapeAll,
    opbScrollTapeNotSubtotal,
    Frame1,
    lblScrollTapeExample,
    listScrollTape,
    // Format page
    frm1,
    opb11,
    opb12,
    txtPrefix1,
    txtMask1,
    lbl10,
    lblPrimer1,
    frm2,
    opb21,
    opb22,
    txtPrefix,
    txtMask,
    lbl20,
    lblPrimer2,
    frmTextRound,
    ckbTextRound,
    lblTextRound,
    lblNumberTextRound,
    lblTextRoundVemt,
    // Text-form page
    frm3,
    opb31,
    opb32,
    opb33,
    opb34,
    lbl30,
    lbl31,
    frmNew,
    opbN1,
    opbN2,
    opbN3,
    opbN4,
    opbN5,
    lblN1,
    lblN2,
    frmTextPrefix,
    chkTextPrefix,
    txtAddTextPrefix,
    // Format of Currency page
    frmCurrency,
    txtCurrencyBancEd,
    txtCurrencyBancMn,
    lblCurrencyDecPoint,
    txtCurrencyDecPoint,
    txtCurrencyMelEd,
    txtCurrencyMelMn,
    frmCurrencyText,
    opbCurrencyAllText,
    opbCurrencyTextAndNumber,
    lblCurrencyExample1,
    lblCurrencyEx1,
    lblCurrencyExample2,
    lblCurrencyEx2,
    // About page
    frmAbout,
    PicNew,
    Label1,
    Label2,
    Label3,
    lblVer1,
    lblVer2,
    lblVer3,
    lblSPB1,
    lblSPB2,
    lblSPB3,
    lblAuthor,
    lblZev,
    lblLetter,
    lblHP,
    tmrPic,
    tmr1,
    // the command buttons along the bottom edge
    cmndDefault,
    cmndOK,
    cmndCancel,
};
constexpr std::size_t kOptionsControls = 131;

namespace options {

// The pages by the tab's position, 1 to 7; NoPage for the window's own controls.
inline constexpr int kPageCount = 7;
enum Page : int {
    NoPage = 0,
    MainPage,
    FontPage,
    TapePage,
    FormatPage,
    TextFormPage,
    CurrencyPage,
    AboutPage
};

enum class ControlKind : std::uint8_t {
    Window,   // the dialog itself
    TabStrip, // the tab strip of the seven pages
    Frame,    // a frame with a caption
    Option,   // an option button
    Check,    // a check box
    List,     // a drop-down list
    Text,     // a text box
    Label,
    Picture, // a label that shows a picture
    Button,
    Line,    // a sunken line
    ListBox, // a list of lines
    Timer,
};

// A place in twips within the parent; a width of 0 (kByPage) leaves the place to the page,
// which lays the control out or places it by its text.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};
inline constexpr TwipsRect kByPage{};

struct ControlRow {
    OptionsId id;
    ControlKind kind;
    const char* name; // the object name
    Page page;
    OptionsId parent; // Options: the window itself
    TwipsRect place;

    constexpr bool placed() const { return place.width > 0; }
};

// Every row, in id order.
const std::array<ControlRow, kOptionsControls>& controlTable();
const ControlRow& controlRow(OptionsId id);

// A short list of controls (option buttons in value order, the frames a page shows).
struct ControlList {
    std::array<OptionsId, 8> ids{};
    std::uint8_t count = 0;

    constexpr const OptionsId* begin() const { return ids.data(); }
    constexpr const OptionsId* end() const { return ids.data() + count; }
    constexpr int size() const { return count; }
    constexpr OptionsId operator[](int i) const { return ids[static_cast<std::size_t>(i)]; }
    constexpr bool contains(OptionsId id) const {
        for (OptionsId c : *this)
            if (c == id) return true;
        return false;
    }
};
template <class... Ids> constexpr ControlList controls(Ids... ids) {
    static_assert(sizeof...(ids) >= 1 && sizeof...(ids) <= 8);
    return ControlList{{ids...}, static_cast<std::uint8_t>(sizeof...(ids))};
}

} // namespace options
