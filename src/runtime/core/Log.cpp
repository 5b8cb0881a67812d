#include "runtime/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt::log {
namespace {

Sink& sink()
{
    static Sink instance;
    return instance;
}

Level initialThreshold()
{
    const char* env = std::getenv("CIRCLE_LOG");
    return env && std::string_view(env) == "debug" ? Level::Debug : Level::Info;
}

Level& threshold()
{
    static Level level = initialThreshold();
    return level;
}

const char* levelName(Level level)
{
    switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    }
    return "?";
}

}  // namespace

void write(Level level, std::string_view place, std::string_view message)
{
    if (level < threshold())
        return;
    std::string line;
    line.reserve(place.size() + message.size() + 2);
    line.append(place).append(": ").append(message);
    if (sink()) {
        sink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

void setSink(Sink s) { sink() = std::move(s); }

void setThreshold(Level level) { threshold() = level; }

}  // namespace rt::log
