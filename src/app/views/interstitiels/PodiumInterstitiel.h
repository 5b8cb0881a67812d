#pragma once

#include "toolkit/utils/SingleInstance.h"
#include "views/interstitiels/InterstitielFrame.h"

#include "runtime/core/Record.h"

#include <array>

// The podium of a period that has ended: its title and the three best people, each on
// a numbered place card with picture, name, team and points, set as a staircase. It
// does not wait for the pictures: each is drawn into its card when it comes.
class PodiumInterstitiel : public InterstitielFrame {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "PodiumInterstitiel already exists.";
    static constexpr double PICTURE_UNITS = 160;
    static constexpr double SHOW_DELAY = 0.5;

    PodiumInterstitiel() = default;

    // `params`: the alert's AnnouncementParams, its message the podium.
    static void show(ComponentCallback callback, const rt::Record& params);
    static PodiumInterstitiel* existing() { return Single::existing(); }
    static void dispose() { Single::dispose(); }

    const ClipPtr& title() const { return title_; }
    // Places 1, 2 and 3.
    const std::array<ClipPtr, 3>& places() const { return places_; }

protected:
    const char* resultType() const override { return "click_objectif"; }
    double buttonDelay() const override { return 2.4; }
    void pictureArrived(const ImageRequestPtr& request) override;
    void slideIn() override;
    void slideOut() override;
    void partsReleased() override;

private:
    using Single = SingleInstance<PodiumInterstitiel>;
    void play(ComponentCallback callback, const rt::Record& params);

    ClipPtr title_;
    std::array<ClipPtr, 3> places_;
    Single::Claim claim_{this};
};
