/*
 * Reads dotted version texts as three whole numbers to compare them, and tells from a stored time
 * text whether a notice may show again. Unreadable text counts as 0 in both, so nothing here fails
 * on bad input.
 */
#include "views/screens/dashboard/AppVersion.h"

#include <array>
#include <charconv>
#include <string_view>

namespace appVersion {

namespace {

// The whole number of all of `text`, or 0.
std::int64_t wholeOf(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12b" gives 0, not 12.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

std::array<std::int64_t, 3> partsOf(std::string_view version)
{
    std::array<std::int64_t, 3> parts{};
    for (auto& part : parts) {
        const auto dot = version.find('.');
        // Without a dot, substr takes all that is left, so "2.5" becomes {2, 5, 0}.
        part = wholeOf(version.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

bool isObsolete(const std::string& app, const std::optional<std::string>& current)
{
    if (!current || app == *current)
        return false;
    // Numbers, not text: 1.10.0 is newer than 1.9.3.
    return partsOf(app) < partsOf(*current);  // lexicographic: major, minor, patch
}

bool noticeIsDue(std::int64_t nowMs, const std::optional<std::string>& lastNotified)
{
    const std::int64_t last = lastNotified ? wholeOf(*lastNotified) : 0;
    return nowMs - last > NOTICE_INTERVAL_MS;
}

}  // namespace appVersion
