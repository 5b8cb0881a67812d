#pragma once

#include "runtime/base/Geometry.h"

// Rectangles in design units (640 wide) turned into pixels by the app scale.
class ScaledArea {
public:
    static rt::Rect rect(double x, double y, double w, double h);
    static rt::Rect rectFromRect(const rt::Rect& r) { return rect(r.x, r.y, r.width, r.height); }
};
