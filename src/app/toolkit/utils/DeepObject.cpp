/*
 * Turns a record into readable text: `parse` tests its kind from the most specific to the least
 * and gives simple values one line, while a non-empty object or array goes to `dumpBlock`, which
 * calls itself for nested ones. `parseAndTrace` logs that same text behind the trace count and
 * returns it.
 */
#include "toolkit/utils/DeepObject.h"

#include "TraceCounter.h"

#include "runtime/core/Log.h"

namespace {

constexpr int kStep = 3;

std::string scalarText(const rt::Record& value)
{
    // dump() would put a string between quotes and escape it; here it is written as it is.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void dumpBlock(const rt::Record& object, const std::string& name, int depth, std::string& out)
{
    const std::string own(depth, ' ');
    const std::string fieldIndent(depth + kStep, ' ');
    out += own + "[start_object " + name + "]\n";
    auto field = [&](const std::string& key, const rt::Record& value) {
        if (value.is_object() || value.is_array())
            dumpBlock(value, key + (value.is_object() ? " (Object)" : " (Array)"), depth + 2 * kStep, out);
        else
            out += fieldIndent + key + " : " + scalarText(value) + "\n";
    };
    if (object.is_object())
        for (const auto& [key, value] : object.items())
            field(key, value);
    else
        for (std::size_t i = 0; i < object.size(); ++i)
            field(std::to_string(i), object[i]);
    out += own + "[end_object]\n";
}

}  // namespace

std::string DeepObject::parse(const rt::Record* object, const std::string& name)
{
    if (!object || object->is_null())
        return "";
    const rt::Record& o = *object;
    if (o.is_string())
        return "[String]=>  " + o.get<std::string>() + "  [end String]";
    if (o.is_number_integer() || o.is_number_unsigned())
        return "[int]=>  " + o.dump() + "  [end int]";
    // is_number() is true for integers too, so this test must follow the integer one.
    if (o.is_number())
        return "[Number]=>  " + rt::numberText(o.get<double>()) + "  [end Number]";
    // Covers an empty record at the top only; a nested empty one is written by `dumpBlock` as a
    // start line and an end line with nothing between.
    if ((o.is_object() || o.is_array()) && o.empty()) {
        const std::string cls = o.is_object() ? "Object" : "Array";
        return "[" + cls + "]\n" + o.dump() + "\n[end " + cls + "]";
    }
    if (!o.is_object() && !o.is_array())
        return o.dump();
    std::string out = "\n";
    dumpBlock(o, name, 0, out);
    return out;
}

std::string DeepObject::parseAndTrace(const rt::Record& object, const std::string& name)
{
    std::string dump = parse(&object, name);
    rt::log::debug("DeepObject", std::to_string(TraceCounter::count()) + " " + dump);
    return dump;
}
