#pragma once

#include <string>

// The authority a writer presents to the model registry: a prefix and a URI. Two
// namespaces are the same when their URIs are; the prefix is only a name.
struct Namespace {
    std::string prefix;
    std::string uri;

    bool operator==(const Namespace& other) const { return uri == other.uri; }
};
