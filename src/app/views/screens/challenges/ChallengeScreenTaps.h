#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"

#include <initializer_list>

// The taps of the challenge screens: one handler on several clips, and what a tap
// tells the screen's owner.
namespace ChallengeScreenTaps {

void listen(std::initializer_list<ClipPtr> clips, const Clip::TouchCallback& onTap);
// Clips not made yet (a screen destroyed before it was built) are passed over.
void stopListening(std::initializer_list<ClipPtr> clips, const rt::CallbackKey& onTap);

// Whether the screen takes taps now and the finger stayed put.
bool accepts(bool tapsOn, const GestureData& tap);
// Whether a tap landed on the header's back zone.
bool onBackZone(const GestureData& tap, const Clip& header);

// Calls the owner back in the screen's name. The callback is a copy: the owner may
// hide the screen meanwhile.
void report(ComponentCallback callback, const rt::Trackable* screen, CallbackData data);

}  // namespace ChallengeScreenTaps
