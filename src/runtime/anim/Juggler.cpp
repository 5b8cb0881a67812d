/*
 * Runs delayed calls and tweens against one clock, one step per frame. Both kinds are tasks in a
 * single list, told apart by their kind. Killing, cancelling or finishing a task marks it done,
 * and compact() removes marked tasks as soon as no step is under way. This lets callbacks add,
 * kill or cancel tasks in the middle of a step without upsetting the loops that run over them.
 */
#include "runtime/anim/Juggler.h"

#include "runtime/core/Guard.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Tasks are held through unique pointers, so the raw pointers step() collects stay valid when a
// callback adds tasks and the list grows.
struct Juggler::Task {
    TaskKind kind = TaskKind::Call;
    TaskId id = 0;
    std::int64_t dueMs = 0;  // a call's due time, a tween's start time
    bool fresh = false;      // added during the step under way: waits for the next one
    bool done = false;
    Callback<> call;

    // Tweens only.
    LifeRef targetLife;
    std::uint64_t targetId = 0;
    Tweenable* target = nullptr;
    std::int64_t durationMs = 0;
    TweenOptions options;
    struct Track {
        std::string property;
        double from = 0;
        double to;
    };
    std::vector<Track> tracks;
    bool started = false;
};

Juggler::Juggler(const Clock& clock) : clock_(clock) {}

Juggler::~Juggler() = default;

std::unique_ptr<Juggler::Task> Juggler::makeTask(TaskKind kind, std::int64_t dueMs)
{
    auto task = std::make_unique<Task>();
    task->kind = kind;
    task->id = nextId_++;
    task->dueMs = dueMs;
    // A task made by a callback during a step must not run in that same step, or a call that adds
    // itself again with no delay would never let the step end.
    task->fresh = stepping_;
    return task;
}

static std::int64_t toMs(double seconds)
{
    // 1.5 seconds gives 1500. Zero and negative times give 0, so the task is due at the next step.
    return seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1000.0)) : 0;
}

TaskId Juggler::delayedCall(double seconds, Callback<> fn)
{
    auto task = makeTask(TaskKind::Call, clock_.nowMs() + toMs(seconds));
    task->call = std::move(fn);
    tasks_.push_back(std::move(task));
    return tasks_.back()->id;
}

std::size_t Juggler::killDelayedCallsTo(const CallbackKey& fn)
{
    std::size_t killed = 0;
    for (auto& task : tasks_)
        if (!task->done && task->kind == TaskKind::Call && task->call.key() == fn) {
            task->done = true;
            ++killed;
        }
    compact();
    return killed;
}

std::size_t Juggler::killDelayedCallsOf(const Trackable& owner)
{
    std::size_t killed = 0;
    for (auto& task : tasks_)
        if (!task->done && task->kind == TaskKind::Call && task->call.key().owner == owner.lifeId()) {
            task->done = true;
            ++killed;
        }
    compact();
    return killed;
}

bool Juggler::isDelayedCallPending(const CallbackKey& fn) const
{
    // A call whose callback can no longer be called does not count as pending, even while its task
    // is still in the list.
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& task) {
        return !task->done && task->kind == TaskKind::Call && task->call.key() == fn && task->call.callable();
    });
}

TaskId Juggler::addTween(const Trackable& life, Tweenable& target, double seconds, std::vector<TweenTo> to,
                         TweenOptions options)
{
    auto task = makeTask(TaskKind::Tween, clock_.nowMs() + toMs(options.delay));
    // The target itself is held as a plain pointer, so its life is kept beside it to tell when
    // that pointer may no longer be used.
    task->targetLife = life.life();
    task->targetId = life.lifeId();
    task->target = &target;
    task->durationMs = toMs(seconds);
    task->options = std::move(options);
    // The start value of 0 is a placeholder until startTween() reads the real one.
    for (auto& t : to)
        task->tracks.push_back({std::move(t.property), 0, t.value});
    tasks_.push_back(std::move(task));
    return tasks_.back()->id;
}

std::size_t Juggler::killTweensOf(const Trackable& target)
{
    std::size_t killed = 0;
    for (auto& task : tasks_)
        if (!task->done && task->kind == TaskKind::Tween && task->targetId == target.lifeId()) {
            task->done = true;
            ++killed;
        }
    compact();
    return killed;
}

bool Juggler::hasTweensOf(const Trackable& target) const
{
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& task) {
        return !task->done && task->kind == TaskKind::Tween && task->targetId == target.lifeId();
    });
}

bool Juggler::cancel(TaskId id)
{
    // An unknown id, or a task already done, gives false.
    for (auto& task : tasks_)
        if (task->id == id && !task->done) {
            task->done = true;
            compact();
            return true;
        }
    return false;
}

