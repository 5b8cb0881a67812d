// The rules of the add-action form's line: its totals, its checks in order, the
// capped quantity, the cleaned comment and the posted date.

#include "views/screens/addVente/ActionLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The total is the price times the quantity, divided by 100, times (100 - discount). At a price of
// 10, quantity 3 and discount 5 that is 30 / 100 * 95 = 28.5. An empty quantity or discount counts
// as 0.
TEST(ActionLineTest, TotalsArePriceAndPointsTimesQuantityOverHundredTimesTheWholeFactor)
{
    const struct {
        // Records rather than numbers, since an entry may be a number or the text that was typed,
        // and both must give the same totals.
        rt::Record prix, points, quantity, remise;
        double prixTotal, pointsTotal;
    } rows[] = {
        {10, 7, 3, 5, 10.0 * 3 / 100 * 95, 7.0 * 3 / 100 * 95},  // 19.95 points, unrounded
        {10, 7, "3", "5", 10.0 * 3 / 100 * 95, 7.0 * 3 / 100 * 95},
        {"99", "25", "007", "", 99.0 * 7, 25.0 * 7},  // "007" counts 7, "" no discount
        {49, 10, "2", "99", 49.0 * 2 / 100 * 1, 10.0 * 2 / 100 * 1},
        {49, 10, "", 0, 0, 0},
        {15.5, 5, "999999", 0, 15.5 * 999999 / 100 * 100, 5.0 * 999999 / 100 * 100},
    };
    for (const auto& row : rows) {
        rt::Record line = ActionLine::fromProduct({{"prix", row.prix}, {"points", row.points}});
        line[ActionLine::QUANTITY] = row.quantity;
        line[ActionLine::REMISE] = row.remise;
        ActionLine::computeTotals(line);
        // The doubles are compared exactly. The expected values follow the formula's order of
        // operations, and a different order could change the last bit and fail a row.
        EXPECT_EQ(line[ActionLine::PRIX_TOTAL].get<double>(), row.prixTotal) << row.quantity << " at " << row.remise;
        EXPECT_EQ(line[ActionLine::POINTS_TOTAL].get<double>(), row.pointsTotal) << row.quantity << " at " << row.remise;
        EXPECT_EQ(line[ActionLine::QUANTITY], row.quantity);  // posted as typed
        EXPECT_TRUE(std::isfinite(line[ActionLine::PRIX_TOTAL].get<double>()));
    }
}

TEST(ActionLineTest, ANewLineCopiesTheProductAndStartsEmpty)
{
    // The product's own keys win over the starting quantity, but the description is emptied even
    // when the product brings one. Discount and photo token show the defaults, as this product has
    // neither key.
    const rt::Record line = ActionLine::fromProduct(
        {{"produit_token", "p"}, {"quantity", 4}, {"description", "catalogue"}, {"extra", "kept"}});
    EXPECT_EQ(line["produit_token"], "p");
    EXPECT_EQ(line["extra"], "kept");
    EXPECT_EQ(line[ActionLine::QUANTITY], 4);  // a product key of that name overrides
    EXPECT_EQ(line[ActionLine::REMISE], 0);
    EXPECT_EQ(line[ActionLine::PICT_TOKEN], "none");
    EXPECT_EQ(line[ActionLine::DESCRIPTION], "");  // the user's comment replaces the catalogue's
}

// The photo is checked first, so a line lacking both reports the photo. It is required when
// "avec_photo" is 1 or "1", and the token "none" stands for no photo. A quantity of 0, "" or "000"
// counts as missing.
TEST(ActionLineTest, TheMissingPhotoIsFoundBeforeTheMissingQuantity)
{
    const struct {
        rt::Record avecPhoto, pict, quantity;
        ActionLine::Check expected;
    } rows[] = {
        {1, "none", 0, ActionLine::Check::PhotoMissing},
        {"1", "none", "3", ActionLine::Check::PhotoMissing},
        {1, "pict-1", 0, ActionLine::Check::NoQuantity},
        {0, "none", "", ActionLine::Check::NoQuantity},
        {0, "none", "000", ActionLine::Check::NoQuantity},
        {0, "none", "007", ActionLine::Check::Ok},
        {1, "pict-1", "1", ActionLine::Check::Ok},
    };
    for (const auto& row : rows) {
        // The product carries only the photo flag; the two entries are then written over the
        // line's defaults.
        rt::Record line = ActionLine::fromProduct({{"avec_photo", row.avecPhoto}});
        line[ActionLine::PICT_TOKEN] = row.pict;
        line[ActionLine::QUANTITY] = row.quantity;
        EXPECT_EQ(ActionLine::check(line), row.expected) << row.avecPhoto << " " << row.pict << " " << row.quantity;
    }
}

TEST(ActionLineTest, EntriesAreCappedAndCleaned)
{
    // The cap cuts the text after six characters instead of limiting the value: twenty digits
    // become "123456", not "999999". Leading zeros stay and take up part of the six.
    EXPECT_EQ(ActionLine::cappedQuantity("12345678901234567890"), "123456");
    EXPECT_EQ(ActionLine::cappedQuantity("007"), "007");
    // Each run of spaces and line breaks becomes one space and the ends are trimmed, so a comment
    // made of line breaks alone ends up empty.
    EXPECT_EQ(ActionLine::normalisedComment("  Posée\r\nen   vitrine\n "), "Posée en vitrine");
    EXPECT_EQ(ActionLine::normalisedComment("\n\n"), "");
}

TEST(ActionLineTest, TheDateIsWrittenWithTheFullYearAndLeadingZeros)
{
    // The fields run from year to second and the month counts from 1, so 3 is written "03".
    EXPECT_EQ(ActionLine::dateText({2026, 3, 5, 9, 7, 4}), "2026-03-05 09:07:04");
    EXPECT_EQ(ActionLine::dateText({2025, 12, 31, 23, 59, 59}), "2025-12-31 23:59:59");
}

}  // namespace
