#pragma once

#include "runtime/app/RuntimeOptions.h"

#include <optional>
#include <string>
#include <vector>

// What the command line and the environment say about one run of the app.
struct LaunchOptions {
    rt::RuntimeOptions runtime;
    // The server's root address, ending with "/".
    std::string rootUrl;
    // Stop after this many seconds (smoke runs); 0 runs until the window closes.
    double quitAfterSeconds = 0;
    // Open the sign-up wizard in place of the access screen when nobody is signed in.
    bool signin = false;
    bool showHelp = false;

    // Reads `--root-url` (or CIRCLE_ROOT_URL, else the build's address), `--window`,
    // `--offscreen`, `--screenshots DIR`, `--storage DIR`, `--language CODE`,
    // `--size WxH`, `--frame-meter`, `--signin`, `--quit-after S` and `--help`. Numbers are read whole and in range.
    // An unknown option, a missing value (or another option in its place) or a
    // malformed number gives nothing, and `error` names the option.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);

    static const char* usage();
};
