#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/screens/Screen.h"

#include "runtime/input/NativeTextField.h"

#include <memory>
#include <string>
#include <vector>

// The sign-up wizard of a person who has no access code yet: the language, then the
// company, first name, last name and e-mail address one step at a time, then one
// request, "signin_new". It stands over whatever its host shows, and tells the host
// "ready", "click_back" (back from the first step, or the sign-up confirmed) and
// "hidded"; it sends no "showed". Every show starts afresh at the first step.
class Signin : public Screen {
public:
    static constexpr const char* CLICK_BACK = "click_back";

    static constexpr const char* STEP_SYMBOL = "SigninStepGraph";
    static constexpr const char* LANGUAGE_SYMBOL = "LanguageSigninGraph";
    static constexpr const char* PANEL_SYMBOL = "SigninGraph";
    static constexpr const char* BUTTON_SYMBOL = "SmallButtonGraph";

    // Design units.
    static constexpr double STEPPER_TOP = 20;
    static constexpr double PANEL_TOP = 250;  // the language selector's too
    static constexpr double ENTRY_LEFT = 35, ENTRY_TOP = 290, ENTRY_WIDTH = 540, ENTRY_HEIGHT = 80;
    static constexpr double ENTRY_FONT_SIZE = 60;
    static constexpr double BUTTONS_TOP = 400;
    static constexpr double BUTTONS_GAP = 20;  // from the screen's centre to each button
    // A step leaves in SLIDING_TIME; the next one comes in this long after the tap.
    static constexpr double NEXT_STEP_DELAY = 0.6;

    // `bgClip` is kept by the base (-1: none); the wizard shows no background of its own.
    Signin(int bgClip, ComponentCallback callback);
    ~Signin() override;

    // Pauses the poll and slides in from the right, whatever `from` says.
    void show(const std::string& from = "") override;
    // Slides out to the right, whatever `to` says; the values are cleared.
    void hide(const std::string& to = "") override;
    void moveWith(double, double = 0) override {}
    void destroy() override;

    // The step shown: 1 language, 2 company, 3 first name, 4 last name, 5 e-mail.
    int step() const { return step_; }
    const std::string& language() const { return language_; }
    const std::string& company() const { return company_; }
    const std::string& firstname() const { return firstname_; }
    const std::string& lastname() const { return lastname_; }
    const std::string& email() const { return email_; }

    // The parts, for hosts and tests that tap them.
    const ClipPtr& languageSelector() const { return selector_; }
    const ClipPtr& panel() const { return panel_; }
    const ClipPtr& previousButton() const { return previous_; }
    const ClipPtr& nextButton() const { return next_; }
    const ClipPtr& stepper() const { return stepper_; }
    // The phone's entry; on the stage only on steps 2 to 5 while no toast or alert shows.
    const rt::NativeTextField& entry() const { return *entry_; }
    rt::NativeTextField& entry() { return *entry_; }

protected:
    std::vector<ClipPtr> parts() const override;
    void addTouchHandlers() override;
    // The end of the slide-in: taps on; no report.
    void showed() override;
    void hidded() override;

private:
    void build();
    void labelSelectorAndButtons(const std::string& lang);
    void showFrame(const ClipPtr& clip, const char* child, int frame);
    double restXOf(const Clip& clip) const;

    void onPrevious(GestureData& tap);
    void onNext(GestureData& tap);
    void onLanguage(GestureData& tap);

    void forwardFromLanguage();
    void forwardFromText();
    void confirmEmail();
    void back();
    // The panel leaves towards `side`; the step `next` comes in NEXT_STEP_DELAY after.
    void leaveFor(int next, const std::string& side);
    void bringIn(int step, const std::string& from);
    void bringInLanguage();
    void bringInText(int step, const std::string& from);
    void slideTo(const ClipPtr& clip, double x, rt::Callback<> done = {});
    void placeEntry();
    void entryOnStage(bool on);
    void entryBack();
    std::string& valueOf(int step);
    void clearValues();

    void send();
    void onReply(const ServerReply& reply);
    void refused(const char* label);
    void confirmed(const std::string& email);

    ClipPtr stepper_;
    ClipPtr selector_;
    ClipPtr panel_;
    ClipPtr previous_;
    ClipPtr next_;
    std::unique_ptr<rt::NativeTextField> entry_;
    int step_ = 1;
    bool moving_ = false;  // a step is leaving or coming in: taps wait for it
    std::string language_, company_, firstname_, lastname_, email_;
};
