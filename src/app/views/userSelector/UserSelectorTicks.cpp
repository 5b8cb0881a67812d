/*
 * Carries a tick on one row over to the rows, records and selection that depend on it. People are
 * found in three places: entries planned but not yet built, built rows, and records the model
 * still has remaining. Built rows answer with their own tick, the other two with the SELECTED
 * value of their record. After each change the header ticks and the "all" tick are brought into
 * line with the people below them.
 */
#include "views/userSelector/UserSelectorList.h"

// Ticking a person, a team or group header, or everyone, and the selection behind them.

namespace {

using Kind = UserSelectorRow::Kind;

}  // namespace

// True when at least one choosable person matches and every such person is ticked. People who
// can't be chosen are left out, so they never keep a header from being ticked. With no match at
// all the answer is false, so an empty team does not count as ticked.
bool UserSelectorList::allSelectedWhere(const std::function<bool(const rt::Record&)>& belongs) const
{
    bool all = true;
    bool any = false;
    for (const auto& entry : pending_)
        if (entry.planned.kind == Kind::Person && belongs(*entry.planned.record) &&
            model_.choosable(*entry.planned.record)) {
            any = true;
            all = all && entry.planned.record->value(UserRow::SELECTED, false);
        }
    forEachRow([&](const UserSelectorRow& row) {
        if (row.isPerson() && belongs(*row.record) && model_.choosable(*row.record)) {
            any = true;
            all = all && row.selected;
        }
    });
    for (const auto& record : model_.remaining())
        if (belongs(*record) && model_.choosable(*record)) {
            any = true;
            all = all && record->value(UserRow::SELECTED, false);
        }
    return any && all;
}

void UserSelectorList::tickPerson(UserSelectorRow& row)
{
    if (!model_.choosable(*row.record))
        return;  // the viewer's own row, or a team leader who may not be picked
    const std::string token = row.token(UserRow::USER_TOKEN);
    if (!row.selected) {
        // The row is ticked before the headers are worked out, because allSelectedWhere() reads
        // the row's own tick. In a team of three with two ticked, ticking the third turns the team
        // header on here.
        row.setSelected(true);
        (*row.record)[UserRow::SELECTED] = true;
        model_.selection().add(token, row.record);
        const std::string team = row.token(UserRow::TEAM_TOKEN);
        const std::string group = row.token(UserRow::GROUP_TOKEN);
        if (auto header = row.teamHeader.lock();
            header && allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, UserRow::TEAM_TOKEN) == team; }))
            header->setSelected(true);
        if (auto header = row.groupHeader.lock();
            header && allSelectedWhere([&](const rt::Record& r) { return UserRow::text(r, UserRow::GROUP_TOKEN) == group; }))
            header->setSelected(true);
        setAllTicked(allSelectedWhere([](const rt::Record&) { return true; }));
        return;
    }
    row.setSelected(false);
    row.record->erase(UserRow::SELECTED);
    model_.selection().remove(token);
    // One unticked person is enough to make the team, the group and the whole list incomplete, so
    // no scan is needed.
    for (auto header : {row.teamHeader.lock(), row.groupHeader.lock()})
        if (header)
            header->setSelected(false);
    setAllTicked(false);
}

void UserSelectorList::tickHeader(UserSelectorRow& header)
{
    const char* key = header.kind == Kind::TeamHeader ? UserRow::TEAM_TOKEN : UserRow::GROUP_TOKEN;
    const std::string value = header.token(key);
    // The header flips its own tick, whatever its members show: an unticked header over a
    // half-ticked team ticks the rest.
    const bool on = !header.selected;
    header.setSelected(on);
    const auto belongs = [&](const rt::Record& r) { return UserRow::text(r, key) == value; };
    // Every live row of the team or group follows it, whichever batch built it; the
    // records not built yet, too.
    for (const auto& row : live_) {
        if (!belongs(*row->record) || !model_.choosable(*row->record) || row.get() == &header)
            continue;
        row->setSelected(on);
        // Headers matching the same token follow the tick too, but the selection holds people
        // only.
        if (!row->isPerson())
            continue;
        if (on)
            model_.selection().add(row->token(UserRow::USER_TOKEN), row->record);
        else
            model_.selection().remove(row->token(UserRow::USER_TOKEN));
    }
    tickRemaining(belongs, on);
    setAllTicked(on && allSelectedWhere([](const rt::Record&) { return true; }));
}

void UserSelectorList::tickAll()
{
    const bool on = !allTicked_;
    forEachRow([&](UserSelectorRow& row) {
        if (!model_.choosable(*row.record))
            return;
        row.setSelected(on);
        if (row.isPerson() && on)
            model_.selection().add(row.token(UserRow::USER_TOKEN), row.record);
    });
    // Records without a row get the same tick, so they are already ticked when their rows are
    // built later.
    tickRemaining([](const rt::Record&) { return true; }, on);
    // Unticking empties the whole selection, records the list does not show included.
    if (!on)
        model_.selection().clear();
    setAllTicked(on);
}

void UserSelectorList::tickRemaining(const std::function<bool(const rt::Record&)>& belongs, bool on)
{
    for (const auto& record : model_.remaining()) {
        if (!belongs(*record) || !model_.choosable(*record))
            continue;
        const std::string token = UserRow::text(*record, UserRow::USER_TOKEN);
        if (on) {
            (*record)[UserRow::SELECTED] = true;
            model_.selection().add(token, record);
        } else {
            record->erase(UserRow::SELECTED);
            model_.selection().remove(token);
        }
    }
}
