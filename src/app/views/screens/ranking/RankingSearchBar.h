#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/input/NativeTextField.h"

#include <functional>
#include <memory>
#include <string>

// Which part of a ranking is shown: the top ("none") or the part around one person
// (a user token), and the last text searched. Kept by the ranking screen across hides.
struct RankingSearchState {
    static constexpr const char* NONE = "none";
    std::string criteria = NONE;
    std::string text;

    bool personInForce() const { return criteria != NONE; }
    void reset() { *this = RankingSearchState{}; }
};

// The bar over a ranking that moves it to one person. Managers get the search bar: a
// native field, a server search, the pick in the SearchWindow and a reload on the
// person picked; the bar's right end then clears the search. Reps get the my-position
// bar, each tap toggling between the top and their own part of the ranking.
//
// Built at each show of its screen and freed at each hide.
class RankingSearchBar : public rt::Trackable {
public:
    enum class Kind { Search, MyPosition };

    static constexpr const char* SEARCH_SYMBOL = "SearchBarGraph";
    static constexpr const char* MY_POSITION_SYMBOL = "MaPositionBarGraph";
    // Design units: the right end of the search bar, and the native field's viewport
    // (its y counted from the bar's y).
    static constexpr double RIGHT_END = 545;
    static constexpr double FIELD_X = 207;
    static constexpr double FIELD_DY = 10.9;
    static constexpr double FIELD_W = 330;
    static constexpr double FIELD_H = 53;
    static constexpr double FONT_SIZE = 37;
    static constexpr const char* FONT = "Verdana";
    static constexpr std::uint32_t TEXT_COLOR = 0x666666;
    static constexpr int MAX_CHARS = 25;
    static constexpr const char* RESTRICT = "a-zA-Z0-9";
    static constexpr std::size_t SHORTEST_SEARCH = 3;
    static constexpr const char* NO_RESULT_LABEL = "search-no-response-long";
    // Seconds from a change of the criteria to the reload.
    static constexpr double RELOAD_AFTER_CLEAR = 0.2;
    static constexpr double RELOAD_AFTER_PICK = 0.3;

    // What the bar asks of its screen.
    struct Host {
        // Sends the search for `text` (lower case); the reply goes to `searchReplied`.
        std::function<void(const std::string& text)> search;
        // The rows go at once, and the ranking reloads after `delay` seconds.
        std::function<void(double delay)> reload;
        // The list's drag handlers on or off.
        std::function<void(bool on)> dragging;
    };

    RankingSearchBar(Kind kind, RankingSearchState& state, Host host);
    ~RankingSearchBar() override;
    RankingSearchBar(const RankingSearchBar&) = delete;
    RankingSearchBar& operator=(const RankingSearchBar&) = delete;

    Kind kind() const { return kind_; }
    const ClipPtr& clip() const { return clip_; }
    bool selected() const { return selected_; }
    // The native field; nullptr before the first tap on the search bar.
    const rt::NativeTextField* field() const { return field_.get(); }
    // Whether typing in the field is refused (a person found is in force).
    bool locked() const { return locked_; }

    // A tap on the bar that passed its screen's tap rules.
    void tapped(const GestureData& tap);
    // The search request's reply.
    void searchReplied(const rt::Record& reply);
    // Places the field after the bar moved.
    void followBar();
    // Takes the field off the screen (a toast, a failed load); `fieldBack` puts it back.
    void fieldOff();
    void fieldBack();
    // Empties, hides and disposes the field (the screen hides).
    void disposeField();

private:
    void redraw();
    void makeField();
    void lock(bool on);
    void onFieldChange(rt::Event& event);
    void onWindow(const CallbackData& data);

    Kind kind_;
    RankingSearchState& state_;
    Host host_;
    ClipPtr clip_;
    std::unique_ptr<rt::NativeTextField> field_;
    bool selected_ = false;
    bool locked_ = false;
    std::string lockedText_;
};
