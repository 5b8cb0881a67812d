/*
 * Plays an announcement whose background, text symbol and wording all follow from the alert's
 * type, and which waits for no picture.
 */
#include "views/interstitiels/ObjectifInterstitiel.h"

#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

ObjectifInterstitiel::ObjectifInterstitiel() : CentredInterstitiel("click_objectif", 1.0, 1.8) {}

void ObjectifInterstitiel::show(ComponentCallback callback, const rt::Record& params)
{
    Single::instance().play(std::move(callback), params);
}

void ObjectifInterstitiel::play(ComponentCallback callback, const rt::Record& params)
{
    const AnnouncementTexts::ObjectifLook look =
        AnnouncementTexts::objectif(AnnouncementParams::textOf(params, "alert_type"));
    const ClipPtr text = start(std::move(callback), look.background, look.textPart);
    text->mc()->text("text1_txt")->setHtmlText(look.text1);
    // Some looks have one text only; the second field is then not even looked up. `textFilled`
    // comes after both, once the texts are final.
    if (look.text2)
        text->mc()->text("text2_txt")->setHtmlText(*look.text2);
    textFilled();
    showWithoutPicture();
}
