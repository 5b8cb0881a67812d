/*
 * Declares the signed-in screens as data: one row per screen, holding its name, clip index,
 * allowed roles, two flags and a factory. The small templates at the top turn a screen class into
 * such a row, and signedInScreens() gathers the rows into one constant table shared by all
 * callers. No screen object is created here; that happens when a caller runs a row's factory with
 * an index and a callback. A separate check tells whether a role string is one the app recognises,
 * whatever its letter case.
 */
#include "views/screens/screenManager/ScreenCatalogue.h"

#include "display/clipPooler/FenrowClipPooler.h"
#include "models/UserRecord.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/screens/addChallenge/ObjectifsChallenge.h"
#include "views/screens/addChallenge/SelectChallengeTeamTypeV2.h"
#include "views/screens/addChallenge/SelectProductChallenge.h"
#include "views/screens/addVente/AddVente.h"
#include "views/screens/challenges/ChallengeRanking.h"
#include "views/screens/challenges/DetailChallenge.h"
#include "views/screens/challenges/ListeChallenges.h"
#include "views/screens/dashboard/CEODashboard.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/GRPDashboard.h"
#include "views/screens/dashboard/TLDashboard.h"
#include "views/screens/fonction/FonctionList.h"
#include "views/screens/objectifs/PctObjectifs.h"
#include "views/screens/objectifs/SelectObjectifType.h"
#include "views/screens/parametres/Parametres.h"
#include "views/screens/profil/Profil.h"
#include "views/screens/rankingChooser/SelectRankingOneType.h"
#include "views/screens/rankingChooser/SelectRankingTwoType.h"
#include "views/screens/rankingOne/RankingOne.h"
#include "views/screens/rankingTwo/RankingTwo.h"
#include "views/screens/selectActionsType/SelectActionsType.h"
#include "views/screens/sendMessage/SendMessage.h"
#include "views/screens/team/AddProduct.h"
#include "views/screens/team/AddUserDC.h"
#include "views/screens/team/AddUserGRP.h"
#include "views/screens/team/AddUserTL.h"
#include "views/screens/team/ProductList.h"
#include "views/screens/team/SelectProduct.h"
#include "views/screens/team/Team.h"
#include "views/screens/updatePhoto/UpdatePhoto.h"
#include "views/screens/userList/UserList.h"
#include "views/screens/ventes/Ventes.h"

#include "runtime/text/TextCase.h"

namespace {

// A scoped enum does not convert to or from bool, so a row cannot swap this choice with the
// `dashboard` flag that follows it in screen() and still compile.
enum class Awaited { No, Yes };

// A screen of class `S`: made with its pool index and the manager's callback.
template <class S>
ScreenSpec screen(const char* name, int poolIndex, std::vector<std::string> roles, Awaited awaited, bool dashboard = false)
{
    // The values follow the field order of ScreenSpec, so reordering its fields means reordering
    // them here. The lambda captures nothing: `S` is fixed by the template, while the index and
    // callback come from whoever calls the factory. The stored poolIndex is therefore not applied
    // by itself; the caller has to pass it in. `S` needs a constructor taking an int and a
    // ComponentCallback.
    return {name, poolIndex, std::move(roles), awaited == Awaited::Yes, dashboard,
            [](int index, ComponentCallback callback) { return std::make_shared<S>(index, std::move(callback)); }};
}

// A role's dashboard: the backdrop clip of the pool, awaited, shown first.
template <class Role>
ScreenSpec dashboardOf(const char* name, const char* role)
{
    // `{role}` becomes a one-element role list, so "TL" yields a row for TL alone. The final true
    // is the dashboard flag, which the direct screen() rows leave at false.
    return screen<Role>(name, FenrowClipPooler::DASHBOARD, {role}, Awaited::Yes, true);
}

// Fills the pool index of rows that name no clip. It is stored and handed on like a real index, so
// code that looks up a clip must test for it first.
constexpr int kNoPoolClip = -1;

}  // namespace

