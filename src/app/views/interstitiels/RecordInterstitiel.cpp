/*
 * Turns an alert's record into one run of the announcement. The alert type alone steers it: its
 * ending picks the background and whether a picture is asked for, its beginning whether the second
 * text is filled. The message record supplies the texts and the picture's tokens.
 */
#include "views/interstitiels/RecordInterstitiel.h"

#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

using AnnouncementParams::textOf;

RecordInterstitiel::RecordInterstitiel() : CentredInterstitiel("click_objectif", 1.6, 2.4) {}

void RecordInterstitiel::show(ComponentCallback callback, const rt::Record& params)
{
    Single::instance().play(std::move(callback), params);
}

void RecordInterstitiel::play(ComponentCallback callback, const rt::Record& params)
{
    const std::string type = textOf(params, "alert_type");
    const bool others = type.ends_with("_OTHERS");
    // A message that is no JSON text may be the record itself, embedded in the feed.
    const rt::Record message = AnnouncementParams::messageRecord(params.value("message", rt::Record()));
    const auto [text1, periods] = AnnouncementTexts::record(type, message);
    const ClipPtr text = start(std::move(callback), others ? "BgInterstRecordGraph" : "BgInterstRecordOwnGraph",
                               "TextObjectifsInterst2Graph");
    text->mc()->text("text1_txt")->setHtmlText(text1);
    // Independent of the `_OTHERS` test: a type with this beginning and that ending gets both the
    // periods text and the picture.
    if (type.starts_with("RECORD_MULTI_"))
        text->mc()->text("periods_txt")->setHtmlText(periods);
    // Comes after the last text is set and before either way of showing.
    textFilled();
    if (others)
        showWithPicture(textOf(message, "user_token"), textOf(message, "pict_token"));
    else
        showWithoutPicture();
}
