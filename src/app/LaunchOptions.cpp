/*
 * Turns the environment and the command-line arguments into one LaunchOptions value, or into
 * nothing with a message in `error`. The environment is read first and the arguments are then
 * walked from left to right, so an option overrides the environment and a repeated option takes
 * its last value. Size and seconds go through helpers that accept a text only as a whole and in
 * range, and that write their outputs only on success. The first bad argument ends the parse.
 */
#include "LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Larger stages would not fit in memory; longer runs would overflow the clock.
constexpr int kMaxStageSide = 10000;
constexpr double kMaxQuitAfterSeconds = 24 * 60 * 60;

// An empty address stays empty instead of turning into "/".
std::string withTrailingSlash(std::string url)
{
    if (!url.empty() && url.back() != '/')
        url.push_back('/');
    return url;
}

// The whole text as a number, or nothing: from_chars takes no blank and no '+',
// and the rest of the text must be empty.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // No number, or one too large for the type, sets `error`; trailing text instead leaves `end`
    // short of the text's end, as "12px" does after 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool parseSize(std::string_view text, int& width, int& height)
{
    // Splits at the first x only: "1080x1920" gives 1080 and 1920, while "10x20x30" leaves "20x30"
    // for the height, which is not a whole number and is refused.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto w = wholeNumber<int>(text.substr(0, x));
    const auto h = wholeNumber<int>(text.substr(x + 1));
    const auto fits = [](const std::optional<int>& side) { return side && *side >= 1 && *side <= kMaxStageSide; };
    if (!fits(w) || !fits(h))
        return false;
    width = *w;
    height = *h;
    return true;
}

bool parseSeconds(std::string_view text, double& seconds)
{
    const auto number = wholeNumber<double>(text);
    // from_chars also reads "inf" and "nan". A NaN makes both range comparisons false, so without
    // the isfinite test it would pass as a valid time.
    if (!number || !std::isfinite(*number) || *number <= 0 || *number > kMaxQuitAfterSeconds)
        return false;
    seconds = *number;
    return true;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    LaunchOptions options;
    // Either variable being set is enough, even to an empty text; --window and --offscreen can
    // still change the result below.
    options.runtime.window = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    options.runtime.virtualClock = false;
    const char* envUrl = std::getenv("CIRCLE_ROOT_URL");
    if (envUrl && *envUrl)
        options.rootUrl = envUrl;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The next argument, unless it is missing or is itself an option.
        auto value = [&](std::string& out) {
            // Only a leading "--" marks an option, so "-5" is taken as a value and left to the
            // number checks.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = arg + " needs a value";
                return false;
            }
            // Moving `i` on here keeps the loop from reading the value as an option of its own.
            out = args[++i];
            return true;
        };
        auto refuse = [&](const std::string& text, const std::string& expected) {
            error = arg + ": \"" + text + "\" is not " + expected;
            return std::nullopt;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad argument after the help flag still gives nothing.
            options.showHelp = true;
        } else if (arg == "--window") {
            options.runtime.window = true;
        } else if (arg == "--offscreen") {
            options.runtime.window = false;
        } else if (arg == "--frame-meter") {
            options.runtime.printFrameMeter = true;
        } else if (arg == "--signin") {
            options.signin = true;
        } else if (arg == "--root-url") {
            if (!value(options.rootUrl))
                return std::nullopt;
        } else if (arg == "--screenshots") {
            if (!value(options.runtime.screenshotDirectory))
                return std::nullopt;
        } else if (arg == "--storage") {
            if (!value(options.runtime.storageDirectory))
                return std::nullopt;
        } else if (arg == "--language") {
            if (!value(options.runtime.language))
                return std::nullopt;
        } else if (arg == "--size") {
            if (!value(text))
                return std::nullopt;
            if (!parseSize(text, options.runtime.stageWidth, options.runtime.stageHeight))
                return refuse(text, "WIDTHxHEIGHT in whole pixels from 1 to " + std::to_string(kMaxStageSide) +
                                        ", e.g. 1080x1920");
        } else if (arg == "--quit-after") {
            if (!value(text))
                return std::nullopt;
            if (!parseSeconds(text, options.quitAfterSeconds))
                return refuse(text, "a number of seconds above 0 and up to " +
                                        std::to_string(static_cast<int>(kMaxQuitAfterSeconds)) + ", e.g. 2.5");
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Done once after the loop, so it covers the address from the environment as well as the one
    // from --root-url.
    options.rootUrl = withTrailingSlash(options.rootUrl);
    return options;
}

const char* LaunchOptions::usage()
{
    // Static, because the returned pointer refers to its characters: built on the first call and
    // kept until the program ends.
    static const std::string text =
        "usage: circle [options]\n"
        "  --root-url URL     the server's root address (default: CIRCLE_ROOT_URL or the build's)\n"
        "  --window           show a window (the default where a display exists)\n"
        "  --offscreen        run without a window\n"
        "  --screenshots DIR  offscreen: save the stage as PNG there every 2 s\n"
        "  --storage DIR      the app's private storage\n"
        "  --language CODE    the device language (fr, nl, en)\n"
        "  --size WxH         the stage in pixels, each side 1 to " + std::to_string(kMaxStageSide) +
        " (default 640x1136)\n"
"  --frame-meter      in a window: log the frames of each second (ran, composed, pixels, time)\n"
        "  --signin           open the sign-up wizard in place of the access screen (nobody signed in)\n"
        "  --quit-after S     stop after S seconds, up to " + std::to_string(static_cast<int>(kMaxQuitAfterSeconds)) +
        "\n"
        "  --help             show this text\n";
    return text.c_str();
}
