/*
 * Fills in the shared manager form for a team leader and runs its period box. The codes are
 * collected when the body is built, a tap on the box stores one of them as the record's "delay",
 * and each redraw writes their letters and colours the chosen one.
 */
#include "views/screens/team/AddUserTL.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/Model.h"
#include "models/UserRecord.h"
#include "views/screens/team/MemberRecord.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

namespace {

// The box's text fields run from letter1_txt to letter4_txt, so a higher count needs art to match.
constexpr std::size_t kSlots = 4;

}  // namespace

AddUserTL::AddUserTL(int, ComponentCallback callback)
    : ManagerForm(std::move(callback), BODY_SYMBOL, TITLE_LABEL, MemberFields::Manager::TeamLeader)
{
}

rt::Record AddUserTL::freshRecord() const
{
    return MemberRecord::freshLeader();
}

std::optional<std::string> AddUserTL::check(const rt::Record& record) const
{
    return MemberRecord::checkLeader(record);
}

std::optional<rt::Record> AddUserTL::completed(const rt::Record& record) const
{
    const MemberRecord::Creator creator{User::ROLE().value_or(""), User::TEAM_TOKEN().value_or(""),
                                        User::CIRCLE_TOKEN().value_or("")};
    return MemberRecord::leaderBody(record, creator, circleToken, groupToken, teamToken, destUserToken);
}

std::string AddUserTL::action() const
{
    return NetworkDataManager::USER_NEW_AATC;
}

void AddUserTL::bodyBuilt(rt::MovieClip& body)
{
    // Runs at each build of the body, before its first redraw, so drawOwn finds the codes ready
    // and none pile up from the last opening.
    codes_.clear();
    for (const std::string& code : User::PERIOD_CODES())
        if (!code.empty() && codes_.size() < kSlots)
            codes_.push_back(code);
    body.child(PERIOD_BOX)->setVisible(true);
}

// An empty slot, where the circle has fewer periods, takes no tap.
void AddUserTL::editOwn(const MemberField& field, double fraction)
{
    if (field.editor != MemberField::Editor::Period)
        return;
    // The fraction is how far across the field the tap fell, from 0 at its left edge to 1 at its
    // right.
    if (const auto slot = MemberRecord::periodSlotAt(fraction, codes_.size())) {
        // The code itself is stored, not its letters, which depend on the language; drawOwn
        // compares codes to find the chosen slot.
        editableRecord()["delay"] = codes_[*slot];
        redraw();
    }
}

void AddUserTL::drawOwn(rt::MovieClip& body) const
{
    const auto box = body.clip(PERIOD_BOX);
    const std::string language = Model::getText(Model::LANGUAGE);
    const std::string chosen = UserRecord(record()).text("delay").value_or("");
    // Goes through all four slots, so that those beyond the last code are blanked.
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const auto letter = box->text("letter" + std::to_string(slot + 1) + "_txt");
        const std::string code = slot < codes_.size() ? codes_[slot] : "";
        letter->setText(code.empty() ? "" : rt::upperCase(MemberRecord::periodLetters(code, language)));
        letter->setTextColor(!code.empty() && code == chosen ? ORANGE : BLACK);
    }
}
