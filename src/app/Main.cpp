/*
 * Keeps app-wide state in statics, among them the stage, the pause flag and the code name that
 * selects the server's root address.
 */
#include "Main.h"

#include <stdexcept>

std::string Main::CODE_NAME = CIRCLE_CODE_NAME;
bool Main::DEBUG = false;
rt::Stage* Main::stage_ = nullptr;
std::string Main::rootUrlOverride_;
rt::XmlElement Main::labels_{"labels"};
std::string Main::version_;
bool Main::inFocus_ = true;
bool Main::pause_ = false;

rt::Stage* Main::stage()
{
    return stage_;
}

rt::Stage& Main::requireStage(const char* place)
{
    if (!stage_)
        throw std::logic_error(std::string(place) + ": the app has no stage (Main::setStage)");
    return *stage_;
}

double Main::scale()
{
    return stage_ ? stage_->fullScreenWidth() / DESIGN_WIDTH : 1.0;
}

std::string Main::ROOT_URL()
{
    // The override wins over the code name; a code name that matches neither constant gives an
    // empty address.
    if (!rootUrlOverride_.empty())
        return rootUrlOverride_;
    if (CODE_NAME == TOLVANE)
        return CIRCLE_MAIN_ROOT_URL;
    if (CODE_NAME == BRAMELOR)
        return CIRCLE_SIBLING_ROOT_URL;
    return "";
}

void Main::setPause(bool paused)
{
    // The flag is kept even without a stage; only the frame rate change is skipped.
    pause_ = paused;
    if (stage_)
        stage_->setFrameRate(paused ? MIN_FPS : MAX_FPS);
}
