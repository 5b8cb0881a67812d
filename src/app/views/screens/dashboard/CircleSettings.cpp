/*
 * Reads one settings delivery field by field and hands each value to the matching setter of the
 * stored user.
 */
#include "views/screens/dashboard/CircleSettings.h"

#include "data/User.h"
#include "models/UserRecord.h"

void storeCircleSettings(const rt::Record& settings)
{
    // Anything but an object becomes an absent record, so the reads below fall back to their
    // defaults.
    const UserRecord fields(settings.is_object() ? std::optional<rt::Record>(settings) : std::nullopt);
    const std::int32_t rankingType = fields.integer("ranking_type");
    User::setUSE_GROSEILLES(fields.integer("use_groseilles"));
    User::setUSE_GROUP(fields.integer("use_group"));
    // Depends on rankingType, which is therefore read before the setters run.
    User::setUSE_BY_FONCTION(rankingType == 1 ? 1 : fields.integer("use_by_fonction"));
    if (const rt::Record* periods = rt::fieldOf(settings, "periods", rt::Shape::Text); periods && !periods->get_ref<const std::string&>().empty())
        User::setPERIODS(periods->get<std::string>());
    User::setCURRENT_VERSION(fields.text("current_version").value_or("undefined"));
    User::setRANKING_TYPE(rankingType);
}
