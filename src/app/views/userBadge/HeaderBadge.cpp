/*
 * Shows a title in capitals through the shared drop-in badge, ignoring calls while one is down.
 */
#include "views/userBadge/HeaderBadge.h"

#include "toolkit/system/AppStage.h"

#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"

void HeaderBadge::show(const std::string& textTitle, int displayListIndex, double destY)
{
    HeaderBadge& self = headerBadge();
    if (self.badge_.isDown())
        return;
    self.title_ = textTitle;
    self.badge_.symbol().text("texte_txt")->setText(rt::upperCase(textTitle));
    // Both the given and the default place are design units: at scale 2, the default 100 becomes
    // 200 pixels.
    self.badge_.dropIn((destY >= 0 ? destY : DropInBadge::DEFAULT_DESTINATION) * AppStage::scale(), displayListIndex);
}

void HeaderBadge::hide()
{
    if (HeaderBadge* self = Single::existing())
        self->badge_.fadeOut();
}
