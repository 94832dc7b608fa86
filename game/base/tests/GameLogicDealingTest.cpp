#include <gtest/gtest.h>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTCardStack.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingBrainTrainingEventsManager.h"
#include "game/base/tests/recorders/RecordingCloudSaveClient.h"
#include "game/base/tests/recorders/RecordingConversionValueAnalytics.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/base/tests/recorders/RecordingJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingSponsoredAdManager.h"
#include "game/base/tests/recorders/RecordingTimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingTravelSouvenirEventsManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"
#include "ui/framework/tween/KVTTweenManager.h"

using namespace GameLogicTest;
using DealType = KVTDealBase::Type;
using Strings = std::vector<std::string>;

namespace {

class GameLogicDealing : public StorageTest::StorageEnvironment {
protected:
    GameLogicDealing() : gm(folder) { gm.logic = &game; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
            game.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        }
    }
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm;
};

TEST_F(GameLogicDealing, ADealTellsEveryPresentFeatureOnce) {
    RecordingCloudSaveClient cloud;
    RecordingDailyStreakManager streak;
    RecordingSponsoredAdManager sponsored;
    RecordingGoalsManager goals;
    RecordingBrainTrainingEventsManager brain;
    brain.playingEventDeal = true;
    RecordingTravelSouvenirEventsManager souvenir;
    RecordingTimedEventLibraryManager timed;
    RecordingEventsHubManager hub;
    RecordingJigsawEventsManager jigsaw;
    jigsaw.showToast = true;
    KVTWinningAnimations& collection = game.UseCollection();

    game.DealGame(game.MakeDeal(9, DealType::TravelSouvenirEvent), false);
    EXPECT_EQ(cloud.loadsRequested, 1);
    EXPECT_EQ(streak.gamesDealt, 1);
    EXPECT_EQ(sponsored.evaluations, 1);
    EXPECT_EQ(goals.gamesDealt, 1);
    EXPECT_EQ(brain.eventGamesDealt, 1);
    EXPECT_EQ(brain.resets, (std::vector<bool>{false}));
    EXPECT_EQ(souvenir.tokensAttached, 1);
    EXPECT_EQ(timed.statusUpdates, 1);
    EXPECT_FALSE(hub.playfieldButtonInteractable);
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "AttemptShowDailyStreakToast"),
              ui.calls.end());

    game.FinishDealAnimationImmediately();  // the end of the deal
    EXPECT_TRUE(hub.playfieldButtonInteractable);
    EXPECT_EQ(jigsaw.toastsShown, 1);
    EXPECT_NE(collection.cachedAnimation, nullptr);  // the next win's animation is ready
}

// A finished deal prepares the next win's animation only while asked to.
TEST_F(GameLogicDealing, AFinishedDealPreparesTheWinningAnimationOnlyWhileCachingIsOn) {
    KVTWinningAnimations& collection = game.UseCollection();
    for (const bool cache : {true, false}) {
        SCOPED_TRACE(cache ? "caching" : "not caching");
        collection.ClearCachedAnimation();
        game.setCacheWinningAnimation(cache);
        game.DealGame(game.MakeDeal(9, DealType::Random), false);
        game.FinishDealAnimationImmediately();
        EXPECT_EQ(collection.cachedAnimation != nullptr, cache);
        EXPECT_EQ(game.animationsCreated, 0);  // no step before the win
    }
}

// The events held back during play go out when the deal has finished, once
// however many of the deal's ends report (the animation, the fail-safe timer).
TEST_F(GameLogicDealing, AFinishedDealSendsTheQueuedExpensiveEventsOnce) {
    game.DealGame(game.MakeDeal(9, DealType::Random), false);
    EXPECT_EQ(analytics->expensiveSends, 0);
    game.FinishDealAnimationImmediately();
    EXPECT_EQ(analytics->expensiveSends, 1);
    Frames(30);  // past the fail-safe timer's two seconds
    game.FinishDealAnimationImmediately();
    EXPECT_EQ(analytics->expensiveSends, 1);
}

