/*
 * Takes a new user through a language choice and four typed values, company, first name, last name
 * and e-mail address, then posts them as a sign-up. The language step has its own clip, while the
 * text steps share one panel and one native entry that `bringInText` fills anew each time. A tap
 * on next checks and stores the value, `leaveFor` slides the panel out, and `bringIn` sets up the
 * following step after a delay. `moving_` is true from the start of such a change until the new
 * clip has arrived, and taps are ignored meanwhile. The address is confirmed in an alert before
 * `send`, and `onReply` ends in `confirmed` or `refused`.
 */
#include "views/screens/signin/Signin.h"

#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "models/Model.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/utils/CheckMail.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/signin/SigninSteps.h"

#include "runtime/app/Runtime.h"
#include "runtime/crypto/Digest.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// This file's authority to write the app's language into the model registry.
struct SE {
    static inline const Namespace NAME_SPACE{"application", AppEdition::APPLICATION_NAMESPACE};
};

constexpr const char* kTitle = "title_txt";
constexpr const char* kValue = "value_mc";
constexpr const char* kButtonText = "texte_txt";
constexpr const char* kButtonBackground = "background_mc";

// The selector's tiles by the share of its width a tap lands on.
constexpr double kFrenchBelow = 0.33, kDutchBelow = 0.66;
// The errnum of an address that has an account already.
constexpr int kEmailExists = 9001;
// Labels shown before a language is chosen, and the toast of a missing choice.
constexpr const char* kFirstLanguage = "en";
constexpr std::uint32_t kEntryColour = 0x000000;

ClipPtr clipOf(const char* symbol)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
}

ClipPtr smallButton()
{
    auto symbol = rt::SymbolLibrary::instance().create(Signin::BUTTON_SYMBOL);
    symbol->clip(kButtonBackground)->gotoAndStop(2);
    return Clip::getClipFromSymbol(symbol);
}

// The language of a tap at `share` of the selector's width.
const char* languageAt(double share)
{
    // On a selector 600 wide, a tap 150 from its left edge gives 0.25 and French, one at 300 gives
    // 0.5 and Dutch, and one at 450 gives 0.75 and English. A share of exactly 0.66 is already
    // English.
    if (share < kFrenchBelow)
        return Model::FR;
    return share < kDutchBelow ? Model::NL : Model::EN;
}

// Frame 1 is the selector with nothing chosen, and an unknown language falls back to it.
int selectorFrameOf(const std::string& language)
{
    if (language == Model::FR)
        return 2;
    if (language == Model::NL)
        return 3;
    return language == Model::EN ? 4 : 1;
}

}  // namespace

Signin::Signin(int bgClip, ComponentCallback callback) : Screen(bgClip, std::move(callback))
{
    build();
    scheduleReady();
}

Signin::~Signin()
{
    if (entry_)
        entry_->assignToStage(false);
}

void Signin::build()
{
    stepper_ = clipOf(STEP_SYMBOL);
    selector_ = clipOf(LANGUAGE_SYMBOL);
    panel_ = clipOf(PANEL_SYMBOL);
    previous_ = smallButton();
    next_ = smallButton();
    selector_->mc()->text(kTitle);  // fails now, naming the symbol, when the art lacks a part
    selector_->mc()->clip(kValue);
    panel_->mc()->text(kTitle);

    const double scale = AppStage::scale();
    const double centre = RIGHT() / 2;
    for (const ClipPtr& centred : {stepper_, selector_, panel_})
        centred->offsetX = (RIGHT() - centred->width()) / 2;
    stepper_->setY(STEPPER_TOP * scale);
    selector_->setY(PANEL_TOP * scale);
    panel_->setY(PANEL_TOP * scale);
    // The buttons stand on either side of the centre, twice BUTTONS_GAP apart: with the centre at
    // 320, a scaled gap of 10 and a button 200 wide, previous starts at 110 and next at 330.
    previous_->offsetX = centre - BUTTONS_GAP * scale - previous_->width();
    next_->offsetX = centre + BUTTONS_GAP * scale;
    previous_->setY(BUTTONS_TOP * scale);
    next_->setY(BUTTONS_TOP * scale);

    // One field serves all the text steps. It stays off the stage until `bringInText` has filled
    // and placed it.
    entry_ = std::make_unique<rt::NativeTextField>();
    entry_->setColor(kEntryColour);
    entry_->setFontFamily("Verdana");
    entry_->setFontSize(ENTRY_FONT_SIZE * scale);
    // The same entry takes the e-mail address, which the phone must neither capitalise nor
    // correct.
    entry_->setAutoCapitalize(rt::AutoCapitalize::None);
    entry_->setAutoCorrect(false);
    labelSelectorAndButtons(kFirstLanguage);
}

