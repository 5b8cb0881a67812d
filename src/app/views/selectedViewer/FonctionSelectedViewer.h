#pragma once

#include "views/selectedViewer/SelectedViewer.h"

#include <map>

// The job functions a form's selector chose, one name a line.
class FonctionSelectedViewer : public SelectedViewer {
public:
    static constexpr const char* ITEM_SYMBOL = "FonctionSelectorViewerItemGraph";
    static constexpr double LINE_HEIGHT = 45, REST_OFFSET = 63;

    FonctionSelectedViewer(ComponentCallback callback, double posX, double posY, const std::string& title)
        : SelectedViewer(std::move(callback), posX, posY, title, REST_OFFSET)
    {
    }
    ~FonctionSelectedViewer() override;

protected:
    int plusThreshold() const override { return 1; }
    double contentHeight(std::size_t count) const override { return LINE_HEIGHT * double(count); }
    rt::Point itemPlace(std::size_t index) const override { return {0, LINE_HEIGHT * double(index)}; }
    double itemHeight() const override { return LINE_HEIGHT; }
    rt::BitmapDataPtr itemBitmap(std::size_t index) override;
    void listChanged() override { names_.clear(); }

private:
    // Names drawn for the window, kept while they stay near it.
    std::map<std::size_t, rt::BitmapDataPtr> names_;
};
