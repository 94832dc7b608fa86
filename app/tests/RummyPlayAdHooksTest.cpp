// The ad manager's ties to the app: a California opt-out chosen on the
// privacy screen reaches the ad manager at once, both ways; a banner's
// placement is the banner name of the view on top when it hosts banners.
#include <gtest/gtest.h>

#include <vector>

#include "app/play/RummyPlayAdHooks.h"
#include "app/tests/PlayScreenWorld.h"
#include "engine/core/Component.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "services/ads/KVTAdManagerServices.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace {

struct OptOutAds : KVT::Testing::RecordingAdManager {
    void SetCCPAOptOutStatus(bool optedOut) override { told.push_back(optedOut); }
    std::vector<bool> told;
};

TEST(AdHooks, TheScreensOptOutChoiceReachesTheAdManagerAtOnce) {
    OptOutAds ads;
    KVT::UI::KVTUserDataRightsScreenServices screens;
    Rummy::App::AttachAdsOptOut(screens);
    ASSERT_TRUE(screens.setAdsOptOut);
    screens.setAdsOptOut(true);
    screens.setAdsOptOut(false);
    EXPECT_EQ(ads.told, (std::vector<bool>{true, false}));
}

// A screen over the table that hosts banners under its own name.
class BannerScreen : public Engine::Component,
                     public virtual KVT::UI::KVTIPresentableUIView,
                     public KVT::UI::KVTIBannerAdDisplayer {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    bool ShouldShowBannerAd() override { return true; }
    int GetBannerAdPosition() override { return 0; }
    void ShowBannerAd(std::shared_ptr<const KVT::Common::KVTInternalBannerAdDefinition>) override {}
    void HideBannerAd() override {}
    std::string GetBannerTrackingName() override { return "StatisticsMenu"; }
};

TEST(AdHooks, ABannersPlacementIsTheBannerNameOfTheViewOnTop) {
    AppTest::PlayScreenWorld play{"rummy-ad-hooks-banner"};
    KVT::Common::KVTAdManagerServices services;
    Rummy::App::AttachAdHooks(services, play.manager);
    ASSERT_TRUE(services.topViewBannerTrackingName);
    EXPECT_EQ(services.topViewBannerTrackingName(), "") << "the table: the ad manager's default";
    auto& screen = play.world.CreateObject("Statistics").Add<BannerScreen>();
    play.shell.ui().ShowView(&screen);
    EXPECT_EQ(services.topViewBannerTrackingName(), "StatisticsMenu");
}

}  // namespace
