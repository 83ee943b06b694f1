#pragma once
// Zavudezivur returns Tallimo to its first start. After one question it deletes TL.INI
// (beside the program and in the per-user folder, wherever Tallimo put it), the option
// values of the settings store, and starts Tallimo again. Nothing is reported: every step
// runs even when the one before it failed.
//   main -> runReset -> ResetQuestion::confirmed -> TL.INI, store, Tallimo
// Widget-free; the question box is behind ResetQuestion so that tests never block.
#include <QString>
#include <array>

namespace zavudezivur {

inline constexpr const char* kTitle = "Zavudezivur of the Tallimo";

// Tallimo's side: its store, its section, its file name beside this program.
inline constexpr const char* kStoreApplication = "Tallimo";
inline constexpr const char* kStoreSection = "Options";
inline constexpr const char* kMainProgram = "Tallimo";

// Every key of section "Options" that Tallimo reads or writes, in the order of deletion.
// Nothing else in the store is touched.
inline constexpr std::array<const char*, 33> kResetKeys = {
    "animationOf",
    "copyNumber",
    "copyText",
    "copyTextDefault",
    "copyNumberDefault",
    "formatClipboard",
    "HotKey",
    "HotKeyActive",
    "lngEnRus",
    "Razmer",
    "Razryadnost",
    "RegStroka",
    "ShowPosition",
    "Top",
    "x-x",
    "y-y",
    "TextRound",
    "ScrollTapeAll",
    "RegIco",
    "App_Path",
    "Double",
    "SaveReport",
    "AddPrefixText",
    "PrefixText",
    "copyPrefixText",
    "copyPrefixNumber",
    "DD",
    "DDs",
    "MM",
    "MMs",
    "DecPoint",
    "allText",
    "CurrencyUSAorUk",
};

struct Version {
    int major, minor, revision;
};

// This program's own version, from the build.
inline constexpr Version kVersion = {ZAVUDEZIVUR_VERSION_MAJOR, ZAVUDEZIVUR_VERSION_MINOR,
                                     ZAVUDEZIVUR_VERSION_PATCH};

// "Zavudezivur (1.0.7)".
QString questionTitle(Version version);

// The one question: true only when the user answered Yes.
class ResetQuestion {
  public:
    virtual ~ResetQuestion() = default;
    virtual bool confirmed(const QString& text, const QString& title) = 0;
};

struct ResetOutcome {
    bool confirmed = false;
    bool started = false; // Tallimo was started (not waited for)
};

// The whole run for the program folder `programDir`.
ResetOutcome runReset(const QString& programDir, Version version, ResetQuestion& question);

} // namespace zavudezivur
