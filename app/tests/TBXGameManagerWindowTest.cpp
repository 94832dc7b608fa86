// The game manager's window and data operations: the full-screen choice,
// window insets and delayed resizes, the engine's splash screen, the hand
// preference, the back key, and deleting the player's data on request.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerFixture.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/analytics/KVTIThirdPartyDataControl.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using Calls = std::vector<std::string>;

// Writes each call down as text in one list, so a test can compare both the calls and their order
// with a single equality. It reports itself ready unless a test changes that.
struct AppAnalytics : KVT::Platform::KVTIAppAnalyticsDataControl {
    bool IsReady() const override { return ready; }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(enabled ? "collection on" : "collection off");
    }
    void SetConsentDenied(ConsentType type) override {
        // The consent type is written as its integer value, which is why the deletion test expects
        // "denied 0" to "denied 3".
        calls.push_back("denied " + std::to_string(static_cast<int>(type)));
    }
    void ResetAnalyticsData() override { calls.push_back("reset"); }
    bool ready = true;
    Calls calls;
};

// Begins as a started client that has not been stopped. Only Stop() sets the stopped flag, so
// finding it true later proves that the call arrived.
struct Attribution : KVT::Platform::KVTIAttributionDataControl {
    bool IsStarted() const override { return started; }
    bool IsStopped() const override { return stopped; }
    void Stop() override { stopped = true; }
    bool started = true;
    bool stopped = false;
};

class GameManagerWindow : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        Start("rummy-window-test-");
        manager->SetAction("KVTUIManager.HandleScreenResize", [this] { ++resizes; });
        // Keeps every value rather than the last one, so a test can tell "never called" (empty)
        // from "called with false", and one call from two.
        manager->setEngineFullscreen = [this](bool on) { fullscreen.push_back(on); };
    }

    int resizes = 0;
    std::vector<bool> fullscreen;
};

TEST_F(GameManagerWindow, TheFullScreenChoiceIsNeverOfferedAndOldDevicesLeaveFullScreen) {
    struct Case {
        int apiLevel;
        bool softBar;
        std::vector<bool> applied;
    };
    // Only an old API level together with a soft navigation bar turns full screen off: level 18
    // with the bar applies a single false, while level 30 with the bar and level 18 without it
    // apply nothing.
    const Case cases[] = {{30, true, {}}, {18, true, {false}}, {18, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apiLevel);
        // The list is shared by all cases; without this the false applied by the second case would
        // still be there when the third expects an empty list.
        fullscreen.clear();
        manager->androidApiLevel = [&c] { return c.apiLevel; };
        manager->isAndroidSoftNavigationBar = [&c] { return c.softBar; };
        EXPECT_FALSE(manager->ShouldShowAndroidFullscreenSetting());
        manager->RestoreAndroidFullscreenSetting();
        EXPECT_EQ(fullscreen, c.applied);
        EXPECT_EQ(manager->GetAndroidFullscreenSettingAnalyticDescription(), "Unavailable");
    }
    // Drops whatever the loop reported, so the single event counted below belongs to the setter
    // alone.
    analytics.events.clear();
    manager->SetAndroidFullscreenSetting(false);
    EXPECT_FALSE(manager->GetAndroidFullscreenSetting());
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "FullscreenChoice");
}

TEST_F(GameManagerWindow, ChangedInsetsResizeOnceAndANoticeDuringAnAdIsNotKept) {
    KVT::Testing::RecordingAdManager ads;
    manager->AndroidWindowInsetsChanged("0,24,0,48");
    // The same text as the stored insets counts as no change, so two notices give one resize.
    manager->AndroidWindowInsetsChanged("0,24,0,48");
    EXPECT_EQ(resizes, 1);
    ads.showingAd = true;
    // A notice during an ad is dropped whole: no resize, and the stored insets stay "0,24,0,48".
    // Were the new text stored here, the same notice after the ad would look unchanged and its
    // resize would be lost.
    manager->AndroidWindowInsetsChanged("0,0,0,0");
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(manager->androidWindowInsets, "0,24,0,48");
    ads.showingAd = false;
    manager->AndroidWindowInsetsChanged("0,0,0,0");
    EXPECT_EQ(resizes, 2);
}

