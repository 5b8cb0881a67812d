#pragma once

#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/gestureAPI/filterEvents/FilterEvents.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/events/EventDispatcher.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The one touch recogniser of the app. It turns the press, move and release events
// of a source (the stage) into gesture types and calls, for each type, the callbacks
// registered under it, all with the source's shared GestureData. A release counts
// only when it ends a press the recogniser recorded.
//
// Dispatch works on the callbacks registered when it starts; one unregistered
// meanwhile is not called any more (the next ones still are), one registered
// meanwhile waits for the next dispatch.
class Gesture : public rt::Trackable {
public:
    using TouchCallback = rt::Callback<GestureData&>;

    static constexpr const char* SECOND_INSTANCE_ERROR =
        "Une occurence de varnock.gesture::Gesture existe déjà. Veuillez utiliser le méthodes statiques";

    // Made by `init`; a second construction fails with SECOND_INSTANCE_ERROR.
    Gesture() = default;
    ~Gesture() override;

    // Creates the recogniser when there is none, then sets the filter (every type when
    // none is given) and the screen size, listens to the source's presses and
    // releases, gives the source fresh data and empties every callback list.
    static void init(rt::EventDispatcher& dispatcher, int screenWidth, int screenHeight,
                     std::optional<FilterEvents> filter = std::nullopt);
    // The recogniser, or nullptr before the first `init`.
    static Gesture* gesture() { return Single::existing(); }
    // Stop and resume delivery; they fail before `init`.
    static void deactivate();
    static void activate();
    static void unregisterDispatcher(rt::EventDispatcher& dispatcher);
    // Creates the recogniser when there is none and forgets every source.
    static void resetDispatchers();
    // The tap window is 1000 x this (ms), the double-tap release window 2000 x this.
    static double latencyTapTime();
    static void setLatencyTapTime(double seconds);

    // Appends the callback to the type's list; false when it is there already.
    // A type that is not one of the 17 fails (std::invalid_argument).
    bool registerTouchType(TouchCallback callback, const std::string& touchType);
    // False when the callback is not in the type's list.
    bool unregisterTouchType(const rt::CallbackKey& callback, const std::string& touchType);
    bool isRegistered(const rt::CallbackKey& callback, const std::string& touchType) const;

    const FilterEvents& filter() const { return filter_; }
    void setFilter(FilterEvents filter) { filter_ = std::move(filter); }
    bool active() const { return active_; }

    // The data of a source, or nullptr when the recogniser does not know it.
    GestureData* dataOf(const rt::EventDispatcher& dispatcher);

private:
    using Single = SingleInstance<Gesture>;
    struct Source {
        rt::LifeRef life;
        rt::EventDispatcher* dispatcher;
        GestureData data;
        bool pressed = false;  // a press was recorded and its release has not come
    };

    static Gesture& require(const char* place);
    void listenTo(rt::EventDispatcher& dispatcher);
    void forget(std::uint64_t sourceId);
    void stopListening(Source& source);
    Source* sourceOf(const rt::Event& event);
    std::vector<TouchCallback>& callbacksOf(const std::string& touchType);

    void onPress(rt::Event& event);
    void onMove(rt::Event& event);
    void onRelease(rt::Event& event);
    void sample();
    void checkLongPush();
    void dispatch(const std::string& touchType, GestureData& data);

    bool active_ = true;
    bool sliding_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    FilterEvents filter_;
    std::map<std::uint64_t, Source> sources_;  // by the source's life id
    std::uint64_t longPushSource_ = 0;
    std::map<std::string, std::vector<TouchCallback>, std::less<>> callbacks_;
    Single::Claim claim_{this};
};
