#include "LaunchOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::string withTrailingSlash(std::string url)
{
    if (!url.empty() && url.back() != '/')
        url.push_back('/');
    return url;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    try {
        width = std::stoi(text.substr(0, x));
        height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    LaunchOptions options;
    options.runtime.window = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    options.runtime.virtualClock = false;
    const char* envUrl = std::getenv("CIRCLE_ROOT_URL");
    if (envUrl && *envUrl)
        options.rootUrl = envUrl;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--window") {
            options.runtime.window = true;
        } else if (arg == "--offscreen") {
            options.runtime.window = false;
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
            if (!parseSize(text, options.runtime.stageWidth, options.runtime.stageHeight)) {
                error = "--size takes WIDTHxHEIGHT in pixels, e.g. 1080x1920";
                return std::nullopt;
            }
        } else if (arg == "--quit-after") {
            if (!value(text))
                return std::nullopt;
            options.quitAfterSeconds = std::atof(text.c_str());
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    options.rootUrl = withTrailingSlash(options.rootUrl);
    return options;
}

const char* LaunchOptions::usage()
{
    return "usage: circle [options]\n"
           "  --root-url URL     the server's root address (default: CIRCLE_ROOT_URL or the build's)\n"
           "  --window           show a window (the default where a display exists)\n"
           "  --offscreen        run without a window\n"
           "  --screenshots DIR  offscreen: save the stage as PNG there every 2 s\n"
           "  --storage DIR      the app's private storage\n"
           "  --language CODE    the device language (fr, nl, en)\n"
           "  --size WxH         the stage in pixels (default 640x1136)\n"
           "  --quit-after S     stop after S seconds\n";
}
