#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The dashboards' check of the app's version against the circle's current one, and
// how often the obsolete notice may show.
namespace appVersion {

// A notice shows again only when more than this has passed since the last one (ms).
inline constexpr std::int64_t NOTICE_INTERVAL_MS = 7'200'000;

// True when `app` is older than `current` by major, then minor, then patch. Equal
// texts and an absent current version are never obsolete; a missing or non-numeric
// part counts as 0 and parts after the third are ignored.
bool isObsolete(const std::string& app, const std::optional<std::string>& current);

// True when `nowMs` is more than NOTICE_INTERVAL_MS after the stored notice time
// (milliseconds since the epoch as text; absent or unreadable counts as 0).
bool noticeIsDue(std::int64_t nowMs, const std::optional<std::string>& lastNotified);

}  // namespace appVersion
