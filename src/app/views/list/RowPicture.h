#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include <functional>
#include <string>

// A list row's small picture of a person, asked of the picture loader and put in the
// row symbol's `container_mc` at `size` pixels a side when it comes; the row is then
// drawn again and `onShown` runs. The request is the row's own: a row freed before
// its picture came drops that picture alone, and the loader goes on with the others.
void loadRowPicture(Clip& row, const std::string& userToken, const std::string& pictToken, double size,
                    std::function<void(Clip&)> onShown = {});
