#pragma once

// Numbers debug trace lines: 0, 1, 2, ...
class TraceCounter {
public:
    static constexpr const char* CONSTRUCTOR_ERROR = "Ne pas utiliser le constructeur... simplement appeler TraceCounter.count";

    // Fails with CONSTRUCTOR_ERROR: use count().
    TraceCounter();
    // The current number; the next read gives one more.
    static int count();
};
