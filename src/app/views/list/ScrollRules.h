#pragma once

#include "views/list/ScrollRule.h"

// The app's lists and how each scrolls. A list picks its row here and gives its
// scroller the rest: the elements it moves (and the reference, when that is not the
// last of them), its top limit, its frame and its start line (ScrollHost).
// H below is the full-screen height.
namespace ScrollRules {

using Line = ScrollLine;

// Rows; the frame is the list's own. Edge at the frame's bottom, fit line 0.5 H; a slide
// starts only when its first move lies inside the frame.
inline constexpr ScrollRule ROLLING_LIST{.bottomLimit = Line::frameBottom(), .fitLine = Line::screen(0.5),
                                         .startGuard = StartGuard::FirstMoveInsideFrame};

// Rows in a masked container; the frame is the mask. The first row is tested against the
// mask's top, and rows out of the mask leave the display.
inline constexpr ScrollRule SELECTOR_LIST{.bottomLimit = Line::screen(0.5), .fitLine = Line::frameBottom(),
                                          .topTest = TopTest::FirstRowAgainstFrameTop, .culling = Culling::Rows};

// The avatar or name container of a selection viewer (the reference too), which rests
// `restOffset` units below the frame's top; the frame is the viewer's band, 30 to 610
// units across. Its bottom may rise to one row (110 units) below its place at rest.
constexpr ScrollRule selectedViewer(double restOffset)
{
    return {.bottomLimit = Line::frameTop(restOffset + 110), .fitLine = Line::frameBottom(),
            .startGuard = StartGuard::PressInsideFrame};
}

// The result container of the search picker (the reference too); top limit 215 units.
inline constexpr ScrollRule SEARCH_WINDOW{.shortestScrolling = 700};
inline constexpr ScrollRule SEARCH_WINDOW_SHORT{.bottomLimit = Line::screen(0.75), .shortestScrolling = 700};

// ChallengeRanking, RankingOne, RankingTwo, Team: rows, the last row's top held half-way
// down, only while the screen is in place; row pictures load on first view.
inline constexpr ScrollRule RANKED_ROWS{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.5),
                                        .stepGuard = StepGuard::InPlace, .culling = Culling::RowsWithPictures};
// RankingOne in its layout with the taller header.
inline constexpr ScrollRule RANKED_ROWS_TALL{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.66),
                                             .stepGuard = StepGuard::InPlace, .culling = Culling::RowsWithPictures};

inline constexpr ScrollRule USER_LIST{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.5),
                                      .stepGuard = StepGuard::InPlace};

inline constexpr ScrollRule VENTES{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.5),
                                   .topTest = TopTest::FirstRowAgainstTopLimit, .stepGuard = StepGuard::InPlace};

// Its start line is the element its host gives it; in place means its rows are placed
// and its drop-down is closed.
inline constexpr ScrollRule VENTE_ITEMS_LIST{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.75),
                                             .startGuard = StartGuard::PressBelowLine,
                                             .stepGuard = StepGuard::InPlace};

// In place means its panel is open.
inline constexpr ScrollRule DROP_DOWN_LIST{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.75),
                                           .stepGuard = StepGuard::InPlace};

inline constexpr ScrollRule MESSAGE_LIST{.mode = BottomMode::RowTop, .bottomLimit = Line::screen(0.5)};

inline constexpr ScrollRule PCT_OBJECTIFS{.culling = Culling::RowsWithPictures};

// ProductList, SelectProduct: product rows, whose x follows the screen's slide; start line the header's bottom.
inline constexpr ScrollRule PRODUCT_LIST{.bottomLimit = Line::screen(0.95), .startGuard = StartGuard::PressBelowLine};
inline constexpr ScrollRule SELECT_PRODUCT_CHALLENGE{.bottomLimit = Line::screen(0.55),
                                                     .startGuard = StartGuard::PressBelowLine};

inline constexpr ScrollRule FONCTION_LIST{.bottomLimit = Line::screen(0.66), .startGuard = StartGuard::PressBelowLine};

// Cards, the last card the reference; start line the add button's bottom; cards above
// 200 units leave the display.
inline constexpr ScrollRule LISTE_CHALLENGES{.bottomLimit = Line::screen(0.66), .startGuard = StartGuard::PressBelowLine,
                                             .culling = Culling::Rows, .cullingBandTop = 200};

// Chained parts, the delete button the reference.
inline constexpr ScrollRule DETAIL_CHALLENGE{.bottomLimit = Line::screen(0.66), .startGuard = StartGuard::PressBelowLine};

// AddUserDC, AddUserTL, AddUserGRP: the fields block and the validate button (the reference).
inline constexpr ScrollRule ADD_USER{.bottomLimit = Line::screen(0.66), .startGuard = StartGuard::PressBelowLine};

// The fields block, the validate button (the reference) and the user viewer, whose band hands over.
inline constexpr ScrollRule ADD_PRODUCT{.bottomLimit = Line::screen(0.95), .startGuard = StartGuard::PressBelowLine,
                                        .nestedViewersTakeTheirBand = true};

// The fields block, the validate button (the reference) and both viewers.
inline constexpr ScrollRule ADD_CHALLENGE{.bottomLimit = Line::screen(0.66), .nestedViewersTakeTheirBand = true};

// The message area (the reference) and the user viewer.
inline constexpr ScrollRule SEND_MESSAGE{.bottomLimit = Line::screen(0.35), .fitLine = Line::screen(0.35),
                                         .nestedViewersTakeTheirBand = true};

// The background (the reference) and the message and logout buttons; started only once
// a button reaches the screen's bottom.
inline constexpr ScrollRule PROFIL{.startGuard = StartGuard::PressBelowLine};

// Registers the rule without moving anything.
inline constexpr ScrollRule SELECT_OBJECTIF_TYPE{};

}  // namespace ScrollRules
