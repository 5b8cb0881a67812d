/*
 * Posts the message's token with a DELETE request and turns a refused or failed reply into a
 * warning in the log; the caller gets no result back, and a successful deletion passes silently.
 */
#include "views/screens/message/MessageDeletion.h"

#include "data/NetworkDataManager.h"

#include "runtime/core/Log.h"

void MessageDeletion::send(const std::string& messageToken)
{
    NetworkDataManager::request(NetworkDataManager::DELETE, NetworkDataManager::MESSAGE_DELETE,
                                rt::bind(this, &MessageDeletion::onReply), std::nullopt,
                                rt::Record{{"message_token", messageToken}});
}

void MessageDeletion::onReply(const ServerReply& reply)
{
    if (!reply.succeeded() || reply.isError())
        rt::log::warn("MessageDeletion::onReply", "message_delete failed; the message stays on the server");
}
