#pragma once

#include <QString>

namespace server {

class AlertBook;
class PollFeeds;
class UserDirectory;

// Alerts of any of the twenty types for a demo member, with the data each needs (the
// demo challenge, the member's neighbours in the ranking, a record, the week's
// podium), so that every announcement can be seen: the server's --queue-alert option.
class DemoAlerts {
public:
    static constexpr const char* DEFAULT_MEMBER = "DemoRep00003";

    DemoAlerts(const UserDirectory& users, const PollFeeds& feeds, const AlertBook& alerts);

    // "TYPE" for the default member or "TYPE:ACCESS_CODE"; false for an unknown member.
    bool queue(const QString& option) const;

private:
    const UserDirectory& users_;
    const PollFeeds& feeds_;
    const AlertBook& alerts_;
};

}  // namespace server
