/*
 * Plays a picture and two texts over a fixed background; the wording comes from the alert's type
 * and its message.
 */
#include "views/interstitiels/ObjectifInterstitielTlDc.h"

#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

using AnnouncementParams::textOf;

ObjectifInterstitielTlDc::ObjectifInterstitielTlDc() : CentredInterstitiel("click_objectif", 1.6, 2.4) {}

void ObjectifInterstitielTlDc::show(ComponentCallback callback, const rt::Record& params)
{
    Single::instance().play(std::move(callback), params);
}

void ObjectifInterstitielTlDc::play(ComponentCallback callback, const rt::Record& params)
{
    // Without a `message` a default record is passed on, so the announcement takes the same path.
    const rt::Record message = AnnouncementParams::messageRecord(params.value("message", rt::Record()));
    const auto [first, second] = AnnouncementTexts::objectifTlDc(textOf(params, "alert_type"), message);
    const ClipPtr text = start(std::move(callback), "BgInterstObjectifTlDc100PctGraph", "TextObjectifsInterst3Graph");
    text->mc()->text("text1_txt")->setHtmlText(first);
    text->mc()->text("text2_txt")->setHtmlText(second);
    textFilled();
    // The picture's two tokens come from different levels: the person's from the alert's
    // parameters, the picture's from the message inside them.
    showWithPicture(textOf(params, "send_user_token"), textOf(message, "pict_token"));
}