// The table is built on the first call, and C++ makes that initialisation thread-safe. Row order
// is significant, so a new row belongs where its screen should be created. Of the 33 rows, 22 list
// no role. TL adds its dashboard and the four challenge-creation rows, giving 27; DC adds only its
// dashboard, giving 23.
const std::vector<ScreenSpec>& signedInScreens()
{
    // Each screen joins this table, in creation order, as it is built. Roles are
    // upper-cased; none means every role.
    static const std::vector<ScreenSpec> screens{
        dashboardOf<DCDashboard>("DCDashboard", "DC"),
        dashboardOf<TLDashboard>("TLDashboard", "TL"),
        dashboardOf<GRPDashboard>("GRPDashboard", "GRP"),
        dashboardOf<CEODashboard>("CEODashboard", "CEO"),
        screen<Parametres>("Parametres", kNoPoolClip, {}, Awaited::Yes),
        screen<PctObjectifs>("PctObjectifs", kNoPoolClip, {}, Awaited::No),
        screen<SelectObjectifType>("SelectObjectifType", kNoPoolClip, {}, Awaited::Yes),
        screen<FonctionList>("FonctionList", kNoPoolClip, {}, Awaited::Yes),
        screen<Profil>("Profil", FenrowClipPooler::PROFIL_BG, {}, Awaited::Yes),
        screen<UpdatePhoto>("UpdatePhoto", FenrowClipPooler::SEND_MESSAGE_BG, {}, Awaited::Yes),
        screen<SendMessage>("SendMessage", FenrowClipPooler::SEND_MESSAGE_BG, {}, Awaited::Yes),
        screen<RankingOne>("RankingOne", FenrowClipPooler::RANKING_BODY, {}, Awaited::Yes),
        screen<SelectRankingOneType>("SelectRankingOneType", FenrowClipPooler::SEND_MESSAGE_BG, {}, Awaited::Yes),
        screen<SelectRankingTwoType>("SelectRankingTwoType", FenrowClipPooler::SEND_MESSAGE_BG, {}, Awaited::Yes),
        screen<RankingTwo>("RankingTwo", FenrowClipPooler::RANKING_BODY, {}, Awaited::Yes),
        screen<AddVente>("AddVente", FenrowClipPooler::ADD_VENTE_BOTTOM, {}, Awaited::Yes),
        screen<Ventes>("Ventes", FenrowClipPooler::SEND_MESSAGE_BG, {}, Awaited::Yes),
        screen<SelectActionsType>("SelectActionsType", kNoPoolClip, {}, Awaited::Yes),
        screen<UserList>("UserList", kNoPoolClip, {}, Awaited::Yes),
        screen<Team>("Team", kNoPoolClip, {}, Awaited::Yes),
        screen<AddUserDC>("AddUserDC", kNoPoolClip, {}, Awaited::No),
        screen<AddUserTL>("AddUserTL", kNoPoolClip, {"GRP", "CEO"}, Awaited::No),
        screen<AddUserGRP>("AddUserGRP", kNoPoolClip, {"CEO"}, Awaited::No),
        screen<AddProduct>("AddProduct", FenrowClipPooler::RANKING_BODY, {"CEO"}, Awaited::No),
        screen<SelectProduct>("SelectProduct", FenrowClipPooler::RANKING_BODY, {}, Awaited::No),
        screen<ProductList>("ProductList", kNoPoolClip, {}, Awaited::Yes),
        screen<ListeChallenges>("ListeChallenges", kNoPoolClip, {}, Awaited::Yes),
        screen<DetailChallenge>("DetailChallenge", kNoPoolClip, {}, Awaited::Yes),
        screen<ChallengeRanking>("ChallengeRanking", kNoPoolClip, {}, Awaited::Yes),
        screen<SelectChallengeTeamTypeV2>("SelectChallengeTeamTypeV2", kNoPoolClip, {"TL", "GRP", "CEO"}, Awaited::Yes),
        screen<AddChallenge>("AddChallenge", kNoPoolClip, {"TL", "GRP", "CEO"}, Awaited::Yes),
        screen<ObjectifsChallenge>("ObjectifsChallenge", kNoPoolClip, {"TL", "GRP", "CEO"}, Awaited::Yes),
        screen<SelectProductChallenge>("SelectProductChallenge", kNoPoolClip, {"TL", "GRP", "CEO"}, Awaited::Yes),
    };
    // The table lives until program exit, so references and pointers to its rows stay valid after
    // the call.
    return screens;
}

bool isKnownRole(const std::string& role)
{
    // isRoleCode is given lower case, whereas the table spells roles in upper case. "Tl" is
    // checked as "tl", yet a row lists "TL", so passing this check does not make a string ready to
    // compare with a row's roles; it must be upper-cased for that.
    return isRoleCode(rt::lowerCase(role));
}
