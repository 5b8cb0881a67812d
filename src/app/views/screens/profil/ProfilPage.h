#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/base/Geometry.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/MovieClip.h"

#include <string>

// The profile card's page: one bitmap, the size of the blank page symbol at the app
// scale, into which every element of the card is painted once per load, so that no
// live text stands on the screen. A later change repaints only its own area. Places
// are design units of the page.
class ProfilPage {
public:
    static constexpr const char* BACKGROUND = "ProfilBackgroundGraph";
    static constexpr const char* MOTTO = "ProfilMaximeContainerGraph";
    static constexpr const char* DETAILS = "ProfilDataContainerGraph";
    static constexpr const char* TARGET = "ProfilTargetGraph";
    static constexpr const char* PEN = "PenGraph";

    static constexpr double MOTTO_Y = 150;
    static constexpr double DETAILS_Y = 580;
    static constexpr double TARGET_Y = 940;
    static constexpr double TARGET_HEIGHT = 75;
    static constexpr double AVATAR_X = 213, AVATAR_Y = 355, AVATAR_SIZE = 214;
    static constexpr rt::Rect MOTTO_ZONE{40, 100, 580, 250};
    static constexpr rt::Point MOTTO_PEN{560, 135};

    // What the details block shows.
    struct Details {
        std::string name;
        std::string jobTitleHtml;  // the job title, a line break, the second line
        std::string tel;
        std::string email;
        std::string record;
    };

    // Puts the page's bitmap into `clip` (the pooled background), which shows it unscaled.
    explicit ProfilPage(Clip& clip);

    // The whole page blank, as the background symbol draws it.
    void blank();
    // The motto between double quotes, its zone repainted blank first.
    void paintMotto(const std::string& motto);
    // The two details areas cleared in white, then the details block.
    void paintDetails(const Details& details);
    // The target box's band repainted blank across the page, then the box.
    void paintTarget(const std::string& text);
    // The round picture at the avatar's place; false when it cannot be drawn.
    bool paintAvatar(const rt::DisplayObjectPtr& picture);
    // An edit mark with its top-left at `at`.
    void paintPen(rt::Point at);

    const rt::BitmapDataPtr& bitmap() const { return bitmap_; }
    // The page's height in stage pixels.
    double height() const;

private:
    void draw(rt::MovieClip& symbol, rt::Point at);
    void fillWhite(const rt::Rect& designArea);
    void repaintBlank(const rt::Rect& designArea);

    rt::BitmapDataPtr bitmap_;
    rt::MovieClipPtr background_;
    rt::MovieClipPtr motto_;
    rt::MovieClipPtr details_;
    rt::MovieClipPtr target_;
    rt::MovieClipPtr pen_;
};