// A dealt card flies to its stack's place at the depth asked and, when told
// to, turns its front up once it has landed (not before).
TEST_F(GameLogicDealing, ACardFliesIntoItsStacksPlaceAndTurnsUpAtTheEnd) {
    KVT::UI::KVTTweenManager tweens;
    for (const bool showFront : {true, false}) {
        SCOPED_TRACE(showFront ? "front shown" : "kept face down");
        auto& stack = game.world.CreateObject("Pile").Add<KVTCardStack>();
        stack.GetTransform().SetLocalPosition({4, 2, 9});
        auto& card = game.world.CreateObject("Card").Add<KVTCard>();
        card.GetTransform().SetLocalPosition({-3, -1, 0});
        KVTGameLogic::FlipAllCards({&card, nullptr}, KVTCard::Side::Back, false);
        ASSERT_EQ(card.GetSideShown(), KVTCard::Side::Back);
        stack.AddAlways(&card, false);
        auto tween = game.AnimateCardIntoPosition(card, -0.5f, showFront, 1.0f, 0.5f);
        ASSERT_TRUE(tween);
        EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().z, -0.5f);
        for (int i = 0; i < 12; ++i) tweens.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        EXPECT_LT(card.GetTransform().LocalPosition().x, 4.0f);  // still on its way
        EXPECT_EQ(card.GetSideShown(), KVTCard::Side::Back);
        for (int i = 0; i < 12; ++i) tweens.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        const Engine::Vector3 landed = card.GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(landed.x, 4.0f);
        EXPECT_FLOAT_EQ(landed.y, 2.0f);
        EXPECT_FLOAT_EQ(landed.z, -0.5f);
        for (int i = 0; i < 5; ++i) tweens.DoUpdate(KVTTimeVals(0.1f, 0.1f));  // the turn
        EXPECT_EQ(card.GetSideShown(), showFront ? KVTCard::Side::Front : KVTCard::Side::Back);
    }
}

// An objective deal's intro plays at the speed the UI manager answers, and
// only for the deals that have an objective.
TEST_F(GameLogicDealing, TheObjectiveIntroPlaysAtTheUIManagersSpeedReduction) {
    ui.reduceHeaderIntroAnimSpeedByPercentage = 0.35f;
    for (DealType type : {DealType::Random, DealType::WeeklyEvent, DealType::HolidayEvent}) {
        game.DealGame(game.MakeDeal(7, type), false);
        game.FinishDealAnimationImmediately();
    }
    EXPECT_EQ(ui.introSpeedReductions, (std::vector<float>{0.35f, 0.35f}));
}

class StandInDailyChallenges : public RecordingDailyChallengesManager {
public:
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& reply) override {
        if (reply) reply(nullptr);
        return {};
    }
};

TEST_F(GameLogicDealing, ADailyDealIsMarkedViewedAndReportedWithItsReplayFlag) {
    StandInDailyChallenges daily;
    RecordingConversionValueAnalytics conversions;
    KVT::System::DateTime day(2024, 3, 5);
    daily.challengeInProgress = day;
    game.DealGame(game.MakeDeal(4, DealType::Daily, day), false);
    EXPECT_TRUE(daily.currentDailyChallengeIsReplay);
    EXPECT_EQ(daily.archives().GetStatusForDay(day), KVTDailyChallengeStatus::Viewed);
    Strings names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    EXPECT_EQ(names, (Strings{"Game dealt", "Game dealt", "DailyDealDealt"}));
    // The games started so far go to the games-dealt conversion milestone.
    using Pair = std::pair<KVT::Common::KVTConversionEventType, std::int32_t>;
    EXPECT_EQ(conversions.events,
              (std::vector<Pair>{{KVT::Common::KVTConversionEventType::GamesDealt, 1}}));
    EXPECT_EQ(analytics->events[0].parameters.at("DailyChallengeDate").size(), 10u);  // 03/07/2026
    EXPECT_EQ(analytics->events[2].parameters.at("Notifications"), "Off");
    // A random deal after the daily one is counted as such.
    analytics->events.clear();
    game.DealGame(game.MakeDeal(5), false);
    EXPECT_EQ(analytics->events[2].name, "RD_after_DC");
}

TEST_F(GameLogicDealing, TheDealWaitsForTheShuffleSoundAtMostTwoSeconds) {
    RecordingAudioManager audio;
    struct Case {
        float clip;
        bool audioOn;
        int framesUntilAnimating;  // frames of 0.1 s before the deal animation may start
    };
    for (Case c :
         {Case{0.5f, true, 6}, Case{9.0f, true, 21}, Case{0.0f, true, 1}, Case{0.5f, false, 1}}) {
        audio.clipLengths["shuffleSound"] = c.clip;
        audio.played.clear();
        gm.baseSettings.isAudioEnabled = c.audioOn;
        game.DealGame(game.MakeDeal(2), false);
        int frames = 0;
        while (!game.animateDealNextUpdate && frames < 40) {
            timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesUntilAnimating, 1) << c.clip << c.audioOn;
        EXPECT_EQ(audio.played.size(), c.audioOn ? 2u : 0u);
        game.FinishDealAnimationImmediately();
    }
}

