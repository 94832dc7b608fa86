// The mini-game base and manager through test subclasses: activation, the
// play timer across a restart, the events in their order, and the manager's
// active game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/minigames/KVTMiniGameManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::MiniGames::KVTMiniGameBase;
using States = KVT::Timer::KVTTimerBase::States;

// Smallest concrete game: the answers the base asks for are plain fields a test can set, and the
// calls it receives are kept in touches and updates.
class TestGame : public KVTMiniGameBase {
public:
    bool HasGameInProgress() const override { return true; }
    std::string GetMiniGameTypeName() const override { return "Test"; }
    bool ShouldShowBannerAd() const override { return banner; }
    bool ShouldHideGameplayFolder() const override { return hideFolder; }
    // Only x is kept, which is enough to tell one touch from another.
    void OnTouchStarted(Engine::Vector3 p) override { touches.push_back(p.x); }
    void DoUpdate(KVT::Common::KVTTimeVals) override { ++updates; }
    Engine::Object* GetGameplayFolder() const override { return folder; }

    bool banner = false;
    bool hideFolder = true;
    Engine::Object* folder = nullptr;
    std::vector<float> touches;
    int updates = 0;
};

// Storage is stubbed out because the tests here save and load the games directly.
class TestManager : public KVT::MiniGames::KVTMiniGameManager {
public:
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
};

class MiniGames : public ::testing::Test {
protected:
    // The body runs after the members are built, so the instance points at a finished recorder;
    // the destructor clears it before the recorder is destroyed.
    MiniGames() { KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics); }
    ~MiniGames() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    // Advances the timers alone, with the same length for both time values; no game is updated by
    // it.
    void Frame(float seconds) { timers.DoUpdate(KVT::Common::KVTTimeVals(seconds, seconds)); }

    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Timer::KVTTimerManager timers;
};

// Two runs of one script: a fresh game counts nothing until its first move, while one saved at
// 12.5 s counts from activation. Expected times are 0 then 2 for the first, and 13.5 then 15.5 for
// the second.
TEST_F(MiniGames, ASavedPlayTimeResumesAtActivationAndAFreshGameWaitsForItsFirstMove) {
    struct Case {
        float saved;
        bool countsAtOnce;
    };
    for (const Case c : {Case{0.0f, false}, Case{12.5f, true}}) {
        KVT::Common::KVTDictionaryStorage store;
        store.SetFloat(KVTMiniGameBase::MINI_GAMEPLAY_TIMER_KEY, c.saved);
        // The first-move flag is stored along with the time, as a game with play time behind it
        // has had its first move.
        store.SetBool(KVTMiniGameBase::MINI_GAME_FIRST_MOVE_KEY, c.saved > 0.0f);
        TestGame game;
        game.LoadMyData(store);
        EXPECT_EQ(game.miniGameFirstMove, c.saved > 0.0f);
        game.Activate({});
        // A frame of zero length lets the timer join without adding to the time.
        Frame(0.0f);  // the timer joins
        Frame(1.0f);
        EXPECT_FLOAT_EQ(game.miniGameplayTimer->time(), c.countsAtOnce ? c.saved + 1.0f : 0.0f)
            << c.saved;
        // For the resumed game this must not restart the count: 13.5 goes on to 15.5 instead of
        // falling back to 2.
        game.HandleMiniGameFirstMove(std::nullopt);
        Frame(0.0f);
        Frame(2.0f);
        EXPECT_FLOAT_EQ(game.miniGameplayTimer->time(), c.countsAtOnce ? c.saved + 3.0f : 2.0f);
        // Deactivating pauses the count; it is saved for the next start.
        game.Deactivate();
        Frame(5.0f);
        EXPECT_EQ(game.miniGameplayTimer->currentState(), States::Paused);
        KVT::Common::KVTDictionaryStorage saved;
        game.SaveMyData(saved);
        // The default of -1 can't equal a play time, so a missing key fails here instead of
        // passing as zero.
        EXPECT_FLOAT_EQ(saved.GetFloat(KVTMiniGameBase::MINI_GAMEPLAY_TIMER_KEY, -1.0f),
                        game.miniGameplayTimer->time());
    }
}

// Checks the order at the end of a game: the owner's callback first, then the "Game won" event,
// with the timer stopped afterwards.
TEST_F(MiniGames, CompletingAGameRunsTheOwnersCallbackBeforeTheWin) {
    TestGame game;
    game.HandleMiniGameDealt(KVTMiniGameBase::DataDictionary{{"parameter_mini_game", "Test"}});
    std::vector<std::string> order;
    // Records how many events were logged when the callback ran. Two means that the deal and the
    // first move were in and the win was not.
    game.Activate(
        [&] { order.push_back("owner, after " + std::to_string(analytics.events.size())); });
    // The test raises the flag itself before it reports the first move.
    game.miniGameFirstMove = true;
    game.HandleMiniGameFirstMove(std::nullopt);
    Frame(0.5f);  // the play timer runs from the next frame
    game.CompleteGame();
    EXPECT_EQ(order, std::vector<std::string>{"owner, after 2"});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Game dealt", "Game first move", "Game won"}));
    // The parameters given with the deal must arrive in its event unchanged.
    EXPECT_EQ(analytics.events[0].parameters.at("parameter_mini_game"), "Test");
    EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    EXPECT_EQ(game.miniGameplayTimer->currentState(), States::Stop);
}

