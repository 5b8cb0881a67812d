#pragma once

// Internal to the runtime: the compositor's marks on display objects.

#include "runtime/display/DisplayObject.h"

namespace rt::detail {

struct RenderMarksAccess {
    static RenderMarks& marks(const DisplayObject& object) { return object.marks_; }
    // The object that `mask` masks, or nullptr.
    static const DisplayObject* maskedBy(const DisplayObject& mask) { return mask.maskedBy_; }
    // For the objects whose look changes without a call of their own (a bitmap whose
    // buffer is drawn into).
    static void invalidate(DisplayObject& object) { object.invalidate(); }
};

}  // namespace rt::detail
