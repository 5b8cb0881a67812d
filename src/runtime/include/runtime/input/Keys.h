#pragma once

// Key codes of "keyDown" events, as phone runtimes number them. These are the only
// keys the app hears: a key without a code here sends no event.
namespace rt::keys {

inline constexpr int BACK = 16777238;  // the phone's back key (Escape on a desktop)
inline constexpr int MENU = 16777234;  // the phone's menu key (F1 on a desktop)
inline constexpr int ENTER = 13;
inline constexpr int BACKSPACE = 8;

}  // namespace rt::keys
