#pragma once

#include "runtime/core/Record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the objective step of a new challenge holds during one visit: the kind picked
// and the one target number typed for the kinds to reach. Typing one number zeroes the
// other two; a number that is not digits or does not fit 32 bits is refused.
class ObjectiveChoice {
public:
    static constexpr const char* MAX_POINTS = "max_points";
    static constexpr const char* MAX_GROSEILLES = "max_groseilles";
    static constexpr const char* MAX_ACTIONS = "max_actions";
    static constexpr const char* SCORE_TO = "score_to";
    static constexpr const char* FIRST_TO = "first_to";
    static constexpr const char* NO_KIND_LABEL = "challenge-objectifs-error-type";
    static constexpr const char* NO_TARGET_LABEL = "challenge-objectifs-error-score";
    // The longest entry read: 10 digits hold every 32-bit number.
    static constexpr std::size_t MOST_DIGITS = 10;

    enum class Number { Points, Actions, Groseilles };

    // Stars are offered only in circles that count them.
    explicit ObjectiveChoice(bool withStars) : withStars_(withStars) {}

    // The kinds offered, top to bottom.
    std::vector<std::string> kinds() const;
    bool offersStars() const { return withStars_; }

    // Picks a kind offered; any other code is ignored.
    void choose(const std::string& kind);
    const std::string& kind() const { return kind_; }
    // Whether the numbers take entries: the kinds to reach.
    bool numbersOpen() const { return kind_ == SCORE_TO || kind_ == FIRST_TO; }

    // The typed text as the number (empty text is 0, leading zeros drop), the other two
    // zeroed; false, and nothing changed, when the numbers are closed, the number is the
    // absent stars', or the text is not digits or does not fit 32 bits.
    bool enter(Number number, std::string_view typed);
    std::int64_t value(Number number) const { return numbers_[static_cast<std::size_t>(number)]; }

    // The toast label of the first failure ("" when none), and the "click_ok" fields.
    std::string failure() const;
    rt::Record result() const;

    void reset();

private:
    bool withStars_;
    std::string kind_;
    std::array<std::int64_t, 3> numbers_{};
};
