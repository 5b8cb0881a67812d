/*
 * Tests the address matcher in three ways: a table of hand-picked texts, a comparison with a
 * std::regex on many thousands of near misses, and very long input. The regex is the reference for
 * the rule, so a change to the matcher's rule has to be made in the pattern too.
 */
#include "toolkit/utils/CheckMail.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

TEST(CheckMail, Addresses)
{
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
        // i goes up to size() so that insertion at the end is tried too. A seed of 8 characters
        // with an alphabet of 9 gives 9 x 9 insertions, 8 x 9 replacements and 8 deletions: 161
        // texts.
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
    // regex_match needs the whole text to fit, so the pattern has no anchors; icase lets [a-z]
    // take capitals.
    const std::regex pattern("[a-z][\\w.-]+@\\w[\\w.-]+\\.[\\w.-]*[a-z][a-z]", std::regex::ECMAScript | std::regex::icase);
    int accepted = 0;
    int refused = 0;
    for (const char* seed : {"ab@cd.ef", "A.b-1@x_y.Zz", "ab@c..de", "ab@c.d.ef"}) {
        for (const std::string& text : nearTexts(seed, "aZ1_.-@ \xC3")) {
            const bool expected = std::regex_match(text, pattern);
            ASSERT_EQ(CheckMail::checkMail(text), expected) << '"' << text << '"';
            ++(expected ? accepted : refused);
        }
    }
    // Agreement would prove little if nearly all the texts fell on one side.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
}

// A matcher that recursed per character could overflow the stack here, and one that backtracked
// heavily might not finish: the long run of dots offers many places to split the domain.
TEST(CheckMail, NoLengthOfTextBreaksIt)
{
    for (const std::size_t length : {50'000u, 1'000'000u}) {
        EXPECT_TRUE(CheckMail::checkMail("a" + std::string(length, 'b') + "@cd.com")) << length;
        EXPECT_TRUE(CheckMail::checkMail("ab@c" + std::string(length, '.') + ".com")) << length;
        EXPECT_FALSE(CheckMail::checkMail("a" + std::string(length, 'b') + "@cd.co1")) << length;
        EXPECT_FALSE(CheckMail::checkMail(std::string(length, 'a'))) << length;
        EXPECT_FALSE(CheckMail::checkMail("ab@" + std::string(length, '@'))) << length;
    }
}

}  // namespace