TEST_F(GameManagerWindow, TheSplashScreenEndAppliesTheLocksOnceAndResizesWaitTheirDelay) {
    bool splashDone = false;
    manager->isEngineSplashScreenFinished = [&] { return splashDone; };
    // Level 18 with a soft bar is the combination that applies false, so the recorded list shows
    // when the setting was restored: not while the splash screen is up, and once after it ends.
    manager->androidApiLevel = [] { return 18; };
    manager->isAndroidSoftNavigationBar = [] { return true; };
    manager->Frame(0.016f);
    EXPECT_TRUE(fullscreen.empty());
    splashDone = true;
    manager->Frame(0.016f);
    // A second frame after the splash screen's end; if the restore ran on every frame, the list
    // would hold two entries.
    manager->Frame(0.016f);
    EXPECT_EQ(fullscreen, std::vector<bool>{false});
    EXPECT_TRUE(manager->engineSplashScreenDismissed);
}

TEST_F(GameManagerWindow, TheHandPreferenceIsTheHandednessSetting) {
    manager->SetRightHandMode(false);
    EXPECT_FALSE(manager->IsRightHandMode());
    // Reads the stored setting as well as the getter, so the two cannot drift apart unnoticed.
    EXPECT_EQ(manager->userSettings.handedness.value(),
              Rummy::App::RummyAppUserSettings::KVTHandedness::Left);
    manager->SetRightHandMode(true);
    EXPECT_TRUE(manager->IsRightHandMode());
}

TEST_F(GameManagerWindow, TheBackKeyAsksForTheQuitPromptOnceAndItsReleaseIsSeen) {
    int quitPrompts = 0;
    manager->SetAction("KVTUIManager.ShowQuitPopup", [&] { ++quitPrompts; });
    // "down" is true only in the frame of the press, "held" for as long as the key stays pressed.
    // The frames below play a press, a hold and a release through these two.
    bool down = false, held = false;
    manager->backKeyWentDown = [&] { return down; };
    manager->backKeyHeld = [&] { return held; };
    manager->Frame(0.016f);
    down = held = true;
    manager->Frame(0.016f);
    // The key is still held but not newly pressed, so the prompt count stays at 1 while
    // wasBackButtonPressed remains set.
    down = false;
    manager->Frame(0.016f);
    EXPECT_EQ(quitPrompts, 1);
    EXPECT_TRUE(manager->wasBackButtonPressed);
    held = false;
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->wasBackButtonPressed);
    // A screen that takes the key itself keeps the prompt away.
    manager->SetPromptAttempt("KVTUIManager.HandleBackButton", [] { return true; });
    // A fresh press after the release was seen, so the count staying at 1 comes from the handler
    // returning true and not from a press still remembered.
    down = held = true;
    manager->Frame(0.016f);
    EXPECT_EQ(quitPrompts, 1);
}