// ---- parts and labels

std::vector<ClipPtr> Signin::parts() const
{
    // Selector and panel take turns, so whatever works on the parts touches only the one that
    // belongs to the current step.
    return {stepper_, step_ == 1 ? selector_ : panel_, previous_, next_};
}

double Signin::restXOf(const Clip& clip) const
{
    // An offset that is not a number counts as a rest place of 0.
    return std::isnan(clip.offsetX) ? 0 : clip.offsetX;
}

void Signin::labelSelectorAndButtons(const std::string& lang)
{
    selector_->mc()->text(kTitle)->setText(rt::upperCase(Label::label("signin-votre-langue", lang)));
    // A new text in the symbol shows only once its clip is rendered again, hence one render after
    // each change.
    selector_->forceRender();
    previous_->mc()->text(kButtonText)->setText(rt::upperCase(Label::label("prev-button", lang)));
    previous_->forceRender();
    next_->mc()->text(kButtonText)->setText(rt::upperCase(Label::label("next-button", lang)));
    next_->forceRender();
}

void Signin::showFrame(const ClipPtr& clip, const char* child, int frame)
{
    // Without a child name, the frame is that of the clip's own symbol, as for the stepper.
    if (child)
        clip->mc()->clip(child)->gotoAndStop(frame);
    else
        clip->mc()->gotoAndStop(frame);
    clip->forceRender();
}

// ---- showing and hiding

void Signin::show(const std::string&)
{
    ServerUpdate::setPause(true);
    // A step change left over from an earlier visit would bring the panel in over the language
    // step.
    rt::juggler().killDelayedCallsOf(*this);
    for (const ClipPtr& part : {stepper_, selector_, panel_, previous_, next_})
        rt::juggler().killTweensOf(*part);
    panel_->removeFromDisplayList();
    entryOnStage(false);
    // Set before the slide, because `parts` answers according to the step and must name the
    // selector here.
    step_ = 1;
    moving_ = false;
    clearValues();
    showFrame(selector_, kValue, 1);
    showFrame(stepper_, nullptr, 1);
    labelSelectorAndButtons(kFirstLanguage);
    slideIn(DIRECTION_RIGHT);
}

void Signin::showed()
{
    startTaps();
}

void Signin::hide(const std::string&)
{
    // A step change still waiting would put the entry back on the stage while the screen slides
    // out.
    rt::juggler().killDelayedCallsOf(*this);
    for (const ClipPtr& part : {selector_, panel_})
        rt::juggler().killTweensOf(*part);
    entryOnStage(false);
    entry_->setText("");
    clearValues();
    moving_ = false;
    slideOut(DIRECTION_RIGHT);
}

void Signin::hidded()
{
    // Both are removed by hand, since `parts` names only one of them and a change of step may have
    // left the other on the stage.
    selector_->removeFromDisplayList();
    panel_->removeFromDisplayList();
    Screen::hidded();
}

