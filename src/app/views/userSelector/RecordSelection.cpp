/*
 * Pairs a map from token to record with a list of tokens that keeps the order of choice; each
 * change updates both.
 */
#include "views/userSelector/RecordSelection.h"

#include <algorithm>

void RecordSelection::add(const std::string& token, RecordPtr record)
{
    if (token.empty() || !record)
        return;
    // A token already chosen keeps its place; only its record is replaced.
    if (!byToken_.contains(token))
        order_.push_back(token);
    byToken_[token] = std::move(record);
}

void RecordSelection::remove(const std::string& token)
{
    // The erase count guards the find: an unknown token would otherwise pass end() to
    // order_.erase.
    if (byToken_.erase(token) > 0)
        order_.erase(std::find(order_.begin(), order_.end(), token));
}

void RecordSelection::clear()
{
    order_.clear();
    byToken_.clear();
}

std::vector<RecordSelection::RecordPtr> RecordSelection::records() const
{
    std::vector<RecordPtr> out;
    out.reserve(order_.size());
    for (const auto& token : order_)
        out.push_back(byToken_.at(token));
    return out;
}

rt::Record RecordSelection::list() const
{
    rt::Record out = rt::Record::array();
    for (const auto& record : records())
        out.push_back(*record);
    return out;
}