TEST_F(GameManagerWindow, DeletedDataLeavesNoSaveAndStopsTheThirdPartySdks) {
    AppAnalytics appAnalytics;
    Attribution attribution;
    KVT::Platform::KVTIAppAnalyticsDataControl::SetInstance(&appAnalytics);
    KVT::Platform::KVTIAttributionDataControl::SetInstance(&attribution);
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->SavePreferences(true, false,
                                         KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave));
    KVT::Common::KVTSaveWriter::WaitForAll();
    // Makes sure a save exists before the deletion; with an empty folder the search for leftover
    // files below would pass without proving anything.
    ASSERT_FALSE(std::filesystem::is_empty(folder));

    manager->DeleteGameData(false);
    KVT::Common::KVTSaveWriter::WaitForAll();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("KVTPlayerPrefs"), std::string::npos)
            << entry.path();
    // No save in the rest of the run, quitting included.
    EXPECT_FALSE(manager->SavePreferences(
        true, true, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave));
    // Quitting is a further chance to write a save, so the file is looked for again once the
    // writer has finished.
    manager->OnQuit();
    KVT::Common::KVTSaveWriter::WaitForAll();
    EXPECT_FALSE(std::filesystem::exists(folder / "KVTPlayerPrefsA.txt"));
    // The order is part of the check: collection goes off first, then the four consents are
    // denied, and the reset comes last.
    EXPECT_EQ(appAnalytics.calls,
              (Calls{"collection off", "denied 0", "denied 1", "denied 2", "denied 3", "reset"}));
    EXPECT_TRUE(attribution.stopped);
    // Both instances point at locals of this test, so they are cleared before those objects are
    // destroyed.
    KVT::Platform::KVTIAppAnalyticsDataControl::SetInstance(nullptr);
    KVT::Platform::KVTIAttributionDataControl::SetInstance(nullptr);
}

TEST_F(GameManagerWindow, TheStartUpCheckAndTheLoadingScreenDismissalAreReported) {
    manager->OnTexturePackerFunctionalityChecked(true, 1, 0.1f);
    EXPECT_TRUE(manager->hasTexturePackerCheckBeenCompleted);
    EXPECT_TRUE(analytics.events.empty()) << "one try is no failure";
    // Three tries without success give one event, with the count and the elapsed time as text: "3"
    // and "0.5".
    manager->OnTexturePackerFunctionalityChecked(false, 3, 0.5f);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "TexturePackerStartupFailed");
    EXPECT_EQ(
        analytics.events[0].parameters,
        (KVT::Platform::AnalyticsParameters{{"parameter_texturePackerFailedCount", "3"},
                                            {"parameter_texturePackerFailedElapsedTime", "0.5"}}));

    // A first start without ad params: the countdown dismisses, saying so.
    analytics.events.clear();
    manager->Frame(0.016f);
    // The two steps add up to 2.116, enough for the countdown to run out while no ad params have
    // arrived.
    manager->Frame(2.1f);
    EXPECT_TRUE(manager->dismissLoadingScreen);
    // Gathers only the dismissal events, since the frames may report others; exactly one "False"
    // also shows that the dismissal is reported once.
    std::vector<std::string> dismissed;
    for (const auto& e : analytics.events)
        if (e.name == "LoadingScreenDismissed")
            dismissed.push_back(e.parameters.at("adParamsReceivedBeforeTimeOut"));
    EXPECT_EQ(dismissed, std::vector<std::string>{"False"});
}

// A cloud-saveable record of what reached it.
struct CloudRecorder : KVT::Common::KVTICloudSaveable {
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {
        ++merges;
    }
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override { ++exports; }
    int merges = 0, exports = 0;
};
// Joins the manager interface with the recorder, so one object can be attached by name and still
// count the merges that reach it.
struct CloudEmotes : KVT::Common::KVTISingletonManager, CloudRecorder {
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
};

TEST_F(GameManagerWindow, ACloudMergeReachesTheSubManagersAndTheEmotesOnlyWhereSupported) {
    CloudRecorder avatars;
    CloudEmotes emotes;
    manager->AddSubManager(avatars);
    manager->managers.Attach("TBXEmoteManager", emotes);
    KVT::Common::KVTDictionaryStorage cloud, previous;
    manager->MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(avatars.merges, 1);
    EXPECT_EQ(emotes.merges, 0) << "emotes are not supported";
    // The flag is looked at when a merge runs, not when the emotes are attached, so switching it
    // on now is enough for the next merge to reach them.
    manager->emotesSupported = true;
    manager->MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(emotes.merges, 1);
    manager->SaveFreeToGallionCloudData(cloud);
    EXPECT_EQ(avatars.exports, 1);
    // The emotes are a local object, so their name is released before they are destroyed.
    manager->managers.Detach("TBXEmoteManager");
}

}  // namespace
