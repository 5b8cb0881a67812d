#pragma once

#include "runtime/symbols/SymbolLibrary.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The app's symbols, read once for the whole test binary, and their class names.
namespace appArt {

constexpr double kScale = 1.6875;  // 1080 / 640: the symbols drawn for a 1080-pixel-wide screen

inline rt::SymbolLibrary& symbols()
{
    static rt::SymbolLibrary library;
    return library;
}

// Every symbol of the assets folder, by class name, sorted.
inline std::vector<std::string> classes()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(symbols().assetsDirectory()))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace appArt
