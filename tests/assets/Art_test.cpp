// The app's art: every symbol of the assets folder parses and draws at the scale
// of a 1080-pixel-wide screen, and the symbols keep the sizes, frames and named
// parts that the code relies on.
//
// With CIRCLE_ART_PNG_DIR set, every frame drawn is also saved there as
// <Class>-<frame>.png over the app's background colour, to look at.

#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include "assets/AppSymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using appArt::kScale;
// Alpha FF makes it opaque. It serves only the saved pictures; the check for drawn pixels works on
// a bitmap without it.
constexpr std::uint32_t kAppBackground = 0xFF272C28;

rt::SymbolLibrary& appSymbols()
{
    return appArt::symbols();
}

rt::MovieClipPtr create(const std::string& className)
{
    return appSymbols().create(className);
}

// The names come sorted, since the order in which a folder is read is unspecified. Failures and
// saved pictures therefore follow the same order on every machine. Each call reads the folder
// again.
std::vector<std::string> symbolClasses()
{
    return appArt::classes();
}

// Looks at the top byte of each pixel, its alpha, and stops at the first that is not zero. Black
// art thus counts as drawn, and a bitmap of no width or height gives false. The bitmap must start
// out transparent, or every pixel would count.
bool hasDrawnPixel(const rt::BitmapData& bitmap)
{
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.getPixel32(x, y) >> 24)
                return true;
    return false;
}

