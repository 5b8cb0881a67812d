/*
 * Fills in the shared member form for a rep: its blank record, its check, the body it posts and
 * the job picker. A tap on the job field asks the server for the circle's functions; the reply
 * fills the rolling list and locks the form beneath it. A picked row writes the title and its
 * token into the record, and the form takes taps again once the list reports that it is hidden.
 */
#include "views/screens/team/AddUserDC.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/UserRecord.h"
#include "views/inputText/TextCleaning.h"
#include "views/rollingList/RollingList.h"
#include "views/preloader/Preloader.h"
#include "views/screens/team/MemberFields.h"
#include "views/screens/team/MemberRecord.h"

AddUserDC::AddUserDC(int, ComponentCallback callback)
    : MemberForm(std::move(callback), BODY_SYMBOL, TITLE_LABEL, MemberFields::rep()),
      jobFunctions_(std::make_unique<RollingList>(-1, rt::bind(this, &AddUserDC::onJobFunction)))
{
}

AddUserDC::~AddUserDC() = default;

void AddUserDC::destroy()
{
    // The list goes first, while the form its callback is bound to is still whole.
    jobFunctions_->destroy();
    MemberForm::destroy();
}

rt::Record AddUserDC::freshRecord() const
{
    return MemberRecord::freshRep();
}

std::optional<std::string> AddUserDC::check(const rt::Record& record) const
{
    return MemberRecord::checkRep(record);
}

std::optional<rt::Record> AddUserDC::completed(const rt::Record& record) const
{
    // A user value that is not set goes out as an empty string. The creator comes from User, while
    // the team and group come from the tokens set on this form.
    const MemberRecord::Creator creator{User::ROLE().value_or(""), User::TEAM_TOKEN().value_or(""),
                                        User::CIRCLE_TOKEN().value_or("")};
    return MemberRecord::repBody(record, creator, teamToken, groupToken);
}

std::string AddUserDC::action() const
{
    return NetworkDataManager::USER_NEW_ATC;
}

bool AddUserDC::mayOpen() const
{
    // With either token empty, MemberForm::show returns before the slide-in.
    return !teamToken.empty() && !circleToken.empty();
}

void AddUserDC::clearTokens()
{
    teamToken.clear();
    circleToken.clear();
}

// The job title comes only from the circle's job functions.
void AddUserDC::editOwn(const MemberField& field, double)
{
    if (field.editor != MemberField::Editor::JobList)
        return;
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::FONCTION_LIST,
                                rt::bind(this, &AddUserDC::onFonctions), std::nullopt,
                                rt::Record{{"circle_token", User::CIRCLE_TOKEN().value_or("")}});
}

void AddUserDC::onFonctions(const ServerReply& reply)
{
    // Taken down before the checks below, so that a failed reply does not leave the preloader up.
    Preloader::hide();
    const rt::Record* response = reply.response();
    const rt::Record* fonctions = response ? rt::fieldOf(*response, "fonctions", rt::Shape::Array) : nullptr;
    if (!fonctions || !isShowed())
        return;
    rt::Record items = rt::Record::array();
    for (const rt::Record& fonction : *fonctions) {
        const UserRecord entry(fonction);
        // The label is the title the form will show; the id is the token that onJobFunction reads
        // back from the picked row.
        items.push_back({{"label", entry.text("fonction_name").value_or("")},
                         {"id", entry.text("fonction_token").value_or("")},
                         {"params", nullptr}});
    }
    jobFunctions_->setData(std::move(items));
    // Paired with the unlock on HIDDED in onJobFunction: a list that closed without that event
    // would leave the form deaf to taps.
    lockForm();
    jobFunctions_->show();
}

void AddUserDC::onJobFunction(const CallbackData& data)
{
    if (data.type == RollingList::CLICK_ITEM) {
        const rt::Record* item = rt::fieldOf(data.fields, "data", rt::Shape::Object);
        // Closed before the item is looked at, so a click without data still leads to HIDDED and
        // the unlock.
        jobFunctions_->hide();
        if (!item)
            return;
        // Title and token change together: the title is what the form draws, while the token has
        // no field of its own, so a mismatch would not be visible.
        editableRecord()["poste"] = TextCleaning::trimmed(UserRecord(*item).text("label").value_or(""));
        editableRecord()["fonction_token"] = UserRecord(*item).text("id").value_or("");
        redraw();
    } else if (data.type == Screen::HIDDED) {
        unlockForm();
    }
}
