#pragma once

#include <vector>

namespace rt {

// The device's vibrator.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual bool isSupported() const = 0;
    // Vibrates for `milliseconds`; does nothing where unsupported.
    virtual void vibrate(int milliseconds) = 0;
};

// This machine cannot vibrate: requests are kept (even when reported unsupported)
// so the app and tests can see them.
class RecordingVibration final : public Vibration {
public:
    explicit RecordingVibration(bool supported = false) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    void vibrate(int milliseconds) override { requests_.push_back(milliseconds); }
    // The durations asked for, in order.
    const std::vector<int>& requests() const { return requests_; }

private:
    bool supported_;
    std::vector<int> requests_;
};

}  // namespace rt
