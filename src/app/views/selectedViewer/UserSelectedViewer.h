#pragma once

#include "views/selectedViewer/SelectedViewer.h"

#include <cstdint>
#include <vector>

// The people a form's selector chose, as round pictures four to a row; each picture
// is drawn when it arrives, and pictures asked for a list since replaced are dropped.
class UserSelectedViewer : public SelectedViewer {
public:
    UserSelectedViewer(ComponentCallback callback, double posX, double posY, const std::string& title)
        : SelectedViewer(std::move(callback), posX, posY, title, REST_OFFSET)
    {
    }
    ~UserSelectedViewer() override;

    static constexpr double BADGE = 85, CELL_WIDTH = 105, CELL_HEIGHT = 110, REST_OFFSET = 83;
    static constexpr int PER_ROW = 4;

protected:
    int plusThreshold() const override { return 3; }
    double contentHeight(std::size_t count) const override;
    rt::Point itemPlace(std::size_t index) const override;
    double itemHeight() const override { return CELL_HEIGHT; }
    rt::BitmapDataPtr itemBitmap(std::size_t index) override;
    void listChanged() override;

private:
    std::vector<rt::BitmapDataPtr> badges_;
    std::uint64_t generation_ = 0;
};
