// The own card's edits, a manager's objective for a rep, the completion check on
// leaving, the profile-update step and logout.

#include "views/screens/profil/Profil.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "interfaces/AppReset.h"
#include "models/Label.h"
#include "toolkit/utils/CheckMail.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/inputText/TextCleaning.h"
#include "views/screens/dashboard/Dashboard.h"
#include "views/screens/profil/ProfilRules.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/text/TextCase.h"

namespace {

constexpr double kLineHeight = 75;
constexpr double kMottoHeight = 200;

// The field of the user record and of the held reply that a tag edits.
const char* fieldOf(const std::string& tag)
{
    // Callers use the result both as a key of the held reply and as the field name in the
    // USER_UPDATE request, so the names here must suit both.
    if (tag == Profil::SET_EMAIL)
        return "email";
    if (tag == Profil::SET_FIRSTNAME)
        return "firstname";
    if (tag == Profil::SET_LASTNAME)
        return "lastname";
    if (tag == Profil::SET_PHONE)
        return "tel";
    if (tag == Profil::SET_OBJECTIF)
        return "objectif";
    // SET_MAXIME has no test of its own: a tag not matched above ends here too, so a new tag needs
    // its own line before this one.
    return "maxime";
}

}  // namespace

// ---- dialogs

void Profil::openMottoDialog()
{
    // Opens empty whatever the current motto.
    InputText::setInputText("Maxime", kMottoHeight, true, "", false, MAXIME_MAX_CHARS);
    // The tag travels with the dialog as `target` and comes back in the result's fields, which is
    // how the one handler `onDialog` tells the dialogs apart.
    InputText::show(rt::bind(this, &Profil::onDialog), {{"target", SET_MAXIME}});
}

void Profil::openNameChoice()
{
    // First and last name are edited one at a time: each button opens its own dialog with its own
    // tag, so a request carries only the name that was changed.
    AlertBox::alertTwoButtons(
        Label::label("modif-name-body"), rt::upperCase(Label::label("modif-firstname-button")),
        rt::upperCase(Label::label("modif-lastname-button")),
        ComponentCallback(*this, "Profil::firstName",
                          [this](const CallbackData&) { openNameDialog(SET_FIRSTNAME, "modif-firstname-button", "firstname"); }),
        ComponentCallback(*this, "Profil::lastName",
                          [this](const CallbackData&) { openNameDialog(SET_LASTNAME, "modif-lastname-button", "lastname"); }));
}

void Profil::openNameDialog(const char* tag, const std::string& label, const char* field)
{
    // The field starts with the value from the held reply, which `applyEdit` keeps up to date, so
    // reopening the dialog after an edit offers the new name.
    InputText::setInputText(Label::label(label), kLineHeight, false, memberText(field));
    InputText::show(rt::bind(this, &Profil::onDialog), {{"target", tag}});
}

void Profil::openPhoneDialog()
{
    // After an edit the held phone is in its spaced form, "06 11 12 13 14", and that is what the
    // field is filled with; `onDialog` takes the spaces out again.
    InputText::setInputText(Label::label("modif-phone-button"), kLineHeight, false, memberText("tel"), true);
    InputText::show(rt::bind(this, &Profil::onDialog), {{"target", SET_PHONE}});
}

void Profil::openEmailDialog()
{
    InputText::setInputText(Label::label("modif-email-button"), kLineHeight, false, memberText("email"), false, 0, true);
    InputText::show(rt::bind(this, &Profil::onDialog), {{"target", SET_EMAIL}});
}

void Profil::openObjectifDialog()
{
    InputText::setInputText(Label::label("modif-objectif-button"), kLineHeight, false, memberText("objectif"), true,
                            OBJECTIF_MAX_DIGITS);
    InputText::show(rt::bind(this, &Profil::onDialog), {{"target", SET_OBJECTIF}});
}

// ---- results

void Profil::onDialog(const CallbackData& result)
{
    const rt::Record* tagField = rt::fieldOf(result.fields, "target", rt::Shape::Text);
    const rt::Record* textField = rt::fieldOf(result.fields, "text", rt::Shape::Text);
    // `applyEdit` draws through `page_`, so an answer that comes when there is no page is dropped
    // before anything is written or sent.
    if (!tagField || !textField || textField->get<std::string>().empty() || !page_)
        return;  // cancelled, or validated empty
    const std::string tag = tagField->get<std::string>();
    const std::string text = textField->get<std::string>();
    // Checked when the answer arrives, not only when the dialog opens: an own field goes through
    // `writeOwnRecord`, so accepting it on another member's card would put that value into the
    // signed-in user's record.
    if (isOwnField(tag) && !isOwnCard())
        return;
    if (tag == SET_EMAIL) {
        const std::string email = TextCleaning::trimmed(text);
        // The check runs on the trimmed address, so a blank typed before or after it does not get
        // it refused, and the same trimmed text is what is shown and sent.
        if (!CheckMail::checkMail(email)) {
            rt::juggler().delayedCall(TOAST_DELAY, rt::Callback<>(*this, "Profil::badEmail", [] {
                AlertBox::toast(Label::label("team-add-user-error-email"));
            }));
            return;
        }
        commitEdit(tag, email);
    } else if (tag == SET_FIRSTNAME || tag == SET_LASTNAME) {
        // " Anne   Marie " becomes "Anne Marie"; a name made of spaces alone becomes empty and is
        // refused by `commitEdit`.
        commitEdit(tag, profilRules::cleanedName(text));
    } else if (tag == SET_PHONE) {
        // The server gets the phone without spaces; the grouping in pairs is added by `applyEdit`
        // for the card alone.
        commitEdit(tag, profilRules::withoutSpaces(text));
    } else if (tag == SET_OBJECTIF) {
        // A rep looking at another member's card cannot set an objective, nor can anyone on the
        // own card; the answer is then dropped without a toast.
        if (!viewerIsRep() && !isOwnCard())
            commitEdit(tag, profilRules::withoutSpaces(text));
    } else if (tag == SET_MAXIME) {
        commitEdit(tag, text);  // as typed, blanks included
    }
}

