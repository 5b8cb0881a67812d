/*
 * Empties a record from the leaves up, by recursion to a fixed depth.
 */
#include "toolkit/utils/RecordDrop.h"

namespace {

constexpr int kDeepest = 32;

void drop(rt::Record& record, int depth)
{
    // A value at this depth is left whole; its parent's clear() then destroys it the ordinary way.
    if (depth == kDeepest)
        return;
    if (record.is_object()) {
        auto& fields = record.get_ref<rt::Record::object_t&>();
        for (auto& field : fields)
            drop(field.second, depth + 1);
        // By now the children above the depth limit are empty, so little is left to free here.
        fields.clear();
    } else if (record.is_array()) {
        auto& items = record.get_ref<rt::Record::array_t&>();
        for (auto& item : items)
            drop(item, depth + 1);
        items.clear();
    }
}

}  // namespace

void dropRecord(rt::Record& record)
{
    drop(record, 0);
}
