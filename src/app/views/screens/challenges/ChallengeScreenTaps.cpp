/*
 * Registers and removes one tap handler on a set of clips, judges whether a tap counts and whether
 * it falls on the header's back zone, and reports to the owner with the screen as target.
 */
#include "views/screens/challenges/ChallengeScreenTaps.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"

namespace ChallengeScreenTaps {

void listen(std::initializer_list<ClipPtr> clips, const Clip::TouchCallback& onTap)
{
    // The clips must exist here: unlike stopListening, this loop dereferences the pointers without
    // a test.
    for (const ClipPtr& clip : clips)
        clip->registerTouchType(onTap, GestureEvent::TAP_AND_UP);
}

void stopListening(std::initializer_list<ClipPtr> clips, const rt::CallbackKey& onTap)
{
    for (const ClipPtr& clip : clips)
        if (clip)
            clip->unregisterTouchType(onTap, GestureEvent::TAP_AND_UP);
}

bool accepts(bool tapsOn, const GestureData& tap)
{
    return tapsOn && TapTolerance::STANDARD.accepts(tap);
}

bool onBackZone(const GestureData& tap, const Clip& header)
{
    return tap.target == &header && HeaderBackZone::HIT.contains(tap, header);
}

void report(ComponentCallback callback, const rt::Trackable* screen, CallbackData data)
{
    data.target = screen;
    callback(data);
}

}  // namespace ChallengeScreenTaps
