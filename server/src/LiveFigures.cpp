#include "LiveFigures.h"

#include <algorithm>

namespace server {

namespace {

// The number at `path` in `record`, or nothing when any step is missing.
Json* numberAt(Json& record, std::initializer_list<const char*> path)
{
    Json* at = &record;
    for (const char* key : path) {
        if (!at->is_object() || !at->contains(key))
            return nullptr;
        at = &(*at)[key];
    }
    return at->is_number() ? at : nullptr;
}

void add(Json& record, std::initializer_list<const char*> path, qint64 gain)
{
    if (Json* number = numberAt(record, path))
        *number = number->get<qint64>() + gain;
}

void atLeast(Json& record, std::initializer_list<const char*> path, qint64 floor)
{
    if (Json* number = numberAt(record, path))
        *number = std::max(number->get<qint64>(), floor);
}

}  // namespace

void LiveFigures::polled(const QString& userToken)
{
    ++polls_[userToken];
}

void LiveFigures::addTo(Json& repBoard, const QString& userToken) const
{
    const int gains = std::max(0, polls_.value(userToken) - 1);
    if (gains == 0)
        return;
    const qint64 points = POINTS_PER_POLL * gains;
    add(repBoard, {"score", "current", "current"}, points);
    add(repBoard, {"stats", "current", "points"}, points);
    add(repBoard, {"stats", "current", "groseilles"}, gains / STARS_EVERY);
    if (const Json* score = numberAt(repBoard, {"score", "current", "current"})) {
        atLeast(repBoard, {"score", "record", "record"}, score->get<qint64>());
        atLeast(repBoard, {"stats", "record", "record"}, score->get<qint64>());
    }
}

}  // namespace server
