/*
 * Builds three place cards and a title off screen, then lets the frame show them after a fixed
 * half second. Pictures are asked without being waited for, and each finds its card again through
 * the place number stored in its request. The card handles are valid from `play` until
 * `partsReleased`, which empties them.
 */
#include "views/interstitiels/PodiumInterstitiel.h"

#include "data/User.h"
#include "utils/Pastille.h"
#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <memory>

using AnnouncementParams::textOf;

namespace {

// Indexed by place minus one, in app units to be multiplied by `scale()`. The first place rests
// highest and furthest right (360, 360), the third lowest and furthest left (25, 710).
constexpr double kPlaceX[] = {360, 190, 25};
constexpr double kPlaceY[] = {360, 530, 710};
constexpr double kPlaceDelay[] = {1.0, 1.2, 1.4};
constexpr const char* kPlace = "place";

// Any period other than "s" or "m", an empty one included, gets the third background.
const char* backgroundOf(const std::string& period)
{
    if (period == "s")
        return "BgInterstPodium1Graph";
    if (period == "m")
        return "BgInterstPodium2Graph";
    return "BgInterstPodium3Graph";
}

}  // namespace

void PodiumInterstitiel::show(ComponentCallback callback, const rt::Record& params)
{
    Single::instance().play(std::move(callback), params);
}

void PodiumInterstitiel::play(ComponentCallback callback, const rt::Record& params)
{
    // Comes before any part is made, because it frees what an earlier run left.
    begin(std::move(callback));
    const double unit = scale();
    const rt::Record podium = AnnouncementParams::messageRecord(params.value("message", rt::Record()));
    const std::string period = textOf(podium, "period");
    setBackground(backgroundOf(period));

    const rt::Record* users = rt::fieldOf(podium, "users", rt::Shape::Array);
    const bool useGroups = User::USE_GROUP() != 0;
    for (int place = 0; place < 3; ++place) {
        ClipPtr card = symbolPart("PodiumVignetteGraph");
        places_[place] = card;
        card->mc()->text("place_txt")->setText(std::to_string(place + 1));
        // Three cards are made whatever the list holds. With two users, index 2 fails the size
        // test, so the third card keeps its number and has its texts blanked; an entry that is not
        // an object is treated the same way.
        const rt::Record* person = users && static_cast<std::size_t>(place) < users->size() && (*users)[place].is_object()
                                       ? &(*users)[place]
                                       : nullptr;
        if (person) {
            const AnnouncementTexts::PodiumPlace shown = AnnouncementTexts::podiumPlace(*person, place + 1, useGroups);
            card->mc()->text("nom_txt")->setHtmlText(shown.name);
            card->mc()->text("team_txt")->setHtmlText(shown.team);
            card->mc()->text("points_txt")->setHtmlText(shown.points);
            auto request = std::make_shared<ImageRequest>();
            request->user_token = textOf(*person, "user_token");
            request->pict_token = textOf(*person, "pict_token");
            // Stored as an `int`, the exact type that `pictureArrived` casts to; another type
            // would make `std::any_cast` throw.
            request->fields[kPlace] = place;
            loadPicture(std::move(request));
        } else {
            for (const char* field : {"nom_txt", "team_txt", "points_txt"})
                card->mc()->text(field)->setText("");
        }
        card->forceRender();
        card->setX(kPlaceX[place] * unit);
        // The cards wait with their top at the lower screen edge, and the title with its bottom at
        // zero, so both start just out of sight.
        card->setY(screenHeight());
    }
    title_ = symbolPart("PodiumTitleGraph");
    title_->mc()->text("sub_title_txt")->setHtmlText(AnnouncementTexts::podiumTitle(period));
    title_->forceRender();
    title_->setX(22 * unit);
    title_->setBottom(0);
    makeButton(std::nullopt);
    scheduleShow(SHOW_DELAY);
}

void PodiumInterstitiel::pictureArrived(const ImageRequestPtr& request)
{
    const auto found = request->fields.find(kPlace);
    if (found == request->fields.end())
        return;
    const int place = std::any_cast<int>(found->second);
    const ClipPtr& card = places_.at(static_cast<std::size_t>(place));
    const int side = static_cast<int>(PICTURE_UNITS);
    const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, side, side, false);
    // A picture that cannot be cut leaves its card as it was, with its texts.
    if (!card || !round)
        return;
    const auto holder = card->mc()->clip("container_mc");
    holder->removeChildren();
    holder->addChild(round);
    card->forceRender();
}

void PodiumInterstitiel::slideIn()
{
    // The moves are staggered: the first card travels from 1.0 to 1.5 s, the third from 1.4 to 1.9
    // s and the title from 1.6 to 2.1 s, all at rest before the button starts at 2.4 s.
    const double unit = scale();
    for (int place = 0; place < 3; ++place)
        slide(*places_[place], SLIDE_TIME, {{"y", kPlaceY[place] * unit}}, kPlaceDelay[place]);
    slide(*title_, SLIDE_TIME, {{"y", 8 * unit}}, 1.6);
}

void PodiumInterstitiel::slideOut()
{
    // The title and the cards go back to the heights they waited at, the title 0.1 s ahead.
    slide(*title_, SLIDE_TIME, {{"y", -title_->height()}}, 0.1, rt::Ease::ExpoIn);
    for (const ClipPtr& card : places_)
        slide(*card, SLIDE_TIME, {{"y", screenHeight()}}, 0.2, rt::Ease::ExpoIn);
}

void PodiumInterstitiel::partsReleased()
{
    title_.reset();
    // Leaves null handles, which `pictureArrived` tests before drawing.
    places_ = {};
}
