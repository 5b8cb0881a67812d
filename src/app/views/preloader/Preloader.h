#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"

#include <string>

// The busy indicator: the pool's animated clip at the centre of the screen,
// shown while a screen waits for the server. While it shows, it holds the touch
// lock (TouchLock), so no touch reaches anything; one hide ends any number of
// shows, and gives back only the indicator's own hold.
class Preloader : public Screen {
public:
    static constexpr int FPS = 30;
    static constexpr double FADE_TIME = 0.3;

    // The first construction makes the indicator of pool clip `bgClip`; while an
    // indicator exists, a construction changes nothing and makes an inert one.
    explicit Preloader(int bgClip);

    // The indicator, or nullptr before its construction and after its destroy.
    static Preloader* instance();
    // Shows the indicator; nothing without one.
    static void show();
    // Hides the indicator; nothing without one.
    static void hide();

    // Grows the clip in and switches touch off, unless it is on the stage (shown or
    // still fading out); the direction is unused.
    void show(const std::string& from) override;
    // Switches touch on, stops the animation and shrinks the clip away.
    void hide(const std::string& to) override;
    // On the indicator: cancels its fades, gives touch back when it holds it,
    // destroys the pool clip and forgets the indicator.
    void destroy() override;

private:
    void centre();

    SingleInstance<Preloader>::FirstHolds claim_{this};
};
