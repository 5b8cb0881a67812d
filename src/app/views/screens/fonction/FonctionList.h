#pragma once

#include "interfaces/CallbackData.h"
#include "models/FonctionRecord.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "data/ServerReply.h"

#include <cstdint>
#include <string>
#include <vector>

// The circle's job functions, one row each in the server's order. In the two picking
// contexts a row tap reports {type "click_item", fonction_token, fonction_name, users}
// (no target); in the settings context the head adds, renames and deletes functions
// here and the list reports only "click_back" besides its life cycle. Each show loads
// the list again; a hide in any direction but "left" forgets the context, and a list
// without context shows nothing.
//
// Changes are refused before sending when the trimmed name is empty; a change the
// server refuses (or that never arrives) shows the toast ERROR_SEND_DATA and the
// rows go back to what they showed before it.
class FonctionList : public Screen, private ScrollHost {
public:
    static constexpr const char* CONTEXT_RANKING = "context_ranking";
    static constexpr const char* CONTEXT_OBJECTIFS = "context_objectifs";
    static constexpr const char* CONTEXT_PARAMS = "context_params";

    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM = "click_item";
    // The tags of the two dialogs.
    static constexpr const char* NEW_FONCTION = "new_fonction";
    static constexpr const char* UPDATE_FONCTION = "update_fonction";

    static constexpr const char* ROW_SYMBOL = "ListFonctionItemGraph";
    static constexpr const char* ROW_LABEL = "label_txt";
    static constexpr const char* ROW_DELETE = "delete_mc";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* HEADER_TITLE = "title_txt";
    static constexpr const char* BACKGROUND_SYMBOL = "RankingBodyBmpData";

    static constexpr const char* ADD_LABEL = "parametres-fonction";
    static constexpr const char* RENAME_LABEL = "parametres-fonction-modify";
    static constexpr const char* EMPTY_NAME_LABEL = "parametres-fonction-empty";
    static constexpr const char* ERROR_SEND_DATA = "error-send-data";

    static constexpr int MAX_NAME_LENGTH = 15;
    // Design units.
    static constexpr double DIALOG_HEIGHT = 75;
    static constexpr double BACKGROUND_Y = 100;
    static constexpr double BUTTON_GAP = 20;
    static constexpr double PARAMS_TOP = 100;
    static constexpr double FIRST_ROW_Y = 110;
    static constexpr double DELETE_ZONE_X = 550;
    // Seconds.
    static constexpr double RISE_DELAY = 0.5;
    static constexpr double RISE_TIME = 0.8;
    static constexpr double TAPS_DELAY = 1.5;
    static constexpr double EMPTY_TAPS_DELAY = 0.5;
    static constexpr double RELOAD_AFTER_DELETE = 0.2;
    static constexpr double RELOAD_AFTER_NEW = 0.3;

    // The screen manager passes -1 (no pooled background) and its handler; "ready"
    // comes 0.2 s later.
    explicit FonctionList(int bgClip = -1, ComponentCallback callback = {});
    ~FonctionList() override;

    // One of the three contexts, set before show.
    std::string context;

    // "left" enters from the left, anything else from the right; nothing without context.
    void show(const std::string& from = "") override;
    // "left" leaves to the left and keeps the context; anything else leaves to the
    // right and clears it.
    void hide(const std::string& to = "") override;
    void moveWith(double, double = 0) override {}
    void destroy() override;

    // What tests may look at.
    struct Row {
        FonctionRecordPtr record;
        ClipPtr clip;
    };
    const std::vector<Row>& rows() const { return rows_; }
    const ClipPtr& header() const { return header_; }
    const ClipPtr& addButton() const { return addButton_; }
    const ListScroller& scroller() const { return scroller_; }
    // Row, header and button taps and the scrolling are on.
    bool tapsArmed() const { return tapsArmed_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;
    void removeTouchHandlers() override;

private:
    bool managing() const { return context == CONTEXT_PARAMS; }
    double restTop() const;
    void buildBackground();
    void buildHeader();

    void load();
    void onListReply(const ServerReply& reply, std::uint64_t generation);
    void buildRows();
    void clearRows();
    void riseRows();
    void armTaps();
    void disarmTaps();
    // The rows, the add button and the scrolling; the header's back zone stays on.
    void disarmList();
    void armTapsLater(double seconds);

    void onHeaderTap(GestureData& tap);
    void onAddTap(GestureData& tap);
    void onRowTap(GestureData& tap);
    void askName(const std::string& titleLabel, const std::string& name, rt::Record params);
    void onDialog(const CallbackData& data);

    void sendNew(const std::string& name);
    void sendRename(const std::string& token, const std::string& name);
    void sendDelete(const std::string& token);
    // The toast of a refused change, true when `reply` is one.
    static bool refused(const ServerReply& reply, const char* place);
    Row* rowOf(const std::string& token);
    void relabel(Row& row, const std::string& name);

    // ScrollHost: a slide pressed on the header does not scroll.
    double startLine() const override;

    ComponentCallback callback_;  // the base reports "ready", "showed" and "hidded" with the same
    ClipPtr header_;
    ClipPtr addButton_;
    std::vector<FonctionRecordPtr> records_;  // the last load, in the server's order
    std::vector<Row> rows_;
    ListScroller scroller_;
    std::uint64_t generation_ = 0;  // a list reply of an earlier load or show is dropped
    bool tapsArmed_ = false;
};
