#pragma once

#include <cstddef>
#include <set>

// The app-wide touch switch, shared by whoever must keep touch off for a while (the
// busy indicator, an announcement being built). Each holder takes and gives back its
// own hold: touch stays off while at least one holder is left, so one of them can
// never turn touch back on under another. Holding twice is one hold.
class TouchLock {
public:
    // Turns touch off when `holder` is the first.
    static void hold(const void* holder);
    // Turns touch back on when `holder` was the last; nothing for one that holds nothing.
    static void release(const void* holder);
    static bool heldBy(const void* holder);
    static std::size_t holders();
    // Forgets every holder without touching the recogniser: a new recogniser starts
    // with touch on.
    static void reset();

private:
    static void apply();
    static std::set<const void*>& held();
};
