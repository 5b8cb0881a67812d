#pragma once

#include "data/ServerReply.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "views/list/ListScroller.h"

#include "runtime/core/Record.h"

#include <vector>

// What the product lists share about their rows: the list a reply brings, and the
// rows' entrance to their places.
namespace productRows {

// The products under `key` of a list reply; nothing, after the load-failure toast and
// a warning from `place`, when the reply holds no such list.
const rt::Record* listOf(const ServerReply& reply, const char* key, const char* place);

// Tweens each row in `seconds` from where it stands to the list top plus its offsetY,
// then hands the rows to the scroller.
void enter(const std::vector<ClipPtr>& rows, double seconds, ListScroller& scroller);

}  // namespace productRows
