/*
 * Takes over the log's sink and threshold from construction to destruction, so that a test can
 * search the lines by substring.
 */
#pragma once

#include "runtime/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

// Collects every log line (debug included) while it lives.
class LogCapture {
public:
    LogCapture()
    {
        rt::log::setThreshold(rt::log::Level::Debug);
        // The sink keeps `this`, so the capture has to stay where it was built.
        rt::log::setSink([this](rt::log::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture()
    {
        // Puts back fixed settings, not the earlier ones: of two overlapping captures, the first
        // to end silences the other.
        rt::log::setSink(nullptr);
        rt::log::setThreshold(rt::log::Level::Info);
    }

    bool contains(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    int count(const std::string& text) const
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};