// A value cleaned to nothing would wipe the field: it is refused and nothing is sent.
void Profil::commitEdit(const std::string& tag, const std::string& value)
{
    if (value.empty()) {
        rt::juggler().delayedCall(TOAST_DELAY, rt::Callback<>(*this, "Profil::emptyField", [] {
            AlertBox::toast(Label::label("profil-error-empty-field"));
        }));
        return;
    }
    // The order matters: `previous` has to be read before `applyEdit` overwrites it, and `shown`
    // after. `shown` is read back instead of copied from `value` because the two can differ: for a
    // phone, `value` is "0611121314" and `shown` "06 11 12 13 14", and `onEditReply` compares with
    // what the card holds.
    SentEdit sent{tag, "", currentValue(tag), memberText("user_token")};
    applyEdit(tag, value);
    sent.shown = currentValue(tag);
    sendEdit(tag, value, sent);
}

bool Profil::isOwnField(const std::string& tag)
{
    // The objective belongs to the member shown on the card; the other tags edit the signed-in
    // user's own record.
    return tag != SET_OBJECTIF;
}

std::string Profil::currentValue(const std::string& tag) const
{
    // The motto is read from the user record because `applyEdit` does not store it in the held
    // reply; an absent motto counts as empty.
    if (tag == SET_MAXIME)
        return User::MAXIME().value_or("");
    return memberText(fieldOf(tag));
}

void Profil::writeOwnRecord(const std::string& tag, const std::string& value)
{
    // An objective matches no branch and writes nothing. The phone is stripped here because a
    // restored value arrives in the card's spaced form.
    if (tag == SET_EMAIL)
        User::setEMAIL(value);
    else if (tag == SET_FIRSTNAME)
        User::setFIRSTNAME(value);
    else if (tag == SET_LASTNAME)
        User::setLASTNAME(value);
    else if (tag == SET_PHONE)
        User::setTEL(profilRules::withoutSpaces(value));
    else if (tag == SET_MAXIME)
        User::setMAXIME(value);
}

void Profil::applyEdit(const std::string& tag, const std::string& value)
{
    // For a motto this write is the only place the new value is kept, and `currentValue` reads it
    // back from there.
    if (isOwnField(tag))
        writeOwnRecord(tag, value);
    if (tag == SET_MAXIME) {
        // Not kept in the held reply: the motto dialog always starts empty.
        page_->paintMotto(value);
        // The pen has to follow the motto: `paintMotto` clears x 40 to 620 and y 100 to 350, and
        // the pen's place (560, 135) lies inside that zone.
        page_->paintPen(ProfilPage::MOTTO_PEN);
        if (!viewerIsRep())
            Dashboard::updateBackground();
        return;
    }
    // `formatTel` strips spaces before grouping, so a value put back as "06 11 12 13 14" comes out
    // unchanged, as does a bare one once grouped.
    member()[fieldOf(tag)] = tag == SET_PHONE ? profilRules::formatTel(value) : value;
    if (tag == SET_OBJECTIF) {
        paintTargetBox();
        return;
    }
    paintDetails();
    if (tag == SET_FIRSTNAME || tag == SET_LASTNAME) {
        // The title is built from both names in the held reply, so this must come after the new
        // value has been stored there.
        setHeaderTitle(rt::upperCase(memberText("firstname") + " " + memberText("lastname")));
        Dashboard::updateBackground();
    }
}