// A held deal stops after its ad step: no shuffle, no animation, until the
// hold is released; then it goes on once. Releasing with no deal waiting,
// or holding again after the release, starts nothing.
TEST_F(GameLogicDealing, AHeldDealWaitsForTheReleaseBeforeItsShuffleAndAnimation) {
    RecordingAudioManager audio;
    audio.clipLengths["shuffleSound"] = 0.0f;
    gm.baseSettings.isAudioEnabled = true;
    game.SetDealResumeHeld(false);
    EXPECT_TRUE(audio.played.empty()) << "nothing waits";
    game.SetDealResumeHeld(true);
    game.DealGame(game.MakeDeal(2), false);
    Frames(30);
    EXPECT_EQ(game.gameState(), KVTGameLogic::State::Dealing);
    EXPECT_FALSE(game.animateDealNextUpdate);
    EXPECT_TRUE(audio.played.empty());
    game.SetDealResumeHeld(true);
    EXPECT_TRUE(audio.played.empty());
    game.SetDealResumeHeld(false);
    EXPECT_EQ(audio.played.size(), 2u) << "the shuffle at the release";
    EXPECT_TRUE(game.animateDealNextUpdate);
    game.SetDealResumeHeld(false);
    EXPECT_EQ(audio.played.size(), 2u) << "once";
    game.FinishDealAnimationImmediately();
    EXPECT_EQ(game.gameState(), KVTGameLogic::State::Normal);
}

// An interstitial before the cards: the window insets it may change are kept
// first, and the game's pacing goes with the request; a deal after a
// feature asked for no interstitial shows none, unless the ask was reset.
TEST_F(GameLogicDealing, TheInterstitialTakesTheGamesPacingAfterTheInsetsAreKept) {
    namespace Android = KVT::Platform::Android;
    auto plugin = std::make_shared<Android::RecordingAndroidPlugin>();
    plugin->windowInsets = "0,48,0,96";
    Android::KVTAndroidBridge::Install(plugin, std::make_shared<Android::RecordingAndroidSystem>());
    RecordingAdManager ads;
    ads.interstitialDue = true;
    game.timeBetweenAds = [] { return 45; };
    game.DealGame(game.MakeDeal(9, DealType::Random), false);
    EXPECT_EQ(gm.androidWindowInsets, "0,48,0,96");
    ASSERT_EQ(ads.displayRequests, 1);
    ASSERT_TRUE(ads.lastTimeBetweenAds);
    EXPECT_EQ(ads.lastTimeBetweenAds(), 45);
    game.FinishDealAnimationImmediately();

    game.SetDontShowNextInterstitial();
    game.DealGame(game.MakeDeal(9, DealType::Random), false);
    EXPECT_EQ(ads.displayRequests, 1);
    game.FinishDealAnimationImmediately();
    game.SetDontShowNextInterstitial();
    game.ResetDontShowNextInterstitial();
    EXPECT_TRUE(game.ShouldShowNextInterstitial());
    game.DealGame(game.MakeDeal(9, DealType::Random), false);
    EXPECT_EQ(ads.displayRequests, 2);
    Android::KVTAndroidBridge::Uninstall();
}

TEST_F(GameLogicDealing, MemoryThresholdFromTheRemoteParameter) {
    RecordingAdManager ads;
    struct Case {
        const char* gigabytes;  // null: no parameter
        int memoryMB;
        bool meets;
    };
    for (Case c : {Case{nullptr, 4096, true}, Case{nullptr, 4095, false}, Case{"2", 2048, true},
                   Case{"1.5", 1535, false}, Case{"x", 4096, true}, Case{"", 4095, false},
                   Case{"0.00048828125", 0, true},      // 0.5 MB rounds to even: 0
                   Case{"0.00146484375", 1, false}}) {  // 1.5 MB rounds to even: 2
        ads.adParams.clear();
        if (c.gigabytes) ads.adParams["LowMemoryFeatureThreshold"] = c.gigabytes;
        auto info = KVTEngineContext::SystemInfo();
        info.systemMemorySizeMB = c.memoryMB;
        KVTEngineContext::SetSystemInfo(info);
        EXPECT_EQ(game.DoesDeviceMeetMemoryFeatureThreshold(), c.meets)
            << (c.gigabytes ? c.gigabytes : "none") << " " << c.memoryMB;
    }
    KVTEngineContext::SetSystemInfo(KVTEngineSystemInfo::FromThisMachine());
}

}  // namespace