// The same loss is reported twice. Before the first move it adds no event and the timer stays
// NotStarted; after the move it is logged as "Game lost".
TEST_F(MiniGames, ALossBeforeTheFirstMoveLogsNothingAndLeavesTheTimer) {
    TestGame game;
    game.HandleMiniGameDealt(std::nullopt);
    game.HandleMiniGameLost(std::nullopt);
    EXPECT_EQ(Events(), std::vector<std::string>{"Game dealt"});
    EXPECT_EQ(game.miniGameplayTimer->currentState(), States::NotStarted);
    game.miniGameFirstMove = true;
    game.HandleMiniGameFirstMove(std::nullopt);
    game.HandleMiniGameLost(std::nullopt);
    EXPECT_EQ(Events().back(), "Game lost");
}

// Runs activation with the banner off and on, then once with a game that keeps the gameplay folder
// visible.
TEST_F(MiniGames, ActivationHidesTheTableAndDecidesOnTheBanner) {
    struct Ads : KVT::Testing::RecordingAdManager {
        // Any position other than the top centre is recorded as "elsewhere", so a banner in the
        // wrong place fails the comparison below. The game is not handed this object, which has to
        // exist before Activate for its calls to land here.
        void ShowBannerAd(BannerAdPosition p) override {
            calls.push_back(p == BannerAdPosition::TopCenter ? "ShowBannerAd" : "elsewhere");
        }
        void DismissBannerAd() override { calls.push_back("DismissBannerAd"); }
        std::vector<std::string> calls;
    } ads;
    KVT::Testing::RecordingUIManager ui;
    Engine::World world;
    Engine::Object& folder = world.CreateObject("Gameplay");
    // Both rounds share one folder, so the second also depends on the first having shown it again
    // at Deactivate.
    for (const bool banner : {false, true}) {
        TestGame game;
        game.banner = banner;
        game.folder = &folder;
        game.ResetMiniGameplayTimer();
        game.Activate({});
        EXPECT_TRUE(game.IsActive());
        EXPECT_FALSE(folder.IsActiveSelf());
        // Looks at the last call only, and before Deactivate can add another.
        EXPECT_EQ(ads.calls.back(), banner ? "ShowBannerAd" : "DismissBannerAd");
        game.Deactivate();
        EXPECT_FALSE(game.IsActive());
        EXPECT_TRUE(folder.IsActiveSelf());
    }
    TestGame keepsTable;
    keepsTable.hideFolder = false;
    keepsTable.folder = &folder;
    keepsTable.Activate({});
    EXPECT_TRUE(folder.IsActiveSelf());
}

// Follows the manager's active game through forwarding, a mismatched deactivation and the
// destruction of a game that is still active.
TEST_F(MiniGames, TheManagerForwardsToItsActiveGameAndForgetsItWhenDeactivatedOrGone) {
    TestManager manager;
    // Constructing the manager is enough to make it the shared instance.
    EXPECT_EQ(KVT::Common::KVTIMiniGameManager::instance(), &manager);
    TestGame first, second;
    manager.ActivateGame(first, {});
    EXPECT_TRUE(manager.IsMiniGameActive());
    manager.OnTouchStarted({3.0f, 0.0f, 0.0f});
    manager.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_EQ(first.touches, std::vector<float>{3.0f});
    EXPECT_EQ(first.updates, 1);

    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // The first game was active until here, yet the mismatched call ends with no active game at
    // all.
    manager.DeactivateGame(second);  // not the active one: logged, and none is active
    EXPECT_TRUE(log.Contains("Attempting to deactivate a mini game that is not currently active"));
    EXPECT_FALSE(manager.IsMiniGameActive());
    {
        // Goes out of scope while active, so the manager has to drop it or the next touch would
        // reach a destroyed object.
        TestGame gone;
        manager.ActivateGame(gone, {});
    }
    EXPECT_FALSE(manager.IsMiniGameActive());
    manager.OnTouchStarted({1.0f, 0.0f, 0.0f});  // nothing to reach

    // Leaves the type name to the base, which answers with a general one and logs an error. The
    // capture opened above is still collecting.
    struct Unnamed : KVTMiniGameBase {
        bool HasGameInProgress() const override { return false; }
    } unnamed;
    EXPECT_EQ(unnamed.GetMiniGameTypeName(), "Mini Game");
    EXPECT_TRUE(log.Contains("All mini games must name their own name type"));
}

}  // namespace
