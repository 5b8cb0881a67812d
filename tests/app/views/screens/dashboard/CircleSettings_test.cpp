// The circle's settings of the poll, as stored in the user record.

#include "harness/SignedInWidgetsFixture.h"

#include "views/screens/dashboard/CircleSettings.h"

namespace {

using CircleSettingsTest = SignedInWidgetsFixture;

// Passes settings records to storeCircleSettings and reads the outcome back through the static
// User getters. Text, booleans and fractions become whole numbers, and ranking_type 1 overrides
// the 0 sent for use_by_fonction.
TEST_F(CircleSettingsTest, StoresEachFieldWithItsConversion)
{
    storeCircleSettings({{"use_groseilles", "1"}, {"use_group", true}, {"use_by_fonction", 0},
                         {"periods", "m,t"}, {"current_version", "1.4.2"}, {"ranking_type", 1.7}});
    EXPECT_EQ(User::USE_GROSEILLES(), 1);
    EXPECT_EQ(User::USE_GROUP(), 1);
    EXPECT_EQ(User::USE_BY_FONCTION(), 1) << "forced by ranking_type 1";
    EXPECT_EQ(User::PERIODS(), "m,t");
    EXPECT_EQ(User::CURRENT_VERSION(), "1.4.2");
    EXPECT_EQ(User::RANKING_TYPE(), 1);
}

TEST_F(CircleSettingsTest, AbsentFieldsAreZeroOrUndefinedButThePeriodsStay)
{
    // A null record here means the field is left out; empty text and a number are the two unusable
    // values.
    for (const rt::Record& periods : {rt::Record(), rt::Record(""), rt::Record(4)}) {
        SCOPED_TRACE(periods.dump());
        // Signing in again resets the periods, so no case can pass on what the previous one left.
        signInAs("dc", "s,m,t,a");
        rt::Record settings{{"use_groseilles", 1}};
        if (!periods.is_null())
            settings["periods"] = periods;
        storeCircleSettings(settings);
        EXPECT_EQ(User::PERIODS(), "s,m,t,a");
        EXPECT_EQ(User::USE_GROUP(), 0);
        EXPECT_EQ(User::RANKING_TYPE(), 0);
        EXPECT_EQ(User::CURRENT_VERSION(), "undefined");
    }
    // An array has no named fields, and storing it must leave the periods alone.
    storeCircleSettings(rt::Record::array());
    EXPECT_EQ(User::PERIODS(), "s,m,t,a") << "a delivery of another shape";
}

}  // namespace
