// The app's ads follow the window and the settings: a focus gain after an
// offline start re-initialises the ads once a connection is there, and a
// change of the sound setting in the settings list reaches the ad library at
// once.
#include <gtest/gtest.h>

#include <memory>

#include "app/play/RummyPlayAds.h"
#include "app/play/RummyPlaySettings.h"
#include "app/tests/PlayScreenWorld.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "services/adcontrol/AdControl.h"
#include "services/adcontrol/DesktopAdControl2Client.h"
#include "services/ads/KVTAdManager.h"

namespace {

using KVT::Common::KVTEngineContext;

void SetReachable(bool reachable) {
    auto info = KVTEngineContext::SystemInfo();
    info.internetReachable = reachable;
    KVTEngineContext::SetSystemInfo(std::move(info));
}

struct AdsWorld {
    AdsWorld()
        : ads(play.world, play.manager, AppTest::PlayScreenWorld::Assets(),
              play.folder.path / "data", false, play.table.camera()) {}
    ~AdsWorld() { SetReachable(true); }
    AppTest::PlayScreenWorld play{"rummy-play-ads-focus"};
    Rummy::App::RummyPlayAds ads;
};

TEST(PlayAdsFocusAndSound, AFocusGainAfterAnOfflineStartInitialisesTheAds) {
    SetReachable(false);
    AdsWorld w;
    auto& manager = w.ads.adManager();
    manager.InitializeAds(true, false);
    ASSERT_TRUE(manager.initializedWithoutInternet);
    // Focus gained while still offline: still waiting (the poll goes on).
    w.play.world.SendFocus(true);
    EXPECT_TRUE(manager.initializedWithoutInternet);
    SetReachable(true);
    w.play.world.SendFocus(false);
    EXPECT_TRUE(manager.initializedWithoutInternet) << "a focus loss re-initialises nothing";
    w.play.world.SendFocus(true);
    EXPECT_FALSE(manager.initializedWithoutInternet);
}

// The ads' reports name the connection as the analytics names it: this
// desktop's reachable network is the local one.
TEST(PlayAdsFocusAndSound, TheAdReportsNameTheConnectionTheDeviceHas) {
    AdsWorld w;
    auto& manager = w.ads.adManager();
    EXPECT_EQ(manager.GetLastAdTreasureParams().at("connectionType"), "wireless");
    SetReachable(false);
    EXPECT_EQ(manager.GetLastAdTreasureParams().at("connectionType"), "notreachable");
}

TEST(PlayAdsFocusAndSound, TheSettingsListsSoundSwitchReachesTheAdLibrary) {
    AdsWorld w;
    w.ads.adManager().InitializeAds(true, false);
    auto* client = dynamic_cast<Quorvant::Engine::AdControl2::DesktopAdControl2Client*>(
        Quorvant::Engine::AdControl2::AdControl::client());
    ASSERT_NE(client, nullptr) << "the desktop ad library runs";
    ASSERT_TRUE(client->soundEnabled());
    Rummy::App::RummyPlaySettingsOwner owner(w.play.manager, w.play.table.logic(),
                                             w.play.shell.ui());
    owner.OnSoundOptionChanged(false);
    EXPECT_FALSE(client->soundEnabled());
    owner.OnSoundOptionChanged(true);
    EXPECT_TRUE(client->soundEnabled());
}

}  // namespace
