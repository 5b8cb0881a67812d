#pragma once

#include "harness/AppFixture.h"

#include "data/NetworkDataManager.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "interfaces/CallbackData.h"
#include "toolkit/system/AppStage.h"
#include "utils/LocalDateTime.h"
#include "views/screens/screenManager/ScreenManager.h"

#include "runtime/core/Lifetime.h"

#include <string>
#include <vector>

// The app signed in against the stand-in server on a 1080 x 1920 phone, its
// dashboard moved off to the left, for a test to drive a screen of its own over it.
class SignedInAppFixture : public AppFixture {
protected:
    SignedInAppFixture() : AppFixture(1080, 1920) {}

    // The device's clock stands at 18 March 2026, 14:25:30 local time.
    void SetUp() override
    {
        AppFixture::SetUp();
        LocalDateTime::setClock([] { return LocalDateTime{2026, 3, 18, 14, 25, 30}; });
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        LocalDateTime::setClock(nullptr);
    }

    // Signs in with a demo code and waits for the dashboard to stand, then hides it.
    void signInAndClear(const std::string& code)
    {
        launch();
        signIn(code);
        ASSERT_TRUE(stepUntil(signedIn, 15'000));
        Screen* dashboard = ScreenManager::screenManager()->dashboard();
        ASSERT_TRUE(dashboard);
        ASSERT_TRUE(stepUntil([dashboard] { return dashboard->status() == Screen::VISIBLE; }, 5000));
        dashboard->hide(Screen::DIRECTION_LEFT);
        ASSERT_TRUE(stepUntil([dashboard] { return dashboard->status() == Screen::HIDDED; }, 5000));
    }

    // Design units to stage pixels.
    static double u(double designUnits) { return designUnits * AppStage::scale(); }
    void tapDesign(double x, double y) { tap(u(x), u(y)); }
    void tapOn(const Clip& clip, double dx = 0.5, double dy = 0.5)
    {
        tap(clip.x() + clip.width() * dx, clip.y() + clip.height() * dy);
    }

    // The modal's clips above the dim layer, bottom first.
    std::vector<rt::DisplayObjectPtr> overDimLayer()
    {
        const auto& all = stage().children();
        const ClipPtr layer = ClipPooler::clip(FenrowClipPooler::OCCULTATION);
        const int depth = layer && layer->bmp()->parent() ? stage().getChildIndex(*layer->bmp()) : -1;
        return depth < 0 ? std::vector<rt::DisplayObjectPtr>{}
                         : std::vector<rt::DisplayObjectPtr>(all.begin() + depth + 1, all.end());
    }
    // A calendar button takes taps on its label's pixels: 3 Cancel, 4 Validate (above the dim layer).
    void tapCalendarButton(int index)
    {
        auto& button = dynamic_cast<rt::Bitmap&>(*overDimLayer().at(static_cast<std::size_t>(index)));
        const auto& pixels = *button.bitmapData();
        const int row = pixels.height() / 2;
        for (int x = pixels.width() / 2; x < pixels.width(); ++x)
            if (pixels.getPixel32(x, row) >> 24 == 0xFF) {
                tap(button.x() + x, button.y() + row);
                step(600);
                return;
            }
        FAIL() << "no label pixel";
    }
    // Types into the open text entry and taps its Validate (the second clip above the layer).
    void typeAndValidate(const std::string& text)
    {
        runtime().typeText(text);
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 2u);
        const auto& button = *clips.at(1);
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
        step(400);
    }

    // A request as the signed-in user, answered: the reply's record (null when none came).
    rt::Record askServer(const std::string& mode, const std::string& action, const rt::Record& query,
                         const rt::Record& body = nullptr)
    {
        std::optional<rt::Record> answer;
        NetworkDataManager::request(mode, action,
                                    NetworkDataManager::ReplyCallback(owner_, "SignedInAppFixture::answer",
                                                                      [&answer](const ServerReply& reply) { answer = reply.record; }),
                                    std::nullopt, query, body);
        EXPECT_TRUE(stepUntil([&answer] { return answer.has_value(); }, 2000)) << action;
        return answer.value_or(rt::Record());
    }
    // The seller's recorded actions, as the server lists them.
    rt::Record actionsOf(const std::string& seller)
    {
        const rt::Record reply = askServer(NetworkDataManager::GET, NetworkDataManager::VENTE_GET_TYPES_ACTIONS_BY_USER,
                                           {{"dest_user_token", seller}, {"produit_token", ""}});
        const rt::Record* response = rt::fieldOf(reply, "response", rt::Shape::Object);
        return response ? response->value("actions", rt::Record::array()) : rt::Record::array();
    }
    // Records one action of one line for a rep of the user's scope.
    void recordSale(const std::string& seller, const std::string& team, const std::string& product, int quantity,
                    const std::string& comment = "", const std::string& pict = "none")
    {
        const rt::Record line{{"produit_token", product}, {"quantity", std::to_string(quantity)}, {"remise", 0},
                              {"pict_token", pict}, {"description", comment}};
        const rt::Record reply = askServer(NetworkDataManager::POST, NetworkDataManager::VENTE_POST, nullptr,
                                           {{"produits", rt::Record::array({line})}, {"seller", seller}, {"team_token", team},
                                            {"date", "2026-03-10 10:00:00"}});
        ASSERT_TRUE(reply.value("success", false)) << reply.dump();
    }

    // A callback that keeps the type and fields of every report.
    ComponentCallback recorder(std::vector<CallbackData>& into)
    {
        return ComponentCallback(owner_, "SignedInAppFixture::record", [&into](const CallbackData& d) { into.push_back(d); });
    }
    static bool reported(const std::vector<CallbackData>& reports, const std::string& type)
    {
        for (const CallbackData& report : reports)
            if (report.type == type)
                return true;
        return false;
    }

    rt::Trackable owner_;
};
