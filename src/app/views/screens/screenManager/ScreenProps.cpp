/*
 * Translates between live screens and plain records, so that routes can be described as data.
 * Reading turns a screen's properties into a record, which the screen manager gives to the route
 * table as the source's state; writing applies the records of a chosen step, before the target's
 * show is called or scheduled. Both directions pick the branch by the screen's dynamic type and
 * must agree on property names and value shapes. Pointers to other screens or to shared objects
 * can't stand in a record, so they travel as names, which are resolved through the passed-in
 * `Screens` lookup at the moment of the write.
 */
#include "views/screens/screenManager/ScreenProps.h"

#include "views/screens/addVente/AddVente.h"
#include "views/screens/challenges/ChallengeRanking.h"
#include "views/screens/challenges/DetailChallenge.h"
#include "views/screens/challenges/ListeChallenges.h"
#include "views/screens/fonction/FonctionList.h"
#include "views/screens/objectifs/PctObjectifs.h"
#include "views/screens/profil/Profil.h"
#include "views/screens/rankingOne/RankingOne.h"
#include "views/screens/rankingTwo/RankingTwo.h"
#include "views/screens/screenManager/CatalogueProps.h"
#include "views/screens/screenManager/ChallengeProps.h"
#include "views/screens/screenManager/TeamProps.h"
#include "views/screens/sendMessage/SendMessage.h"
#include "views/screens/updatePhoto/UpdatePhoto.h"
#include "views/screens/userList/UserList.h"
#include "views/screens/ventes/Ventes.h"

#include "runtime/core/Log.h"

#include <optional>

