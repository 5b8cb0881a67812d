#pragma once

#include "models/UserRow.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "views/userSelector/UserBatch.h"

#include "runtime/display/BitmapData.h"

#include <memory>
#include <string>

// One row of the user selector: a person, or a team or group header, drawn once into
// its clip and drawn again only when its tick or its picture changes.
struct UserSelectorRow {
    using Kind = UserBatch::Row::Kind;
    static constexpr const char* PERSON_SYMBOL = "UserSelectorItemGraph";
    static constexpr const char* HEADER_SYMBOL = "UserTeamSelectorItemGraph";
    // Design units: rows stand at the list area's left edge.
    static constexpr double LIST_X = 30;
    // Design units: the picture badge in a person row.
    static constexpr double BADGE_X = 25, BADGE_Y = 18, BADGE_SIZE = 90;

    // What the row shows beyond its record.
    struct Look {
        bool tickBox = true;     // a choosable record
        bool orangeLine = false; // the person who heads a grouping
        std::string title;       // a header's text
    };

    Kind kind = Kind::Person;
    UserRowPtr record;
    Look look;
    // The row's drawing while it is live; none while it is stored out of the window.
    ClipPtr clip;
    // Its place in the list at scroll position 0, kept while stored.
    double offsetY = 0;
    // A person row's headers made in the same batch.
    std::weak_ptr<UserSelectorRow> teamHeader, groupHeader;
    bool selected = false;
    bool pictureAsked = false;

    static std::shared_ptr<UserSelectorRow> make(Kind kind, UserRowPtr record, Look look, bool selected);
    // Frees the drawing of a row leaving the window, and draws it again when it comes
    // back: a long list holds pictures for its live rows only.
    void release();
    void redraw();
    // Frame 2 and drawn again when ticked, frame 1 when not.
    void setSelected(bool on);
    // Puts the round picture into a person row and draws it again.
    void setPicture(const rt::BitmapPtr& picture);
    bool isPerson() const { return kind == Kind::Person; }
    bool isHeader() const { return kind != Kind::Person; }
    std::string token(const char* key) const { return UserRow::text(*record, key); }
};

using UserSelectorRowPtr = std::shared_ptr<UserSelectorRow>;
