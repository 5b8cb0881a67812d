/*
 * Presents one person's card, from field checks to tap. Showing writes the texts, asks for the
 * picture and starts the drop, so the picture may arrive before or after the badge lands. Taps are
 * registered only on landing, and a tap reports the user_token kept in the clip's data. Hiding
 * undoes the tap registration, starts the fade and forgets the pending picture.
 */
#include "views/userBadge/UserBadge.h"

#include "data/ImageLoader.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

#include <array>

namespace {

// An empty value counts as missing, so a person with a blank lastname gets no badge.
bool hasEveryRequiredField(const UserRecord& person)
{
    static constexpr std::array<const char*, 4> required{"pict_token", "user_token", "firstname", "lastname"};
    for (const char* key : required)
        if (person.text(key).value_or("").empty())
            return false;
    return true;
}

// The field that names where the person works, by role; nullptr for a role the
// badge does not know.
const char* workplaceField(const std::string& role)
{
    // Makes the role match in any letter case: "tl" and "TL" both give team_name.
    const std::string upper = rt::upperCase(role);
    if (upper == "DC" || upper == "TL")
        return "team_name";
    if (upper == "GRP")
        return "group_name";
    if (upper == "CEO")
        return "circle_name";
    return nullptr;
}

}  // namespace

void UserBadge::show(rt::Record data, int displayListIndex, double destY)
{
    // Checked before userBadge() is called, so a rejected row does not even create the instance.
    if (!hasEveryRequiredField(UserRecord(data)))
        return;
    data["displayListIndex"] = displayListIndex;
    userBadge().showPerson(std::move(data), displayListIndex, destY);
}

void UserBadge::showPerson(rt::Record data, int displayListIndex, double destY)
{
    if (badge_.isDown()) {
        badge_.clip()->addToDisplayList(AppStage::requireStage("UserBadge::show"), displayListIndex);
        return;
    }
    // Has to come before the clip is used: writing the texts goes through symbol(), which builds
    // the clip when there is none.
    writeTexts(data);
    data["size"] = ImageRequest::SMALL;
    badge_.clip()->data = data;
    requestPicture(data);
    badge_.dropIn((destY >= 0 ? destY : DropInBadge::DEFAULT_DESTINATION) * AppStage::scale(), displayListIndex, rt::bind(this, &UserBadge::onLanded));
}

void UserBadge::writeTexts(const rt::Record& data)
{
    const UserRecord person(data);
    rt::MovieClip& symbol = badge_.symbol();
    symbol.text("nom_txt")->setText(rt::upperCase(person.name()));
    const char* workplace = workplaceField(person.text("role").value_or(""));
    if (!workplace)
        return;
    symbol.text("poste_txt")->setText(person.text("poste").value_or("") + "\n" + person.text(workplace).value_or(""));
    symbol.text("maxime_txt")->setText(person.text("maxime").value_or(""));
}

void UserBadge::requestPicture(const rt::Record& data)
{
    const UserRecord person(data);
    // A new request object for each badge: its address is what onPicture compares to tell the
    // current picture from an older one.
    picture_ = std::make_shared<ImageRequest>();
    picture_->user_token = person.text("user_token").value_or("");
    picture_->pict_token = person.text("pict_token").value_or("");
    picture_->size = ImageRequest::SMALL;
    // picture_ is already set here, so an answer delivered during this very call would still
    // match.
    ImageLoader::loadImage(rt::bind(this, &UserBadge::onPicture), picture_);
}

void UserBadge::onLanded()
{
    // A fade can begin before the drop has landed; a badge on its way out takes no taps.
    if (const ClipPtr& clip = badge_.clip(); clip && !badge_.isFading())
        clip->registerTouchType(rt::bind(this, &UserBadge::onTap), GestureEvent::TAP_AND_UP);
}

void UserBadge::onTap(GestureData&)
{
    const ClipPtr& clip = badge_.clip();
    if (!clip)
        return;
    const ComponentCallback callback = callback_;  // the owner may replace it meanwhile
    const rt::Record fields{{"user_token", UserRecord(clip->data).text("user_token").value_or("")}};
    callback(CallbackData{CLICK_PROFIL, this, fields});
}

// Only the picture asked for the badge that is up is drawn: one that arrives after
// its badge has gone, or after another person's badge came, is dropped.
void UserBadge::onPicture(const ImageRequestPtr& request)
{
    if (!request || request != picture_ || !request->bitmap || !badge_.clip())
        return;
    const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, PICTURE_SIZE, PICTURE_SIZE, false);
    if (!round || !round->bitmapData())
        return;
    const auto holder = badge_.symbol().clip("pastille_mc");
    // Emptied first so that the new picture replaces what the holder had instead of lying over it.
    holder->removeChildren();
    holder->addChild(round);
    // The symbol changed after the clip may already have been painted for the drop, so it is
    // painted again.
    badge_.clip()->forceRender();
}

void UserBadge::hide()
{
    UserBadge* self = Single::existing();
    if (!self || !self->badge_.clip())
        return;
    // The bind is rebuilt only for its key, which names the registration made in onLanded.
    self->badge_.clip()->unregisterTouchType(rt::bind(self, &UserBadge::onTap).key(), GestureEvent::TAP_AND_UP);
    self->badge_.fadeOut();
    // With no request remembered, a picture that arrives during the fade fails the comparison in
    // onPicture.
    self->picture_.reset();
}
