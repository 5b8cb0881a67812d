#pragma once

#include "runtime/core/Record.h"

#include <string>

// One step of the drill-down list: what it asks the server for.
struct UserListState {
    std::string period = "s";
    int level = 0;
    int withCEO = -1, withGRP = -1, withTL = -1, withDC = -1;
    std::string teamToken, groupToken, circleToken, context;

    bool operator==(const UserListState&) const = default;
};

// The value a row shows: "0", replaced in turn by each of `score`, the whole part of
// `moyenne` (towards zero), `record` and `actions` that is present: a number other
// than 0, or a text that is not empty (the text "0" is present).
std::string shownValue(const rt::Record& row);
