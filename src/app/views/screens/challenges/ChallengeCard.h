#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "views/screens/challenges/ChallengeRecord.h"

#include "runtime/core/Record.h"

// One challenge of the list as the viewer sees it: outcome badge, creator line (for
// the head), objective and kind, title, participant count, each shown level's leader
// with caption and score, and the dates. A level without participants leaves its
// column empty.
namespace ChallengeCard {

inline constexpr const char* SYMBOL = "ListChallengeItemTlGraph";

// The card at the app scale, rendered, its record as `data`.
ClipPtr make(const rt::Record& challenge, const RankingRowTap::Viewer& viewer);

// The container of a column's leader portrait.
const char* portraitOf(ChallengeRecord::Column column);

}  // namespace ChallengeCard
