#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/Stage.h"

// Until the app's screens arrive: the app background and the welcome panel as
// clips; a tap on the panel counts itself in the panel's title.
class WelcomeDemo : public rt::Trackable {
public:
    explicit WelcomeDemo(rt::Stage& stage);
    const ClipPtr& panel() const { return panel_; }
    int taps() const { return taps_; }

private:
    void onTap(GestureData& data);

    ClipPtr background_;
    ClipPtr panel_;
    int taps_ = 0;
};
