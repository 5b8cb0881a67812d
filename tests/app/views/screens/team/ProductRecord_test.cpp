// The product form's record: typed numbers refused rather than wrapped, the switches'
// loose flags, the one-line description and the posted bodies of both contexts.

#include "views/screens/team/ProductRecord.h"

#include <gtest/gtest.h>

namespace {

// Checks how the product form reads typed and listed values and what it posts from them. A record
// starts fresh or as a listed product, takes the form's changes, and goes to body, which makes
// whole numbers of the points and stars, puts the given teams in destList and adds the circle and
// team tokens. The functions are called directly on records, with no stage and no server.
TEST(ProductRecord, TypedNumbersOutsideTheSigned32BitRangeAreRefusedNotWrapped)
{
    // An empty result means the text is refused, which differs from 0, the reading of an empty or
    // blank text.
    const struct {
        const char* typed;
        std::optional<std::int32_t> read;
    } cases[] = {
        {"", 0},           {"  ", 0},        {" 12 ", 12},
        {"2147483647", 2147483647},          {"2147483648", std::nullopt},
        {"4294967296", std::nullopt},        {"99999999999999999999", std::nullopt},
        {"-1", std::nullopt}, {"12a", std::nullopt}, {"1 2", std::nullopt},
    };
    // Wrapping would go unnoticed without these cases: 4294967296 is 2 to the power 32 and would
    // become 0 if cut to 32 bits, and 2147483648 would turn negative.
    for (const auto& c : cases)
        EXPECT_EQ(ProductRecord::typedNumber(c.typed), c.read) << '"' << c.typed << '"';
}

TEST(ProductRecord, SwitchesReadTheirFlagsLooselyAndAnAbsentFlagNeedsTwoTapsToTurnOn)
{
    // In these cases a tap gives 1 only for a flag loosely equal to 0, and 0 otherwise. So 2 shows
    // as off, like null, and one tap takes it to 0 and not to 1.
    const struct {
        const char* what;
        rt::Record listed;
        int shown, afterTap;
    } cases[] = {
        {"absent", rt::Record::object(), 0, 0},
        {"0", {{"f", 0}}, 0, 1},
        {"\"0\"", {{"f", "0"}}, 0, 1},
        {"1", {{"f", 1}}, 1, 0},
        {"\"1\"", {{"f", "1"}}, 1, 0},
        {"2", {{"f", 2}}, 0, 0},
        {"null", {{"f", nullptr}}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProductRecord::flag(c.listed, "f"), c.shown) << c.what;
        EXPECT_EQ(ProductRecord::toggled(c.listed, "f"), c.afterTap) << c.what;
    }
    // Absent: the first tap stores 0, the second 1.
    rt::Record record = rt::Record::object();
    // The new value is returned and not stored, as the calls on constant records above show, so
    // the caller writes it back.
    record["f"] = ProductRecord::toggled(record, "f");
    EXPECT_EQ(ProductRecord::flag(record, "f"), 0);
    record["f"] = ProductRecord::toggled(record, "f");
    EXPECT_EQ(ProductRecord::flag(record, "f"), 1);
}

TEST(ProductRecord, ADescriptionGoesOutOnOneLineWithSingleSpaces)
{
    // Each run of blanks and line breaks becomes one space and the ends are trimmed, so "\r\n"
    // leaves a single space and not two.
    EXPECT_EQ(ProductRecord::oneLine("  Pose\r\nen   vitrine\n\nchez  le client  "), "Pose en vitrine chez le client");
    EXPECT_EQ(ProductRecord::oneLine("\n \r"), "");
}

TEST(ProductRecord, PostedPointsAndStarsAreWholeNumbersOfZeroOrMore)
{
    // Fractions are cut and not rounded, so 12.7 posts 12. The last value is the lowest signed
    // 32-bit number, and it goes to 0 like any other negative.
    const rt::Record record{{"a", "12"}, {"b", 12.7}, {"c", -3}, {"d", "abc"}, {"e", "-2147483648"}};
    for (const auto& [key, posted] : std::vector<std::pair<const char*, int>>{{"a", 12}, {"b", 12}, {"c", 0}, {"d", 0},
                                                                            {"e", 0}, {"absent", 0}})
        EXPECT_EQ(ProductRecord::postedNumber(record, key), posted) << key;
}

TEST(ProductRecord, ANewProductsBodyHoldsTheFormsKeysTheTeamsAndTheHeadsTokens)
{
    rt::Record record = ProductRecord::fresh();
    record.update({{"label", "Carte"}, {"points", "7"}, {"description", "Une carte."}, {"tl_only", 1}});
    const rt::Record body = ProductRecord::body(record, {"team-lille", "team-nice"}, "circle-demo", "");
    // The points were given as the text "7" and go out as a number. The flag goes out twice, as
    // tl_only and as tlOnly.
    const rt::Record expected{{"label", "Carte"},         {"points", 7},        {"groseilles", 0},
                              {"description", "Une carte."}, {"photoObligatoire", 0}, {"remise", 0},
                              {"tl_only", 1},             {"pellum_product", 0},
                              {"destList", {"team-lille", "team-nice"}},
                              {"circle_token", "circle-demo"}, {"team_token", ""}, {"tlOnly", 1}};
    EXPECT_EQ(body, expected);
}

TEST(ProductRecord, AnUpdatesBodyKeepsEveryListedKeyAndReplacesOnlyTheFormsOwn)
{
    const rt::Record listed{{"produit_token", "prod-rdv"}, {"label", "Rendez-vous client"}, {"points", 2},
                            {"groseilles", "0"},          {"description", "Tenu."},        {"tl_only", "0"},
                            {"avec_photo", 0},            {"destList", {{{"user_token", "u-tl-thomas"}, {"team_token", "team-lille"}}}},
                            {"tlOnly", 1},                {"region_token", "group-north"}};
    const rt::Record body = ProductRecord::body(listed, {"team-lille"}, "circle-demo", "");
    EXPECT_EQ(body["produit_token"], "prod-rdv");
    EXPECT_EQ(body["region_token"], "group-north");
    EXPECT_EQ(body["avec_photo"], 0);
    EXPECT_EQ(body["tl_only"], "0") << "a flag the form did not change goes back as listed";
    EXPECT_EQ(body["tlOnly"], "0") << "tlOnly follows tl_only";
    EXPECT_EQ(body["points"], 2);
    EXPECT_EQ(body["groseilles"], 0) << "numbers go out as numbers";
    // The listed entries were objects with a user and a team; the body holds only the tokens of
    // the teams passed in.
    EXPECT_EQ(body["destList"], rt::Record({"team-lille"}));
    // These two keys are in a new product's body, but an update does not add them to a listed
    // product that lacks them.
    EXPECT_FALSE(body.contains("photoObligatoire"));
    EXPECT_FALSE(body.contains("remise"));
    // Ten listed keys give twelve: destList and tlOnly are replaced in place and do not add to the
    // count.
    EXPECT_EQ(body.size(), listed.size() + 2) << "plus circle_token and team_token";
}

}  // namespace
