#pragma once

#include "runtime/anim/Clock.h"
#include "runtime/anim/Easing.h"
#include "runtime/anim/Tweenable.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

using TaskId = std::uint64_t;

struct TweenOptions {
    double delay = 0;  // seconds before the tween reads its start values and runs
    Ease ease = kDefaultEase;
    Callback<> onUpdate;    // after every step that changed the values
    Callback<> onComplete;  // once, after the last step; not when the tween is killed
};

// One property of a tween and the value it ends at.
struct TweenTo {
    std::string property;
    double value;
};

// The scheduler of delayed calls and tweens, stepped once per frame.
//
// Rules, in one place:
// - A delayed call fires at the first step at or after its due time, in due order
//   (ties in the order they were made); a 0 s delay fires at the next step, never
//   at once.
// - Work added during a step starts at the next step; work cancelled during a step
//   is only marked, and the lists are compacted after the step.
// - Everything holds its owner's (and a tween its target's) life: once that has
//   ended the entry is dropped without running.
// - A tween reads its start values when it starts (after its delay). Starting takes
//   its properties away from other running tweens of the same target; a tween left
//   with no property dies without its complete callback.
class Juggler {
public:
    explicit Juggler(const Clock& clock);
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    // Calls `fn` once, `seconds` from now. The owner is the callback's own.
    TaskId delayedCall(double seconds, Callback<> fn);

    // Cancels every pending call of that function (its owner is part of the key).
    std::size_t killDelayedCallsTo(const CallbackKey& fn);
    // Cancels every pending call whose callback belongs to the owner.
    std::size_t killDelayedCallsOf(const Trackable& owner);
    bool isDelayedCallPending(const CallbackKey& fn) const;

    // Tweens `target`'s properties to the given values over `seconds`.
    template <class T>
        requires std::derived_from<T, Trackable> && std::derived_from<T, Tweenable>
    TaskId tween(T& target, double seconds, std::vector<TweenTo> to, TweenOptions options = {})
    {
        return addTween(target, target, seconds, std::move(to), std::move(options));
    }
    // Stops every tween of the target; none calls its complete callback.
    std::size_t killTweensOf(const Trackable& target);
    bool hasTweensOf(const Trackable& target) const;

    // Cancels one delayed call or tween; false when it is not pending any more.
    bool cancel(TaskId id);

    // Cancels everything (a new app run starts with an empty scheduler).
    void clear();

    // One step: runs what is due at the clock's current time.
    void step();

    std::size_t pendingCount() const;
    // The earliest clock time at which a step has work (a running tween has it at
    // every step: then the current time); nothing while nothing is pending.
    std::optional<std::int64_t> nextWorkMs() const;

private:
    enum class TaskKind { Call, Tween };
    struct Task;
    std::unique_ptr<Task> makeTask(TaskKind kind, std::int64_t dueMs);
    TaskId addTween(const Trackable& life, Tweenable& target, double seconds, std::vector<TweenTo> to, TweenOptions options);
    void startTween(Task& task);
    void stepTween(Task& task, std::int64_t now);
    void compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    TaskId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace rt
