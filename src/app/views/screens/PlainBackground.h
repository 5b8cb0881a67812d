#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <memory>

// The light sheet behind the list and chooser screens, as wide and high as the stage.
inline ClipPtr makePlainBackground(rt::Stage& stage, std::uint32_t colour = 0xF4F6F6)
{
    auto clip = std::make_shared<Clip>(rt::BitmapData::create(stage.fullScreenWidth(), stage.fullScreenHeight(), false, colour),
                                       &stage);
    clip->offsetX = 0;
    return clip;
}
