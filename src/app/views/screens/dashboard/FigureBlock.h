#pragma once

#include "views/shared/DashboardPresence.h"

#include "runtime/anim/Tweenable.h"
#include "runtime/app/Runtime.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a figure block hands its owner after every drawing: status "updated" and
// the block's bitmap, the same object each time.
struct FigureBlockReport {
    std::string status;
    rt::BitmapDataPtr bmpData;
};
using FigureBlockCallback = rt::Callback<const FigureBlockReport&>;

// The count shared by the dashboard's animated figure blocks. `Block` lists its
// whole-number figures by name (a static `figures()` of member pointers, in the order
// `countTo` takes them) and draws them (`draw`); this base counts
// them from the shown values to new ones in COUNT_SECONDS with the default easing,
// storing whole numbers (cut toward zero) and drawing at every step that changed one
// of them (the eased end of a count holds the same numbers for many frames). The class-wide
// `updating` of each Block is true from the start of a count until its end; a new
// count replaces a running one from the values reached, so the flag stays set.
template <class Block>
class FigureBlock : public rt::Trackable, public rt::Tweenable {
public:
    static constexpr double COUNT_SECONDS = 2;
    static constexpr const char* UPDATED = "updated";

    static bool updating() { return updating_; }

    // The bitmap handed out with every report; nullptr after `destroy`.
    const rt::BitmapDataPtr& bmpData() const { return bitmap_; }

    std::optional<double> tweenValue(std::string_view property) const override
    {
        for (const auto& [name, figure] : Block::figures())
            if (property == name)
                return self().*figure;
        return std::nullopt;
    }
    void setTweenValue(std::string_view property, double value) override
    {
        for (const auto& [name, figure] : Block::figures())
            if (property == name)
                self().*figure = static_cast<int>(std::trunc(value));
    }

protected:
    using Figures = std::vector<std::pair<const char*, int Block::*>>;

    // Draws the shown figures into the bitmap.
    virtual void draw() = 0;

    // Draws and reports to the owner.
    void drawAndReport()
    {
        drawnFigures_ = shownFigures();
        draw();
        callback_(FigureBlockReport{UPDATED, bitmap_});
    }

    // Counts toward `targets` (one per figure); nothing at all when every figure
    // already shows its target.
    void countTo(FigureBlockCallback callback, const std::vector<int>& targets)
    {
        const Figures shown = Block::figures();
        std::vector<rt::TweenTo> to;
        bool changes = false;
        for (std::size_t i = 0; i < shown.size() && i < targets.size(); ++i) {
            changes = changes || self().*shown[i].second != targets[i];
            to.push_back({shown[i].first, static_cast<double>(targets[i])});
        }
        if (!changes)
            return;
        callback_ = std::move(callback);
        setUpdating(true);
        rt::juggler().killTweensOf(*this);
        rt::TweenOptions options;
        options.onUpdate = rt::Callback<>(*this, "count-step", [this] {
            if (shownFigures() != drawnFigures_)
                drawAndReport();
        });
        options.onComplete = rt::Callback<>(*this, "count-end", [] { setUpdating(false); });
        rt::juggler().tween(*this, COUNT_SECONDS, std::move(to), std::move(options));
    }

    // Stops any count and lets the bitmap go.
    void stopCounting()
    {
        rt::juggler().killTweensOf(*this);
        setUpdating(false);
        callback_ = {};
        bitmap_.reset();
    }

    FigureBlockCallback callback_;
    rt::BitmapDataPtr bitmap_;

private:
    std::vector<int> shownFigures() const
    {
        std::vector<int> values;
        for (const auto& [name, figure] : Block::figures())
            values.push_back(self().*figure);
        return values;
    }

    std::vector<int> drawnFigures_;  // as the last drawing showed them
    Block& self() { return static_cast<Block&>(*this); }
    const Block& self() const { return static_cast<const Block&>(*this); }

    static void setUpdating(bool updating)
    {
        updating_ = updating;
        DashboardPresence::setCounting(&updating_, updating);
    }

    static inline bool updating_ = false;
};
