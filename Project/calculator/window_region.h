#pragma once
// The window region of the borderless calculator: a rectangle with rounded corners over
// the client area, in pixels of the window.
namespace region {

struct RoundRect {
    // From (left, top) to (right, bottom), right and bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The corner ellipse; 0 in either gives square corners.
    int ellipseWidth = 0, ellipseHeight = 0;
};

// clientWidth/Height: the client rectangle; windowWidth/Height: the window's size in pixels,
// not rounded. Rounded corners reach one pixel further right and down.
RoundRect windowRegion(int clientWidth, int clientHeight, double windowWidth, double windowHeight,
                       int cornerRoundX, int cornerRoundY);

} // namespace region
