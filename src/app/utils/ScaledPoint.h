#pragma once

#include "runtime/base/Geometry.h"

// Points in design units turned into pixels by the app scale.
class ScaledPoint {
public:
    static rt::Point point(double x, double y);
    static rt::Point pointFromPoint(const rt::Point& p) { return point(p.x, p.y); }
};
