#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Lifetime.h"
#include "runtime/events/Event.h"

// The home corner of screen headers: a release in the top-right corner of the header
// clip last given to `show` reports {type "click_home"} to the owner. From the first
// `show` on, the device's navigation keys (back, menu) do nothing anywhere in the app;
// every other key, and all typing into text fields, goes on as before.
class HomeButton : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "HomeButton already exists";
    static constexpr const char* CLICK_HOME = "click_home";
    // The corner, in design units from the header's top-right.
    static constexpr double CORNER_WIDTH = 115;
    static constexpr double CORNER_HEIGHT = 100;

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    HomeButton() = default;

    // The instance, made when there is none.
    static HomeButton& homeButton() { return Single::instance(); }
    // The instance, or nullptr while none is made.
    static HomeButton* existing() { return Single::existing(); }
    // Forgets the instance: for the end of the runtime it draws on.
    static void dispose() { Single::dispose(); }
    static void setCallback(ComponentCallback f) { homeButton().callback_ = std::move(f); }
    const ComponentCallback& callback() const { return callback_; }

    // `cl` is the header of the screen that is showing: its corner takes taps from now
    // on (a clip registers once however often it is given).
    static void show(const ClipPtr& cl);
    // Leaves the header as it is: a clip off the stage is never hit.
    static void hide(const ClipPtr& cl = nullptr);

private:
    using Single = SingleInstance<HomeButton>;

    void onHeaderTap(GestureData& data);
    void onKeyDown(rt::Event& event);

    ComponentCallback callback_;

    Single::Claim claim_{this};
};
