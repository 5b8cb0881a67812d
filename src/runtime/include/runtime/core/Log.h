#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt::log {

enum class Level { Debug, Info, Warning, Error };

// One line: place first, reason second ("Label::load: labels file did not parse").
// Never pass a secret (token, access code, signature, signing value, request address).
void write(Level level, std::string_view place, std::string_view message);

inline void debug(std::string_view place, std::string_view message) { write(Level::Debug, place, message); }
inline void info(std::string_view place, std::string_view message) { write(Level::Info, place, message); }
inline void warn(std::string_view place, std::string_view message) { write(Level::Warning, place, message); }
inline void error(std::string_view place, std::string_view message) { write(Level::Error, place, message); }

// Tests capture the log through a sink; nullptr restores the default (standard error).
using Sink = std::function<void(Level, const std::string& line)>;
void setSink(Sink sink);

// Lines below this level are dropped (Info by default; CIRCLE_LOG=debug lowers it).
void setThreshold(Level level);

}  // namespace rt::log
