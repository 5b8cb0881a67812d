// The objective step's choice: the kinds offered, one target number, and its refusals.

#include "views/screens/addChallenge/ObjectiveChoice.h"

#include <gtest/gtest.h>

namespace {

using Number = ObjectiveChoice::Number;

// The constructor's flag says whether the circle counts stars. Without them the kind is missing
// from the list, choosing it anyway is ignored and leaves the kind empty, and a star target is
// refused even for score_to, which accepts other numbers.
TEST(ObjectiveChoice, StarsAreOfferedOnlyWhereTheCircleCountsThem)
{
    EXPECT_EQ(ObjectiveChoice(true).kinds(),
              (std::vector<std::string>{"max_points", "max_groseilles", "max_actions", "score_to", "first_to"}));
    ObjectiveChoice withoutStars(false);
    EXPECT_EQ(withoutStars.kinds(), (std::vector<std::string>{"max_points", "max_actions", "score_to", "first_to"}));
    withoutStars.choose("max_groseilles");
    EXPECT_EQ(withoutStars.kind(), "");
    withoutStars.choose("score_to");
    EXPECT_FALSE(withoutStars.enter(Number::Groseilles, "5"));
}

TEST(ObjectiveChoice, OneNumberAtATimeAndOnlyForTheKindsToReach)
{
    ObjectiveChoice choice(true);
    EXPECT_EQ(choice.failure(), ObjectiveChoice::NO_KIND_LABEL);
    EXPECT_FALSE(choice.enter(Number::Points, "10")) << "no kind yet";
    choice.choose("first_to");
    EXPECT_EQ(choice.failure(), ObjectiveChoice::NO_TARGET_LABEL);
    ASSERT_TRUE(choice.enter(Number::Points, "500"));
    // Accepting the actions sets the points back to 0, and leading zeros are dropped: "0030" is
    // 30.
    ASSERT_TRUE(choice.enter(Number::Actions, "0030"));
    EXPECT_EQ(choice.result(), (rt::Record{{"objectif_type", "first_to"}, {"points", 0}, {"actions", 30}, {"groseilles", 0}}));
    // Clearing a number is a valid entry, so enter() returns true, but a target of 0 doesn't
    // satisfy a kind to reach.
    ASSERT_TRUE(choice.enter(Number::Actions, ""));
    EXPECT_EQ(choice.value(Number::Actions), 0);
    EXPECT_EQ(choice.failure(), ObjectiveChoice::NO_TARGET_LABEL) << "an empty entry is 0";

    // A number typed for a kind to reach goes with a most-of kind picked after it.
    choice.choose("score_to");
    ASSERT_TRUE(choice.enter(Number::Points, "200"));
    choice.choose("max_actions");
    EXPECT_FALSE(choice.enter(Number::Points, "5"));
    // A most-of kind needs no target, so an empty failure here doesn't depend on the 200 points
    // kept from before.
    EXPECT_EQ(choice.failure(), "");
    EXPECT_EQ(choice.result(), (rt::Record{{"objectif_type", "max_actions"}, {"points", 200}, {"actions", 0}, {"groseilles", 0}}));
    choice.reset();
    EXPECT_EQ(choice.kind(), "");
    EXPECT_EQ(choice.value(Number::Points), 0);
}

TEST(ObjectiveChoice, AnEntryThatIsNotDigitsOrDoesNotFit32BitsIsRefusedAndChangesNothing)
{
    // Each row is typed over a 7, so a refused entry must leave 7. The limit is 2147483647, the
    // largest signed 32-bit value, and one more is refused. 4294967296 is 2 to the power 32, which
    // would turn into 0 if it were cut to 32 bits instead of refused. "0000000000012" is longer
    // than any of these and still gives 12, so the value counts and not the length.
    const struct {
        const char* typed;
        bool taken;
        std::int64_t value;
    } rows[] = {{"2147483647", true, 2147483647},  {"2147483648", false, 7}, {"99999999999", false, 7},
                {"0000000000012", true, 12},        {"12a", false, 7},       {"-5", false, 7},
                {"4294967296", false, 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // A new choice for each row, so the 7 is always the only number entered before.
        ObjectiveChoice choice(true);
        choice.choose("score_to");
        ASSERT_TRUE(choice.enter(Number::Groseilles, "7"));
        EXPECT_EQ(choice.enter(Number::Groseilles, row.typed), row.taken);
        EXPECT_EQ(choice.value(Number::Groseilles), row.value);
    }
}

}  // namespace
