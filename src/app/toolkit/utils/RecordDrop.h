#pragma once

#include "runtime/core/Record.h"

// Empties `record` before it goes, the cheap way for the records a long list frees
// by the thousand: nlohmann's own destruction first moves every nested value onto a
// heap stack, which costs about as much as freeing them. Levels below a fixed depth
// are left to that destruction, so that no record, however deep, overflows the stack.
void dropRecord(rt::Record& record);
