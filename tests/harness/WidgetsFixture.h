#pragma once

#include "harness/AppCoreState.h"
#include "harness/ViewsFixture.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "utils/LocalDateTime.h"

#include "runtime/xml/XmlElement.h"

#include <memory>
#include <string>
#include <utility>

// The shared widgets on a phone's stage (1080 x 1920, scale 1.6875), with a
// signed-in user of the given language, the labels the widgets show and a local
// clock that stands still unless a test moves it.
class WidgetsFixture : public ViewsFixture {
protected:
    static constexpr int PHONE_WIDTH = 1080;
    static constexpr int PHONE_HEIGHT = 1920;

    WidgetsFixture() : ViewsFixture(PHONE_WIDTH, PHONE_HEIGHT) {}

    void SetUp() override
    {
        ViewsFixture::SetUp();
        core_ = std::make_unique<AppCoreState>();
        setLanguage("fr");
        rt::XmlElement labels("labels");
        labels.appendChild(label("generic-button-valide", "Valider", "Bevestigen", "Validate"));
        labels.appendChild(label("generic-button-cancel", "Annuler", "Annuleren", "Cancel"));
        labels.appendChild(label("calendar-button-valide", "Valider", "Bevestigen", "Validate"));
        labels.appendChild(label("calendar-button-cancel", "Annuler", "Annuleren", "Cancel"));
        core_->labels.setLabels(std::move(labels));
        LocalDateTime::setClock([this] { return now; });
    }
    void TearDown() override
    {
        LocalDateTime::setClock(nullptr);
        core_.reset();
        ViewsFixture::TearDown();
    }

    // The test's store, edition and labels.
    AppCoreState& core() { return *core_; }

    void setLanguage(const std::string& language) { User::setDatas({{"user_token", "u-dc-julie"}, {"language", language}}); }
    double scale() const { return AppStage::scale(); }
    // The app's background at the bottom of the stage, as under every screen.
    void showAppBackground() { ClipPooler::clip(BACKGROUND)->addToDisplayList(stage(), 0); }

    // What the widgets read as the local time.
    LocalDateTime now{2025, 6, 15, 10, 20, 30};

private:
    static rt::XmlElement label(const char* key, const char* fr, const char* nl, const char* en)
    {
        rt::XmlElement element(key);
        for (const auto& [language, text] : {std::pair{"fr", fr}, std::pair{"nl", nl}, std::pair{"en", en}}) {
            rt::XmlElement translation(language);
            translation.setText(text);
            element.appendChild(std::move(translation));
        }
        return element;
    }

    std::unique_ptr<AppCoreState> core_;
};
