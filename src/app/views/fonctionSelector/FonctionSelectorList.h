#pragma once

#include "interfaces/CallbackData.h"
#include "models/FonctionRecord.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/userSelector/RecordSelection.h"

#include "data/ServerReply.h"

#include "runtime/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

// The modal picker of the circle's job functions, the people selector's twin: each
// show loads `fonction_list`, lists the functions that someone holds, and OK calls
// back {type "click_ok", list: the chosen FonctionRecord values, shown or not}. The
// challenge form hides it from there. The selection survives hide until `reset`.
class FonctionSelectorList : public rt::Trackable, public ScrollHost {
public:
    static constexpr const char* CONTEXT_CHALLENGE_PAR_FONCTION = "context_challenge_par_fonction";
    static constexpr const char* CLICK_OK = "click_ok";
    static constexpr const char* ROW_SYMBOL = "FonctionSelectorItemGraph";
    static constexpr const char* LOAD_ERROR_LABEL = "error-load-data";
    static constexpr std::size_t MAX_ROWS = 15000;
    static constexpr double ROWS_DELAY = 0.2;

    FonctionSelectorList(ComponentCallback callback, std::string title, std::string allLabel);
    ~FonctionSelectorList() override;
    FonctionSelectorList(const FonctionSelectorList&) = delete;
    FonctionSelectorList& operator=(const FonctionSelectorList&) = delete;

    // Set before each show; hide clears them. `circleToken` is sent, `teamToken` only
    // tested for emptiness.
    std::string context, teamToken, circleToken;

    void show();
    void hide();
    void reset(bool resetSelectedUsers = true);
    void destroy();

    bool doDissociateUsers() const { return doDissociateUsers_; }
    const RecordSelection& selectedUsers() const { return selection_; }

    // What tests may look at.
    struct Row {
        FonctionRecordPtr record;
        ClipPtr clip;
        bool selected = false;
    };
    const std::vector<Row>& rows() const { return rows_; }
    bool allSelected() const { return allTicked_; }
    bool isOpen() const { return open_; }
    const ClipPtr& panel() const { return panel_; }
    const ClipPtr& okButton() const { return ok_; }
    const ClipPtr& toggle() const { return toggle_; }
    bool infoPanelOpen() const { return infos_ != nullptr; }

    // ScrollHost.
    std::optional<rt::Rect> scrollFrame() const override;
    void putBack(Clip& row) override;

private:
    void request();
    void onReply(const ServerReply& reply, std::uint64_t generation);
    void buildRows();
    void showOk();
    void armTaps();
    void disarmTaps();
    void onTap(GestureData& tap);
    void tickRow(Row& row);
    void tickAll();
    void setRowSelected(Row& row, bool on);
    void setAllTicked(bool on);
    void confirm();
    void closeInfos();
    void clearRows();

    ComponentCallback callback_;
    std::string title_;
    double correction_ = 0;
    ClipPtr panel_;
    ClipPtr listArea_;
    ClipPtr ok_;
    ClipPtr toggle_;
    ClipPtr infos_;
    std::shared_ptr<rt::Sprite> rowsContainer_;
    std::shared_ptr<rt::Bitmap> rowsMask_;
    RecordSelection selection_;
    std::vector<FonctionRecordPtr> loaded_;
    std::vector<Row> rows_;
    ListScroller scroller_;
    bool open_ = false;
    bool tapsArmed_ = false;
    bool allTicked_ = false;
    bool doDissociateUsers_ = false;
    bool destroyed_ = false;
    std::uint64_t generation_ = 0;
};
