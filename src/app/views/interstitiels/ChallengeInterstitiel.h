#pragma once

#include "views/interstitiels/InterstitielFrame.h"

#include "runtime/core/Record.h"

// What the new, won and lost challenge announcements share: a headline dropping from
// the top, a white panel, the picture of the challenge's creator (else the user's team
// leader, else the user) and a text rising from below, over a background that the won
// and lost ones move up once their headline has fallen away.
class ChallengeInterstitiel : public InterstitielFrame {
public:
    static constexpr double PICTURE_UNITS = 120;

    const ClipPtr& headline() const { return headline_; }
    const ClipPtr& panel() const { return panel_; }
    const ClipPtr& picture() const { return picture_; }
    const ClipPtr& text() const { return text_; }

protected:
    struct Look {
        const char* background;
        const char* headline;
        const char* textPart;
        const char* textField;
        const char* result;
        // The won and lost ones show their headline alone first, then move on.
        bool headlineFirst;
        double backgroundRiseUnits;  // how far the background goes up when it moves on
    };

    explicit ChallengeInterstitiel(Look look) : look_(look) {}

    void play(ComponentCallback callback, const rt::Record& infos, const std::string& html);

    const char* resultType() const override { return look_.result; }
    double buttonDelay() const override { return look_.headlineFirst ? 5.7 : 2.7; }
    void pictureArrived(const ImageRequestPtr& request) override;
    void slideIn() override;
    void slideOut() override;
    void partsReleased() override;

private:
    ImageRequestPtr pictureRequest(const rt::Record& infos) const;

    Look look_;
    ClipPtr headline_;
    ClipPtr panel_;
    ClipPtr picture_;
    ClipPtr text_;
};
