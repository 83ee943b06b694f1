#include "core/start_rules.h"

#include "platform/ui/twips.h"
#include "platform/vb/vb_convert.h"

#include <QStringList>
#include <cmath>

#ifndef TALLIMO_VERSION
#define TALLIMO_VERSION "0.0.0"
#endif

QString runningVersion() {
    return QStringLiteral(TALLIMO_VERSION);
}

bool reportTypeNeedsRegistration(const QString& regIco, const QString& version) {
    const QStringList stored = regIco.split(QLatin1Char('.'));
    const QStringList running = version.split(QLatin1Char('.'));
    if (stored.size() < 3) return true;
    try {
        for (int i = 0; i < 3; ++i)
            if (vb::val(stored[i]) != running.value(i).toDouble()) return true;
    } catch (const vb::VbError&) {
        return true; // a part beyond any number names no version
    }
    return false;
}

QString wordsObjectErrorText() {
    return QStringLiteral(
        "Run-Time Error '429':\r\n\r\nActiveX component can't create object - numvox.dll\r\n"
        "Please reinstall 'Tallimo'");
}

namespace {

// Twips to pixels, rounded half to even.
int px(double twips) {
    return static_cast<int>(std::nearbyint(twips / platform::kTwipsPerPixel));
}

} // namespace

std::optional<QPoint> startPlacement(const StartPlaceInput& in) {
    const double W = in.width, H = in.height, SW = in.screenWidth, SH = in.screenHeight;
    switch (in.startPlace) {
    case 0: {
        // The pointer at the window's horizontal middle, at the lower edge of the display
        // as designed (top 720, height 285 twips); nothing is clamped to the screen.
        const double left = in.pointer.x() - W / 2 / platform::kTwipsPerPixel;
        const double top = in.pointer.y() - (720.0 + 285.0) / platform::kTwipsPerPixel;
        return QPoint(static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(top)));
    }
    case 1: {
        double x = in.xx.value_or((SW - W) / 2);
        double y = in.yy.value_or((SH - H) / 2);
        if (x < 0) x = 0;
        if (y < 0) y = 0;
        // Up to half the window may reach past the right or lower edge; beyond that it is centred.
        if (SW - W / 2 < x) x = std::nearbyint((SW - W) / 2);
        if (SH - H / 2 < y) y = std::nearbyint((SH - H) / 2);
        return QPoint(px(x), px(y));
    }
    case 2:
        return QPoint(px((SW - W) / 2), px((SH - H) / 2));
    default:
        return std::nullopt;
    }
}
