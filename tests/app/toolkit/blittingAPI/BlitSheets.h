#pragma once

#include "toolkit/blittingAPI/blit/BlitShape.h"
#include "toolkit/blittingAPI/blit/BlitShapeClip.h"

#include "runtime/display/BitmapData.h"

#include <cstdint>
#include <memory>
#include <vector>

// A sprite sheet of square frames side by side, frame i filled with colours[i] except
// its top-left quarter, which stays fully transparent.
inline rt::BitmapDataPtr framesSheet(int side, const std::vector<std::uint32_t>& colours)
{
    auto sheet = rt::BitmapData::create(side * static_cast<int>(colours.size()), side);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double left = side * static_cast<double>(i);
        sheet->fillRect({left, 0, double(side), double(side)}, colours[i]);
        sheet->fillRect({left, 0, side / 2.0, side / 2.0}, 0);
    }
    return sheet;
}

// A clip at `place` whose frames are the sheet's, in order.
inline BlitShapeClipPtr clipOfSheet(const rt::BitmapDataPtr& sheet, rt::Point place)
{
    auto clip = std::make_shared<BlitShapeClip>(place);
    const int side = sheet->height();
    for (int left = 0; left < sheet->width(); left += side)
        clip->addBlitShape(std::make_shared<BlitShape>(sheet, rt::Rect{double(left), 0, double(side), double(side)},
                                                       rt::Rect{0, 0, double(side), double(side)}, place));
    return clip;
}
