#pragma once

#include "harness/WidgetsFixture.h"

#include "data/ImageLoader.h"
#include "data/PictureCache.h"
#include "data/User.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"

#include "runtime/display/TextField.h"
#include "runtime/files/PrivateStorage.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/xml/XmlParser.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The widgets of the signed-in app on the phone's stage: a user of a role, the labels
// of the stand-in server's labels file in English, and the pool with the side menu's
// panel and button.
class SignedInWidgetsFixture : public WidgetsFixture {
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        std::ifstream file(CIRCLE_LABELS_FILE);
        std::stringstream text;
        text << file.rdbuf();
        auto labels = rt::parseXml(text.str());
        ASSERT_TRUE(labels.root) << labels.error;
        core().labels.setLabels(*labels.root);
        signInAs("dc");
        auto& pool = ClipPooler::pool();
        pool.resize(FenrowClipPooler::SIZE);
        pool[FenrowClipPooler::MENU_OPEN_CLOSE_BUTTON] = TestPool::rendered("BtnMenuGraph");
    }

    // The signed-in user: a member of the demo circle of that role, with its periods.
    static void signInAs(const std::string& role, const std::string& periods = "s,m,t,a")
    {
        User::setDatas({{"user_token", "u-julie"}, {"role", role}, {"language", "en"}, {"periods", periods}, {"period", "m"}});
    }

    // Design units to stage pixels.
    static double u(double designUnits) { return designUnits * AppStage::scale(); }

    static std::string textOf(const rt::MovieClip& symbol, const char* field) { return symbol.text(field)->text(); }

    // Puts a small picture of one colour in the picture cache as the person's
    // "pict-<token>", so that it loads without a server.
    void cachePicture(const std::string& token, std::uint32_t colour)
    {
        const auto file = PictureCache::fileOf(token, "pict-" + token, ImageRequest::SMALL);
        ASSERT_TRUE(file);
        runtime().storage().makeDirectory(*PictureCache::folderOf(token));
        ASSERT_TRUE(runtime().storage().writeAtomic(*file, rt::encodePng(*rt::BitmapData::create(40, 40, false, colour))));
    }

    // A callback that keeps every record it is given.
    ComponentCallback recorder(std::vector<CallbackData>& into, const std::string& tag = "recorder")
    {
        return ComponentCallback(owner_, tag, [&into](const CallbackData& data) { into.push_back(data); });
    }
};
