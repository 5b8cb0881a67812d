#pragma once

#include "runtime/core/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One persistent, named store of records on the device: the file `<name>.store` in
// `directory`. Every write reaches the disk before it returns, and a process killed
// in the middle of one leaves the previous value intact.
//
// A file that is missing, empty or unreadable as a store gives a fresh, empty store,
// with one log line. Unreadable is a file that SQLite refuses (not a database,
// corrupt, a format it does not support) or whose schema is not the store's own (its
// one table of another shape, or anything beside it: a view, a trigger, another
// table); such a file is first moved aside as `<file>.corrupt-<time>`. The file, and the directory when the store makes it, are readable by the
// owner only: the store holds credentials. When even a fresh store cannot be made (an invalid name, an
// unwritable directory), reads give nothing and writes return false.
//
// Reads after the first of a key come from memory, without SQLite or parsing: the
// store keeps each key's record as a fresh store would read it (a missing key too),
// filled by the first read and replaced once a write has committed. That memory is
// shared by every store of the same file in this process, so they see one another's
// writes. A writer in another process is not seen until the file is opened again: the
// cache assumes, as the app does, that one process owns the file, and that its stores
// are used from one thread.
class KeyValueStore {
public:
    // On for the app. Bypass reads the file at every read, a query and a parse each
    // time; it is for benchmarks and tests that measure the cache or check it against
    // the file. A bypassing store's writes still update the memory shared with the
    // other stores of its file.
    enum class ReadCache { On, Bypass };

    // `name` may hold letters, digits, '-', '_' and '.', and must not start with '.'.
    KeyValueStore(std::string name, std::string directory, ReadCache readCache = ReadCache::On);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return name_; }
    // False when not even a fresh store could be made.
    bool isOpen() const;

    // The record stored under `key`, or nothing; also nothing, with one log line, when
    // the stored text does not parse or nests deeper than MAX_RECORD_DEPTH.
    std::optional<Record> get(const std::string& key) const;
    // Stores `value` under `key`, replacing what was there; false, with one log line,
    // when the value did not reach the file (the reads then give what the file holds).
    bool set(const std::string& key, const Record& value);
    // False, with one log line, when the write failed; removing a missing key succeeds.
    bool remove(const std::string& key);
    bool clear();
    // Every stored key, in byte order.
    std::vector<std::string> keys() const;

private:
    struct Impl;
    std::string name_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
