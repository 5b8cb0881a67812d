#pragma once

#include "models/Namespace.h"

#include "runtime/core/Record.h"

#include <optional>
#include <string>

// The in-memory registry of app-wide values (language, labels checksum, device
// identifier, network flag). It lives for the process, with its defaults made at
// the first read or write. Anyone reads it; a write must present the app's namespace.
class Model {
public:
    static constexpr const char* LANGUAGE = "language";
    static constexpr const char* LABELS_CHECKSUM = "labels_checksum";
    static constexpr const char* UNIQUE_ID = "uniqueID";
    static constexpr const char* HAS_NETWORK = "hasNetwork";

    static constexpr const char* FR = "fr";
    static constexpr const char* NL = "nl";
    static constexpr const char* EN = "en";

    static constexpr const char* NAMESPACE_ERROR =
        "Erreur dans le nameSpace utilisé ! Êtes-vous certain que cet objet possède l'autorisation d'insérer des "
        "données dans Model ?";

    // Everything is class-wide: no instance is ever made.
    Model() = delete;

    // The value, or nothing for a key never written.
    static std::optional<rt::Record> getInfos(const std::string& propertyName);
    // The value as text (rt::toText); the empty text for a key never written.
    static std::string getText(const std::string& propertyName);

    // Stores `value` and returns true when `ns` is the app's namespace; otherwise
    // stores nothing and fails with NAMESPACE_ERROR (std::logic_error).
    static bool setInfos(const std::string& propertyName, rt::Record value,
                         const std::optional<Namespace>& ns = std::nullopt);

    // A fresh random identifier: 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
    static std::string uid();
};