// Walks every symbol found in the folder, listed in kShapes or not, so a new file is covered
// without touching the tables. A failed ASSERT ends the whole walk, whereas a blank frame is
// reported and the next one is still drawn.
TEST(Art, EverySymbolDrawsEachFrameAtFullHdWidth)
{
    // Null when the variable is not set, and then nothing is saved.
    const char* pngDir = std::getenv("CIRCLE_ART_PNG_DIR");
    const auto classes = symbolClasses();
    // With no class the loop below would do nothing and the test would pass, for instance when the
    // assets folder is the wrong one. The message names the folder that was read.
    ASSERT_FALSE(classes.empty()) << appSymbols().assetsDirectory();
    for (const auto& className : classes) {
        SCOPED_TRACE(className);
        rt::MovieClipPtr symbol;
        ASSERT_NO_THROW(symbol = create(className));
        // Frames count from 1, so the last one is totalFrames() itself.
        for (int frame = 1; frame <= symbol->totalFrames(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            symbol->gotoAndStop(frame);
            // Measured after the move to the frame, because frames may differ in size. Rounding up
            // keeps the last partial pixel: a height of 145 gives 244.6875, hence 245 rows, and a
            // width of 640 gives exactly 1080.
            const int width = static_cast<int>(std::ceil(symbol->width() * kScale));
            const int height = static_cast<int>(std::ceil(symbol->height() * kScale));
            // No background is given, so whatever has alpha afterwards was put there by the
            // symbol.
            auto bitmap = rt::BitmapData::create(width, height);
            ASSERT_NE(bitmap, nullptr) << width << " x " << height;
            // The matrix scales the drawing by the same factor as the bitmap's size. Without it
            // the art would fill only the top left part of the bitmap.
            bitmap->draw(*symbol, rt::Matrix::scaling(kScale, kScale));
            EXPECT_TRUE(hasDrawnPixel(*bitmap));
            if (pngDir) {
                // A second, opaque bitmap for the picture: filling the first with the background
                // would make hasDrawnPixel true for a blank frame.
                auto shown = rt::BitmapData::create(width, height, false, kAppBackground);
                shown->draw(*symbol, rt::Matrix::scaling(kScale, kScale));
                // The frame number is part of the name, so the frames of one symbol do not
                // overwrite each other.
                shown->savePng(std::string(pngDir) + "/" + className + "-" + std::to_string(frame) + ".png");
            }
        }
    }
}

// A part that the code looks up by name with clip(), and the number of frames it must have. In
// LargeButtonGraph, for example, background_mc has three frames while the symbol around it has
// two.
struct NamedClip {
    const char* name;
    int frames;
};

// What the code relies on in one symbol. Sizes are in design units, before kScale, and are
// compared to within 0.01. When a symbol's art changes size, gains a frame or renames a part, its
// row changes with it, together with the code that uses the part.
struct SymbolShape {
    const char* className;
    double width, height;  // the clip the code renders is this size, its art from (0, 0)
    int frames;
    // Fields found by text() on the symbol itself. Those that sit inside a named part belong in
    // kNestedTexts.
    std::vector<const char*> texts;
    // Parts found by clip() on the symbol itself; each must be there on every frame of the symbol.
    std::vector<NamedClip> clips;
};

// The symbols of the shared pool, the access screen, the alert box, the busy
// indicator, the offline panel and the shared widgets.
const std::vector<SymbolShape> kShapes = {
    {"AccessBackground", 580, 312, 1, {"text1_txt", "or_txt"}, {}},
    {"ValiderAccessButton", 560, 96, 1, {"text1_txt"}, {}},
    {"ZarnetPreloaderGraph", 120, 120, 12, {}, {}},
    {"MenuGraph", 325, 1440, 1, {}, {}},
    {"BtnMenuGraph", 100, 100, 1, {}, {}},
    {"TopListItemsGraph", 640, 40, 1, {}, {}},
    {"BottomListItemsGraph", 640, 40, 1, {}, {}},
    {"AddVenteBottomGraph", 640, 200, 1, {}, {}},
    {"OccultationGraph", 640, 1136, 1, {}, {}},
    {"InterstitielCloseChallengeGraph", 640, 1136, 1, {}, {}},
    {"ProfilBackgroundGraph", 640, 1200, 1, {}, {}},
    {"SendMessageHeaderGraph", 640, 100, 1, {"title_txt"}, {}},
    {"ProfilMaximeContainerGraph", 640, 180, 1, {"maxime_txt"}, {}},
    {"ProfilDataContainerGraph", 640, 442, 1, {"nomAvatar_txt", "posteAvatar_txt", "tel_txt", "email_txt", "record_txt"}, {}},
    {"ProfilTargetGraph", 640, 75, 1, {"target_txt"}, {}},
    {"PenGraph", 50, 50, 1, {}, {}},
    {"LogoGraph", 96, 96, 1, {}, {}},
    {"BgAlertBox", 600, 440, 1, {}, {}},
    {"LargeButtonGraph", 640, 96, 2, {"texte_txt"}, {{"background_mc", 3}}},
    {"TextFieldToolGraph", 580, 48, 1, {"text_txt"}, {}},
    {"NoNetworkGraph", 560, 330, 1, {}, {}},
    {"InputTextGraph", 640, 145, 1, {"title_txt"}, {}},
    {"CommentsGraph", 640, 1136, 1, {"texte_txt"}, {}},
    {"CalendarGraph", 640, 690, 1, {},
     {{"background_mc", 1}, {"calendarContainer_mc", 1}, {"masque_mc", 1}}},
    {"UserBadgeGraph", 600, 170, 1, {"nom_txt", "poste_txt", "maxime_txt"}, {{"pastille_mc", 1}}},
    {"ActionBadgeGraph", 600, 64, 1, {"label_txt"}, {}},
    {"HeaderBadgeGraph", 600, 64, 1, {"texte_txt"}, {}},
    {"MenuButtonsGraph", 325, 560, 1, {"text_txt"}, {{"btn_mc", 1}}},
    {"BtnProfileGraph", 120, 100, 1, {}, {}},
    {"BtnParamsGraph", 120, 100, 1, {}, {}},
    {"PeriodMenuGraph", 250, 255, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"CEOPeriodMenuGraph", 256, 309, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"ClassementPointsActionsMenuGraph", 256, 147, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"ClassementPointsActionsGroseillesMenuGraph", 256, 201, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"ClassementPointsActionsMenuExtendedGraph", 256, 255, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", 256, 363, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"CeoTopMenuGraph", 256, 201, 1, {"selected_txt"}, {{"selector_mc", 1}}},
    {"HistogramGraph", 524, 190, 1, {},
     {{"bars1_mc", 1}, {"bars2_mc", 1}, {"bars3_mc", 1}, {"bars4_mc", 1}, {"bars5_mc", 1}}},
    {"FonctionDeroulantBgGraph", 560, 700, 1, {}, {}},
    {"DeroulantFonctionItemGraph", 560, 90, 1, {"label_txt"}, {}},
    {"SearchWindowGraph", 640, 1136, 1, {"title_txt"}, {}},
    {"SearchWindowMaskGraph", 580, 637, 1, {}, {}},
    {"RankingItemGraph", 640, 134, 1, {"name_txt", "maxime_txt", "points_txt", "rank_txt"},
     {{"container_mc", 1}, {"deleteButton_mc", 1}, {"circleTL_mc", 1}, {"cercleRanking_mc", 1}}},
    {"UserSelectorListGraph", 640, 900, 1, {},
     {{"mainTitle_mc", 1}, {"allUsersSelector_mc", 2}, {"searchField_mc", 1}, {"listTitle_mc", 1},
      {"arrowBack_mc", 1}, {"containerItems_mc", 1}, {"masque_mc", 1}}},
    {"UserSelectorItemGraph", 580, 126, 2, {"texte_txt", "poste_txt", "maxime_txt"}, {{"selector_mc", 1}}},
    {"UserTeamSelectorItemGraph", 580, 80, 2, {"texte_txt"}, {}},
    {"FonctionSelectorItemGraph", 580, 90, 2, {"texte_txt"}, {}},
    {"BtnSelectorGenerique", 580, 100, 1, {"texte_txt"}, {}},
    {"SmallButtonGraph", 220, 80, 1, {"texte_txt"}, {{"background_mc", 2}}},
    {"SigninStepGraph", 400, 60, 5, {}, {}},
    {"LanguageSigninGraph", 600, 130, 1, {"title_txt"}, {{"value_mc", 4}}},
    {"SigninGraph", 600, 130, 1, {"title_txt"}, {}},
    {"DissociateUsersSelectorGraph", 640, 64, 2, {"texte_txt"}, {}},
    {"DissociateUsersInfosGraph", 640, 1136, 1, {"title_txt", "body_txt"}, {}},
    {"UserSelectedViewerGraph", 640, 300, 1, {"title_txt"}, {{"btnPlus_mc", 1}, {"masque_mc", 1}}},
    {"FonctionSelectorViewerItemGraph", 420, 45, 1, {"texte_txt"}, {}},
    {"DashboardDcGraph", 640, 1136, 1, {"nom_txt", "titre_txt"}, {}},
    {"BtnAddVentesGraph", 280, 100, 1, {"texte_txt"}, {{"bg_mc", 1}}},
    {"BtnMesChallengesGraph", 280, 100, 1, {"texte_txt"}, {}},
    {"BtnGroseillesGraph", 190, 48, 1, {"groseilles_txt"}, {}},
    {"PastilleMessageGraph", 150, 150, 1, {"texte_compte_txt"}, {{"container_mc", 1}, {"masque_mc", 1}}},
    {"TransparentScreenGraph", 640, 1136, 1, {}, {}},
    {"MessageItemGraph", 640, 130, 1, {"nom_txt", "date_txt", "texte_txt"}, {}},
    {"MessageViewGraph", 640, 400, 1, {"nom_txt", "date_txt", "texte_txt"}, {}},
    {"MessageAreaGraph", 640, 340, 1, {"title_txt"}, {}},
    {"SendMessageHeaderGraph", 640, 100, 1, {"title_txt"}, {}},
    {"SendMessageBgBmpData", 640, 1136, 1, {}, {}},
    {"TopCounterGraph", 500, 380, 1, {"recordLabel_txt", "recordCount_txt", "score_txt"},
     {{"objectifBloc_mc", 1}, {"ligne_mc", 2}, {"masqueMontagneOrange_mc", 1}, {"montagneOrange_mc", 1}}},
    {"RankingDashboardGraph", 640, 200, 2,
     {"position_txt", "record_txt", "moyenne_txt", "positionValue_txt", "positionRatioValue_txt", "recordValue_txt", "moyenneValue_txt"},
     {}},
    {"BgDashboardTlGraph", 640, 1136, 1, {"nom_txt", "maxime_txt", "circleName_txt"}, {}},
    {"BgDashboardCeoGraph", 640, 1136, 1, {"nom_txt", "maxime_txt", "circleName_txt"}, {}},
    {"CeoBoardGraph", 640, 181, 1,
     {"periodTitle_txt", "recordTitle_txt", "averageTitle_txt", "boardLabel1_txt", "boardLabel2_txt", "boardLabel3_txt", "boardLabel4_txt", "value1_txt", "value2_txt",
      "value3_txt", "value4_txt", "value5_txt", "value6_txt", "value7_txt", "value8_txt", "value9_txt",
      "value10_txt", "value11_txt", "value12_txt"},
     {}},
    {"OffsetScoreGraph", 200, 60, 1, {"sales_txt", "offset_txt"}, {}},
    {"MyPositionGraph", 526, 40, 1, {"texte_txt"}, {}},
    {"RepsInTeamsGraph", 526, 40, 1, {"nbr_reps_txt", "reps_in_txt", "nbr_teams_txt", "teams_txt"}, {}},
    {"SendMessageBgBmpData", 640, 1136, 1, {}, {}},
    {"GroseillesParametresGraph", 640, 120, 1, {"groseilles_title_txt", "groseilles_value_txt"}, {{"selector_mc", 2}}},
    {"GreyButtonParamsGraph", 560, 96, 1, {"texte_txt"}, {}},
    {"ObjectifsOrangeLineGraph", 640, 4, 1, {}, {}},
    {"BtnRankingScoreGraph", 100, 70, 2, {}, {}},
    {"BtnRankingRecordGraph", 100, 70, 2, {}, {}},
    {"BtnRankingAverageGraph", 100, 70, 2, {}, {}},
    {"ObjectifsItemGraph", 566, 124, 1, {"position_txt", "pct_txt", "nom_txt"},
     {{"containerVignette_mc", 1}, {"colorBar_mc", 4}}},
    {"Btn1SelectRankingV2Graph", 640, 150, 1, {"nbr_txt", "text_txt"}, {}},
    {"Btn5SelectRankingV2Graph", 640, 150, 1, {"nbr_txt", "text_txt"}, {}},
    {"ListFonctionItemGraph", 640, 100, 1, {"label_txt"}, {{"delete_mc", 1}}},
    {"RankingBodyBmpData", 640, 1136, 1, {}, {}},
    {"UpdatePhotoButtonsGraph", 640, 300, 1, {}, {}},
    {"SnapshopButtonGraph", 160, 160, 2, {}, {}},
    {"RotationButtonGraph", 120, 120, 1, {}, {}},
    {"UpdatePhotoMasqueGraph", 640, 1136, 2, {}, {}},
    {"ParamsAddDcGraph", 640, 1820, 1, {"firstname_txt", "lastname_txt", "email_txt", "tel_txt", "poste_txt", "objectif_txt", "language_txt", "adresse_txt", "localite_txt", "cp_txt", "date_of_birth_txt", "creation_date_txt", "infos_complementaires_txt", "firstname_value_txt", "lastname_value_txt", "email_value_txt", "tel_value_txt", "poste_value_txt", "objectif_value_txt", "adresse_value_txt", "localite_value_txt", "cp_value_txt", "date_of_birth_value_txt", "creation_date_value_txt"}, {{"languageValue_mc", 4}}},
    {"ParamsAddTlGraph", 640, 1950, 1, {"firstname_txt", "lastname_txt", "email_txt", "tel_txt", "poste_txt", "language_txt", "team_name_txt", "adresse_txt", "ville_name_txt", "cp_txt", "naissance_txt", "entree_txt", "infos_complementaires_txt", "firstname_value_txt", "lastname_value_txt", "email_value_txt", "tel_value_txt", "poste_value_txt", "team_name_value_txt", "adresse_value_txt", "ville_name_value_txt", "cp_value_txt", "naissance_value_txt", "entree_value_txt", "delay_txt"}, {{"languageValue_mc", 4}, {"delayValue_mc", 1}}},
    {"ParamsAddGRPGraph", 640, 1950, 1, {"firstname_txt", "lastname_txt", "email_txt", "tel_txt", "poste_txt", "language_txt", "team_name_txt", "adresse_txt", "ville_name_txt", "cp_txt", "naissance_txt", "entree_txt", "infos_complementaires_txt", "firstname_value_txt", "lastname_value_txt", "email_value_txt", "tel_value_txt", "poste_value_txt", "team_name_value_txt", "adresse_value_txt", "ville_name_value_txt", "cp_value_txt", "naissance_value_txt", "entree_value_txt"}, {{"languageValue_mc", 4}}},
    {"GoChallengeCircleMaskGraph", 100, 100, 1, {}, {}},
    {"SmallButtonObjectifGraph", 220, 80, 1, {}, {}},
    {"BgInterstOpenChallengeGraph", 640, 1140, 1, {}, {}},
    {"BgInterstWinChallengeGraph", 640, 1450, 1, {}, {}},
    {"BgInterstLooseChallengeGraph", 640, 1450, 1, {}, {}},
    {"BgInterstOvertakeGraph", 640, 1140, 1, {}, {}},
    {"BgInterstObjectif100PctGraph", 640, 1140, 1, {}, {}},
    {"BgInterstObjectif75PctGraph", 640, 1140, 1, {}, {}},
    {"BgInterstObjectif50PctGraph", 640, 1140, 1, {}, {}},
    {"BgInterstObjectifTlDc100PctGraph", 640, 1140, 1, {}, {}},
    {"BgInterstRecordOwnGraph", 640, 1140, 1, {}, {}},
    {"BgInterstRecordGraph", 640, 1140, 1, {}, {}},
    {"BgInterstPodium1Graph", 640, 1140, 1, {}, {}},
    {"BgInterstPodium2Graph", 640, 1140, 1, {}, {}},
    {"BgInterstPodium3Graph", 640, 1140, 1, {}, {}},
    {"GoChallengeGraph", 240, 240, 1, {}, {}},
    {"WinChallengeGraph", 240, 240, 1, {}, {}},
    {"LooseChallengeGraph", 240, 240, 1, {}, {}},
    {"WhiteBgOpenChallengeGraph", 640, 560, 1, {}, {}},
    {"TextOpenChallengeGraph", 560, 200, 1, {"texte_txt"}, {}},
    {"TextWinChallengeGraph", 560, 200, 1, {"text_txt"}, {}},
    {"TextLooseChallengeGraph", 560, 200, 1, {"text_txt"}, {}},
    {"MontagneOvertakeGraph", 320, 300, 1, {}, {}},
    {"TextOvertakeGraph", 280, 220, 1, {"text_txt"}, {}},
    {"OvertakePastilleGraph", 278, 268, 1, {"text_txt"}, {{"container_mc", 1}}},
    {"TextObjectifsInterstGraph", 560, 260, 1, {"text1_txt", "text2_txt"}, {}},
    {"TextObjectifsInterst2Graph", 560, 260, 1, {"text1_txt", "periods_txt"}, {}},
    {"TextObjectifsInterst3Graph", 560, 240, 1, {"text1_txt", "text2_txt"}, {}},
    {"PodiumTitleGraph", 596, 110, 1, {"sub_title_txt"}, {}},
    {"PodiumVignetteGraph", 165, 290, 1, {"place_txt", "nom_txt", "team_txt", "points_txt"}, {{"container_mc", 1}}},
};

// Named parts inside named parts: the highlight's text and the rows of the drop-down menus.
struct NestedText {
    // The symbol to create; the part is then taken from it by name, one level down.
    const char* className;
    const char* clip;
    // Looked up on the part and not on the symbol, so a field of the same name outside the part
    // does not satisfy the check.
    std::vector<const char*> texts;
};

// MenuButtonsGraph has a text_txt both on the symbol and in btn_mc: kShapes covers the first, this
// table the second. The third row of CeoTopMenuGraph is absent here because its field lies one
// level deeper, in third_mc, and has a test of its own.
const std::vector<NestedText> kNestedTexts = {
    {"MenuButtonsGraph", "btn_mc", {"text_txt"}},
    {"TopCounterGraph", "objectifBloc_mc", {"objectifLabel_txt", "objectifCount_txt"}},
    {"PeriodMenuGraph", "selector_mc", {"text1_txt", "text2_txt", "text3_txt", "text4_txt"}},
    {"CEOPeriodMenuGraph", "selector_mc", {"text1_txt", "text2_txt", "text3_txt", "text4_txt", "text5_txt"}},
    {"ClassementPointsActionsMenuGraph", "selector_mc", {"text1_txt", "text2_txt"}},
    {"ClassementPointsActionsGroseillesMenuGraph", "selector_mc", {"text1_txt", "text2_txt", "text3_txt"}},
    {"ClassementPointsActionsMenuExtendedGraph", "selector_mc", {"text1_txt", "text2_txt", "text3_txt", "text4_txt"}},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "selector_mc",
     {"text1_txt", "text2_txt", "text3_txt", "text4_txt", "text5_txt", "text6_txt"}},
    {"CeoTopMenuGraph", "selector_mc", {"text1_txt", "text2_txt"}},
    {"ParamsAddTlGraph", "delayValue_mc", {"letter1_txt", "letter2_txt", "letter3_txt", "letter4_txt"}},
};

// The measure menu's third row is a part of its own, so that hiding it shortens the list.
TEST(Art, MeasureMenuThirdRowHoldsItsTextUnderTheOtherTwo)
{
    // The test squashes a part of this symbol further down, so the full height has to be checked
    // before that.
    auto symbol = create("CeoTopMenuGraph");
    auto selector = symbol->clip("selector_mc");
    rt::MovieClipPtr third;
    // An ASSERT, as the lines below use the part and could not go on with a null pointer.
    ASSERT_NO_THROW(third = selector->clip("third_mc"));
    EXPECT_NO_THROW(third->text("text3_txt"));
    // Each y is relative to the parent, so adding the selector's and the row's gives the row's top
    // in the symbol. With the row's height this must reach 201, the symbol's full height in
    // kShapes: the third row is the lowest thing drawn.
    EXPECT_NEAR(selector->y() + third->y() + third->height(), 201, 0.01) << "the list's foot";
    // A vertical scale of zero leaves the row in place but takes away its height, and the symbol's
    // measured height shrinks with it. 201 less one row of 54 gives 147, the height kShapes has
    // for the two-row ClassementPointsActionsMenuGraph. Anything else drawn below 147 would keep
    // the symbol taller.
    third->setScaleY(0);
    EXPECT_NEAR(symbol->height(), 147, 0.01) << "two rows without it";
}

// Every group holds its bars b0 .. and no more, each standing on the base line so
// that a vertical scale grows it upward.
TEST(Art, HistogramGroupsHoldTheirBarsStandingOnTheBaseLine)
{
    auto symbol = create("HistogramGraph");
    // Each group with its number of bars. The names run from b0, so a group of 30 ends at b29.
    for (const auto& [group, bars] : {std::pair{"bars1_mc", 30}, std::pair{"bars2_mc", 20}, std::pair{"bars3_mc", 12},
                                      std::pair{"bars4_mc", 4}, std::pair{"bars5_mc", 3}}) {
        SCOPED_TRACE(group);
        auto clip = symbol->clip(group);
        for (int index = 0; index < bars; ++index) {
            rt::DisplayObjectPtr bar;
            // A missing bar ends the test here, because the checks below read through the pointer.
            ASSERT_NO_THROW(bar = clip->child("b" + std::to_string(index))) << index;
            // The bar's own origin lies on the base line. Scaling happens about that origin, so
            // the foot stays at 176 whatever the scale.
            EXPECT_NEAR(bar->y(), 176, 0.01) << index;
            // Measured in the group's coordinates, the same in which y is given, so that the two
            // can be compared with one base line.
            const rt::Rect bounds = bar->getBounds(clip.get());
            // The art must end at the origin as well. If it reached below, a scaled bar would grow
            // downward too and leave the base line.
            EXPECT_NEAR(bounds.y + bounds.height, 176, 0.01) << index;
            // At full scale a bar runs from 26 to 176. The height is the same for every bar, so
            // equal scales show as equal heights; at a scale of 0.5 the top stands at 101.
            EXPECT_NEAR(bounds.height, 150, 0.01) << index;
        }
        // child() throws for a name it does not find. For bars1_mc this asks for b30, so a group
        // with a spare bar, which would stand there without a value, fails the test.
        EXPECT_ANY_THROW(clip->child("b" + std::to_string(bars))) << "one bar too many";
    }
}

// The selection viewer's window holds its two rows of pictures whole at rest: the
// content stands 83 below the frame's top, rows 110 apart, each picture 85 high.
TEST(Art, SelectionViewerWindowHoldsTwoWholeRowsAtRest)
{
    auto symbol = create("UserSelectedViewerGraph");
    // Bounds are taken in the symbol's coordinates, since the content's offsets below count from
    // the frame's top and not from the mask's own origin.
    const rt::Rect window = symbol->clip("masque_mc")->getBounds(symbol.get());
    EXPECT_NEAR(window.y, 52, 0.01);
    // The window has to open at or above the first row, or the mask would cut the tops of its
    // pictures.
    EXPECT_LE(window.y, 83);
    // The second row begins at 83 + 110 = 193 and its pictures end at 278; the window's foot must
    // lie there or lower. These numbers repeat the layout of the content, so they change together
    // with it.
    EXPECT_GE(window.y + window.height, 83 + 110 + 85);
    // The symbol is 300 high in kShapes, which leaves the window's foot the range from 278 to 300.
    EXPECT_LE(window.y + window.height, symbol->height()) << "inside the frame";
}

// Parts inside parts: the date picker's titles, arrows and 42 day fields; each of its
// three parts becomes a clip of its own, so its art starts at the part's origin.
TEST(Art, CalendarPartsHoldTheFieldsThePickerWrites)
{
    auto symbol = create("CalendarGraph");
    // Width and height are those of each part alone, not of the whole symbol. Only background_mc
    // has the full 640 by 690.
    for (const auto& [name, width, height] : {std::tuple{"background_mc", 640.0, 690.0},
                                              std::tuple{"calendarContainer_mc", 430.0, 362.0},
                                              std::tuple{"masque_mc", 486.0, 380.0}}) {
        SCOPED_TRACE(name);
        auto part = symbol->clip(name);
        // Measured in the part's own coordinates, so its place in the symbol plays no role. Art
        // that began at, say, (20, 10) would show here as a shifted corner and would appear
        // displaced once the part is positioned as a clip of its own.
        const rt::Rect bounds = part->getBounds(part.get());
        EXPECT_NEAR(bounds.x, 0, 0.01);
        EXPECT_NEAR(bounds.y, 0, 0.01);
        EXPECT_NEAR(bounds.width, width, 0.01);
        EXPECT_NEAR(bounds.height, height, 0.01);
    }
    auto background = symbol->clip("background_mc");
    EXPECT_NO_THROW(background->text("title_txt"));
    // The arrows are children of the background part and not of the symbol, so they are looked up
    // there, like the title.
    for (const char* arrow : {"flecheLeft_mc", "doubleFlecheLeft_mc", "doubleFlecheRight_mc", "flecheRight_mc"}) {
        rt::MovieClipPtr clip;
        EXPECT_NO_THROW(clip = background->clip(arrow)) << arrow;
        // EXPECT_NO_THROW reports a missing arrow but goes on, leaving the pointer null. The guard
        // lets the remaining arrows be checked as well.
        if (clip) {
            EXPECT_NEAR(clip->y(), 69, 0.01) << arrow;
        }
    }
    auto grid = symbol->clip("calendarContainer_mc");
    EXPECT_NO_THROW(grid->text("mois_annee_txt"));
    // 42 cells make six weeks of seven days, which a month can need: 31 days that begin on the
    // last day of a week fill cells 7 to 37. The names count from 1, unlike the histogram's bars,
    // which count from 0.
    for (int cell = 1; cell <= 42; ++cell) {
        const std::string name = "j" + std::to_string(cell);
        // The day's number must be a text field, whereas its ground may be any display object;
        // hence text() for one and child() for the other.
        EXPECT_NO_THROW(grid->text(name + "_txt")) << name;
        EXPECT_NO_THROW(grid->child(name + "_bg")) << name;
    }
}

// Goes through kShapes row by row. A missing symbol ends the test, but wrong sizes, frame counts
// and names are only noted, so one run lists them for all the symbols that can be created.
TEST(Art, SymbolsKeepTheSizesFramesAndNamedPartsTheCodeUses)
{
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.className);
        rt::MovieClipPtr symbol;
        ASSERT_NO_THROW(symbol = create(shape.className));
        // Read before any move to another frame, so the size in the table is that of the symbol as
        // created.
        EXPECT_NEAR(symbol->width(), shape.width, 0.01);
        EXPECT_NEAR(symbol->height(), shape.height, 0.01);
        EXPECT_EQ(symbol->totalFrames(), shape.frames);
        // Names are looked up again after each move, because a part may be present on one frame
        // and missing on the next. LargeButtonGraph, for example, must have its texte_txt and its
        // background_mc on both of its frames, or code that writes the label would fail in one
        // state of the button.
        for (int frame = 1; frame <= shape.frames; ++frame) {
            symbol->gotoAndStop(frame);
            for (const char* name : shape.texts)
                EXPECT_NO_THROW(symbol->text(name)) << name << " on frame " << frame;
            for (const auto& named : shape.clips) {
                // Declared anew for each part, so a failed lookup leaves it null instead of still
                // pointing to the part before.
                rt::MovieClipPtr part;
                EXPECT_NO_THROW(part = symbol->clip(named.name)) << named.name << " on frame " << frame;
                // A part not found has been reported already; its frames can be counted only if it
                // exists.
                if (part) {
                    EXPECT_EQ(part->totalFrames(), named.frames) << named.name;
                }
            }
        }
    }
}

