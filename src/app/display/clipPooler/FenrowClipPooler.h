#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/system/AppStage.h"

#include <memory>
#include <vector>

// The app's pool of shared clips: the app background at once, the other shared
// backgrounds, buttons, busy indicator and dim layer a second later. It reports
// {type "build"} when complete and {type "destroyed"} after a teardown.
class FenrowClipPooler : public ClipPooler {
public:
    enum Index : int {
        APP_BG = 0,
        NO_NETWORK = 1,
        ACCESS_BG_SCREEN = 2,
        VALIDE_ACCESS_BUTTON = 3,
        PRELOADER = 4,
        ALERT_BOX_BG = 5,
        DASHBOARD = 6,
        MENU_BG = 7,
        MENU_OPEN_CLOSE_BUTTON = 8,
        MESSAGE_BADGE = 9,
        MESSAGE_LIST_BG = 10,
        MESSAGE_VIEW_BG = 11,
        TOP_LIST_ITEMS = 12,
        BOTTOM_LIST_ITEMS = 13,
        RANKING_BODY = 14,
        RANKING_HEADER = 15,
        ADD_VENTE_BOTTOM = 16,
        OCCULTATION = 17,
        END_VENTE_BUTTON = 18,
        CHALLENGE01 = 19,
        CHALLENGE02 = 20,
        CHALLENGE03 = 21,
        CHALLENGE04 = 22,
        SEND_MESSAGE_BG = 23,
        PARAM_CHALLENGE_01_BG = 24,
        PARAM_CHALLENGE_02_BG = 25,
        PARAM_CHALLENGE_03_BG = 26,
        PARAM_CHALLENGE_04_BG = 27,
        INTERSTITIEL_OPEN_CHALLENGE = 28,
        DETAIL_CHALLENGE_BG = 29,
        INTERSTITIEL_CLOSE_CHALLENGE = 30,
        PROFIL_BG = 31,
    };
    static constexpr int SIZE = 32;
    static constexpr double SECOND_STEP_DELAY = 1.0;
    static constexpr double END_DELAY = 0.3;
    // The dim layer's art is drawn at this part of the app scale.
    static constexpr double DIM_LAYER_FACTOR = 0.125;

    // Builds the pool over `AppStage::stage()` for the caller to keep (Main does) until it
    // reports "destroyed"; fails like ClipPooler while one exists.
    static std::shared_ptr<FenrowClipPooler> create(ComponentCallback callback);
    // The app's pool, or nullptr: before `create`, for another kind of pool, and once
    // the teardown has emptied it.
    static FenrowClipPooler* instance();
    // Tears the pool down: clips at once, the pool emptied 0.1 s later,
    // {type "destroyed"} 0.3 s after the call. Nothing without a pool.
    static void destroy();
    // The same teardown at once and without a report: for the end of the runtime.
    static void dispose();
    // Puts new clips in the access screen's entries (2 and 3), for an access screen
    // about to show: the build leaves them empty, as a signed-in start never shows
    // one. The teardown destroys them like the others. Nothing before the pool is
    // complete.
    static void makeAccessClips();
    // The drawing resolution factor of the pool's clips; always 1.
    static double reso() { return 1.0; }
    // A symbol drawn as the pool draws its clips: at the app scale (or `factor` of it),
    // with every frame, stopped. For a screen that draws a clip of its own while shown.
    static ClipPtr scaledSymbol(const char* className, double factor = 1);

    FenrowClipPooler() = default;

protected:
    void makePool() override;

private:
    void destroyClips();
    void buildSecondStep();
    void endBuild();
    void emptyPool();
    void reportDestroyed();
    void write(int index, ClipPtr clip, bool listed);
    static ClipPtr accessBackground();
    static ClipPtr accessButton();

    ComponentCallback callback_;
    std::vector<ClipPtr> removalList_;
};
