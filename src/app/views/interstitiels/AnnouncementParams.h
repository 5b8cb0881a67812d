#pragma once

#include "runtime/core/Record.h"

#include <string>
#include <string_view>

// The record that the announcement manager hands to the announcements it plays
// without a fetch: {alert_type, notification_token, message (the alert's `message`,
// else its `text` when `message` is absent or empty), send_user_token (for the two
// team-leader-and-rep objective types only)}; and how the announcements read the
// alert's fields.
namespace AnnouncementParams {

// The alert's field as text: a text as it is, a number in its plain form, anything
// else (absent, null, a record) the empty text.
std::string textOf(const rt::Record& record, std::string_view key);

rt::Record of(const rt::Record& alert);

// The alert message as a record: JSON text parsed, a record embedded in the feed as
// it is; anything else gives an empty record, whose fields all read as absent.
rt::Record messageRecord(const rt::Record& message);

}  // namespace AnnouncementParams
