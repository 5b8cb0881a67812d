/*
 * Finds the product array in a server reply and moves finished rows to their places. A failed
 * request and a reply without the array end alike, with a warning, a toast and null; an empty
 * array is a valid result.
 */
#include "views/screens/team/ProductRows.h"

#include "models/Label.h"
#include "views/alertBox/AlertBox.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

namespace productRows {

const rt::Record* listOf(const ServerReply& reply, const char* key, const char* place)
{
    const rt::Record* response = reply.succeeded() ? reply.response() : nullptr;
    const rt::Record* products = response ? rt::fieldOf(*response, key, rt::Shape::Array) : nullptr;
    if (!products) {
        rt::log::warn(place, "no product list in the reply: none shown");
        AlertBox::toast(Label::label("error-load-data"));
    }
    return products;
}

void enter(const std::vector<ClipPtr>& rows, double seconds, ListScroller& scroller)
{
    for (const ClipPtr& row : rows) {
        rt::juggler().killTweensOf(*row);
        rt::TweenOptions options;
        options.ease = rt::Ease::ExpoOut;
        // The target includes the list's scroll position: offsetY 250 with the list top at -100
        // ends at y 150. Older tweens are killed above so that two do not pull on the same row.
        rt::juggler().tween(*row, seconds, {{"y", scroller.topOfListPosition() + row->offsetY}}, std::move(options));
    }
    scroller.setElements(rows);
}

}  // namespace productRows
