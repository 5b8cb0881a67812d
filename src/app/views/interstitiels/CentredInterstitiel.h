#pragma once

#include "views/interstitiels/InterstitielFrame.h"

#include <string>

// What the objective and record announcements share: a background, a picture disc
// that rises to the centre of the screen (when there is one), a text part that rises
// to 0.65 of the screen height and the drawn button below it.
class CentredInterstitiel : public InterstitielFrame {
public:
    static constexpr double PICTURE_UNITS = 215;
    static constexpr double TEXT_REST = 0.65;  // of the screen height

    const ClipPtr& picture() const { return picture_; }
    const ClipPtr& text() const { return text_; }

protected:
    // The text slides in `textDelay` after the show step, the button `buttonDelay`.
    CentredInterstitiel(const char* result, double textDelay, double buttonDelay)
        : result_(result), textDelay_(textDelay), buttonDelay_(buttonDelay)
    {
    }

    // Starts a run on `background` with the text part `textSymbol`; the caller fills
    // the text part's fields, then calls `textFilled`.
    ClipPtr start(ComponentCallback callback, const char* background, const char* textSymbol);
    void textFilled();
    // Waits for the person's picture before the show step, else shows 0.1 s from now.
    void showWithPicture(const std::string& userToken, const std::string& pictToken);
    void showWithoutPicture();

    const char* resultType() const override { return result_; }
    double buttonDelay() const override { return buttonDelay_; }
    void pictureArrived(const ImageRequestPtr& request) override;
    void slideIn() override;
    void slideOut() override;
    void partsReleased() override;

private:
    const char* result_;
    double textDelay_;
    double buttonDelay_;
    ClipPtr picture_;
    ClipPtr text_;
};
