// The play menu's native-ad view with a native-ad source of the test's own:
// what the view forwards, what a click does on and off line, and that
// without a source nothing shows.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/menus/playmenu/KVTNativeAdsDisplay.h"

namespace MenusTest {
namespace {

using KVT::UI::KVTNativeAdsDisplay;

// Commands are logged by name in the order they arrive, so a test can compare the whole list and
// also notice a call that should not have come. The queries answer from fixed values or from the
// flags below and leave no trace in `calls`.
struct Source : KVT::UI::KVTINativeAdsDisplay {
    bool hasAdToShow() const override { return true; }
    bool nativeAdWasShown() const override { return shown; }
    void nativeAdWasShown(bool s) override { shown = s; }
    bool nativeAdWasClicked() const override { return clicked; }
    std::shared_ptr<Engine::Texture> iconImage() const override { return nullptr; }
    std::shared_ptr<Engine::Texture> privacyImage() const override { return nullptr; }
    std::string titleText() const override { return "t"; }
    std::string bodyText() const override { return "b"; }
    std::string callToActionText() const override { return "c"; }
    void RetrieveNativeAd() override { calls.push_back("RetrieveNativeAd"); }
    void DismissNativeAd() override { calls.push_back("DismissNativeAd"); }
    void IncrementGamesPlayed() override { calls.push_back("IncrementGamesPlayed"); }
    void DecrementGamesPlayed() override { calls.push_back("DecrementGamesPlayed"); }
    bool displaying() const override { return isDisplaying; }
    void SetupNativeAd() override { calls.push_back("SetupNativeAd"); }
    void PrivacyButtonClicked() override { calls.push_back("PrivacyButtonClicked"); }
    void AdClicked() override { calls.push_back("AdClicked"); }
    void ResetGameCounter() override { calls.push_back("ResetGameCounter"); }
    // `isDisplaying` starts true, so a fresh source with ads enabled is one that the view would
    // display.
    bool shown = false, clicked = false, isDisplaying = true;
    std::vector<std::string> calls;
};

// The view's source and its `displaying` flag are static, and the analytics manager and system
// info are global too. The fixture therefore saves or sets them up front and puts them back at the
// end. Nothing hands `ui` or `ads` to the view: their existence is enough for it to reach them.
struct NativeAds : ::testing::Test {
    // The system info is copied before SetOnline first replaces it, so that the destructor can
    // restore the real one.
    NativeAds() : previousInfo(KVT::Common::KVTEngineContext::SystemInfo()) {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        SetOnline(true);
    }
    // The static pointers lead to members of this fixture; left in place, they would dangle when
    // the next test starts.
    ~NativeAds() override {
        KVTNativeAdsDisplay::nativeAdsDisplay = nullptr;
        KVTNativeAdsDisplay::displaying = false;
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Common::KVTEngineContext::SetSystemInfo(previousInfo);
    }
    // Starts from the saved info each time, so only the reachability changes between calls.
    void SetOnline(bool online) {
        auto info = previousInfo;
        info.internetReachable = online;
        KVT::Common::KVTEngineContext::SetSystemInfo(info);
    }
    Engine::Object& Child(const char* name) { return world.CreateObject(name); }
    void Step() { world.RunFrame(0.05f); }
    Engine::World world;
    KVT::Common::KVTEngineSystemInfo previousInfo;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingUIManager ui;
    KVT::Testing::RecordingAdManager ads;
    Source source;
};

TEST_F(NativeAds, WithoutASourceNothingShowsAndNothingIsForwarded) {
    EXPECT_FALSE(KVTNativeAdsDisplay::shouldDisplay());
    EXPECT_FALSE(KVTNativeAdsDisplay::nativeAdWasClicked());
    // With a null source these calls must return quietly. The click alone leaves something behind,
    // because it is logged whether or not a source is there to receive it.
    KVTNativeAdsDisplay::IncrementGamesCount();
    KVTNativeAdsDisplay::SetupNativeAd();
    KVTNativeAdsDisplay::NativeAdClicked();
    EXPECT_EQ(analytics.events.size(), 1u) << "the click is still counted";
}

TEST_F(NativeAds, ASourceIsAskedAndToldWhatTheViewReports) {
    KVTNativeAdsDisplay::nativeAdsDisplay = &source;
    EXPECT_TRUE(KVTNativeAdsDisplay::shouldDisplay());
    // Ads being enabled and the source displaying are both required. They are switched off one at
    // a time, with ads turned back on in between, so each is seen to matter alone.
    ads.adsEnabled = false;
    EXPECT_FALSE(KVTNativeAdsDisplay::shouldDisplay()) << "ads are off";
    ads.adsEnabled = true;
    source.isDisplaying = false;
    EXPECT_FALSE(KVTNativeAdsDisplay::shouldDisplay());
    source.clicked = true;
    EXPECT_TRUE(KVTNativeAdsDisplay::nativeAdWasClicked());
    KVTNativeAdsDisplay::IncrementGamesCount();
    KVTNativeAdsDisplay::ResetGameCounter();
    KVTNativeAdsDisplay::SetupNativeAd();
    KVTNativeAdsDisplay::DecrementGamesCount();
    KVTNativeAdsDisplay::DismissNativeAd();
    // Five calls were made and three arrived, in the order they were made.
    EXPECT_EQ(source.calls, (std::vector<std::string>{"IncrementGamesPlayed", "ResetGameCounter",
                                                      "SetupNativeAd"}))
        << "decrementing and dismissing do nothing";
}

TEST_F(NativeAds, AClickOnlineIsLoggedAndReachesTheSourceOfflineItShowsTheNetworkMessage) {
    KVTNativeAdsDisplay::nativeAdsDisplay = &source;
    Engine::Object& slot = Child("NativeAd");
    auto& view = slot.Add<KVTNativeAdsDisplay>();
    // The buttons are assigned before the frame is run, so the view finds them when it starts and
    // can attach its click handlers.
    view.iconButton = &Child("Icon").Add<Engine::UI::Button>();
    view.privacyButton = &Child("Privacy").Add<Engine::UI::Button>();
    Step();
    // Offline, the click ends at the message box: no event is logged and the source hears nothing,
    // which is why both lists must still be empty.
    SetOnline(false);
    view.iconButton->onClick.Invoke();
    EXPECT_EQ(ui.calls, std::vector<std::string>{"ShowNetworkNotAvailableMessageBox"});
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(source.calls.empty());
    SetOnline(true);
    view.iconButton->onClick.Invoke();
    // The offline click logged nothing, so the single event belongs to this second click.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "NativeAd_Click");
    EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    view.privacyButton->onClick.Invoke();
    EXPECT_EQ(source.calls, (std::vector<std::string>{"AdClicked", "PrivacyButtonClicked"}));
    // Set by hand, so that Hide is seen to clear it along with switching the object off.
    KVTNativeAdsDisplay::displaying = true;
    view.Hide();
    EXPECT_FALSE(slot.IsActiveSelf());
    EXPECT_FALSE(KVTNativeAdsDisplay::displaying);
}

}  // namespace
}  // namespace MenusTest
