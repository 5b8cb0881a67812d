/*
 * Runs a table of patterns through rt::TextEntryRestrict and checks, character by character, which
 * input each pattern takes and which it refuses.
 */
#include "runtime/input/TextEntryRestrict.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(TextEntryRestrict, ReadsLikeACharacterClass)
{
    // Ranges add characters and a caret flips to removing them: A-Z^Q takes A and P but not Q. A
    // leading caret starts from everything, and the second caret in ^a-z^b flips back to readmit
    // b.
    const struct {
        const char* pattern;
        std::u32string_view accepted;
        std::u32string_view refused;
    } cases[] = {
        {"", U"aZ0 -^\u00E9", U""},
        {"0-9", U"059", U"a -"},
        {"a-z0-9", U"az09", U"A_"},
        {"^0-9", U"aZ -", U"05"},
        {"A-Z^Q", U"APZ", U"Qa"},
        {"^a-z^b", U"bZ1", U"ac"},
        {"\\-\\^\\\\", U"-^\\", U"a"},
        {"-a", U"-a", U"b"},
        {"\xC3\xA0-\xC3\xBF", U"\u00E9", U"e"},  // a range outside ASCII, written in UTF-8
    };
    for (const auto& c : cases) {
        const rt::TextEntryRestrict restrict(c.pattern);
        for (const char32_t ch : c.accepted)
            EXPECT_TRUE(restrict.accepts(ch)) << "'" << c.pattern << "' should take U+" << std::hex << +ch;
        for (const char32_t ch : c.refused)
            EXPECT_FALSE(restrict.accepts(ch)) << "'" << c.pattern << "' should refuse U+" << std::hex << +ch;
    }
}

}  // namespace
