#pragma once

#include <string>
#include <utility>

// The edition this build serves and its server: the edition's code name and root
// address, the app's version, the request layer's debug flag, and whether the start-up
// opens the sign-up wizard.
class AppEdition {
public:
    static constexpr const char* TOLVANE = "tolvane";        // the main edition
    static constexpr const char* BRAMELOR = "revivizuze";    // the sibling edition
    static constexpr const char* APPLICATION_NAME = "Tolvane";
    static constexpr const char* APPLICATION_NAMESPACE = "http://www.tolvane.com/app";

    // Everything is class-wide: no instance is ever made.
    AppEdition() = delete;

    // The edition, set by the build (CIRCLE_EDITION).
    static std::string CODE_NAME;
    // Adds "debug=1" to every request when true.
    static bool DEBUG;

    // The server root address of the edition (ending with "/"); the empty text for
    // an unknown code name. A run-time override, when set, wins.
    static std::string ROOT_URL();
    static void overrideRootUrl(std::string url) { rootUrlOverride_ = std::move(url); }

    static const std::string& VERSION() { return version_; }
    static void setVersion(std::string version) { version_ = std::move(version); }

    // Whether the start-up opens the sign-up wizard in place of the access screen; it
    // does so once, and the access screen comes after it and after every logout.
    static void openSigninAtStart(bool open) { signinAtStart_ = open; }
    static bool takeSigninAtStart() { return std::exchange(signinAtStart_, false); }

private:
    static inline std::string rootUrlOverride_;
    static inline std::string version_;
    static inline bool signinAtStart_ = false;
};