void Signin::destroy()
{
    stopTaps();
    if (entry_) {
        entry_->assignToStage(false);
        entry_.reset();
    }
    for (ClipPtr* part : {&stepper_, &selector_, &panel_, &previous_, &next_}) {
        if (*part) {
            // A tween must not go on moving a clip that is destroyed on the next line.
            rt::juggler().killTweensOf(**part);
            (*part)->destroy();
        }
    }
    // The pointers are emptied only afterwards, so `parts` still gives real clips if the base
    // class asks for them.
    Screen::destroy();
    stepper_.reset();
    selector_.reset();
    panel_.reset();
    previous_.reset();
    next_.reset();
}

// ---- taps

void Signin::addTouchHandlers()
{
    listenToTaps({previous_}, rt::bind(this, &Signin::onPrevious));
    listenToTaps({next_}, rt::bind(this, &Signin::onNext));
    listenToTaps({selector_}, rt::bind(this, &Signin::onLanguage));
}

void Signin::onPrevious(GestureData& tap)
{
    if (moving_ || !TapTolerance::STANDARD.accepts(tap))
        return;
    // On a text step previous goes one step back; on the language step it leaves the screen and
    // forgets what was entered.
    if (step_ > 1) {
        back();
        return;
    }
    clearValues();
    notifyOwner(CLICK_BACK);
}

void Signin::onNext(GestureData& tap)
{
    if (moving_ || !TapTolerance::STANDARD.accepts(tap))
        return;
    if (step_ == 1)
        forwardFromLanguage();
    else
        forwardFromText();
}

void Signin::onLanguage(GestureData& tap)
{
    // The width test also protects the division below.
    if (moving_ || step_ != 1 || !TapTolerance::STANDARD.accepts(tap) || selector_->width() <= 0)
        return;
    // The touch is measured from the selector's left edge, then turned into a share of its width.
    const double share = (tap.actualTouchPositionX - selector_->x()) / selector_->width();
    language_ = languageAt(share);
    Model::setInfos(Model::LANGUAGE, language_, SE::NAME_SPACE);
    // The choice can be changed by another tap until next is pressed; selector and buttons are
    // redrawn in the new language each time.
    showFrame(selector_, kValue, selectorFrameOf(language_));
    labelSelectorAndButtons(language_);
}

// ---- going forward and back

void Signin::forwardFromLanguage()
{
    if (language_.empty()) {
        // No language is chosen yet, so the toast uses the same one as the first labels.
        AlertBox::toast(Label::label("signin-error-langue", kFirstLanguage));
        return;
    }
    moving_ = true;
    slideTo(selector_, -selector_->width());
    // The step changes on a timer of its own, not at the end of the slide above.
    rt::juggler().delayedCall(NEXT_STEP_DELAY, rt::Callback<>(*this, "Signin::company", [this] {
                                  selector_->removeFromDisplayList();
                                  bringIn(SigninStep::FIRST_TEXT_STEP, DIRECTION_RIGHT);
                              }));
}

void Signin::forwardFromText()
{
    const std::string cleaned = cleanSigninText(entry_->text());
    // The cleaned text goes back into the entry, so the user sees exactly what is checked and
    // stored.
    entry_->setText(cleaned);
    // Stored before the check, so even a refused value is there again when the user returns to
    // this step.
    valueOf(step_) = cleaned;
    const SigninStep& settings = SigninStep::of(step_);
    // Every step refuses an empty text; only the last one also asks for a well-formed address.
    const bool valid = step_ == SigninStep::LAST_STEP ? !cleaned.empty() && CheckMail::checkMail(cleaned) : !cleaned.empty();
    if (!valid) {
        // The native entry would stand above the toast, so it leaves and `entryBack` returns it
        // afterwards.
        entryOnStage(false);
        AlertBox::toast(Label::label(settings.emptyErrorLabel), true,
                        ComponentCallback(*this, "Signin::entryBack", [this](const CallbackData&) { entryBack(); }));
        return;
    }
    if (step_ == SigninStep::LAST_STEP) {
        confirmEmail();
        return;
    }
    leaveFor(step_ + 1, DIRECTION_LEFT);
}