// Complements the test of the shapes, which looks at one level only. The trace joins symbol and
// part with a dot, so a failure reads like "TopCounterGraph.objectifBloc_mc".
TEST(Art, NestedPartsHoldTheTextFieldsTheCodeWrites)
{
    for (const auto& nested : kNestedTexts) {
        SCOPED_TRACE(std::string(nested.className) + "." + nested.clip);
        rt::MovieClipPtr part;
        // The symbol is a temporary that goes at the end of this line. The part is held by its own
        // pointer, which is what the lookups below use.
        ASSERT_NO_THROW(part = create(nested.className)->clip(nested.clip));
        for (const char* name : nested.texts)
            EXPECT_NO_THROW(part->text(name)) << name;
    }
}

// One text to try in one field. A field may have several entries, since the widest text is not
// always the one with the most letters and each language brings its own.
struct LongestText {
    const char* className;
    const char* field;
    const char* text;  // the longest the code writes there, of French, Dutch and English
    // Rows that leave it out get null, and the field is then looked up on the symbol itself.
    const char* part = nullptr;  // the named clip that holds the field, if not the symbol
};

// Texts that the code writes into the fields, from the labels file; each must
// show whole, on one line, inside its box.
const std::vector<LongestText> kLongestTexts = {
    {"AccessBackground", "text1_txt", "Votre code d'accès"},
    {"ValiderAccessButton", "text1_txt", "BEVESTIGEN"},
    {"LargeButtonGraph", "texte_txt", "NIEUWE GROEPSVERANTWOORDELIJKE"},
    {"LargeButtonGraph", "texte_txt", "BEVESTIGEN: 30 SEPTEMBER 2025"},
    {"LargeButtonGraph", "texte_txt", "VALIDER: 30 SEPTEMBRE 2025"},
    {"LargeButtonGraph", "texte_txt", "CHALLENGE BEVESTIGEN"},
    {"InputTextGraph", "title_txt", "TITEL VAN DE CHALLENGE (40)"},
    {"SendMessageHeaderGraph", "title_txt", "MIJN FOTO WIJZIGEN"},
    {"InputTextGraph", "title_txt", "NIEUWE FUNCTIE (15)"},
    {"CalendarGraph", "title_txt", "DATUM VAN INDIENSTTREDING", "background_mc"},
    {"CalendarGraph", "mois_annee_txt", "SEPTEMBRE 2025", "calendarContainer_mc"},
    {"CalendarGraph", "mois_annee_txt", "AUGUSTUS 2025", "calendarContainer_mc"},
    {"CalendarGraph", "j42_txt", "31", "calendarContainer_mc"},
    {"MenuButtonsGraph", "text_txt", "KLASSEMENTS"},
    {"PeriodMenuGraph", "selected_txt", "QUADRIMESTRE"},
    {"PeriodMenuGraph", "selected_txt", "VIER MAANDEN"},
    {"CEOPeriodMenuGraph", "selected_txt", "QUADRIMESTRE"},
    {"CeoTopMenuGraph", "selected_txt", "ÉTOILES"},
    {"CeoTopMenuGraph", "selected_txt", "STERREN"},
    {"CeoTopMenuGraph", "text1_txt", "ACTIONS", "selector_mc"},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "selected_txt", "PAR ÉTOILES/REP"},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "selected_txt", "PER ACTIES/REP"},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "selected_txt", "PAR ACTIONS/REP"},
    {"MenuButtonsGraph", "text_txt", "KLASSEMENTS", "btn_mc"},
    {"PeriodMenuGraph", "text1_txt", "QUADRIMESTRE", "selector_mc"},
    {"PeriodMenuGraph", "text1_txt", "VIER MAANDEN", "selector_mc"},
    {"CEOPeriodMenuGraph", "text1_txt", "QUADRIMESTRE", "selector_mc"},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "text6_txt", "PAR ÉTOILES/REP", "selector_mc"},
    {"ClassementPointsActionsGroseillesMenuExtendedGraph", "text5_txt", "PAR ACTIONS/REP", "selector_mc"},
    {"SearchWindowGraph", "title_txt", "PRÉCISEZ VOTRE CHOIX"},
    {"Btn5SelectRankingV2Graph", "text_txt", "CLASSEMENT PAR TYPE D'ACTION"},
    {"Btn1SelectRankingV2Graph", "text_txt", "ENSEMBLE DES DÉLÉGUÉS"},
    {"Btn4SelectRankingV2Graph", "text_txt", "KLASSEMENT PER ACTIETYPE"},
    {"UserSelectorListGraph", "all_txt", "Alles selecteren", "allUsersSelector_mc"},
    {"UserSelectorListGraph", "search_txt", "RECHERCHER", "searchField_mc"},
    {"DissociateUsersSelectorGraph", "texte_txt", "Participants de plusieurs équipes"},
    {"BtnSelectorGenerique", "texte_txt", "GROEPSVERANTWOORDELIJKEN"},
    {"SmallButtonGraph", "texte_txt", "OK"},
    {"BtnAddVentesGraph", "texte_txt", "CHALLENGES"},
    {"BtnAddVentesGraph", "texte_txt", "BOODSCHAP"},
    {"BtnMesChallengesGraph", "texte_txt", "BOODSCHAP"},
    {"BtnGroseillesGraph", "groseilles_txt", "999 étoiles"},
    {"BtnGroseillesGraph", "groseilles_txt", "999 sterren"},
    {"TopCounterGraph", "recordLabel_txt", "RECORD"},
    {"TopCounterGraph", "objectifLabel_txt", "OBJECTIF", "objectifBloc_mc"},
    {"TopCounterGraph", "score_txt", "1234567"},
    {"RankingDashboardGraph", "moyenne_txt", "GEMIDDELDE"},
    {"RankingDashboardGraph", "position_txt", "POSITION"},
    {"RankingDashboardGraph", "positionRatioValue_txt", "/999"},
    {"RankingDashboardGraph", "recordValue_txt", "99999"},
    {"PastilleMessageGraph", "texte_compte_txt", "999"},
    {"MessageItemGraph", "nom_txt", "JEAN-BAPTISTE LEFEBVRE"},
    {"MessageItemGraph", "date_txt", "06/01/2026 17:30"},
    {"SendMessageHeaderGraph", "title_txt", "NOUVEAU MESSAGE"},
    {"MessageAreaGraph", "title_txt", "VOTRE MESSAGE"},
    {"SmallButtonGraph", "texte_txt", "VERZENDEN"},
    {"SmallButtonGraph", "texte_txt", "PRÉCÉDENT"},
    {"SmallButtonGraph", "texte_txt", "VOLGENDE"},
    {"LanguageSigninGraph", "title_txt", "YOUR LANGUAGE"},
    {"SigninGraph", "title_txt", "NOM DE VOTRE SOCIÉTÉ"},
    {"SigninGraph", "title_txt", "YOUR E-MAIL ADDRESS"},
    {"BgDashboardTlGraph", "nom_txt", "Jean-Baptiste Vandenberghe"},
    {"BgDashboardTlGraph", "maxime_txt", "\"Ensemble, on va toujours plus loin !\""},
    {"BgDashboardTlGraph", "circleName_txt", "STRASBOURG - ACCUEIL"},
    {"BgDashboardCeoGraph", "nom_txt", "Jean-Baptiste Vandenberghe"},
    {"BgDashboardCeoGraph", "maxime_txt", "\"Ensemble, on va toujours plus loin !\""},
    {"BgDashboardCeoGraph", "circleName_txt", "ÎLE-DE-FRANCE OUEST"},
    {"CeoBoardGraph", "boardLabel2_txt", "STERREN/VERKOPER"},
    {"CeoBoardGraph", "boardLabel2_txt", "ÉTOILES/DÉLÉGUÉ"},
    {"CeoBoardGraph", "boardLabel3_txt", "MEILLEURE ÉQUIPE"},
    {"CeoBoardGraph", "boardLabel3_txt", "J. VANDENBERGHE"},
    {"CeoBoardGraph", "boardLabel4_txt", "BEST PROGRESSION P"},
    {"CeoBoardGraph", "boardLabel4_txt", "JEAN-BAPTISTE VANDENBERGHE"},
    {"CeoBoardGraph", "periodTitle_txt", "QUADRIMESTRE"},
    {"CeoBoardGraph", "periodTitle_txt", "VIER MAANDEN"},
    {"CeoBoardGraph", "averageTitle_txt", "GEMIDDELDE"},
    {"CeoBoardGraph", "value1_txt", "1234567"},
    {"CeoBoardGraph", "value2_txt", "1234567"},
    {"CeoBoardGraph", "value3_txt", "99999.9"},
    {"CeoBoardGraph", "value12_txt", "99999.9"},
    {"OffsetScoreGraph", "sales_txt", "123456"},
    {"OffsetScoreGraph", "offset_txt", "+9999"},
    {"MyPositionGraph", "texte_txt", "POSITION DE MON ÉQUIPE 99/99"},
    {"RepsInTeamsGraph", "nbr_reps_txt", "999"},
    {"RepsInTeamsGraph", "reps_in_txt", "délégués dans"},
    {"RepsInTeamsGraph", "nbr_teams_txt", "99"},
    {"RepsInTeamsGraph", "teams_txt", "équipes"},
    {"SendMessageHeaderGraph", "title_txt", "INSTELLINGEN"},
    {"GroseillesParametresGraph", "groseilles_title_txt", "SCORE SECONDAIRE"},
    {"GroseillesParametresGraph", "groseilles_value_txt", "AUCUN SCORE SECONDAIRE"},
    {"GreyButtonParamsGraph", "texte_txt", "AJOUTER OU MODIFIER LES FONCTIONS"},
    {"SendMessageHeaderGraph", "title_txt", "% OBJECTIFS"},
    {"ObjectifsItemGraph", "position_txt", "99"},
    {"ObjectifsItemGraph", "pct_txt", "9999%"},
    {"ObjectifsItemGraph", "nom_txt", "L. GIRARD - Rouen"},
    {"ListFonctionItemGraph", "label_txt", "Téléprospection"},
    {"ListFonctionItemGraph", "label_txt", "MMMMMMMMMMMMMMM"},
    {"SendMessageHeaderGraph", "title_txt", "JOB FUNCTIONS"},
    {"LargeButtonGraph", "texte_txt", "NOUVELLE FONCTION"},
    {"InputTextGraph", "title_txt", "EDIT THE JOB FUNCTION (15)"},
    {"ParamsAddTlGraph", "entree_txt", "DATUM VAN INDIENSTTREDING"},
    {"ParamsAddDcGraph", "date_of_birth_txt", "DATE DE NAISSANCE"},
    {"ParamsAddDcGraph", "date_of_birth_value_txt", "29 Septembre 2001"},
    {"ParamsAddTlGraph", "delay_txt", "OBJECTIF"},
    {"ParamsAddTlGraph", "letter1_txt", "QM", "delayValue_mc"},
    {"SmallButtonGraph", "texte_txt", "YES!"},
    {"OvertakePastilleGraph", "text_txt", "999"},
    {"TextObjectifsInterstGraph", "text1_txt", "Proficiat!"},
    {"TextObjectifsInterst3Graph", "text1_txt", "JEAN-BAPTISTE LEFEBVRE"},
    {"PodiumTitleGraph", "sub_title_txt", "PODIUM DU QUADRIMESTRE"},
    {"PodiumVignetteGraph", "nom_txt", "J. VANDENBERGHE"},
    {"PodiumVignetteGraph", "team_txt", "Rouen - Région Nord"},
    {"PodiumVignetteGraph", "points_txt", "99999 pts"},
};

