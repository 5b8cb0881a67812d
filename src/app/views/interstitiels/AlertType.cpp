/*
 * Maps a server alert's code to what must be fetched, the announcement to play and the result it
 * reports, through one constant table and a linear search. Supporting another code means adding a
 * row here.
 */
#include "views/interstitiels/AlertType.h"

#include <array>

namespace {

using AlertFetch::ChallengeInfos;
using AlertFetch::RankingClassement;
using enum Announcement;

// The size must match the rows: a missing one would be filled with a null code, which the
// comparison in `alertTypeOf` cannot take. Several codes share a whole row's values, so the code
// itself is needed to tell them apart.
constexpr std::array<AlertType, 20> kTypes{{
    {"open_challenge", ChallengeInfos, GoChallenge, "go_challenge"},
    {"win_challenge_creator", ChallengeInfos, WinChallenge, "win_challenge"},
    {"win_challenge", ChallengeInfos, WinChallenge, "win_challenge"},
    {"loose_challenge", ChallengeInfos, LooseChallenge, "loose_challenge"},
    {"close_challenge", ChallengeInfos, Announcement::None, nullptr},
    {"overtake", RankingClassement, Overtaking, "go_classement"},
    {"undertake", RankingClassement, Undertaking, "go_classement"},
    {"objectif_dc_own_50pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_dc_own_75pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_dc_own_100pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_tl_own_50pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_tl_own_75pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_tl_own_100pct", AlertFetch::None, Objectif, "click_objectif"},
    {"objectif_tl_dc_100pct", AlertFetch::None, ObjectifTlDc, "click_objectif"},
    {"objectif_tl_dc_multi_100pct", AlertFetch::None, ObjectifTlDc, "click_objectif"},
    {"RECORD_SELF", AlertFetch::None, Record, "click_objectif"},
    {"RECORD_OTHERS", AlertFetch::None, Record, "click_objectif"},
    {"RECORD_MULTI_SELF", AlertFetch::None, Record, "click_objectif"},
    {"RECORD_MULTI_OTHERS", AlertFetch::None, Record, "click_objectif"},
    {"PODIUM", AlertFetch::None, Podium, "click_objectif"},
}};

}  // namespace

// The pointer leads into the constant table: it stays valid for the whole run and is not to be
// freed. "record_self" finds nothing, as only "RECORD_SELF" is listed.
const AlertType* alertTypeOf(std::string_view code)
{
    for (const AlertType& type : kTypes)
        if (code == type.code)
            return &type;
    return nullptr;
}
