#pragma once

#include "toolkit/utils/SingleInstance.h"

#include <string>
#include <utility>

// The edition this build serves and its server: the edition's code name and root
// address, the app's version, the request layer's debug flag, and whether the start-up
// opens the sign-up wizard. One AppEdition at a time holds them, made by the app's
// entry from the launch options; the statics read that one, and give the build's
// edition and address, no version and no debug when there is none.
class AppEdition {
public:
    static constexpr const char* TOLVANE = "tolvane";        // the main edition
    static constexpr const char* BRAMELOR = "revivizuze";    // the sibling edition
    static constexpr const char* APPLICATION_NAME = "Tolvane";
    static constexpr const char* APPLICATION_NAMESPACE = "http://www.tolvane.com/app";

    // A second AppEdition fails with this while one lives.
    static constexpr const char* SECOND_INSTANCE_ERROR = "AppEdition: the app serves one edition at a time";

    // The build's edition, at its address.
    AppEdition();
    AppEdition(const AppEdition&) = delete;
    AppEdition& operator=(const AppEdition&) = delete;

    // The one that lives, or nullptr.
    static AppEdition* current() { return SingleInstance<AppEdition>::existing(); }

    // The edition, set by the build (CIRCLE_EDITION).
    static std::string CODE_NAME();
    void setCodeName(std::string codeName) { codeName_ = std::move(codeName); }

    // Adds "debug=1" to every request when true.
    static bool DEBUG();
    void setDebug(bool debug) { debug_ = debug; }

    // The server root address of the edition (ending with "/"); the empty text for
    // an unknown code name. A run-time override, when set, wins.
    static std::string ROOT_URL();
    void overrideRootUrl(std::string url) { rootUrlOverride_ = std::move(url); }

    static std::string VERSION();
    void setVersion(std::string version) { version_ = std::move(version); }

    // Whether the start-up opens the sign-up wizard in place of the access screen; it
    // does so once, and the access screen comes after it and after every logout.
    void openSigninAtStart(bool open) { signinAtStart_ = open; }
    static bool takeSigninAtStart();

private:
    std::string codeName_;
    bool debug_ = false;
    std::string rootUrlOverride_;
    std::string version_;
    bool signinAtStart_ = false;
    SingleInstance<AppEdition>::Claim claim_{this};
};
