#pragma once

#include "runtime/core/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The vocabulary of the route table: what a route reads (the viewer, the report, the
// state of the screen it leaves) and what it does (a step). Screens are named as the
// screen catalogue names them; "Dashboard" names the role's dashboard.
namespace routes {

inline constexpr const char* DASHBOARD = "Dashboard";

// The signed-in user as the routes read it, taken once per report.
struct Viewer {
    std::string role;  // lower case: "dc", "tl", "grp", "ceo"
    int useGroup = 0;
    int useByFonction = 0;
    int rankingType = 0;
    std::string userToken, teamToken, groupToken, circleToken, fonctionToken, poste;
    // {user_token, pict_token, firstname, lastname, role}, and with poste and maxime.
    rt::Record shortBadge = rt::Record::object();
    rt::Record fullBadge = rt::Record::object();

    static Viewer signedIn();
    bool is(const char* r) const { return role == r; }
    bool byGroups() const { return useGroup == 1; }
};

struct RouteInput {
    Viewer viewer;
    // The report's fields.
    rt::Record fields = rt::Record::object();
    // The screen the route leaves (the current screen for the side menu, the home
    // corner and the user badge), and the properties of it that rules read.
    std::string sourceName;
    rt::Record source = rt::Record::object();
};

enum class Hide {
    Left,
    Right,
    // The screen's own default direction.
    Default,
    // The leaving screen stays on display (the composer over the dashboard).
    Stays,
};

enum class Highlight { Kept, Home };

// When a row is acted on, against the current-screen rule.
enum class Acts {
    WhileCurrent,
    WhateverCurrent,
    // Only while some screen is current, the one that is hidden.
    WhileSomeCurrent,
};

// What one report does: hide the leaving screen, set properties, show the target.
struct Step {
    std::string target;
    // Properties by screen name: {"Profil": {"userToken": "..."}}. `previousScreen`
    // holds a screen's name, or null for none.
    rt::Record set = rt::Record::object();
    Hide hide = Hide::Left;
    std::string showFrom;
    double delay = 0.5;
    Highlight highlight = Highlight::Kept;
};

using Condition = std::function<bool(const RouteInput&)>;
using Setter = std::function<rt::Record(const RouteInput&)>;
// A state-dependent rule: the step, or nothing when the report does nothing.
using Plan = std::function<std::optional<Step>(const RouteInput&)>;

// One row of the table. The first row of a source and report type whose condition
// holds is the route; a row either has a plan or the fixed columns after it.
struct Route {
    std::string source{};
    std::string type{};
    // The report fields the route reads.
    std::vector<std::string> reads{};
    Condition when{};
    Plan plan{};
    std::string target{};
    // Properties of the target alone (the fixed columns' `set`).
    Setter set{};
    Hide hide = Hide::Left;
    std::string showFrom{};
    double delay = 0.5;
    Highlight highlight = Highlight::Kept;
    Acts acts = Acts::WhileCurrent;

    bool holds(const RouteInput& in) const { return !when || when(in); }
    // The row's step for this input.
    std::optional<Step> stepFor(const RouteInput& in) const;
};

// Text field `key` of a record, "" when missing or not text.
std::string text(const rt::Record& record, const char* key);

}  // namespace routes
