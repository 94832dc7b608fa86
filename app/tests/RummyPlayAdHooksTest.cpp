// The ad manager's ties to the app: a California opt-out chosen on the
// privacy screen reaches the ad manager at once, both ways.
#include <gtest/gtest.h>

#include <vector>

#include "app/play/RummyPlayAdHooks.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"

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

}  // namespace
