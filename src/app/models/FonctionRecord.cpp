#include "models/FonctionRecord.h"

#include "models/UserRow.h"

namespace FonctionRecord {

bool isHeld(const rt::Record& record)
{
    const auto users = UserRow::number(record, USERS);
    return users && *users >= 1;
}

}  // namespace FonctionRecord
