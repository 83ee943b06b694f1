#pragma once
// AppSettings: the user's options. Read from the settings store (section "Options")
// at start-up, edited by the windows while the program runs, written back at exit.
//
//   store "Tallimo"/"Options" --loadAppSettings--> AppSettings --saveAppSettings--> store
//
// A stored text that does not read as its field's type, or does not fit its width,
// gives the field's default silently; the bad text stays until the write-back.
// TL.INI (IniPath) holds what is not an option; see the sections below.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SettingsStore;
}

enum LanguageId : int { English = 0, Russian = 1 };
enum LetterCase : int { AllLettersSmall = 0, AllLettersTitle = 1, FirstLetterTitle = 2, EachWordTitle = 3 };
enum WordsCopyLayout : int {
    OnlyTextForm = 0,
    TextFormAndNumber = 1,
    NumberAndTextForm = 2,
    TextFormAndCurrency = 3,
    CurrencyAndTextForm = 4,
};
enum HotKeyChoice : int { HotKeyNone = 0, HotKeyNumLock = 1, HotKeyScrollLock = 2 };
// The lock-key light: on while shown and off while hidden, always on, always off.
enum HotKeyLampMode : int { LampFollowsWindow = 0, LampAlwaysOn = 1, LampAlwaysOff = 2 };
enum StartPlaceMode : int { ShowUnderCursor = 0, ShowOnLastPlace = 1, ShowAtMiddleScreen = 2 };
constexpr int FloatPlaces = 6;

// AlwaysOnTop: -1 on top, -2 not on top, 0 never switched.
constexpr int OnTopYes = -1;
constexpr int OnTopNo = -2;

struct AppSettings {
    // Every field at its default (the language-dependent ones for UiLanguage 0), from the
    // one table of section "Options" in app_settings.cpp.
    AppSettings();

    int HotKeyLock{};
    int HotKeyLamp{};
    int RoundTextSum{};
    int UiLanguage{};
    QString CurrencyMask{};
    QString CurrencyPrefix{};
    bool AddWordsPrefix{};
    QString WordsPrefix{};
    // Held as read ("1", "True", "False", or anything); read as a truth value at each use.
    QString CurrencySystemFormat{};
    QString NumberMask{};
    QString NumberPrefix{};
    QString NumberSystemFormat{};
    int WordsCase{};
    bool AnimationOn{};
    int StartPlace{};
    int WordsCopyFormat{};
    bool TapeSubtotals{};
    QString UnitSingular{};
    QString UnitPlural{};
    QString SubunitSingular{};
    QString SubunitPlural{};
    QString PointWord{};
    bool FractionInWords{};
    bool CashInDollars{};
    std::uint8_t DecimalPlaces{};
    std::int16_t BigView{};
    int AlwaysOnTop{};
    QString IniPath{}; // TL.INI; not stored, set by the start-up
};

// The settings store of the program and its one section.
inline constexpr const char* kSettingsApplication = "Tallimo";
inline constexpr const char* kOptionsSection = "Options";

// The 33 keys of section "Options". The first 27 hold AppSettings fields (read by
// loadAppSettings); the window place is read by the start-up and written with the
// record; the last four are read and written where they are used. Their types, defaults,
// stored forms and places in the read and write orders are one table (app_settings.cpp).
namespace OptionKey {
inline constexpr const char* HotKey = "HotKey";
inline constexpr const char* HotKeyActive = "HotKeyActive";
inline constexpr const char* TextRound = "TextRound";
inline constexpr const char* lngEnRus = "lngEnRus";
inline constexpr const char* copyText = "copyText";
inline constexpr const char* copyPrefixText = "copyPrefixText";
inline constexpr const char* AddPrefixText = "AddPrefixText";
inline constexpr const char* PrefixText = "PrefixText";
inline constexpr const char* copyTextDefault = "copyTextDefault";
inline constexpr const char* copyNumber = "copyNumber";
inline constexpr const char* copyPrefixNumber = "copyPrefixNumber";
inline constexpr const char* copyNumberDefault = "copyNumberDefault";
inline constexpr const char* RegStroka = "RegStroka";
inline constexpr const char* animationOf = "animationOf";
inline constexpr const char* ShowPosition = "ShowPosition";
inline constexpr const char* formatClipboard = "formatClipboard";
inline constexpr const char* ScrollTapeAll = "ScrollTapeAll";
inline constexpr const char* DD = "DD";
inline constexpr const char* DDs = "DDs";
inline constexpr const char* MM = "MM";
inline constexpr const char* MMs = "MMs";
inline constexpr const char* DecPoint = "DecPoint";
inline constexpr const char* allText = "allText";
inline constexpr const char* CurrencyUSAorUk = "CurrencyUSAorUk";
inline constexpr const char* Razryadnost = "Razryadnost";
inline constexpr const char* Razmer = "Razmer";
inline constexpr const char* Top = "Top";
// The calculator's left and top edge in twips.
inline constexpr const char* XX = "x-x";
inline constexpr const char* YY = "y-y";
// "1": one copy of the program at a time; default 0 (start-up, settings dialog).
inline constexpr const char* Double = "Double";
// The path last chosen in the report save dialog; default "report".
inline constexpr const char* SaveReport = "SaveReport";
// The version that last registered the report file type; default "0.0.0".
inline constexpr const char* RegIco = "RegIco";
// The program folder at that registration; never read.
inline constexpr const char* App_Path = "App_Path";
} // namespace OptionKey

// The sections and keys of TL.INI are in core/ini_file.h.

// CurrencySystemFormat / NumberSystemFormat as truth values, read at each use: a text
// that is no truth value counts as true, their default.
bool systemFormatOn(const QString& heldText);

// The language-dependent defaults of copyText and copyPrefixText.
QString defaultCurrencyMask(int uiLanguage);
QString defaultCurrencyPrefix(int uiLanguage);

// Every field but IniPath from the store, in the read order, HotKey to Top; a missing
// or unreadable key gives the field's default. One read of the store. Reading has no
// side effects, so the start-up may take the whole record at once and then act on
// CashInDollars, BigView and AlwaysOnTop at its own steps.
void loadAppSettings(const platform::SettingsStore& store, AppSettings& settings);

// A key of section "Options" as a 32-bit whole number by the reading rule (the user's
// locale, halves to even); nullopt when missing or unreadable. For x-x and y-y.
std::optional<std::int32_t> readWholeOption(const platform::SettingsStore& store, const char* key);

// The 29 keys of the write-back with their stored forms, in the write order: whole
// numbers in plain decimal, truth values "True"/"False" (ScrollTapeAll "-1"/"0"),
// texts as held; x and y are the window's left and top edge in twips.
std::vector<std::pair<std::string, std::string>> appSettingsStoredForms(const AppSettings& settings, double x,
                                                                        double y);
// Writes those 29 keys in one atomic write. False when the store could not be written
// (the shut-down reports nothing; the old values then stay).
bool saveAppSettings(platform::SettingsStore& store, const AppSettings& settings, double x, double y);

// IniPath for a program folder: TL.INI beside the program, or in the per-user folder
// when the program's folder cannot be written (the same rule as the reset program's).
QString iniPathFor(const QString& programDir);