namespace screenProps {

namespace {

std::string textOf(const rt::Record& value)
{
    return rt::toText(value);
}

// Keeps null apart from text: null leaves the field unset, whereas textOf turns whatever it gets
// into a string. Used for the tokens that a screen holds as optional.
std::optional<std::string> optionalText(const rt::Record& value)
{
    return value.is_null() ? std::nullopt : std::optional<std::string>(rt::toText(value));
}

// The inverse of optionalText, so an unset token is read as null and written back as unset.
rt::Record recordOf(const std::optional<std::string>& value)
{
    return value ? rt::Record(*value) : rt::Record(nullptr);
}

// Anything that is not a number, null and numeric text included, becomes -1: both null and "3"
// give -1, while 3 gives 3.
int number(const rt::Record& value)
{
    return value.is_number() ? value.get<int>() : -1;
}

// The keys must stay the same as the names writeStateField accepts: a history step is read here
// and restored there, and a key known to one side only would be lost on the way.
rt::Record stateRecord(const UserListState& s)
{
    return {{"period", s.period},       {"level", s.level},         {"withCEO", s.withCEO},
            {"withGRP", s.withGRP},     {"withTL", s.withTL},       {"withDC", s.withDC},
            {"teamToken", s.teamToken}, {"groupToken", s.groupToken}, {"circleToken", s.circleToken},
            {"context", s.context}};
}

// A field of a step: true when `name` is one of the ten, written on `s`.
bool writeStateField(UserListState& s, const std::string& name, const rt::Record& value)
{
    // False leaves the state untouched and lets the caller try the name as something else, as
    // writeUserList does.
    if (name == "period")
        s.period = textOf(value);
    else if (name == "level")
        s.level = number(value);
    else if (name == "withCEO")
        s.withCEO = number(value);
    else if (name == "withGRP")
        s.withGRP = number(value);
    else if (name == "withTL")
        s.withTL = number(value);
    else if (name == "withDC")
        s.withDC = number(value);
    else if (name == "teamToken")
        s.teamToken = textOf(value);
    else if (name == "groupToken")
        s.groupToken = textOf(value);
    else if (name == "circleToken")
        s.circleToken = textOf(value);
    else if (name == "context")
        s.context = textOf(value);
    else
        return false;
    return true;
}

// Handles the fields common to ranking screens first, then those of RankingOne and RankingTwo.
// `one` and `two` are declared inside the else-if chain and stay in scope for its later branches,
// so each cast runs only once the names before it have failed. A name belonging to the other kind
// of ranking, such as "regionToken" on a RankingOne, ends in false.
bool writeRanking(RankingScreen& r, const std::string& name, const rt::Record& value)
{
    // Set through the class and not through `one`: the mode is static, so it is shared by every
    // RankingOne and is not a property of this screen alone.
    if (name == "context")
        r.context = textOf(value);
    else if (name == "level")
        r.level = number(value);
    else if (name == "teamToken")
        r.teamToken = optionalText(value);
    else if (name == "circleToken")
        r.circleToken = optionalText(value);
    else if (name == "destUserToken")
        r.destUserToken = optionalText(value);
    else if (name == "produitToken")
        r.produitToken = textOf(value);
    else if (name == "actionLabel")
        r.actionLabel = textOf(value);
    else if (name == "userBadgeData")
        r.userBadgeData = value;
    else if (name == "histo")
        r.histo = value.is_array() ? value : rt::Record::array();
    else if (auto* one = dynamic_cast<RankingOne*>(&r); one && name == "groupToken")
        one->groupToken = optionalText(value);
    else if (one && name == "fonctionToken")
        one->fonctionToken = textOf(value);
    else if (one && name == "rankingMode")
        RankingOne::setRankingMode(textOf(value));
    else if (auto* two = dynamic_cast<RankingTwo*>(&r); two && name == "regionToken")
        two->regionToken = optionalText(value);
    else
        return false;
    return true;
}

// The ten state names go to `list.state`; only names outside them reach the list's own properties.
// A state field added under one of the names below would therefore hide that property.
bool writeUserList(UserList& list, const std::string& name, const rt::Record& value)
{
    if (writeStateField(list.state, name, value))
        return true;
    if (name == "userBadgeData") {
        list.userBadgeData = value;
    } else if (name == "actionsData") {
        list.actionsData = value;
    } else if (name == "historique") {
        // The history is replaced, never appended to, so null or any other non-array value leaves
        // it empty.
        list.historique.clear();
        for (const rt::Record& pair : value.is_array() ? value : rt::Record::array()) {
            // Each entry must be a pair of state and badge. From [[state, badge], 5, [state]] only
            // the first is kept; the other two are skipped without a warning.
            if (!pair.is_array() || pair.size() != 2)
                continue;
            // Starts from a fresh state, so fields absent from the record keep UserListState's
            // initial values instead of those of the previous step.
            UserListState s;
            // The result is ignored on purpose of tolerance: an unknown field in a stored step is
            // dropped and the rest of the step is still restored.
            for (const auto& [field, v] : pair[0].items())
                writeStateField(s, field, v);
            list.historique.emplace_back(s, pair[1]);
        }
    } else {
        return false;
    }
    return true;
}

// The tokens are plain strings here, unlike the optional ones of the ranking screens, so null goes
// through textOf as well.
bool writeVentes(Ventes& v, const std::string& name, const rt::Record& value)
{
    if (name == "context")
        v.context = textOf(value);
    else if (name == "destUserToken")
        v.destUserToken = textOf(value);
    else if (name == "produitToken")
        v.produitToken = textOf(value);
    else if (name == "teamToken")
        v.teamToken = textOf(value);
    else if (name == "groupToken")
        v.groupToken = textOf(value);
    else if (name == "challengeToken")
        v.challengeToken = textOf(value);
    else if (name == "period")
        v.period = textOf(value);
    else if (name == "userBadgeData")
        v.userBadgeData = value;
    else
        return false;
    return true;
}

bool writePct(PctObjectifs& p, const std::string& name, const rt::Record& value)
{
    if (name == "context")
        p.setContext(textOf(value));
    else if (name == "teamToken")
        p.setTeamToken(textOf(value));
    else if (name == "fonctionToken")
        p.setFonctionToken(textOf(value));
    else if (name == "circleToken")
        p.setCircleToken(textOf(value));
    else if (name == "actionLabel")
        p.setActionLabel(textOf(value));
    else if (name == "userBadgeData")
        p.setUserBadgeData(value);
    else
        return false;
    return true;
}

// "callbackData" carries no data itself: it names an object that the AddVente form holds, and the
// photo screen is given that object.
bool writePhoto(UpdatePhoto& photo, const std::string& name, const rt::Record& value, const Screens& screens)
{
    if (name == "imageType") {
        photo.setImageType(textOf(value));
        return true;
    }
    if (name != "callbackData")
        return false;
    // Cleared first, so that null, an unknown name or an absent AddVente screen leaves nothing of
    // an earlier visit behind. The name still counts as known in those cases, and the caller logs
    // no warning.
    photo.callbackData.reset();
    if (value == "line_in_progress")
        if (auto* form = dynamic_cast<AddVente*>(screens.find("AddVente")))
            photo.callbackData = form->lineInProgress();
    return true;
}

// "challengeData": the record the list opened ("opened_card") for the detail, the
// detail's ("detail_record") for the ranking: the same object, never a copy.
bool writeChallengeData(Screen& screen, const rt::Record& value, const Screens& screens)
{
    // Any value other than the expected name, or a source screen that was not created, clears the
    // data. The casts accept the null that a failed lookup returns.
    if (auto* detail = dynamic_cast<DetailChallenge*>(&screen)) {
        const auto* list = dynamic_cast<ListeChallenges*>(screens.find("ListeChallenges"));
        detail->setData(value == "opened_card" && list ? list->opened() : nullptr);
        return true;
    }
    if (auto* ranking = dynamic_cast<ChallengeRanking*>(&screen)) {
        const auto* detail = dynamic_cast<DetailChallenge*>(screens.find("DetailChallenge"));
        ranking->setChallengeData(value == "detail_record" && detail ? detail->data() : nullptr);
        return true;
    }
    // Neither kind of screen holds challenge data, so the caller reports the name as unknown.
    return false;
}

// The reverse of writeChallengeData: it compares the objects held by the two screens, not their
// contents, and returns the name only when they are the same one. If the list has since opened
// another card, the detail's data reads as null.
rt::Record challengeDataOf(const Screen& screen, const Screens& screens)
{
    if (const auto* detail = dynamic_cast<const DetailChallenge*>(&screen)) {
        const auto* list = dynamic_cast<const ListeChallenges*>(screens.find("ListeChallenges"));
        // Two empty pointers are equal too and also give "opened_card"; writing that name back
        // while the list has nothing opened yields the same empty pointer.
        return list && detail->data() == list->opened() ? rt::Record("opened_card") : rt::Record(nullptr);
    }
    const auto* ranking = dynamic_cast<const ChallengeRanking*>(&screen);
    const auto* detail = dynamic_cast<const DetailChallenge*>(screens.find("DetailChallenge"));
    return ranking && detail && ranking->challengeData() == detail->data() ? rt::Record("detail_record")
                                                                           : rt::Record(nullptr);
}

// Finds the owner of a property, from general to specific, and returns false if the screen has
// none of that name. Most type branches return at once, so a screen that matches one is never
// tried against those below it; a new screen class derived from a type tested here needs its own
// branch above that one.
bool writeOne(Screen& screen, const std::string& name, const rt::Record& value, const Screens& screens)
{
    // Valid for every screen, hence tested before any cast. A null value, or the name of a screen
    // not made for this role, clears the link.
    if (name == "previousScreen") {
        screen.previousScreen = value.is_string() ? screens.find(value.get<std::string>()) : nullptr;
        return true;
    }
    // These three are offered every name and refuse by returning false, after which the search
    // goes on below.
    if (teamProps::write(screen, name, value) || catalogueProps::write(screen, name, value)
        || challengeProps::write(screen, name, value))
        return true;
    // Must precede the type branches, because they return false for names they don't know and
    // would end the search.
    if (name == "challengeData")
        return writeChallengeData(screen, value, screens);
    if (auto* r = dynamic_cast<RankingScreen*>(&screen))
        return writeRanking(*r, name, value);
    if (auto* list = dynamic_cast<UserList*>(&screen))
        return writeUserList(*list, name, value);
    if (auto* v = dynamic_cast<Ventes*>(&screen))
        return writeVentes(*v, name, value);
    if (auto* p = dynamic_cast<PctObjectifs*>(&screen))
        return writePct(*p, name, value);
    if (auto* photo = dynamic_cast<UpdatePhoto*>(&screen))
        return writePhoto(*photo, name, value, screens);
    // With another name the condition fails and the remaining casts are tried, down to the final
    // false.
    if (auto* card = dynamic_cast<Profil*>(&screen); card && name == "userToken") {
        card->userToken = textOf(value);
        return true;
    }
    if (auto* composer = dynamic_cast<SendMessage*>(&screen)) {
        if (name == "usersList")
            composer->setUsersList(value.is_array() ? value : rt::Record::array());
        else if (name == "replyTo")
            composer->setReplyTo(textOf(value));
        else
            return false;
        return true;
    }
    if (auto* form = dynamic_cast<AddVente*>(&screen)) {
        if (name == "seller")
            form->seller = textOf(value);
        else if (name == "team_token")
            form->team_token = textOf(value);
        else
            return false;
        return true;
    }
    if (auto* list = dynamic_cast<FonctionList*>(&screen); list && name == "context") {
        list->context = textOf(value);
        return true;
    }
    return false;
}

}  // namespace

// Starts with the link that all screens share, then adds the properties of the first branch that
// matches. The order follows writeOne, and a property added there needs its counterpart here, or
// routes will not see it in the source's record.
rt::Record read(const Screen& screen, const Screens& screens)
{
    rt::Record props = rt::Record::object();
    const std::string previous = screens.nameOf(screen.previousScreen);
    // nameOf gives an empty string for no screen or one it doesn't know; both become null, which
    // writeOne turns back into no previous screen.
    props["previousScreen"] = previous.empty() ? rt::Record(nullptr) : rt::Record(previous);
    // update merges into `props`, so "previousScreen" stays unless the added record has that key
    // itself. Once one of these three readers returns a record, none of the branches below is
    // tried.
    if (const auto team = teamProps::read(screen))
        props.update(*team);
    else if (const auto catalogue = catalogueProps::read(screen))
        props.update(*catalogue);
    else if (const auto challenge = challengeProps::read(screen))
        props.update(*challenge);
    else if (const auto* r = dynamic_cast<const RankingScreen*>(&screen)) {
        props.update({{"context", r->context},
                      {"level", r->level},
                      {"teamToken", recordOf(r->teamToken)},
                      {"circleToken", recordOf(r->circleToken)},
                      {"destUserToken", recordOf(r->destUserToken)},
                      {"produitToken", r->produitToken},
                      {"actionLabel", r->actionLabel},
                      {"userBadgeData", r->userBadgeData},
                      {"histo", r->histo}});
        // Added on top of the common fields, under the names that writeRanking accepts only for
        // this subclass.
        if (const auto* one = dynamic_cast<const RankingOne*>(r))
            props.update({{"groupToken", recordOf(one->groupToken)},
                          {"fonctionToken", one->fonctionToken},
                          {"rankingMode", RankingOne::rankingMode()}});
        if (const auto* two = dynamic_cast<const RankingTwo*>(r))
            props["regionToken"] = recordOf(two->regionToken);
    } else if (const auto* list = dynamic_cast<const UserList*>(&screen)) {
        props.update(stateRecord(list->state));
        props["userBadgeData"] = list->userBadgeData;
        props["actionsData"] = list->actionsData;
        rt::Record history = rt::Record::array();
        // Each step becomes a two-element array, [state, badge], the shape writeUserList requires;
        // with any other size the step would be skipped when written back.
        for (const auto& [step, badge] : list->historique)
            history.push_back(rt::Record::array({stateRecord(step), badge}));
        props["historique"] = std::move(history);
    } else if (const auto* v = dynamic_cast<const Ventes*>(&screen)) {
        props.update({{"context", v->context},
                      {"destUserToken", v->destUserToken},
                      {"produitToken", v->produitToken},
                      {"teamToken", v->teamToken},
                      {"groupToken", v->groupToken},
                      {"challengeToken", v->challengeToken},
                      {"period", v->period},
                      {"userBadgeData", v->userBadgeData}});
    } else if (const auto* p = dynamic_cast<const PctObjectifs*>(&screen)) {
        props.update({{"context", p->context()},
                      {"teamToken", recordOf(p->teamToken())},
                      {"fonctionToken", recordOf(p->fonctionToken())},
                      {"circleToken", recordOf(p->circleToken())},
                      {"actionLabel", p->actionLabel()},
                      {"userBadgeData", p->userBadgeData()}});
    } else if (const auto* photo = dynamic_cast<const UpdatePhoto*>(&screen)) {
        const auto* form = dynamic_cast<const AddVente*>(screens.find("AddVente"));
        // The name is given only while the photo screen still holds the form's present line. With
        // nothing held, no form, or a line the form has since replaced, the property reads as
        // null, as the name would lead to a different object.
        const bool formsLine = photo->callbackData && form && photo->callbackData == form->lineInProgress();
        props["imageType"] = photo->imageType();
        props["callbackData"] = formsLine ? rt::Record("line_in_progress") : rt::Record(nullptr);
    } else if (const auto* card = dynamic_cast<const Profil*>(&screen)) {
        props["userToken"] = card->userToken;
    } else if (const auto* composer = dynamic_cast<const SendMessage*>(&screen)) {
        props["usersList"] = composer->usersList();
        props["replyTo"] = composer->replyTo();
    } else if (const auto* form = dynamic_cast<const AddVente*>(&screen)) {
        props["seller"] = form->seller;
        props["team_token"] = form->team_token;
    } else if (const auto* fonctions = dynamic_cast<const FonctionList*>(&screen)) {
        props["context"] = fonctions->context;
    } else if (dynamic_cast<const DetailChallenge*>(&screen) || dynamic_cast<const ChallengeRanking*>(&screen)) {
        props["challengeData"] = challengeDataOf(screen, screens);
    }
    return props;
}

// Changes only the properties named in `props`; the others keep their values from the screen's
// last use, so a step must list whatever it wants reset. An unknown name is logged and skipped,
// and the remaining ones are still written.
void write(Screen& screen, const rt::Record& props, const Screens& screens)
{
    for (const auto& [name, value] : props.items())
        if (!writeOne(screen, name, value, screens))
            rt::log::warn("screenProps::write", screens.nameOf(&screen) + " has no property \"" + name + "\"");
}

}  // namespace screenProps
