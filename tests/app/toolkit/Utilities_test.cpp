/*
 * Covers small helpers that share little: the mail address matcher, the trace counter, the record
 * dumper, and the scaling of design units and badges to the stage. The matcher is tested three
 * ways: on chosen addresses, against a regular expression on thousands of near misses, and on very
 * long texts. The scaling tests need Main to hold the stage, which ScaledTest arranges.
 */
#include "harness/RuntimeFixture.h"

#include "Main.h"
#include "TraceCounter.h"
#include "toolkit/utils/CheckMail.h"
#include "toolkit/utils/DeepObject.h"
#include "utils/Pastille.h"
#include "utils/ScaledArea.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

TEST(CheckMail, Addresses)
{
    // The match covers the whole text, so a space or line break at either end is refused. The name
    // needs at least two characters and the ending two letters, yet two dots in a row pass.
    const std::pair<const char*, bool> cases[] = {
        {"ab@cd.com", true},       {"First.Last@Example.ORG", true}, {"a@cd.com", false},
        {"1b@cd.com", false},      {"ab@c.com", false},              {"ab@cd.co1", false},
        {"ab@cd.c", false},        {" ab@cd.com", false},            {"ab@cd.com ", false},
        {"ab@cd.com\n", false},    {"é b@cd.com", false},            {"ab@cd..fr", true},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(CheckMail::checkMail(text), valid) << text;
}

// Every text one or two edits (insert, replace, delete) away from `seed`, over `alphabet`.
std::vector<std::string> nearTexts(const std::string& seed, const std::string& alphabet)
{
    const auto edits = [&](const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            for (const char c : alphabet) {
                out.push_back(text.substr(0, i) + c + text.substr(i));
                if (i < text.size())
                    out.push_back(text.substr(0, i) + c + text.substr(i + 1));
            }
            if (i < text.size())
                out.push_back(text.substr(0, i) + text.substr(i + 1));
        }
        return out;
    };
    std::vector<std::string> texts = {seed};
    // The second round edits each result of the first, so the list grows with the square of a
    // round and holds repeats, the seed itself among them.
    for (const std::string& once : edits(seed)) {
        texts.push_back(once);
        for (std::string& twice : edits(once))
            texts.push_back(std::move(twice));
    }
    return texts;
}

// The matcher against the pattern it stands for, on every text near a few addresses,
// with an alphabet that touches each of the pattern's classes.
TEST(CheckMail, AgreesWithThePatternOnEveryTextNearAnAddress)
{
    const std::regex pattern("[a-z][\\w.-]+@\\w[\\w.-]+\\.[\\w.-]*[a-z][a-z]", std::regex::ECMAScript | std::regex::icase);
    int accepted = 0;
    int refused = 0;
    for (const char* seed : {"ab@cd.ef", "A.b-1@x_y.Zz", "ab@c..de", "ab@c.d.ef"}) {
        for (const std::string& text : nearTexts(seed, "aZ1_.-@ \xC3")) {
            const bool expected = std::regex_match(text, pattern);
            // Stops at the first difference, which would otherwise be reported for a great many
            // similar texts.
            ASSERT_EQ(CheckMail::checkMail(text), expected) << '"' << text << '"';
            ++(expected ? accepted : refused);
        }
    }
    // Agreement proves little if nearly every text falls on one side, so both outcomes must occur
    // often.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(CheckMail, NoLengthOfTextBreaksIt)
{
    // Long runs are put in the name, in the domain and in place of the "@", and one text fails
    // only at its last character, after everything before it has matched.
    for (const std::size_t length : {50'000u, 1'000'000u}) {
        EXPECT_TRUE(CheckMail::checkMail("a" + std::string(length, 'b') + "@cd.com")) << length;
        EXPECT_TRUE(CheckMail::checkMail("ab@c" + std::string(length, '.') + ".com")) << length;
        EXPECT_FALSE(CheckMail::checkMail("a" + std::string(length, 'b') + "@cd.co1")) << length;
        EXPECT_FALSE(CheckMail::checkMail(std::string(length, 'a'))) << length;
        EXPECT_FALSE(CheckMail::checkMail("ab@" + std::string(length, '@'))) << length;
    }
}

TEST(TraceCounter, CountsUpAndCannotBeConstructed)
{
    // The counter is static and other code may have moved it, so the test compares two readings
    // and not a fixed number.
    const int first = TraceCounter::count();
    EXPECT_EQ(TraceCounter::count(), first + 1);
    EXPECT_THROW(TraceCounter(), std::logic_error);
}

TEST(DeepObject, Dumps)
{
    EXPECT_EQ(DeepObject::parse(), "");
    const rt::Record text("hi");
    EXPECT_EQ(DeepObject::parse(&text), "[String]=>  hi  [end String]");
    const rt::Record nested = rt::Record::parse(R"({"a": 1, "b": {"c": "d"}})");
    // Indentation grows by three spaces a step: "a" at 3, the brackets of "b" at 6, "c" at 9.
    EXPECT_EQ(DeepObject::parse(&nested, "root"),
              "\n[start_object root]\n   a : 1\n      [start_object b (Object)]\n         c : d\n      [end_object]\n"
              "[end_object]\n");
}

class ScaledTest : public RuntimeFixture {
protected:
    ScaledTest() : RuntimeFixture(1080, 1920) {}
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Main is given the stage once the base fixture has made it, and loses it before the base
        // takes it down.
        Main::setStage(&stage());
    }
    void TearDown() override
    {
        Main::setStage(nullptr);
        RuntimeFixture::TearDown();
    }
};

TEST_F(ScaledTest, DesignUnitsBecomePixels)
{
    EXPECT_DOUBLE_EQ(Main::scale(), 1.6875);
    // Position and size are both multiplied by the scale: 10 × 1.6875 = 16.875 and 40 × 1.6875 =
    // 67.5.
    EXPECT_EQ(ScaledArea::rect(10, 20, 30, 40), (rt::Rect{16.875, 33.75, 50.625, 67.5}));
}

TEST_F(ScaledTest, PastilleSizes)
{
    auto picture = std::make_shared<rt::Bitmap>(rt::BitmapData::create(50, 80, true, 0xFF3366FF));
    auto badge = Pastille::getPastille(picture, 200, 200);
    // The width fits 200 × 1.6875 + 2 = 339.5 cut to 339; the unscaled badge below is 200 + 2 =
    // 202.
    EXPECT_EQ(badge->bitmapData()->width(), 339);
    const auto centre = badge->bitmapData()->getPixel32(170, 170);
    EXPECT_EQ(centre >> 24, 0xFFu);
    EXPECT_EQ(badge->bitmapData()->getPixel32(2, 2), 0u);  // outside the circle

    // A second badge goes through the same mask symbol, which must neither keep the first picture
    // nor disturb the badge already made from it.
    auto second = std::make_shared<rt::Bitmap>(rt::BitmapData::create(10, 10, true, 0xFF00FF00));
    auto unscaled = Pastille::getPastille(second, 200, 200, false);
    EXPECT_EQ(unscaled->bitmapData()->width(), 202);
    EXPECT_EQ(picture->parent(), nullptr);  // the first picture was taken out of the mask symbol
    EXPECT_EQ(badge->bitmapData()->getPixel32(170, 170), centre);  // the first badge keeps its drawing
}

}  // namespace