// Tries each text in a newly created symbol, so no entry depends on what an earlier one wrote into
// the same field. The size limits use the field's own box, without kScale, as text and box are
// both in design units. A text that grows in the labels needs its row changed too, since the table
// is a copy and is not read from the file.
TEST(Art, FieldsHoldTheirLongestTextsOnOneLine)
{
    for (const auto& entry : kLongestTexts) {
        SCOPED_TRACE(std::string(entry.className) + "." + entry.field + ": " + entry.text);
        auto symbol = create(entry.className);
        // With a part, the field is sought inside it: "j42_txt" lies in calendarContainer_mc, not
        // on CalendarGraph. A wrong name throws here and ends the test, with the trace telling
        // which entry it was.
        auto field = entry.part ? symbol->clip(entry.part)->text(entry.field) : symbol->text(entry.field);
        field->setText(entry.text);
        // Read after the text: a field that fits its text has grown with it.
        const double innerWidth = field->width() - 4;
        // The same 4 units come off the height as off the width, so the text has to fit with that
        // margin: a field 48 high leaves 44 for its text.
        const double innerHeight = field->height() - 4;
        // Checked apart from the width, because a text that wraps can have narrow lines and would
        // pass the width limit although it takes two lines.
        EXPECT_EQ(field->numLines(), 1);
        EXPECT_LE(field->textWidth(), innerWidth);
        EXPECT_LE(field->textHeight(), innerHeight);
    }
}

}  // namespace
