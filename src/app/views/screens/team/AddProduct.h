#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/base/Geometry.h"
#include "runtime/core/Record.h"

#include <memory>
#include <string>
#include <vector>

class UserSelectedViewer;
class UserSelectorList;

// The head's product form: a new product ("context_new_product", posted with
// produit_newfromceo) or a change of a listed one ("context_update_product", with
// `updatingData`, posted back whole with produit_update, its name, points, stars,
// photo and discount locked and drawn half transparent). One block of fields, the
// teams the product is for (a viewer and its selector), and a validate button.
//
// A post the server takes empties the form, toasts for 1 s and reports "click_back"
// 1.9 s later; a refused one keeps everything. Typed points or stars that do not fit
// a 32-bit number are refused with a toast. Enters and leaves to the right; a show
// without context does nothing, and every hide clears the context.
class AddProduct : public Screen, private ScrollHost {
public:
    static constexpr const char* CONTEXT_NEW_PRODUCT = "context_new_product";
    static constexpr const char* CONTEXT_UPDATE_PRODUCT = "context_update_product";
    static constexpr const char* CLICK_BACK = "click_back";

    static constexpr const char* BLOCK_SYMBOL = "ParamsAddProductGraph";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";

    static constexpr const char* NO_NAME = "team-add-product-error-product";
    static constexpr const char* NUMBER_TOO_LARGE = "team-add-product-error-number";
    static constexpr const char* FAILED = "error-load-data";
    static constexpr const char* ADDED = "type-action-ajoute-avec-succes";
    static constexpr const char* CHANGED = "type-action-modifie-avec-succes";

    // Design units.
    static constexpr double HEADER_HEIGHT = 100;
    static constexpr double VIEWER_Y = 700;
    static constexpr double BUTTON_GAP = 30;
    static constexpr double LOCKED_ALPHA = 0.5;
    // Seconds.
    static constexpr double SUCCESS_TOAST_TIME = 1;
    static constexpr double BACK_AFTER_SUCCESS = 1.9;

    // The screen manager passes 14 (ignored) and its handler; "ready" comes 0.2 s later.
    explicit AddProduct(int bgClip = -1, ComponentCallback callback = {});
    ~AddProduct() override;

    // Set by the navigation before each show.
    std::string context;
    // The listed record to change: taken over by the next show, cleared by every hide.
    rt::Record updatingData = nullptr;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // What tests may look at.
    const rt::Record& record() const { return record_; }
    const rt::Record& chosenTeams() const;
    const ClipPtr& header() const { return header_; }
    const ClipPtr& block() const { return block_; }
    const ClipPtr& validateButton() const { return button_; }
    // While shown; nullptr otherwise.
    UserSelectedViewer* viewer() const { return viewer_.get(); }
    UserSelectorList& selector() { return *selector_; }
    const ListScroller& scroller() const { return scroller_; }
    bool updating() const { return context == CONTEXT_UPDATE_PRODUCT; }

    // A tap zone of the block.
    struct Zone;

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;
    // The teams viewer slides with the parts.
    void slideStep() override;
    void showed() override;
    void hidded() override;

private:
    void buildBackground();
    void buildBlock();
    void takeListed();
    void arrive();
    void refresh();
    void reset();
    double viewerY() const;

    void onTap(GestureData& tap);
    void onZone(const Zone& zone);
    void onDialog(const CallbackData& data);
    void onPart(const CallbackData& data);
    void openSelector();
    void validate();
    void onSent(const ServerReply& reply);

    // ScrollHost
    double startLine() const override;
    bool nestedViewerTakes(rt::Point press) const override;
    void placed(double listTop) override;

    rt::Record record_;
    rt::Record pendingTeams_ = nullptr;  // the listed teams, until the selector first opens
    ClipPtr header_, block_, button_;
    std::unique_ptr<UserSelectedViewer> viewer_;
    std::unique_ptr<UserSelectorList> selector_;
    ListScroller scroller_;
    bool firmSwitchShown_ = false;
};
