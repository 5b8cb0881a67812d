#pragma once

// Internal to the runtime: the compositor's marks on display objects.

#include "runtime/display/DisplayObject.h"

namespace rt::detail {

struct RenderMarksAccess {
    static RenderMarks& marks(const DisplayObject& object) { return object.marks_; }
    // The object that `mask` masks, or nullptr.
    static const DisplayObject* maskedBy(const DisplayObject& mask) { return mask.maskedBy_; }
    // For the objects whose look changes without a call of their own (a bitmap whose
    // buffer is drawn into): the part of its content, in its own space, that changed.
    static void invalidateArea(DisplayObject& object, const Rect& area) { object.invalidateArea(area); }
};

}  // namespace rt::detail
