/*
 * Plays two people changing places in the ranking, in both directions: `overtake_` decides which
 * neighbour is read, the wording, and who climbs. `play` builds the scenery and asks both
 * pictures; `pictureArrived` turns each into a clip and files it as the climber or the passed one,
 * whichever comes first. The moves then work on those two roles, and cope with either being
 * absent.
 */
#include "views/interstitiels/RankingInterstitiel.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/symbols/SymbolLibrary.h"

namespace {

constexpr const char* kPictureFrame = "OvertakePastilleGraph";
constexpr const char* kWho = "who";
constexpr const char* kOwn = "own";
constexpr const char* kOther = "other";

}  // namespace

// The two picture frames are made once and serve all runs of the instance, so `pictureClip` must
// clear and refill them each time.
RankingInterstitiel::RankingInterstitiel(bool overtake)
    : overtake_(overtake),
      ownFrame_(rt::SymbolLibrary::instance().create(kPictureFrame)),
      otherFrame_(rt::SymbolLibrary::instance().create(kPictureFrame))
{
}

// The result points into `ranking` and lasts no longer than it; it is null when the field is
// missing or is not an object.
const rt::Record* RankingInterstitiel::neighbourOf(const rt::Record& ranking, bool overtake)
{
    return rt::fieldOf(ranking, overtake ? "next_user" : "prev_user", rt::Shape::Object);
}

void RankingInterstitiel::play(ComponentCallback callback, const rt::Record& ranking)
{
    const rt::Record* neighbour = neighbourOf(ranking, overtake_);
    if (!neighbour) {
        // Nothing to show: touch and the poll are left as they are.
        callback(CallbackData{NOT_NOW, this});
        return;
    }
    begin(std::move(callback));
    const double unit = scale();
    setBackground("BgInterstOvertakeGraph");
    mountain_ = symbolPart("MontagneOvertakeGraph");
    mountain_->setX(screenWidth());
    mountain_->setY(70 * unit);
    text_ = symbolPart("TextOvertakeGraph");
    text_->mc()->text("text_txt")->setHtmlText(
        AnnouncementTexts::ranking(overtake_ ? "overtake-body" : "undertake-body", *neighbour));
    text_->forceRender();
    text_->setY((overtake_ ? 70 : 50) * unit);
    text_->setRight(0);
    // Both cases give a text, so the button is the symbol with a text field.
    ClipPtr button = makeButton(overtake_ ? "YES!" : "Ok");
    button->mc()->clip("background_mc")->gotoAndStop(2);
    button->mc()->clip("background_mc")->setAlpha(0.4);
    button->forceRender();

    // Told apart by the request, not by the token: a neighbour may carry the user's own.
    const std::string own = AnnouncementTexts::ownNumber(ranking);
    // The offset follows the neighbour's side: +1 for `next_user`, one place behind the user, and
    // -1 for `prev_user`, one place ahead.
    const std::string other = AnnouncementTexts::neighbourNumber(ranking, overtake_ ? 1 : -1);
    auto ownPicture = std::make_shared<ImageRequest>();
    ownPicture->user_token = User::USER_TOKEN();
    ownPicture->pict_token = User::PICT_TOKEN().value_or("");
    // Wrapped in `std::string` because `pictureArrived` casts to that type; a bare `const char*`
    // in the field would make the cast throw.
    ownPicture->fields[kWho] = std::string(kOwn);
    ownPicture->fields["position"] = own;
    auto otherPicture = std::make_shared<ImageRequest>();
    otherPicture->user_token = AnnouncementParams::textOf(*neighbour, "user_token");
    otherPicture->pict_token = AnnouncementParams::textOf(*neighbour, "pict_token");
    otherPicture->fields[kWho] = std::string(kOther);
    otherPicture->fields["position"] = other;
    // The show step waits for both. One that is given up leaves `climber_` or `passed_` null,
    // hence the tests in the moves.
    awaitPicture(ownPicture);
    awaitPicture(otherPicture);
    scheduleShow();
}

ClipPtr RankingInterstitiel::pictureClip(const ImageRequestPtr& request, const std::shared_ptr<rt::MovieClip>& frame)
{
    const auto holder = frame->clip("container_mc");
    holder->removeChildren();
    const int side = static_cast<int>(PICTURE_UNITS);
    // If the picture cannot be cut, the frame is still shown, with its number and an empty holder.
    if (const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, side, side, false))
        holder->addChild(round);
    const auto position = request->fields.find("position");
    frame->text("text_txt")->setText(position != request->fields.end() ? std::any_cast<std::string>(position->second) : "");
    auto wrapper = std::make_shared<rt::Sprite>();
    // The app scale goes on the frame inside the wrapper, which leaves the clip's own scale to the
    // moves: `SMALL_SCALE` when low, 1 at full size.
    frame->setScaleX(scale());
    frame->setScaleY(scale());
    wrapper->addChild(frame);
    auto clip = std::make_shared<Clip>(wrapper, AppStage::stage());
    // The frame is taken back once the clip is made, since the next run fills it again.
    wrapper->removeChild(*frame);
    return clip;
}

