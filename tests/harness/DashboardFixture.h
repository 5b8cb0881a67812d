#pragma once

#include "harness/SignedInWidgetsFixture.h"

#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/Dashboard.h"

#include <memory>
#include <string>
#include <vector>

// One role's dashboard on the phone's stage, made by the test with a recorder of
// what it reports: the pool's backdrop and badge clips, a signed-in user whose
// profile is complete and whose app is up to date, and the user's picture cached.
class DashboardFixture : public SignedInWidgetsFixture {
protected:
    static constexpr std::uint32_t PICTURE_COLOUR = 0xFF6B705C;

    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        user = {{"user_token", "u-julie"}, {"pict_token", "pict-u-julie"}, {"role", "dc"},
                {"language", "en"}, {"firstname", "Julie"}, {"lastname", "Petit"},
                {"poste", "Field sales"}, {"team_token", "team-lille"}, {"circle_token", "circle-demo"},
                {"periods", "s,m,t,a"}, {"period", "s"}, {"record", "120"}, {"objectif", "300"},
                {"score", "85"}, {"profile_updated", 1}, {"use_groseilles", 1}, {"current_version", "1.0.0"}};
        core().edition.setVersion("1.0.0");
        auto& pool = ClipPooler::pool();
        auto backdrop = std::make_shared<Clip>(AppStage::stage());
        backdrop->setScaleX(AppStage::scale());
        backdrop->setScaleY(AppStage::scale());
        pool[FenrowClipPooler::DASHBOARD] = backdrop;
        pool[FenrowClipPooler::MESSAGE_BADGE] = std::make_shared<Clip>(AppStage::stage());
    }
    void TearDown() override
    {
        if (dashboard_)
            dashboard_->destroy();
        dashboard_.reset();
        SignedInWidgetsFixture::TearDown();
    }

    // The dashboard of class `Role` on `user`.
    template <class Role>
    Role& make()
    {
        User::setDatas(user);
        auto dashboard = std::make_shared<Role>(FenrowClipPooler::DASHBOARD, recorder(calls));
        dashboard_ = dashboard;
        return *dashboard;
    }
    // Made with the user's picture in the cache, shown and at rest.
    template <class Role>
    Role& arrived()
    {
        cachePicture("u-julie", PICTURE_COLOUR);
        Role& dashboard = make<Role>();
        EXPECT_TRUE(stepUntil([this] { return has("ready"); }, 2000));
        dashboard.show(Screen::DIRECTION_RIGHT);
        EXPECT_TRUE(stepUntil([this] { return has("showed"); }, 2000));
        return dashboard;
    }

    bool has(const std::string& type) const
    {
        for (const CallbackData& call : calls)
            if (call.type == type)
                return true;
        return false;
    }
    std::vector<std::string> typesSince(std::size_t first) const
    {
        std::vector<std::string> types;
        for (std::size_t i = first; i < calls.size(); ++i)
            types.push_back(calls[i].type);
        return types;
    }
    std::uint32_t backdropPixel(double designX, double designY) const
    {
        const auto& bitmap = ClipPooler::clip(FenrowClipPooler::DASHBOARD)->bitmapDatas().at(0);
        return bitmap->getPixel32(static_cast<int>(u(designX)), static_cast<int>(u(designY)));
    }

    rt::Record user;
    std::vector<CallbackData> calls;
    std::shared_ptr<Dashboard> dashboard_;
};
