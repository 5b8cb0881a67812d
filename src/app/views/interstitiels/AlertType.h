#pragma once

#include <string_view>

// The twenty kinds of server alert, compared exactly (letter case matters): what the
// announcement manager fetches for each, which announcement plays it, and the result
// that announcement reports.
enum class AlertFetch { None, ChallengeInfos, RankingClassement };

enum class Announcement {
    None,  // a challenge closed: marked read, nothing played
    GoChallenge,
    WinChallenge,
    LooseChallenge,
    Overtaking,
    Undertaking,
    Objectif,
    ObjectifTlDc,
    Record,
    Podium,
};

struct AlertType {
    const char* code;
    AlertFetch fetch;
    Announcement announcement;
    const char* result;  // nullptr for None
};

// The type of that code, or nullptr for a code that is not one of the twenty.
const AlertType* alertTypeOf(std::string_view code);
