/*
 * Gives the milliseconds since the clock was made, read from the steady clock, so a change to the
 * system's time never makes it jump or run backwards.
 */
#include "runtime/anim/Clock.h"

#include <chrono>

namespace rt {
namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t nowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Clock> makeRealClock()
{
    return std::make_unique<SteadyClock>();
}

}  // namespace rt
