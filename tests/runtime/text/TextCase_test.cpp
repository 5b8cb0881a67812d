/*
 * Checks that case changes work on whole accented letters, so "ç" becomes "Ç", while digits,
 * punctuation and an empty string come through unchanged.
 */
#include "runtime/text/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, FollowsUnicodeNotBytes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Vérifier", "VÉRIFIER"}, {"ça va", "ÇA VA"}, {"Geen netwerk", "GEEN NETWERK"}, {"", ""}, {"123 ok!", "123 OK!"},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(rt::upperCase(text), upper) << text;
        EXPECT_EQ(rt::lowerCase(upper), rt::lowerCase(text)) << text;
    }
    EXPECT_EQ(rt::lowerCase("ÉTÉ"), "été");
}
