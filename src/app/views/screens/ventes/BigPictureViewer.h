#pragma once

#include "data/ImageRequest.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/anim/Tweenable.h"
#include "runtime/core/Lifetime.h"

#include <string>

// The full-screen photo of an action line, over the shared dim layer: the busy
// indicator while the picture loads, then the picture growing to 95 % of the screen
// width; a tap on it closes both. The picture loader drops a picture that fails
// without a word, so a load that has not come after LOAD_TIMEOUT ends the wait with
// the toast "error-load-data" and a late picture is dropped.
class BigPictureViewer : public rt::Trackable, public rt::Tweenable {
public:
    static constexpr double GROW_TIME = 0.5;
    static constexpr double FADE_TIME = 0.3;
    static constexpr double SCREEN_PART = 0.95;
    static constexpr double START_SCALE = 0.1;
    // A little longer than a transfer may last.
    static constexpr double LOAD_TIMEOUT = 31;

    BigPictureViewer() = default;
    ~BigPictureViewer() override;

    // Loads the picture of `userToken` and `pictToken` and shows it.
    void open(const std::string& userToken, const std::string& pictToken);
    // Takes the picture and the dim layer off the stage.
    void close();
    void destroy();

    bool isWaiting() const { return waiting_; }
    // The picture's clip while it is shown, else nullptr.
    ClipPtr shown() const;

    // Tweenable: "width", the picture's displayed width (the height follows).
    std::optional<double> tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

private:
    void onLoaded(const ImageRequestPtr& loaded);
    void onTimeout();
    void onTap(GestureData& gesture);

    ClipPtr picture_;
    bool waiting_ = false;
    std::uint64_t request_ = 0;  // the load awaited; an older one is dropped
};
