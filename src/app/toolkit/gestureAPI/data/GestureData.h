#pragma once

#include "runtime/core/Lifetime.h"
#include "runtime/base/Geometry.h"
#include "runtime/events/EventDispatcher.h"

#include <optional>
#include <string>

// The touch state of one event source, rewritten in place at every press, move and
// release; every gesture callback gets the same object. A callback that needs a
// value later copies it.
class GestureData {
public:
    // Current minus press point (at release: release minus press point), pixels.
    double horizontalTotalDistance = 0;
    double verticalTotalDistance = 0;
    // Travel during the last sampling interval of about 50 ms, pixels per interval.
    double horizontalSpeed = 0;
    double verticalSpeed = 0;
    double actualTouchPositionX = 0;
    double actualTouchPositionY = 0;
    // Double-tap memory: times in ms since the app started.
    double firstDownTime = 0;
    double firstUpTime = 0;
    double secondDownTime = 0;
    double secondUpTime = 0;
    // The source of the last press, move or release.
    rt::EventDispatcher* dispatcher = nullptr;
    // The type being dispatched.
    std::string touchType;
    // The recogniser at the start of each dispatch; a clip that was hit names itself.
    const rt::Trackable* target = nullptr;
    rt::Point initialTouchPosition;
    rt::Point actualTouchPosition;
    // The release point; none from a press until its release.
    std::optional<rt::Point> finalTouchPosition = rt::Point{};
    rt::Point previousTouchPosition;

    // The current touch point becomes `p` (both its coordinates and the point).
    void setActual(rt::Point p)
    {
        actualTouchPositionX = p.x;
        actualTouchPositionY = p.y;
        actualTouchPosition = p;
    }

    // The point minus the target's position, or the point itself when the target
    // has no position.
    rt::Point local(rt::Point point) const;
    rt::Point localActualTouchPosition() const { return local(actualTouchPosition); }

    // For traces.
    std::string toString() const;
};
