// The app's command line: good lines give their options, bad ones an error that
// names the option (and the value it refused).

#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// One accepted command line with the size and run time it must give. Where a line leaves an option
// out, the field holds the expected default: 640 by 1136, and 0 seconds.
struct GoodLine {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    const char* name;
    Args args;
    int width;
    int height;
    double quitAfterSeconds;
};
// gtest finds this overload through the argument's type and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.name; }

class LaunchOptionsAccept : public ::testing::TestWithParam<GoodLine> {};

TEST_P(LaunchOptionsAccept, GivesTheSizeAndTheRunTime)
{
    std::string error;
    const auto options = LaunchOptions::parse(GetParam().args, error);
    // An assertion and not an expectation, because the lines below read through options.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->runtime.stageWidth, GetParam().width);
    EXPECT_EQ(options->runtime.stageHeight, GetParam().height);
    // Exact comparison works here because 2.5, 100 and 86400 have exact double values.
    EXPECT_EQ(options->quitAfterSeconds, GetParam().quitAfterSeconds);
    EXPECT_TRUE(error.empty());
}

// Holds the outermost accepted values: sides of 1 and 10000, and 86400 seconds. Their neighbours
// 0, 10001 and 86401 are in the refused list below, so a changed limit means changing both lists.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaunchOptionsAccept,
    ::testing::Values(GoodLine{"none", {}, 640, 1136, 0},
                      GoodLine{"size", {"--size", "1080x1920"}, 1080, 1920, 0},
                      GoodLine{"sizeAtTheLimits", {"--size", "1x10000"}, 1, 10000, 0},
                      GoodLine{"quitAfterFraction", {"--quit-after", "2.5"}, 640, 1136, 2.5},
                      GoodLine{"quitAfterExponent", {"--quit-after", "1e2"}, 640, 1136, 100},
                      GoodLine{"quitAfterADay", {"--quit-after", "86400"}, 640, 1136, 86400}),
    [](const auto& test) { return std::string(test.param.name); });

// One line mixes switches and options with values, so a value taken for the wrong option would
// show. The root URL is given without its final slash and must gain one. -h comes last and must
// not discard what was read before it.
TEST(LaunchOptions, TextOptionsAreTakenAsGivenAndTheRootUrlEndsWithASlash)
{
    std::string error;
    const auto options = LaunchOptions::parse({"--offscreen", "--window", "--root-url", "http://127.0.0.1:9",
                                               "--storage", "s", "--screenshots", "shots", "--language", "fr", "-h"},
                                              error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->runtime.window);  // the last of the two wins
    EXPECT_FALSE(options->runtime.printFrameMeter);
    EXPECT_EQ(options->rootUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(options->runtime.storageDirectory, "s");
    EXPECT_EQ(options->runtime.screenshotDirectory, "shots");
    EXPECT_EQ(options->runtime.language, "fr");
    EXPECT_TRUE(options->showHelp);
}

// The empty command line is parsed first to show that both switches start out false, so the true
// values after it come from the options.
TEST(LaunchOptions, FrameMeterAndSignUpWizardOnlyWhenAsked)
{
    std::string error;
    const auto plain = LaunchOptions::parse({}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->runtime.printFrameMeter);
    EXPECT_FALSE(plain->signin);
    const auto options = LaunchOptions::parse({"--frame-meter", "--signin"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->runtime.printFrameMeter);
    EXPECT_TRUE(options->signin);
}

struct BadLine {
    const char* name;
    Args args;
    const char* option;  // named by the error
    const char* value;   // quoted by the error, when not empty
};
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

class LaunchOptionsRefuse : public ::testing::TestWithParam<BadLine> {};

TEST_P(LaunchOptionsRefuse, NamesTheOptionAndTheValue)
{
    std::string error;
    EXPECT_FALSE(LaunchOptions::parse(GetParam().args, error));
    EXPECT_NE(error.find(GetParam().option), std::string::npos) << error;
    // An empty value marks the lines where the option or word itself is at fault, or its value is
    // missing. Without this condition the search would be for a bare pair of quotes.
    if (*GetParam().value) {
        // The quotes are part of the search, so the message must repeat the value whole: " 5x20"
        // has to keep its leading blank, and "10x20" alone would not do for "10x20junk".
        EXPECT_NE(error.find('"' + std::string(GetParam().value) + '"'), std::string::npos) << error;
    }
}

// A size must be two plain whole numbers joined by one x, with no sign, blank or text around them.
// 99999999999 does not fit in 32 bits and must be refused, not wrapped into range. "nan" and "inf"
// are here because common number parsers accept them, and nan passes a check written as "refuse if
// below or above". An option name is not taken as a value, so --storage followed by --window is an
// error about --storage. A value joined with an equals sign makes the whole word an unknown
// option.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaunchOptionsRefuse,
    ::testing::Values(BadLine{"sizeTrailingText", {"--size", "10x20junk"}, "--size", "10x20junk"},
                      BadLine{"sizeThreeSides", {"--size", "10x20x30"}, "--size", "10x20x30"},
                      BadLine{"sizeNoHeight", {"--size", "10x"}, "--size", "10x"},
                      BadLine{"sizeNoWidth", {"--size", "x20"}, "--size", "x20"},
                      BadLine{"sizeOneNumber", {"--size", "1080"}, "--size", "1080"},
                      BadLine{"sizeZero", {"--size", "0x20"}, "--size", "0x20"},
                      BadLine{"sizeNegative", {"--size", "-5x20"}, "--size", "-5x20"},
                      BadLine{"sizePlusSign", {"--size", "+5x20"}, "--size", "+5x20"},
                      BadLine{"sizeBlank", {"--size", " 5x20"}, "--size", " 5x20"},
                      BadLine{"sizeFraction", {"--size", "10.5x20"}, "--size", "10.5x20"},
                      BadLine{"sizeTooLarge", {"--size", "10001x20"}, "--size", "10001x20"},
                      BadLine{"sizeOverflows", {"--size", "99999999999x20"}, "--size", "99999999999x20"},
                      BadLine{"quitAfterWord", {"--quit-after", "abc"}, "--quit-after", "abc"},
                      BadLine{"quitAfterUnit", {"--quit-after", "2.5s"}, "--quit-after", "2.5s"},
                      BadLine{"quitAfterZero", {"--quit-after", "0"}, "--quit-after", "0"},
                      BadLine{"quitAfterNegative", {"--quit-after", "-1"}, "--quit-after", "-1"},
                      BadLine{"quitAfterNotANumber", {"--quit-after", "nan"}, "--quit-after", "nan"},
                      BadLine{"quitAfterInfinite", {"--quit-after", "inf"}, "--quit-after", "inf"},
                      BadLine{"quitAfterOverADay", {"--quit-after", "86401"}, "--quit-after", "86401"},
                      BadLine{"valueMissing", {"--size"}, "--size", ""},
                      BadLine{"optionInPlaceOfValue", {"--storage", "--window"}, "--storage", ""},
                      BadLine{"unknownOption", {"--offscreen", "--bogus"}, "--bogus", ""},
                      BadLine{"valueJoinedWithEquals", {"--size=10x20"}, "--size=10x20", ""},
                      BadLine{"strayWord", {"offscreen"}, "offscreen", ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
