#pragma once
// AppSettings: the user's options. Read from the settings store (section "Options")
// at start-up, edited by the windows while the program runs, written back at exit.
#include <QString>
#include <cstdint>

enum LanguageId : int { English = 0, Russian = 1 };
enum LetterCase : int { };          // 0 to 3, see the words component
enum WordsCopyLayout : int { };     // 0 to 4
enum HotKeyChoice : int { HotKeyNone = 0, HotKeyNumLock = 1, HotKeyScrollLock = 2 };
enum HotKeyLampMode : int { };      // 0 to 2
enum StartPlaceMode : int { ShowCentered = 0, ShowOnLastPlace = 1 };  // 0 to 2
constexpr int FloatPlaces = 6;

struct AppSettings {
    int HotKeyLock = 0;
    int HotKeyLamp = 0;
    int RoundTextSum = 0;
    int UiLanguage = 0;
    QString CurrencyMask = QStringLiteral("#,###,###,###,##0.00");
    QString CurrencyPrefix = QStringLiteral("$ ");
    bool AddWordsPrefix = false;
    QString WordsPrefix;
    QString CurrencySystemFormat = QStringLiteral("1");
    QString NumberMask = QStringLiteral("#,###,###,###,##0.00#");
    QString NumberPrefix;
    QString NumberSystemFormat = QStringLiteral("1");
    int WordsCase = 2;
    bool AnimationOn = true;
    int StartPlace = 0;
    int WordsCopyFormat = 0;
    bool TapeSubtotals = true;
    QString UnitSingular = QStringLiteral("dollar ");
    QString UnitPlural = QStringLiteral("dollars ");
    QString SubunitSingular = QStringLiteral("cent");
    QString SubunitPlural = QStringLiteral("cents");
    QString PointWord = QStringLiteral("and ");
    bool FractionInWords = true;
    bool CashInDollars = true;
    std::uint8_t DecimalPlaces = 2;
    std::int16_t BigView = 0;
    int AlwaysOnTop = 0;
    QString IniPath;
};
