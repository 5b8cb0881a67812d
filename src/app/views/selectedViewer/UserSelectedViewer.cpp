/*
 * Lays chosen people out in a grid and fills each cell when its picture arrives. A list change
 * empties the picture slots and sends one request per record, tagged with its index and the list's
 * generation. Each answer uses those tags to find its slot, stores the round picture there and
 * asks for a redraw.
 */
#include "views/selectedViewer/UserSelectedViewer.h"

#include "data/ImageLoader.h"
#include "models/UserRow.h"
#include "utils/Pastille.h"

#include <any>

UserSelectedViewer::~UserSelectedViewer()
{
    destroy();
}

double UserSelectedViewer::contentHeight(std::size_t count) const
{
    // Rounds up to whole rows: 5 items give (5 + 3) / 4 = 2 rows, 220 units high; 0 items give 0.
    return CELL_HEIGHT * double((count + PER_ROW - 1) / PER_ROW);
}

rt::Point UserSelectedViewer::itemPlace(std::size_t index) const
{
    // Index 5 falls in column 1 of row 1, at (105, 110).
    return {CELL_WIDTH * double(index % PER_ROW), CELL_HEIGHT * double(index / PER_ROW)};
}

rt::BitmapDataPtr UserSelectedViewer::itemBitmap(std::size_t index)
{
    return index < badges_.size() ? badges_[index] : nullptr;
}

void UserSelectedViewer::listChanged()
{
    // Raised before the requests go out, so an answer for an earlier list fails the comparison
    // even when its index fits the new one.
    const std::uint64_t generation = ++generation_;
    badges_.assign(count(), nullptr);
    for (std::size_t i = 0; i < count(); ++i) {
        const rt::Record& record = liste()[i];
        auto picture = std::make_shared<ImageRequest>();
        picture->user_token = UserRow::text(record, UserRow::USER_TOKEN);
        picture->pict_token = UserRow::text(record, UserRow::PICT_TOKEN);
        picture->size = ImageRequest::SMALL;
        // The callback's any_cast needs exactly std::size_t here; another integer type would give
        // it nullptr and drop the picture.
        picture->fields["index"] = i;
        picture->fields["generation"] = generation;
        ImageLoader::loadImage(ImageCallback(*this, "UserSelectedViewer::picture", [this](const ImageRequestPtr& loaded) {
                                   const auto* index = std::any_cast<std::size_t>(&loaded->fields["index"]);
                                   const auto* asked = std::any_cast<std::uint64_t>(&loaded->fields["generation"]);
                                   // A picture for a list since replaced draws nothing.
                                   if (!index || !asked || *asked != generation_ || *index >= badges_.size() ||
                                       !loaded->bitmap)
                                       return;
                                   badges_[*index] = Pastille::getPastille(loaded->bitmap, static_cast<int>(BADGE),
                                                                           static_cast<int>(BADGE))
                                                         ->bitmapData();
                                   redrawContent();
                               }),
                               picture);
    }
}
