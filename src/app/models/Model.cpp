/*
 * Keeps app-wide values in one map that lives as long as the process, reached through static
 * functions. The map takes its defaults the first time a read or a write touches it, so no
 * start-up call is needed. Reads hand out copies; a write must first present the application URI.
 */
#include "models/Model.h"

#include "models/AppEdition.h"

#include <map>
#include <random>
#include <stdexcept>

namespace {

const Namespace& applicationNamespace()
{
    static const Namespace ns{"application", AppEdition::APPLICATION_NAMESPACE};
    return ns;
}

// Made with the defaults on first use, and kept for the process.
std::map<std::string, rt::Record>& registry()
{
    static std::map<std::string, rt::Record> values{
        {Model::LANGUAGE, Model::EN},
        {Model::HAS_NETWORK, true},
        {Model::UNIQUE_ID, Model::uid()},
        {Model::LABELS_CHECKSUM, "..."},
    };
    return values;
}

}  // namespace

std::optional<rt::Record> Model::getInfos(const std::string& propertyName)
{
    const auto& values = registry();
    const auto found = values.find(propertyName);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

std::string Model::getText(const std::string& propertyName)
{
    const auto value = getInfos(propertyName);
    return value ? rt::toText(*value) : std::string();
}

bool Model::setInfos(const std::string& propertyName, rt::Record value, const std::optional<Namespace>& ns)
{
    // Checked before the map is touched, so a refused write changes nothing. Leaving out `ns` is
    // refused as well, and the prefix plays no part in the comparison.
    if (!ns || !(*ns == applicationNamespace()))
        throw std::logic_error(NAMESPACE_ERROR);
    registry()[propertyName] = std::move(value);
    return true;
}

std::string Model::uid()
{
    // Each group of four digits is drawn on its own, uniformly from 0000 to ffff.
    static std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::uniform_int_distribution<unsigned> quad(0, 0xFFFF);
    std::string id;
    for (int group = 0; group < 8; ++group) {
        // Dashes go before groups 2 to 5, which gives 8-4-4-4-12.
        if (group >= 2 && group <= 5)
            id += '-';
        const unsigned value = quad(device);
        // Highest digit first, leading zeros kept: 0x0a3f adds "0a3f".
        for (int shift = 12; shift >= 0; shift -= 4)
            id += kHex[(value >> shift) & 0xF];
    }
    return id;
}
