#pragma once

// Memory-collection hints. Memory is freed on release here, so they only pass the
// hint on to the runtime.
class Garbage {
public:
    static void clean();
    static void cleanIfNecessary();
};
