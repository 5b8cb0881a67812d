#pragma once

#include "data/ServerReply.h"

#include "runtime/core/Lifetime.h"

#include <string>

// Sends message_delete for one of the user's messages and reads the reply: a refused
// or failed deletion is logged (the message then comes back at the next listing).
// Replies that come after the owner of this object is gone are dropped.
class MessageDeletion : public rt::Trackable {
public:
    void send(const std::string& messageToken);

private:
    void onReply(const ServerReply& reply);
};
