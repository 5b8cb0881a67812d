#pragma once

namespace rt {

// Where a device permission stands: never asked, granted, or refused by the user
// (then the platform no longer asks again: the app must send the user to settings).
enum class Permission { Unknown, Granted, Denied };

}  // namespace rt
