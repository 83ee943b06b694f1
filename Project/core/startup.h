#pragma once
// The program-level start-up: title, the single-instance rule of "Double", the report file
// type when "RegIco" is not this version, the number-to-words object, then the calculator
// window, whose Form_Load runs loadTwo and shows it.
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class Calc;
struct AppContext;
namespace platform {
class SingleInstance;
}

enum class StartResult {
    Running,            // the calculator is shown
    AnotherCopyRunning, // "Double" is 1 and another copy runs: end silently
    NoWordsObject,      // "Numvox.vemt" could not be created: the 429 box was shown
};

struct StartUpResult {
    StartResult result = StartResult::Running;
    std::unique_ptr<Calc> calc;
};

// `instance` registers this copy as running; it must live as long as the program.
StartUpResult startUp(AppContext& ctx, platform::SingleInstance& instance);

// major.minor.revision of the running program.
QString runningVersion();
// True when the stored "RegIco" names another version, or has fewer than three parts.
bool reportTypeNeedsRegistration(const QString& regIco, const QString& version);
// The text of the box shown when the number-to-words object cannot be created.
QString wordsObjectErrorText();

// Where the start-up puts the window (step "place by StartPlace"). Sizes in twips, the
// pointer in screen pixels, x-x / y-y as stored (nullopt when missing or unreadable).
// nullopt: a StartPlace without a rule; the window stays where the platform puts it.
struct StartPlaceInput {
    int startPlace = 0;
    double width = 0, height = 0;             // the window, twips
    double screenWidth = 0, screenHeight = 0; // twips
    QPoint pointer;                           // pixels
    std::optional<double> xx, yy;             // twips
};
std::optional<QPoint> startPlacement(const StartPlaceInput& in);
