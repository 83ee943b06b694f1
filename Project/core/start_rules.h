#pragma once
// The start-up's rules that need no window: the running version and whether the report
// type must be registered for it, the text of the box shown without the number-to-words
// object, and where the window starts (step "place by StartPlace").
#include <QPoint>
#include <QString>
#include <optional>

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