void Signin::confirmEmail()
{
    // The entry stays off through the alert and the request. A no or a refusal brings it back; a
    // success does not need it any more.
    entryOnStage(false);
    AlertBox::alertTwoButtons(Label::label("signin-valide-email"), rt::upperCase(Label::label("signin-oui")),
                              rt::upperCase(Label::label("signin-non")),
                              ComponentCallback(*this, "Signin::send", [this](const CallbackData&) { send(); }),
                              ComponentCallback(*this, "Signin::entryBack", [this](const CallbackData&) { entryBack(); }));
}

void Signin::back()
{
    // The entry's text is not stored on the way back: the step left keeps what the last tap on
    // next gave it.
    leaveFor(step_ - 1, DIRECTION_RIGHT);
}

void Signin::leaveFor(int next, const std::string& side)
{
    moving_ = true;
    slideTo(panel_, side == DIRECTION_LEFT ? -panel_->width() : RIGHT());
    // The panel comes back from the side opposite to its exit. Going from step 2 to 3 it leaves on
    // the left and enters from the right with the new title; going back is the mirror image.
    const std::string from = side == DIRECTION_LEFT ? DIRECTION_RIGHT : DIRECTION_LEFT;
    // Step and side are captured by value, since the call runs after this method has returned.
    rt::juggler().delayedCall(NEXT_STEP_DELAY,
                              rt::Callback<>(*this, "Signin::nextStep", [this, next, from] { bringIn(next, from); }));
}

void Signin::bringIn(int step, const std::string& from)
{
    if (step == 1)
        bringInLanguage();
    else
        bringInText(step, from);
}

void Signin::bringInLanguage()
{
    entryOnStage(false);
    panel_->removeFromDisplayList();
    step_ = 1;
    showFrame(stepper_, nullptr, 1);
    // The selector starts just beyond the left edge, where it went when the user moved forward. It
    // still shows the language chosen, which is not cleared here.
    selector_->setX(-selector_->width());
    selector_->addToDisplayList(stage());
    slideTo(selector_, restXOf(*selector_), rt::Callback<>(*this, "Signin::languageIn", [this] { moving_ = false; }));
}

void Signin::bringInText(int step, const std::string& from)
{
    step_ = step;
    const SigninStep& settings = SigninStep::of(step);
    panel_->mc()->text(kTitle)->setText(rt::upperCase(Label::label(settings.titleLabel)));
    panel_->forceRender();
    panel_->setX(from == DIRECTION_LEFT ? -panel_->width() : RIGHT());
    panel_->addToDisplayList(stage());

    // The stored value is shown again, or an empty text on a first visit. Keyboard, allowed
    // characters and length are replaced too, as the entry still has those of the step before.
    entry_->setText(valueOf(step));
    entry_->setKeyboard(settings.keyboard);
    entry_->setRestrict(settings.allowed);
    entry_->setMaxChars(settings.maxChars);
    // Placed while the panel is still outside, so the entry comes onto the stage beyond the edge
    // and slides in with it.
    placeEntry();
    entryOnStage(true);
    // Taps are accepted again, the entry gets the focus and the stepper moves on only once the
    // panel is at rest.
    slideTo(panel_, restXOf(*panel_), rt::Callback<>(*this, "Signin::textIn", [this] {
                moving_ = false;
                entry_->focus();
                showFrame(stepper_, nullptr, step_);
            }));
}

void Signin::slideTo(const ClipPtr& clip, double x, rt::Callback<> done)
{
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    // The entry is not part of the panel's clip, so each update of the panel's slide has to move
    // it along. The selector has no entry to carry.
    if (clip == panel_)
        options.onUpdate = rt::Callback<>(*this, "Signin::placeEntry", [this] { placeEntry(); });
    options.onComplete = std::move(done);
    rt::juggler().tween(*clip, SLIDING_TIME, {{"x", x}}, std::move(options));
}

