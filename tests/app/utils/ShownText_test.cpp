// Texts joined from a member's fields: the motto's quotes and the blanks at joins.

#include "utils/ShownText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownText, AMottoShowsBetweenQuotesAndAnEmptyOneShowsNothing)
{
    EXPECT_EQ(ShownText::quotedMotto("Plein sud !"), "\"Plein sud !\"");
    EXPECT_EQ(ShownText::quotedMotto(" Plein sud "), "\" Plein sud \"") << "shown as typed";
    // Blanks, tabs and line ends alone count as empty, so no pair of quotes is left around
    // nothing.
    for (const char* none : {"", " ", "  \t\n"})
        EXPECT_EQ(ShownText::quotedMotto(none), "") << "[" << none << "]";
}

TEST(ShownText, AnEmptyPieceLeavesNoDoubledBlankAtItsJoin)
{
    EXPECT_EQ(ShownText::joined({"J", ". ", "Petit", " - ", "Lille"}), "J. Petit - Lille");
    // The empty name brings the blank ending ". " against the one starting " - "; one of the two
    // is kept.
    EXPECT_EQ(ShownText::joined({"J", ". ", "", " - ", "Lille"}), "J. - Lille");
    EXPECT_EQ(ShownText::joined({"", ". ", "Petit", " - ", ""}), ". Petit - ");
    EXPECT_EQ(ShownText::joined({"POSTE", " -  ", "Lille"}), "POSTE -  Lille") << "blanks inside a piece stay";
    // Empty pieces do not hide a join: three blanks meet here and one stays.
    EXPECT_EQ(ShownText::joined({"A ", "", " ", "", " B"}), "A B");
}

}  // namespace
