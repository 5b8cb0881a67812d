/*
 * Keeps one counter for the whole process; reading it advances it.
 */
#include "TraceCounter.h"

#include <stdexcept>

namespace {
int counter = 0;
}

TraceCounter::TraceCounter()
{
    throw std::logic_error(CONSTRUCTOR_ERROR);
}

int TraceCounter::count()
{
    return counter++;
}
