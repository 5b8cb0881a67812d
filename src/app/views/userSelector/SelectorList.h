#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"

#include "runtime/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the people and job-function selectors share: the panel over the dim layer, OK,
// the separate-users toggle and its information panel, the masked rows container, the
// taps and the generation that drops late replies. Each selector adds its list.
// Derived destructors call `destroy()`: it reaches their `hide` and `clearRows`.
class SelectorList : public rt::Trackable, public ScrollHost {
public:
    static constexpr const char* CLICK_OK = "click_ok";
    static constexpr const char* LOAD_ERROR_LABEL = "error-load-data";

    SelectorList(const SelectorList&) = delete;
    SelectorList& operator=(const SelectorList&) = delete;

    virtual void hide() = 0;
    // Hides, frees the rows and the parts; nothing the selector does afterwards shows.
    void destroy();

    bool doDissociateUsers() const { return doDissociateUsers_; }
    // The toggle's state when a challenge's panel opens: the form's last confirmed choice.
    bool dissociateAtOpen = false;
    bool isOpen() const { return open_; }
    bool allSelected() const { return allTicked_; }
    const ClipPtr& panel() const { return panel_; }
    const ClipPtr& okButton() const { return ok_; }
    const ClipPtr& toggle() const { return toggle_; }
    bool infoPanelOpen() const { return infos_ != nullptr; }
    const ListScroller& scroller() const { return scroller_; }
    // The rows' frame while the selector is up; empty otherwise.
    rt::Rect listArea() const;

protected:
    SelectorList(ComponentCallback callback, const std::string& title, const std::string& allLabel);
    ~SelectorList() override = default;

    virtual void onTap(GestureData& tap) = 0;
    virtual bool hasRows() const = 0;
    virtual void clearRows() = 0;
    // What `destroy` drops besides the parts: the records and the selection.
    virtual void forgetRecords() = 0;

    // Show: raises the dim layer, makes the panel and its list area, and puts the
    // panel, OK and the toggle (a real one in a challenge, else an empty clip) on the
    // stage, transparent.
    void putUpParts(bool challenge);
    // Fades the panel in; `opened` runs when it is in.
    void fadePanelIn(const char* name, std::function<void()> opened);
    // Hide: what both lists take down, the panel and its list area freed; says
    // whether the selector was open.
    bool takeDownParts();
    void removeRowsContainer();
    // Drops the delayed calls and the parts' tweens.
    void stopPending();

    // A load moves the generation on; its reply counts only while it is the last one.
    std::uint64_t startLoad();
    bool isCurrentReply(std::uint64_t generation);
    static void reportLoadFailure(const char* place, const char* what);

    void ensureRowsContainer();
    // OK and the toggle over the rows, faded in.
    void raiseOkAndToggle();

    void armTaps();
    void disarmTaps();
    // Open, not a tap that closes the information panel, and within the tolerance.
    bool tapAccepted(GestureData& tap);
    // A tap on the toggle flips it (right side) or opens the information (left side).
    bool tapToggle(rt::Point touch);
    void openInfos();
    void closeInfos();
    // Calls back with {type "click_ok", list}; the host may hide the selector from it.
    void handBack(const rt::Record& list);

    ComponentCallback callback_;
    double correction_ = 0;  // design units, on short screens
    std::string title_;
    std::string allLabel_;
    // Both exist only while the selector is up: made by `putUpParts`, freed by
    // `takeDownParts`.
    ClipPtr panel_;
    ClipPtr listArea_;
    ClipPtr ok_;
    ClipPtr toggle_;
    ClipPtr infos_;
    std::shared_ptr<rt::Sprite> rowsContainer_;
    std::shared_ptr<rt::Bitmap> rowsMask_;
    ListScroller scroller_;

    bool open_ = false;
    bool tapsArmed_ = false;
    bool allTicked_ = false;
    bool doDissociateUsers_ = false;
    bool destroyed_ = false;
    // Each load and each list replaced moves it on, so late replies and pictures drop.
    std::uint64_t generation_ = 0;
};