void Profil::sendEdit(const std::string& tag, const std::string& value, const SentEdit& sent)
{
    // `sent` is captured by value: the one in `commitEdit` is a local, gone by the time the answer
    // comes.
    auto reply = rt::Callback<const ServerReply&>(*this, "Profil::editReply",
                                                  [this, sent](const ServerReply& answer) { onEditReply(answer, sent); });
    // The motto request names no user. The other two name the member by the token taken when the
    // edit was made, so they do not depend on what the card shows later. USER_UPDATE carries just
    // the one edited field.
    if (tag == SET_MAXIME) {
        NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::USER_MAXIME, reply, std::nullopt,
                                    nullptr, rt::Record{{"maxime", value}});
    } else if (tag == SET_OBJECTIF) {
        NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::USER_OBJECTIF, reply, std::nullopt,
                                    nullptr, rt::Record{{"dest_user_token", sent.memberToken}, {"objectif", value}});
    } else {
        NetworkDataManager::request(NetworkDataManager::UPDATE, NetworkDataManager::USER_UPDATE, reply, std::nullopt,
                                    nullptr, rt::Record{{"dest_user_token", sent.memberToken}, {fieldOf(tag), value}});
    }
}

// A refused or lost change is put back where it still shows: on the card while it
// shows the same member and value, and in the user record while it holds the value.
void Profil::onEditReply(const ServerReply& reply, const SentEdit& sent)
{
    // Nothing is left to do on success, since `commitEdit` already painted and stored the value
    // before sending it.
    if (reply.succeeded())
        return;
    rt::log::warn("Profil::onEditReply", "the server did not take the change of " + std::string(fieldOf(sent.tag)) +
                                             "; the previous value is put back");
    AlertBox::toast(Label::label("error-send-data"));
    // The value test protects a newer edit. If A is changed to B and then to C, and the request
    // for B fails, the card holds C, not B, so C stays; putting A back would undo a change that
    // may have been accepted.
    const bool onCard = page_ && memberText("user_token") == sent.memberToken && currentValue(sent.tag) == sent.shown;
    if (onCard) {
        // For an own field `applyEdit` restores the user record as well as the card, so the record
        // check below is not needed after it.
        applyEdit(sent.tag, sent.previous);
        return;
    }
    // Reached when the card is gone, shows another member or holds a newer value. The record stays
    // in a local because `held` points into it.
    const auto record = User::DATA();
    const rt::Record* held = record ? rt::fieldOf(*record, fieldOf(sent.tag), rt::Shape::Text) : nullptr;
    // The card's "06 11 12 13 14" is held in the user record as "0611121314", so the comparison
    // needs the bare form.
    const std::string sentValue = sent.tag == SET_PHONE ? profilRules::withoutSpaces(sent.shown) : sent.shown;
    // The token test keeps an answer that arrives after a change of account out of the new user's
    // record, and the value test again leaves a newer edit alone.
    if (isOwnField(sent.tag) && sent.memberToken == User::USER_TOKEN() && held && *held == sentValue)
        writeOwnRecord(sent.tag, sent.previous);
}

// ---- completion

void Profil::sendProfileCompleted() const
{
    // A failure is only logged: neither caller waits for the answer, and both set the local flag
    // to 1 whatever it turns out to be.
    NetworkDataManager::request(
        NetworkDataManager::UPDATE, NetworkDataManager::USER_UPDATE,
        rt::Callback<const ServerReply&>(*this, "Profil::completedReply",
                                         [](const ServerReply& reply) {
                                             if (!reply.succeeded())
                                                 rt::log::warn("Profil::sendProfileCompleted",
                                                               "the server did not take the completed profile");
                                         }),
        std::nullopt, nullptr, rt::Record{{"dest_user_token", User::USER_TOKEN()}, {"profileUpdated", 1}});
}

void Profil::leaveWithCompletionCheck()
{
    switch (profilRules::departure(User::PROFILE_UPDATED(), User::PICT_TOKEN())) {
    case profilRules::Departure::Leave:
        send(CLICK_BACK);
        break;
    case profilRules::Departure::RemindPhoto:
        // No "click_back" is sent here, so the owner is not told to leave and the user stays on
        // the card.
        AlertBox::alertTwoButtons(PHOTO_REMINDER, "OK");
        break;
    case profilRules::Departure::CompleteAndLeave:
        // With the flag at 1, the next departure takes the `Leave` branch and the completion is
        // not sent a second time.
        User::setPROFILE_UPDATED(1);
        sendProfileCompleted();
        send(CLICK_BACK);
        break;
    }
}

void Profil::runProfileUpdateStep()
{
    // Only the value 2 triggers the step, and it ends by setting 1, so a repeated call does
    // nothing. `departure` treats 2 like any other non-zero value and lets the user leave.
    if (User::PROFILE_UPDATED() != 2)
        return;
    sendProfileCompleted();
    User::setPROFILE_UPDATED(1);
}

// ---- logout

void Profil::askLogout()
{
    // Only the first button carries a callback; cancelling leaves the session and the card as they
    // were.
    AlertBox::alertTwoButtons(Label::label("profil-alert-logout"), rt::upperCase(Label::label("profil-btn-logout")),
                              rt::upperCase(Label::label("generic-button-cancel")),
                              ComponentCallback(*this, "Profil::logout", [this](const CallbackData&) { logout(); }));
}

void Profil::logout()
{
    stopTaps();
    AppReset::request(true);
}
