#pragma once

// The runtime's own event type strings.
namespace rt::events {

inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* ADDED = "added";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* TOUCH_BEGIN = "touchBegin";
inline constexpr const char* TOUCH_MOVE = "touchMove";
inline constexpr const char* TOUCH_END = "touchEnd";
inline constexpr const char* KEY_DOWN = "keyDown";

inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* HTTP_STATUS = "httpStatus";
inline constexpr const char* PROGRESS = "progress";

inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";

inline constexpr const char* CHANGE = "change";
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";

}  // namespace rt::events