void Juggler::clear()
{
    for (auto& task : tasks_)
        task->done = true;
    compact();
}

std::size_t Juggler::pendingCount() const
{
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

std::optional<std::int64_t> Juggler::nextWorkMs() const
{
    std::optional<std::int64_t> next;
    for (const auto& task : tasks_) {
        if (task->done)
            continue;
        // A running tween wants work right away, while a waiting one is due at its start time.
        const std::int64_t at = task->kind == TaskKind::Tween && task->started ? clock_.nowMs() : task->dueMs;
        next = next ? std::min(*next, at) : at;
    }
    return next;
}

void Juggler::step()
{
    if (stepping_)
        return;  // a callback cannot run a nested step
    stepping_ = true;
    // One reading of the time serves the whole step, so all tweens move to the same instant
    // however long the callbacks take.
    const std::int64_t now = clock_.nowMs();

    // Tasks added from here on are fresh; only those present now take part.
    std::vector<Task*> calls;
    std::vector<Task*> tweens;
    for (auto& task : tasks_) {
        if (task->done || task->fresh)
            continue;
        if (task->kind == TaskKind::Call) {
            if (task->dueMs <= now)
                calls.push_back(task.get());
        } else {
            tweens.push_back(task.get());
        }
    }
    // Calls run in order of due time, and those due together in the order they were added, as ids
    // only grow.
    std::stable_sort(calls.begin(), calls.end(), [](const Task* l, const Task* r) {
        return l->dueMs != r->dueMs ? l->dueMs < r->dueMs : l->id < r->id;
    });

    for (Task* task : calls) {
        if (task->done)
            continue;  // cancelled by an earlier call of this step
        // Marked before the call runs, so inside its own callback it no longer counts as pending
        // and can't be killed or cancelled.
        task->done = true;
        guarded("Juggler::delayedCall", [&] { task->call(); });
    }
    for (Task* task : tweens)
        if (!task->done)
            stepTween(*task, now);

    // Tasks added during this step may take part in the next one.
    for (auto& task : tasks_)
        task->fresh = false;
    // Has to come before compact(), which does nothing while a step is under way.
    stepping_ = false;
    compact();
}

// Start values are read here rather than in addTween(), so a delayed tween sets out from wherever
// the property stands when its delay ends. Properties for which the target gives no value are
// dropped.
void Juggler::startTween(Task& task)
{
    task.started = true;
    std::erase_if(task.tracks, [&](Task::Track& track) {
        const auto value = task.target->tweenValue(track.property);
        if (value)
            track.from = *value;
        return !value.has_value();
    });
    // Take this tween's properties away from the other running tweens of the target.
    for (auto& other : tasks_) {
        if (other.get() == &task || other->done || other->kind != TaskKind::Tween || !other->started ||
            other->targetId != task.targetId)
            continue;
        std::erase_if(other->tracks, [&](const Task::Track& theirs) {
            return std::any_of(task.tracks.begin(), task.tracks.end(),
                               [&](const Task::Track& mine) { return mine.property == theirs.property; });
        });
        // A tween that has lost all its properties ends without its onComplete.
        if (other->tracks.empty())
            other->done = true;
    }
}

void Juggler::stepTween(Task& task, std::int64_t now)
{
    // Checked before anything touches the target pointer.
    if (task.targetLife.expired()) {
        task.done = true;
        return;
    }
    if (now < task.dueMs)
        return;
    if (!task.started)
        startTween(task);
    // With nothing left to move, the tween ends with neither onUpdate nor onComplete.
    if (task.tracks.empty()) {
        task.done = true;
        return;
    }
    // Progress counts from the planned start, so a late step catches up. With a start at 1000, a
    // duration of 400 and now at 1100, it is 0.25; QuadIn makes that 0.0625, and a track from 10
    // to 50 is set to 12.5. A duration of 0 goes straight to the end.
    const double progress =
        task.durationMs <= 0 ? 1.0 : std::clamp(static_cast<double>(now - task.dueMs) / task.durationMs, 0.0, 1.0);
    const double eased = easeValue(task.options.ease, progress);
    for (const auto& track : task.tracks)
        task.target->setTweenValue(track.property, track.from + (track.to - track.from) * eased);
    guarded("Juggler::tween(update)", [&] { task.options.onUpdate(); });
    // onUpdate may have cancelled this tween, and then onComplete stays silent.
    if (progress >= 1.0 && !task.done) {
        task.done = true;
        guarded("Juggler::tween(complete)", [&] { task.options.onComplete(); });
    }
}

void Juggler::compact()
{
    if (stepping_)
        return;  // entries are only marked during a step
    std::erase_if(tasks_, [](const auto& task) { return task->done; });
}

}  // namespace rt
