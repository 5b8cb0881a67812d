#pragma once

// The parameters by which one list scrolls (ListScroller): what is tested at the
// bottom, where the limits lie, who may start a slide, when a step may run and
// whether rows out of view leave the display. ScrollRules.h holds the app's lists.

// Where the bottom spring-back holds the reference element.
enum class BottomMode {
    Edge,    // its bottom on the bottom limit
    RowTop,  // its top on the bottom limit, and only for lists longer than the screen
};

// A line across the screen, as a list names it; ListScroller turns it into stage pixels.
struct ScrollLine {
    enum class Base {
        Screen,       // `value` is a fraction of the full-screen height
        FrameTop,     // the list frame's top plus `value` design units
        FrameBottom,  // the list frame's bottom plus `value` design units
    };
    Base base = Base::Screen;
    double value = 1;

    static constexpr ScrollLine screen(double fraction) { return {Base::Screen, fraction}; }
    static constexpr ScrollLine frameTop(double units = 0) { return {Base::FrameTop, units}; }
    static constexpr ScrollLine frameBottom(double units = 0) { return {Base::FrameBottom, units}; }
};

// What the top spring-back compares with its line.
enum class TopTest {
    ListTop,                  // the list top against the top limit
    FirstRowAgainstFrameTop,  // the first row's y against the frame's top (masked lists)
    FirstRowAgainstTopLimit,  // the first row's y against the top limit
};

// Which presses may start a slide of the list.
enum class StartGuard {
    None,
    PressBelowLine,        // the press lies below the host's start line (its header, its add button)
    FirstMoveInsideFrame,  // the first move lies inside the list's frame
    PressInsideFrame,      // the press lies inside the list's frame (a viewer's band)
};

// When a coasting step may run; a refused step stops the list.
enum class StepGuard {
    None,
    InPlace,       // the host says it is in place (its screen at x 0, its panel open)
    ListNotEmpty,  // the list has elements
};

enum class Culling {
    None,
    Rows,              // rows out of the visible band leave the display and come back
    RowsWithPictures,  // the same, and the host hears of each row the first time it shows
};

struct ScrollRule {
    BottomMode mode = BottomMode::Edge;
    ScrollLine bottomLimit = ScrollLine::screen(1);
    // A list that fits above this line at rest always springs back to its top.
    ScrollLine fitLine = ScrollLine::screen(1);
    TopTest topTest = TopTest::ListTop;
    StartGuard startGuard = StartGuard::None;
    // A press inside a nested viewer's band gives the slide to that viewer.
    bool nestedViewersTakeTheirBand = false;
    StepGuard stepGuard = StepGuard::None;
    Culling culling = Culling::None;
    // Design units: the visible band of culling starts no higher than this.
    double cullingBandTop = 0;
    // Design units: a reference element shorter than this never scrolls (0: any scrolls).
    double shortestScrolling = 0;
};
