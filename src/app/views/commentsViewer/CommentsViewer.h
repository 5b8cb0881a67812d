#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/TextField.h"

#include <memory>
#include <string>

// One long text (a product's or a recorded action's description) on a panel that
// covers the whole screen, closed by a tap. The panel is drawn once at the screen's
// size: a text taller than the screen shows its first screenful. Opening pauses
// the server poll; the screens that open it keep the poll paused anyway.
//
// All operations are class-wide; the first `show` makes the single instance.
class CommentsViewer : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "error";
    static constexpr const char* SYMBOL = "CommentsGraph";
    static constexpr const char* BACKGROUND = "bg_mc";
    static constexpr const char* TEXT = "texte_txt";
    // Shown at this alpha at once, faded to 1 from FADE_DELAY on.
    static constexpr double START_ALPHA = 0.01;
    static constexpr double FADE_DELAY = 0.2;
    static constexpr double FADE_TIME = 0.2;
    // Design units kept clear under the text, as on the panel's other sides.
    static constexpr double BOTTOM_MARGIN = 40;

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    CommentsViewer() = default;

    // Shows `txt` (plain text) on top of the stage; while shown, replaces the text,
    // brings the panel to the top and fades it in again.
    static void show(const std::string& txt = "");
    // Takes the panel off the stage at once and stops its fade.
    static void hide();
    // Closes the panel, frees it, forgets the instance and hints a memory collection;
    // the next `show` builds it again.
    static void destroy();
    static bool isShowing();
    // The text field as shown, its text cut to the screen; nullptr before the first show.
    static rt::TextFieldPtr shownText();

private:
    static CommentsViewer& commentsViewer();
    void open(const std::string& txt);
    void close();
    void buildPanel();
    void onTap(GestureData& tap);

    ClipPtr panel_;
    SingleInstance<CommentsViewer>::Claim claim_{this};
};
