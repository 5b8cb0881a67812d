#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/base/Geometry.h"
#include "runtime/core/Lifetime.h"
#include "runtime/events/Event.h"

#include <optional>

// The framing of a picture in the photo screen's crop window (600 x 600 design units
// from (20, 20)): a two-finger pinch zooms about the window's centre up to a display
// scale of 2, a one-finger drag moves the picture, and each release glides it back
// so that it covers the whole window again.
class PhotoFraming : public rt::Trackable {
public:
    // The window in design units.
    static constexpr double WINDOW_LEFT = 20;
    static constexpr double WINDOW_SIDE = 600;
    static constexpr double WINDOW_CENTRE = WINDOW_LEFT + WINDOW_SIDE / 2;
    static constexpr double MAX_DISPLAY_SCALE = 2;
    static constexpr double GLIDE_TIME = 0.5;

    ~PhotoFraming() override;

    // Listens to the stage's touches and arms panning on `image`.
    void start(ClipPtr image);
    // Stops listening and disarms panning; the picture stays where it is.
    void stop();
    bool started() const { return image_ != nullptr; }

    // One pinch step of distance ratio `ratio` (see the rules in the .cpp).
    void zoom(double ratio);
    // Makes the picture cover the window again: grows it to the cover rule at once,
    // then glides its edges back to the window's.
    void reposition();

private:
    struct Finger {
        int id = 0;
        rt::Point at;
    };

    void onTouchBegin(rt::Event& event);
    void onTouchMove(rt::Event& event);
    void onTouchEnd(rt::Event& event);
    void armPanning();
    void disarmPanning();
    void onSlideStart(GestureData& data);
    void onSlideMove(GestureData& data);
    void onSlideEnd(GestureData& data);
    double fingerDistance() const;
    // Width, then height, brought up to the window's side; the position stays.
    void cover();

    ClipPtr image_;
    std::optional<Finger> finger1_;
    std::optional<Finger> finger2_;
    double previousDistance_ = 0;
    rt::Point anchor_;     // the image's corner to the window's centre, screen pixels
    rt::Point panOrigin_;  // the image's position at the drag's first move
};
