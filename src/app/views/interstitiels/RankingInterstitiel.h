#pragma once

#include "views/interstitiels/InterstitielFrame.h"

#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"

#include <memory>

// What the overtake and undertake announcements share: the two people of the change
// of place, each on a numbered disc, first in their old places (the one passed above
// and large, the climber below and small), then swapping, beside a mountain and a
// text that slide in across the screen.
class RankingInterstitiel : public InterstitielFrame {
public:
    static constexpr double PICTURE_UNITS = 225;
    static constexpr double SMALL_SCALE = 0.65;

    // The neighbour record the announcement shows, or nullptr when the ranking lacks it.
    static const rt::Record* neighbourOf(const rt::Record& ranking, bool overtake);

    const ClipPtr& climber() const { return climber_; }
    const ClipPtr& passed() const { return passed_; }
    const ClipPtr& text() const { return text_; }
    const ClipPtr& mountain() const { return mountain_; }

protected:
    // Overtaking: the user climbs past `next_user`; undertaking: `prev_user` climbs past the user.
    explicit RankingInterstitiel(bool overtake);

    void play(ComponentCallback callback, const rt::Record& ranking);

    const char* resultType() const override { return "go_classement"; }
    double buttonDelay() const override { return 5; }
    double buttonRestTop() const override;
    void pictureArrived(const ImageRequestPtr& request) override;
    void slideIn() override;
    void slideOut() override;
    void partsReleased() override;

private:
    ClipPtr pictureClip(const ImageRequestPtr& request, const std::shared_ptr<rt::MovieClip>& frame);
    void placeAsClimber(Clip& clip) const;
    void placeAsPassed(Clip& clip) const;

    bool overtake_;
    // The numbered disc frames, made once and refilled at every run.
    std::shared_ptr<rt::MovieClip> ownFrame_;
    std::shared_ptr<rt::MovieClip> otherFrame_;
    ClipPtr mountain_;
    ClipPtr text_;
    ClipPtr climber_;
    ClipPtr passed_;
};
