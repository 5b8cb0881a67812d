#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"

#include "runtime/base/Geometry.h"
#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Calendar;

// One field of a member form: its tap area on the form's body, its editor, the label
// that captions it (and titles its dialog), where the record keeps it and where the
// body shows it.
struct MemberField {
    enum class Editor { Text, Email, Digits, Date, Language, Period, JobList };
    // The text dialog's `target`, or the calendar's `dest`.
    const char* target;
    // Design units from the body's top-left corner.
    rt::Rect area;
    Editor editor;
    const char* label;
    const char* recordKey;
    const char* captionField;
    // Nothing for the boxes, which the form draws itself.
    const char* valueField = nullptr;
    int maxChars = 0;
};

// What the three member-creation forms share: a header, one tall body drawn from a
// symbol whose fields are tap areas, and a validate button under it. A field opens the
// text dialog, the calendar (only days before today), the language box or the form's
// own editor; validation checks the record in the form's order, completes it by the
// creator's role and posts it. A creation the server takes empties the form and
// reports "click_back"; a refused or lost one keeps everything typed and says so.
//
// Every opening builds the body again on a fresh record, always from the right.
// Reports "ready", "showed", "hidded" and "click_back".
class MemberForm : public Screen, private ScrollHost {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* FAILED_LABEL = "error-send-data";

    ~MemberForm() override;

    // Set by the navigation before each show.
    std::string teamToken, groupToken, circleToken;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    // Nothing calls it while a form is shown: the forms take the side menu away.
    void moveWith(double, double = 0) override {}
    void destroy() override;

    const rt::Record& record() const { return record_; }
    // The header, the body and the button exist while the form is shown.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& body() const { return body_; }
    const ClipPtr& validateButton() const { return button_; }
    Calendar& calendar() { return *calendar_; }
    const ListScroller& scroller() const { return scroller_; }

protected:
    // `title` is the label of the header and the button.
    MemberForm(ComponentCallback callback, std::string bodySymbol, std::string title, std::vector<MemberField> fields);

    // ---- what each form gives
    virtual rt::Record freshRecord() const = 0;
    virtual std::optional<std::string> check(const rt::Record& record) const = 0;
    // The body to post, or nothing for a creator the form does not serve.
    virtual std::optional<rt::Record> completed(const rt::Record& record) const = 0;
    virtual std::string action() const = 0;
    // Whether the context lets the form open.
    virtual bool mayOpen() const = 0;
    virtual void clearTokens() = 0;
    // The form's own editors and the parts of the body it draws itself.
    virtual void editOwn(const MemberField&, double /*fraction across the area*/) {}
    virtual void drawOwn(rt::MovieClip& /*body*/) const {}
    // The body symbol was built for an opening.
    virtual void bodyBuilt(rt::MovieClip& /*body*/) {}

    // ---- what the forms use
    rt::Record& editableRecord() { return record_; }
    void redraw();
    void lockForm();
    void unlockForm();

    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;
    void hidded() override;

private:
    void buildHeaderAndButton();
    void reset(bool redrawBody);
    void onTap(GestureData& gesture);
    void edit(const MemberField& field, double fraction);
    void onEntry(const CallbackData& data);
    void onCalendar(const CallbackData& data);
    void validate();
    void onSent(const ServerReply& reply);
    // The field's value as the body shows it.
    std::string shown(const MemberField& field) const;

    // ScrollHost
    double startLine() const override;

    ComponentCallback callback_;
    std::string bodySymbol_, title_;
    std::vector<MemberField> fields_;
    rt::Record record_;
    ClipPtr header_, body_, button_;
    std::unique_ptr<Calendar> calendar_;
    ListScroller scroller_;
};