void RankingInterstitiel::pictureArrived(const ImageRequestPtr& request)
{
    const auto who = request->fields.find(kWho);
    const bool own = who != request->fields.end() && std::any_cast<std::string>(who->second) == kOwn;
    ClipPtr clip = pictureClip(request, own ? ownFrame_ : otherFrame_);
    // The climber is the user when overtaking, the neighbour when undertaking.
    if (own == overtake_) {
        climber_ = clip;
        placeAsClimber(*clip);
        addPart(clip);
    } else {
        passed_ = clip;
        placeAsPassed(*clip);
        // Pictures come in either order. If the passed one is first, the climber is simply added
        // on top later; if the climber is already there, the passed one has to be slipped beneath
        // it.
        if (climber_)
            addPartUnder(clip, climber_);  // the climber passes in front
        else
            addPart(clip);
    }
}

void RankingInterstitiel::placeAsClimber(Clip& clip) const
{
    // Scaled before `setRight`, since the right edge depends on the width. The climber waits
    // small, past the lower left corner.
    clip.setScaleX(SMALL_SCALE);
    clip.setScaleY(SMALL_SCALE);
    clip.setY(screenHeight());
    clip.setRight(0);
}

// Waits at full size past the upper right corner, as it starts from the higher place.
void RankingInterstitiel::placeAsPassed(Clip& clip) const
{
    clip.setBottom(0);
    clip.setX(screenWidth());
}

double RankingInterstitiel::buttonRestTop() const
{
    // Puts the button's bottom 20 units above the screen's: at scale 1, a screen 960 high and a
    // button 100 high give a top of 840.
    return screenHeight() - 20 * scale() - (button() ? button()->height() : 0);
}

void RankingInterstitiel::slideIn()
{
    const double unit = scale();
    slide(*mountain_, 0.3, {{"x", screenWidth() / 2}}, 0.5);
    slide(*text_, 0.3, {{"x", 40 * unit}}, 0.8);
    // The two swap places. The climber arrives low at 1.2 s while the passed one takes the high
    // place at 1.5 s; the climber moves up beside it by 3.1 s, the passed one drops and shrinks
    // from 3.2 to 3.7 s, and the climber takes the free place from 4.0 s. The moves of one clip
    // must not overlap in time, as they drive the same properties.
    if (climber_) {
        slide(*climber_, 0.8, {{"x", 150 * unit}, {"y", 640 * unit}}, 1.2, rt::Ease::ElasticOut);
        slide(*climber_, 0.3, {{"x", 10 * unit}, {"y", 330 * unit}}, 2.8, rt::Ease::ExpoIn);
        slide(*climber_, 0.8, {{"x", 195 * unit}, {"y", 270 * unit}, {"scaleX", 1}, {"scaleY", 1}}, 4.0,
              rt::Ease::ElasticOut);
    }
    if (passed_) {
        slide(*passed_, 0.8, {{"x", 195 * unit}, {"y", 270 * unit}}, 1.5, rt::Ease::ElasticOut);
        slide(*passed_, 0.5, {{"x", 150 * unit}, {"y", 640 * unit}, {"scaleX", SMALL_SCALE}, {"scaleY", SMALL_SCALE}},
              3.2, rt::Ease::ExpoIn);
    }
}

void RankingInterstitiel::slideOut()
{
    slide(*text_, 0.5, {{"y", screenHeight()}}, 0.1, rt::Ease::ExpoIn);
    slide(*mountain_, 0.5, {{"x", screenWidth()}}, 0.1, rt::Ease::ExpoIn);
    // They leave in opposite directions, the climber over the top and the passed one below the
    // bottom.
    if (climber_)
        slide(*climber_, 0.5, {{"y", -climber_->height()}}, 0.2, rt::Ease::ExpoIn);
    if (passed_)
        slide(*passed_, 0.5, {{"y", screenHeight()}}, 0.2, rt::Ease::ExpoIn);
}

void RankingInterstitiel::partsReleased()
{
    mountain_.reset();
    text_.reset();
    // Must be null before the next run: `pictureArrived` reads `climber_` to choose the stacking,
    // and an old handle would name a part no longer on the stage. The two picture frames are kept.
    climber_.reset();
    passed_.reset();
}
