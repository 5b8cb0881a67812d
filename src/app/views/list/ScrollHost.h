#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/base/Geometry.h"

#include <cstddef>
#include <optional>

// What a list tells its scroller about itself, asked at the moment it matters, so
// that a list whose frame or header moves needs no bookkeeping. The defaults suit a
// full-screen list with nothing nested.
class ScrollHost {
public:
    virtual ~ScrollHost() = default;

    // The list's frame in stage pixels, for frame lines, frame guards and culling;
    // nothing means the full screen.
    virtual std::optional<rt::Rect> scrollFrame() const { return std::nullopt; }
    // StartGuard::PressBelowLine: a slide starts only from a press below this stage y.
    virtual double startLine() const { return 0; }
    // StepGuard::InPlace: false while the list may not move (its screen sliding).
    virtual bool inPlace() const { return true; }
    // A nested viewer whose band holds the press takes the slide: true when one does.
    virtual bool nestedViewerTakes(rt::Point /*press*/) const { return false; }
    // After every placement, at the list top just placed: nested viewers follow,
    // chained parts are laid out.
    virtual void placed(double /*listTop*/) {}
    // Culling: rows whose top lies within this many pixels of the frame's bottom stay
    // off the display; the frame's lines do not move with it.
    virtual double cullingBottomMargin() const { return 0; }
    // Culling: a row comes back into view; the default puts it on top of the stage.
    virtual void putBack(Clip& row);
    // Row slots: the row of slot `index`, `offsetY` below the list top, asked the first
    // time it comes into view; none leaves the slot empty.
    virtual ClipPtr rowForSlot(std::size_t /*index*/, double /*offsetY*/) { return nullptr; }
    // Culling::RowsWithPictures: a row shows for the first time (its picture is asked for).
    virtual void firstSeen(Clip& /*row*/) {}
    // A coasting step starts a spring-back to the top or to the bottom limit: a list
    // that keeps a window of its rows trades rows there.
    enum class Edge { Top, Bottom };
    virtual void springsBack(Edge /*edge*/) {}
};
