#pragma once

#include "runtime/core/Record.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The records a multi-selector has chosen, by token, each the very record (not a
// copy), in the order in which they were chosen. Shared by the user and the
// job-function selectors.
class RecordSelection {
public:
    using RecordPtr = std::shared_ptr<rt::Record>;

    bool contains(const std::string& token) const { return byToken_.contains(token); }
    // Adds or replaces the record under `token`; an empty token is never chosen.
    void add(const std::string& token, RecordPtr record);
    void remove(const std::string& token);
    void clear();
    bool empty() const { return order_.empty(); }
    std::size_t size() const { return order_.size(); }
    // The chosen records, in the order chosen.
    std::vector<RecordPtr> records() const;
    // The same as one array of records, what OK hands its host.
    rt::Record list() const;

private:
    std::vector<std::string> order_;
    std::unordered_map<std::string, RecordPtr> byToken_;
};
