/*
 * Plays the three challenge announcements from one `Look`, which supplies the symbols, the result
 * and the choice between two timelines. `play` lays every part out just off the screen and asks
 * for one picture; the frame then calls the slides once the picture has come or been given up.
 * With `headlineFirst` the headline plays alone and the rest follows two seconds later than in the
 * plain timeline.
 */
#include "views/interstitiels/ChallengeInterstitiel.h"

#include "data/ImageLoader.h"
#include "data/User.h"
#include "views/interstitiels/AnnouncementParams.h"
#include "views/screens/message/Badge.h"

#include <memory>

using AnnouncementParams::textOf;

void ChallengeInterstitiel::play(ComponentCallback callback, const rt::Record& infos, const std::string& html)
{
    // Clears the earlier run, so it has to precede any part made below.
    begin(std::move(callback));
    setBackground(look_.background);
    // Parts are drawn in the order they are made: panel, text, headline. The picture later goes in
    // just under the text, hence above the panel.
    panel_ = symbolPart("WhiteBgOpenChallengeGraph");
    panel_->setY(screenHeight());
    picture_.reset();
    text_ = symbolPart(look_.textPart);
    text_->mc()->text(look_.textField)->setHtmlText(html);
    text_->forceRender();
    text_->setX((screenWidth() - text_->width()) / 2);
    text_->setY(screenHeight());
    headline_ = symbolPart(look_.headline);
    headline_->setX((screenWidth() - headline_->width()) / 2);
    headline_->setBottom(0);
    makeButton(look_.headlineFirst ? "OK" : "GO");
    awaitPicture(pictureRequest(infos));
    scheduleShow();
}

// Later choices overwrite earlier ones: the user, then the team leader, then the creator. Both
// tokens always change together, so that they name the same person.
ImageRequestPtr ChallengeInterstitiel::pictureRequest(const rt::Record& infos) const
{
    auto request = std::make_shared<ImageRequest>();
    request->user_token = User::USER_TOKEN();
    request->pict_token = User::PICT_TOKEN().value_or("");
    const rt::Record& leader = Badge::teamLeaderInfos();
    if (!textOf(leader, "pict_token").empty()) {
        request->user_token = textOf(leader, "user_token");
        request->pict_token = textOf(leader, "pict_token");
    }
    // The creator's picture only when the challenge names one: an empty token is no picture.
    if (const rt::Record* challenge = rt::fieldOf(infos, "challenge", rt::Shape::Object))
        if (!textOf(*challenge, "creator_pict_token").empty()) {
            request->user_token = textOf(*challenge, "creator_user_token");
            request->pict_token = textOf(*challenge, "creator_pict_token");
        }
    request->size = ImageRequest::SMALL;
    return request;
}

void ChallengeInterstitiel::pictureArrived(const ImageRequestPtr& request)
{
    // A null result leaves the picture out, and both slides test for that.
    picture_ = disc(request, PICTURE_UNITS * scale());
    if (!picture_) {
        ImageLoader::reset();
        return;
    }
    picture_->setX((screenWidth() - picture_->width()) / 2);
    picture_->setY(screenHeight());
    addPartUnder(picture_, text_);
}

void ChallengeInterstitiel::slideIn()
{
    const double unit = scale();
    slide(*headline_, 0.4, {{"y", 122 * unit}}, 0.5);
    // With the headline first, the panel, picture and text start at 3.1, 3.2 and 3.3 s, as the
    // headline leaves; otherwise at 1.1, 1.2 and 1.3 s.
    const double later = look_.headlineFirst ? 2.0 : 0;  // the won and lost ones move on at 3.1 s
    if (look_.headlineFirst) {
        slide(*headline_, 1.5, {{"y", screenHeight()}}, 3.1);
        slide(*background(), 0.5, {{"y", -look_.backgroundRiseUnits * unit}}, 3.1);
    }
    slide(*panel_, 0.5, {{"y", 600 * unit}}, 1.1 + later);
    // Half the picture's height is taken off so that its centre sits on the panel's top edge: at
    // scale 1, a picture 120 high stops at 540.
    if (picture_)
        slide(*picture_, 0.5, {{"y", 600 * unit - picture_->height() / 2}}, 1.2 + later);
    slide(*text_, 0.5, {{"y", 760 * unit}}, 1.3 + later);
}

void ChallengeInterstitiel::slideOut()
{
    slide(*text_, 0.5, {{"y", screenHeight()}}, 0.1, rt::Ease::ExpoIn);
    slide(*panel_, 0.5, {{"y", screenHeight()}}, 0.2, rt::Ease::ExpoIn);
    if (picture_)
        slide(*picture_, 0.5, {{"y", screenHeight()}}, 0.2, rt::Ease::ExpoIn);
    // In the headline-first timeline the headline has already dropped off the bottom by itself.
    if (!look_.headlineFirst)
        slide(*headline_, 0.4, {{"y", -headline_->height()}, {"alpha", 0}}, 0, rt::Ease::ExpoIn);
}

void ChallengeInterstitiel::partsReleased()
{
    headline_.reset();
    panel_.reset();
    picture_.reset();
    text_.reset();
}
