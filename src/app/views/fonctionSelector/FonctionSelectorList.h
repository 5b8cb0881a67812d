#pragma once

#include "models/FonctionRecord.h"
#include "views/userSelector/RecordSelection.h"
#include "views/userSelector/SelectorList.h"

#include "data/ServerReply.h"

#include <string>
#include <vector>

// The modal picker of the circle's job functions, the people selector's twin: each
// show loads `fonction_list`, lists the functions that someone holds, and OK calls
// back {type "click_ok", list: the chosen FonctionRecord values, shown or not}. The
// challenge form hides it from there. The selection survives hide until `reset`.
class FonctionSelectorList : public SelectorList {
public:
    static constexpr const char* CONTEXT_CHALLENGE_PAR_FONCTION = "context_challenge_par_fonction";
    static constexpr const char* ROW_SYMBOL = "FonctionSelectorItemGraph";
    static constexpr std::size_t MAX_ROWS = 15000;
    static constexpr double ROWS_DELAY = 0.2;

    FonctionSelectorList(ComponentCallback callback, std::string title, std::string allLabel);
    ~FonctionSelectorList() override;

    // Set before each show; hide clears them. `circleToken` is sent, `teamToken` only
    // tested for emptiness.
    std::string context, teamToken, circleToken;

    void show();
    void hide() override;
    void reset(bool resetSelectedUsers = true);

    const RecordSelection& selectedUsers() const { return selection_; }

    // What tests may look at.
    struct Row {
        FonctionRecordPtr record;
        ClipPtr clip;
        bool selected = false;
    };
    const std::vector<Row>& rows() const { return rows_; }

    // ScrollHost.
    std::optional<rt::Rect> scrollFrame() const override;
    void putBack(Clip& row) override;

private:
    void request();
    void onReply(const ServerReply& reply, std::uint64_t generation);
    void buildRows();
    void showOk();
    void onTap(GestureData& tap) override;
    bool hasRows() const override { return !rows_.empty(); }
    void tickRow(Row& row);
    void tickAll();
    void setRowSelected(Row& row, bool on);
    void setAllTicked(bool on);
    void confirm();
    void clearRows() override;
    void forgetRecords() override;

    RecordSelection selection_;
    std::vector<FonctionRecordPtr> loaded_;
    std::vector<Row> rows_;
};
