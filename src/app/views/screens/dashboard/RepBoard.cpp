/*
 * Turns a delivered board into plain figures and a stars count into the line of text that shows
 * it. The whole figures share one helper that walks to the enclosing object and reads a key there,
 * while the stars count is kept raw so that StarsLine can tell a missing or zero count from a
 * given one.
 */
#include "views/screens/dashboard/RepBoard.h"

#include "views/screens/dashboard/BoardFields.h"

#include "models/Label.h"
#include "models/UserRecord.h"

#include <initializer_list>
#include <string_view>

namespace {

std::int32_t wholeAt(const rt::Record& record, std::initializer_list<std::string_view> path, std::string_view key)
{
    // An empty path, as for "objectif", stands for the board itself. A broken path yields an empty
    // UserRecord, which reads as 0.
    const rt::Record* at = objectAt(record, path);
    return UserRecord(at ? std::optional(*at) : std::nullopt).integer(key);
}

}  // namespace

RepBoard RepBoard::read(const rt::Record& board)
{
    RepBoard read;
    read.record = wholeAt(board, {"score", "record"}, "record");
    read.objectif = wholeAt(board, {}, "objectif");
    read.score = wholeAt(board, {"score", "current"}, "current");
    read.position = wholeAt(board, {"position"}, "position");
    read.positionRatio = wholeAt(board, {"position"}, "positionRatio");
    read.statsRecord = wholeAt(board, {"stats", "record"}, "record");
    read.moyenne = wholeAt(board, {"stats", "moyenne"}, "moyenne");
    if (const rt::Record* current = objectAt(board, {"stats", "current"}))
        read.groseilles = rt::field(*current, "groseilles");
    return read;
}

StarsLine StarsLine::of(const std::optional<rt::Record>& groseilles, std::int32_t useGroseilles)
{
    if (useGroseilles == 0)
        return {"", false};
    if (groseilles && rt::truthy(*groseilles)) {
        // Wrapped in a one-field record so that the count gets the same integer conversion as the
        // board's figures.
        const std::int32_t count = UserRecord(rt::Record{{"n", *groseilles}}).integer("n");
        return {std::to_string(count) + " " + Label::label("stars_tmpl"), true};
    }
    return {"0 " + Label::label("star_tmpl"), true};
}