// ---- the entry

void Signin::placeEntry()
{
    const double scale = AppStage::scale();
    // At rest the entry stands at its design place; it moves with the panel.
    const double left = panel_->x() - restXOf(*panel_) + ENTRY_LEFT * scale;
    entry_->setViewPort({left, ENTRY_TOP * scale, ENTRY_WIDTH * scale, ENTRY_HEIGHT * scale});
}

void Signin::entryOnStage(bool on)
{
    if (entry_)
        entry_->assignToStage(on);
}

void Signin::entryBack()
{
    // A toast or alert can close after the screen has gone back to the language step, where no
    // entry may appear.
    if (step_ < SigninStep::FIRST_TEXT_STEP)
        return;
    entryOnStage(true);
    entry_->focus();
}

std::string& Signin::valueOf(int step)
{
    // Returns a reference, so that one lookup serves both reading and storing. Any step not
    // listed, the last one included, means the address.
    switch (step) {
    case 2: return company_;
    case 3: return firstname_;
    case 4: return lastname_;
    default: return email_;
    }
}

void Signin::clearValues()
{
    language_.clear();
    company_.clear();
    firstname_.clear();
    lastname_.clear();
    email_.clear();
}

// ---- the sign-up

void Signin::send()
{
    Preloader::show();
    // The request is signed with the digest of the address: the person has no code yet.
    LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, rt::sha1Hex(email_));
    const rt::Record body{{"language", language_}, {"company", company_}, {"firstname", firstname_},
                          {"lastname", lastname_}, {"email", email_}};
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::SIGNIN_NEW, rt::bind(this, &Signin::onReply),
                                std::nullopt, rt::Record{{"email", email_}}, body);
}

void Signin::onReply(const ServerReply& reply)
{
    Preloader::hide();
    // Each lookup gives null when the field is missing or has another shape, and the next one is
    // then skipped.
    const rt::Record* response = reply.response();
    const rt::Record* datas = response ? rt::fieldOf(*response, "signindatas", rt::Shape::Object) : nullptr;
    const rt::Record* email = datas ? rt::fieldOf(*datas, "email", rt::Shape::Text) : nullptr;
    // A success without an address in the reply is treated as a refusal, since the address is
    // needed for the message that follows.
    if (reply.succeeded() && email) {
        confirmed(email->get<std::string>());
        return;
    }
    const rt::Record* errnum = reply.field("errnum", rt::Shape::Number);
    // Only error number 9001 gets the label about the address; every other failure, a reply
    // without a number included, gets the general one.
    refused(errnum && errnum->get<double>() == kEmailExists ? "signin-error-email-exits" : "error-send-data");
}

void Signin::refused(const char* label)
{
    // The values are kept and the step is unchanged, so the user can correct the address and send
    // again.
    AlertBox::toast(Label::label(label), true,
                    ComponentCallback(*this, "Signin::entryBack", [this](const CallbackData&) { entryBack(); }));
}

void Signin::confirmed(const std::string& email)
{
    const std::string button = rt::upperCase(Label::label("next-button"));
    // The alerts form a chain, the first opening the second and the second running `done`. The
    // callbacks run after this method has returned, so the button text and `done` are captured by
    // value.
    const ComponentCallback done(*this, "Signin::done", [this](const CallbackData&) {
        clearValues();
        notifyOwner(CLICK_BACK);
    });
    const ComponentCallback second(*this, "Signin::second", [button, done](const CallbackData&) {
        AlertBox::alertTwoButtons(Label::label("signin-data-send2"), button, "", done);
    });
    // The address comes from the server: it is shown as text, never read as markup.
    AlertBox::alertTwoButtons(Label::label("signin-data-send1") + " " + rt::escapeHtml(email), button, "", second);
}
