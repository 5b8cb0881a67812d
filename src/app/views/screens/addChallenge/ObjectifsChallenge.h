#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"
#include "views/screens/addChallenge/ObjectiveChoice.h"

#include <memory>
#include <string>
#include <vector>

// The objective step of a new challenge: the kind (most points, most stars where the
// circle counts them, most actions, a score to reach, first to a score) and, for the
// kinds to reach, one target number typed in the text-entry dialog. OK reports the
// choice; nothing of a visit survives into the next.
class ObjectifsChallenge : public Screen {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ObjectifsChallenge already exists";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_OK = "click_ok";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "Challenge03BmpData";
    static constexpr const char* PANEL_SYMBOL = "ObjectifsChallengeGraph";
    static constexpr const char* OPTION_SYMBOL = "ObjectifsChallengesSelectGraph";
    static constexpr const char* NUMBER_SYMBOL = "ObjectifsChallengesTextfieldsGraph";
    static constexpr const char* OK_SYMBOL = "SmallButtonGraph";
    // Design units.
    static constexpr double BACKGROUND_Y = 100, PANEL_Y = 130, OPTIONS_INSET = 15, OK_GAP = 30;
    static constexpr double ENTRY_HEIGHT = 75;
    // Seconds.
    static constexpr double FADE_TIME = 0.3;

    ObjectifsChallenge(int bgClip, ComponentCallback callback);
    ~ObjectifsChallenge() override;
    static ObjectifsChallenge* existing() { return SingleInstance<ObjectifsChallenge>::existing(); }

    // Every show starts a fresh visit: no kind, no number.
    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void destroy() override;

    const ObjectiveChoice& choice() const { return choice_; }
    const ClipPtr& header() const { return header_; }
    const std::vector<ClipPtr>& options() const { return options_; }
    // The number rows: points, actions, then stars where the circle counts them.
    const std::vector<ClipPtr>& numbers() const { return numbers_; }
    const ClipPtr& okButton() const { return ok_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void build();
    void paintOptions();
    void fadeNumbers(bool in);
    void askNumber(std::size_t row);
    void onEntry(const CallbackData& data);
    void validate();
    void onTap(GestureData& tap);

    ComponentCallback callback_;
    ObjectiveChoice choice_;
    ClipPtr header_;
    ClipPtr panel_;
    std::vector<ClipPtr> options_;
    std::vector<ClipPtr> numbers_;
    ClipPtr ok_;

    SingleInstance<ObjectifsChallenge>::Claim claim_{this};
};
