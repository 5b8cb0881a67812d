#pragma once

// App code includes this path; the type sits below the areas that share it.
#include "runtime/base/Geometry.h"
