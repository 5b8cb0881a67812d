#pragma once

#include "views/screens/team/ProductListScreen.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The catalogue: the products the server lists for the user's role, one row each in
// the reply's order. For the head ("context_add_actions") it is editable: the add
// button reports "click_add_product", a row "click_item_nat" with its record (no
// target), and the delete mark takes the product out after a confirmation. For the
// other roles ("context_view_actions") it is read-only. A long description opens in
// the comment viewer from the row's lower-right corner in both.
//
// Each arrival loads the list again. A hide to the left keeps the context (the trip to
// the product form and back); any other clears it, and a show without context shows
// nothing. A deletion removes its row at once; one the server refuses (or that never
// reaches it) says so, puts the row back and reloads the list.
class SelectProduct : public ProductListScreen {
public:
    static constexpr const char* CONTEXT_ADD_ACTIONS = "context_add_actions";
    static constexpr const char* CONTEXT_VIEW_ACTIONS = "context_view_actions";

    static constexpr const char* CLICK_ADD_PRODUCT = "click_add_product";
    static constexpr const char* CLICK_ITEM_NAT = "click_item_nat";

    static constexpr const char* ROW_SYMBOL = "SelectProductItemGraph";
    static constexpr const char* ADD_BAND_SYMBOL = "AddUserProductHeaderGraph";
    static constexpr const char* SELECT_ALL_SYMBOL = "SelectProductSelectAllGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";

    static constexpr const char* TITLE_LABEL = "menu-catalogue";
    static constexpr const char* ADD_LABEL = "add-product";
    static constexpr const char* DELETE_ALERT = "team-delete-product-alert";
    static constexpr const char* DELETE_CONFIRM = "team-delete-product-alert-btn1";
    static constexpr const char* CANCEL = "generic-button-cancel";
    static constexpr const char* DELETED = "product-deleted-confirm";
    static constexpr const char* NOT_DELETED = "error-send-data";

    // Design units.
    static constexpr double ADD_BUTTON_Y = 125;
    static constexpr double ROWS_GAP = 30;
    static constexpr double RIGHT_ZONES_X = 535;
    static constexpr double CORNER_ZONE_HEIGHT = 80;

    // The screen manager passes 14 (ignored) and its handler; "ready" comes 0.2 s later.
    explicit SelectProduct(int bgClip = -1, ComponentCallback callback = {});
    ~SelectProduct() override;

    // One of the two contexts, set by the navigation before each show.
    std::string context;

    // "left" enters from the left, anything else from the right; nothing without context.
    void show(const std::string& from = "") override;
    // "left" leaves to the left and keeps the context; anything else to the right, clearing it.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // The list request of the context for the signed-in user's role: its action and query.
    struct ListRequest {
        std::string action;
        rt::Record query;
    };
    static ListRequest listRequest(const std::string& context);

    // What tests may look at; the bands and the add button exist while the screen is shown.
    const ClipPtr& addBand() const { return addBand_; }
    const ClipPtr& selectAllBand() const { return selectAllBand_; }
    const ClipPtr& addButton() const { return addButton_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void load() override;
    void makeRow(const rt::Record& product) override;
    // Every row tweens from where it stands to the list top + its place under the band.
    void layOut() override;
    void onRowTap(GestureData& tap) override;

private:
    bool editable() const { return context == CONTEXT_ADD_ACTIONS; }
    // The bottom of the band the rows start under, in stage pixels.
    double bandBottom() const;
    void buildBands();

    void onAddTap(GestureData& tap);
    void askDelete(const std::string& token);
    void onDeleteConfirmed(const CallbackData& data);
    void onDeleteReply(const ServerReply& reply, std::uint64_t generation, std::size_t index, const rt::Record& removed);

    ClipPtr addBand_, addButton_, selectAllBand_;
};
