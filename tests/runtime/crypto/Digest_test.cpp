/*
 * Hashes a few inputs with SHA-256 and SHA-1 and compares the hex text with known digests; the
 * comparison is exact, so upper-case digits would fail.
 */
#include "runtime/crypto/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DigestCase {
    // Needs an explicit length when it holds a NUL: without the 4, the third row's input would be
    // just "a".
    std::string input;
    std::string sha256;
    std::string sha1;
};

class DigestTest : public testing::TestWithParam<DigestCase> {};

TEST_P(DigestTest, MatchesKnownLowerCaseDigests)
{
    EXPECT_EQ(rt::sha256Hex(GetParam().input), GetParam().sha256);
    EXPECT_EQ(rt::sha1Hex(GetParam().input), GetParam().sha1);
}

// The 1000-byte row makes both hashes carry state across their 64-byte blocks: 15 full blocks,
// then 40 bytes that are padded.
INSTANTIATE_TEST_SUITE_P(
    Vectors, DigestTest,
    testing::Values(DigestCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                               "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                    DigestCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                               "a9993e364706816aba3e25717850c26c9cd0d89d"},
                    // Embedded NUL and high bytes count as bytes, not as the end of a C string.
                    DigestCase{std::string("a\0b\xFF", 4), "a37cc3026aae4d519e0b19c298fa913b4dccfdf0658cbccbb7deaa0226d5acdb",
                               "63fcb4a9187af3e3e3319584f43e809426e0b000"},
                    DigestCase{std::string(1000, 'x'), "44f8354494a5ba03ba1792a8d3e9c534c47a9181980fde7a3f44b06ef2ae7c7f",
                               "c3efa690fa3fdd2e2526853eed670538ea127638"}));

}  // namespace
