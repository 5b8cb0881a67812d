#pragma once

// The app's vibration hook. The app never vibrates: a request reaches the
// device's vibration service as one of 0 ms, so it is seen there and nothing moves.
class Vibrator {
public:
    Vibrator() = delete;
    static void vibrate();
};
