/*
 * Runs the real manager logic against recorders in place of the views and services. Place builds a
 * new manager and wires its service hooks to lambdas that read the fixture's flags and append to
 * its lists; Started adds the first update, and Running adds a hub and expects an active event.
 * Tests then call the manager or press a control stored in the recording page, move time with
 * Tick, and read the lists. The recorders run completion callbacks inside the call, so a flow
 * finishes before the call returns. The lists are not emptied between managers, so a test that
 * places several clears what it compares.
 */
#pragma once
// The brain-training tests' fixture: the framework tests' settable app clock
// in UTC, one definition per week index 1 to 53 with the tiers (5, 3),
// (10, 6), (15, 9), (20, 12), a test subclass of the abstract manager with a
// stub memory game, a recording page, points display and hub, remote values,
// analytics, notifications, music and the log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/audio/KVTMusicManager.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/framework/tests/WeeklyKindFixture.h"
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "meta/minigames/KVTMiniGameBase.h"

namespace KVT::Events::BrainTraining::Testing {

using Events::Testing::TestDeal;
using System::DateTime;
using System::DayOfWeek;
using System::TimeSpan;
using Tier = KVTBrainTrainingEventBadgeTier;

// The memory game as a stub: twelve points at most per game.
class StubMiniGame : public MiniGames::KVTMiniGameBase {
public:
    bool HasGameInProgress() const override { return false; }
    std::int32_t GetMaxPointsPerMiniGame() const override { return maxPoints; }
    std::string GetMiniGameTypeName() const override { return "memory"; }
    // The restore test relies on this value: 30 archived points at 12 a game count as 2 completed
    // games.
    std::int32_t maxPoints = 12;
};

// A music provider with one minute-long song.
struct OneSong : Audio::KVTMusicProviderBaseSO {
    // Hands out the same clip every time, so the provider never runs dry.
    std::shared_ptr<Audio::KVTMusicClip> GetNextSong() override { return song; }
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override {}
    std::shared_ptr<Audio::KVTMusicClip> song =
        std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{"music/brain", 60.0});
};

// A page that records what the manager asks of it.
class RecordingPage : public KVTIBrainTrainingEventPage {
public:
    // Copies the pending invalid points at the moment of the call, because the manager sets them
    // back to 0 on the event once the page has them. Reading them through the event pointer
    // afterwards would show 0, not the 3 that were handed over.
    void ConfigureBrainTrainingEvent(KVTBrainTrainingEventInstance& e, MiniGames::KVTMiniGameBase*,
                                     bool pending) override {
        ++configured;
        event = &e;
        configuredWithPendingBadge = pending;
        pendingCardInvalidAtConfigure = e.cardGamePendingInvalidPoints;
    }
    // The setters keep the manager's actions so that a test presses a control by calling the
    // member, as in page->back(). Until the manager has set it, an action is empty and calling it
    // throws std::bad_function_call.
    void SetBackButtonCallback(Action a) override { back = std::move(a); }
    void SetPlayMiniGameButtonCallback(Action a) override { playMiniGame = std::move(a); }
    void SetSettingsButtonCallback(Action a) override { settings = std::move(a); }
    void SetFTUEButtonCallback(Action a) override { ftue = std::move(a); }
    void SetRewardsButtonCallback(Action a) override { rewards = std::move(a); }
    void SetMiniGameImgButtonCallback(Action a) override { miniGameImage = std::move(a); }
    void SetCardGameImgButtonCallback(Action a) override { cardGameImage = std::move(a); }
    void UpdateTimeLeftLabel(int seconds, const std::string& text) override {
        lastSeconds = seconds;
        lastTimeText = text;
    }
    void HandleEventPageInteractivity() override { ++interactivityRefreshes; }
    bool IsActiveAndEnabled() const override { return true; }

    KVTBrainTrainingEventInstance* event = nullptr;
    int configured = 0, interactivityRefreshes = 0, lastSeconds = -1;
    bool configuredWithPendingBadge = false;
    // Starts at -1 so that a page never configured differs from one configured with 0 invalid
    // points.
    std::int32_t pendingCardInvalidAtConfigure = -1;
    std::string lastTimeText;
    Action back, playMiniGame, settings, ftue, rewards, miniGameImage, cardGameImage;
};

// Point flights recorded, never animated.
class RecordingPoints : public KVTIBrainTrainingPointsDisplay {
public:
    // Records the flight whether or not a point was awarded, then runs the start callback at once,
    // so whatever the manager hangs on it has happened when the call returns.
    void HandleCardPointAwarded(Engine::Vector2, bool awarded, std::function<void()> cb) override {
        cardFlights.push_back(awarded);
        if (cb) cb();
    }
    void HandleMiniGamePointAwarded(Engine::Vector2, Engine::Transform*, Engine::Transform*,
                                    std::function<void()> done) override {
        ++miniFlights;
        if (done) done();
    }
    bool IsAnimatingCardPoints() const override { return false; }
    void CancelAllAnimations() override { ++cancels; }
    std::vector<bool> cardFlights;
    int miniFlights = 0, cancels = 0;
};

// The abstract manager made concrete, with its protected steps reachable.
class TestBrainTrainingManager : public KVTBrainTrainingEventsManager {
public:
    // The views go on a recording page and into the call list, unless the
    // real ones through the UI manager are asked for.
    bool realViews = false;
    // Points at the fixture's optional, not at a page, because the page does not exist until the
    // manager asks for one. Place sets this and viewCalls; both must be set before a view is
    // opened without realViews.
    std::optional<RecordingPage>* recordingPage = nullptr;
    std::vector<std::string>* viewCalls = nullptr;

    MiniGames::KVTMiniGameBase* GetMiniGame() const override { return miniGame; }
    using KVTBrainTrainingEventsManager::activeEvents;
    using KVTBrainTrainingEventsManager::AnimateCardPointAwarded;
    using KVTBrainTrainingEventsManager::AnimateMemoryPointAwarded;
    using KVTBrainTrainingEventsManager::AttemptToAwardCardPoint;
    using KVTBrainTrainingEventsManager::CreateEventInstance;
    using KVTBrainTrainingEventsManager::expiredEvents;
    using KVTBrainTrainingEventsManager::upcomingEvents;
    MiniGames::KVTMiniGameBase* miniGame = nullptr;
    // How often the music was moved to its next song and asked to play.
    int songsForced = 0, musicPlays = 0;
    // Counts only and does not call the base, unlike HandlePlayMusic below, which counts and then
    // runs the real logic that the music test checks.
    void ForceToNextSong() override { ++songsForced; }
    void HandlePlayMusic() override {
        ++musicPlays;
        KVTBrainTrainingEventsManager::HandlePlayMusic();
    }

protected:
    KVTIBrainTrainingEventPage* CreateEventPage() override {
        if (realViews) return KVTBrainTrainingEventsManager::CreateEventPage();
        // Destroys the page of an earlier opening and builds a new one in the same place, so its
        // counters start again and its actions are empty until the manager sets them.
        recordingPage->emplace();
        return &**recordingPage;
    }
    void PresentEventPage(KVTIBrainTrainingEventPage& page, bool animate,
                          std::function<void()> done) override {
        if (realViews)
            return KVTBrainTrainingEventsManager::PresentEventPage(page, animate, std::move(done));
        // The entry is added before the continuation runs, so in the call list it stands ahead of
        // anything the continuation adds.
        viewCalls->push_back("page shown");
        done();
    }
    void DismissEventPageView(KVTIBrainTrainingEventPage& page, bool animate,
                              std::function<void()> done) override {
        if (realViews)
            return KVTBrainTrainingEventsManager::DismissEventPageView(page, animate,
                                                                       std::move(done));
        // Same order as for showing: the dismissal is listed first, then the manager finishes
        // closing within this call.
        viewCalls->push_back("page dismissed");
        done();
    }
    void PresentFTUEOverlay() override {
        if (realViews) return KVTBrainTrainingEventsManager::PresentFTUEOverlay();
        viewCalls->push_back("overlay");
    }
};

// Each row is the tier, its card points and its mini-game points. The requirements are per tier,
// so the whole event needs 5 + 10 + 15 + 20 = 50 card points, the total the player data test
// expects.
inline std::vector<KVTBrainTrainingEventTierPointsConfig> StandardTiers() {
    return {
        {Tier::First, 5, 3}, {Tier::Second, 10, 6}, {Tier::Third, 15, 9}, {Tier::Fourth, 20, 12}};
}

// All weeks share the same tiers and art and differ only in id and name key, for example id 3 with
// BRAIN_WEEK_3.
inline std::shared_ptr<KVTBrainTrainingEventDefinition> Week(std::int32_t id) {
    auto d = std::make_shared<KVTBrainTrainingEventDefinition>();
    d->_definitionId = id;
    d->eventName.kvtKey = "BRAIN_WEEK_" + std::to_string(id);
    d->brainTrainingTiers = StandardTiers();
    d->_eventPageNewMiniGameButtonText = "BRAIN_PLAY_MEMORY";
    auto& art = d->_brainTrainingEventAssets;
    art._eventHubIconShadow = "brain/shadow";
    art.blankBadgeResource = "brain/badge_blank";
    art.eventPromptIconResource = "brain/prompt";
    for (int t = 1; t <= 4; ++t)
        art.brainTrainingEventsBadgeConfigs.push_back(
            {static_cast<Tier>(t), "brain/badge_" + std::to_string(t)});
    return d;
}

class BrainTrainingFixture : public Events::Testing::WeeklyKindFixture {
protected:
    // From this start the event that ends at midnight on 12 January has 33 hours left.
    BrainTrainingFixture() : WeeklyKindFixture(DateTime(2024, 1, 10, 15, 0, 0)) {  // a Wednesday
        for (int i = 1; i <= 53; ++i) definitions->eventDefinitions.push_back(Week(i));
    }
    // The manager goes first, while everything its lambdas reach through this still exists. The
    // deal and the lists are declared after it, so plain member destruction would remove them
    // before the manager.
    ~BrainTrainingFixture() override { manager.reset(); }

    // The kind as a scene places it: the defaults, refresh hour 0.
    TestBrainTrainingManager& Place() {
        // Ends the previous manager, so references to it and to its event from an earlier Place
        // are no longer valid.
        manager.reset();
        manager.emplace();
        auto& m = *manager;
        m.miniGame = &miniGame;
        m.eventDefinitionCollection = definitions;
        m.pointsController = &points;
        // Taken from the clock now, so a test that needs another starting time must set the clock
        // before placing the manager, as the ended-prompt test does.
        m.latestDateTimeEver = clock.Now();
        // Looks at the optional on each call, so a test can exchange the deal under a running
        // manager; without a deal the manager gets null.
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* {
            return deal ? &*deal : nullptr;
        };
        auto& s = m.brainServices;
        // The flags are read when the manager asks, not when it is placed, so a test may flip them
        // midway.
        s.isGameInProgress = [this] { return gameInProgress; };
        s.reducedAnimationsOn = [this] { return reducedAnimations; };
        s.audioOn = [this] { return audioOn; };
        s.hasFinishedFirstUpdate = [] { return true; };
        s.hubLogRewardEarnedAnalytics = [this] { calls.push_back("hub reward earned"); };
        s.hubClearAllEventCards = [this] { calls.push_back("hub cards cleared"); };
        // A fixed text that does not follow the clock: it shows that the hub's text reaches the
        // page label, while the seconds are checked separately.
        s.hubTimeLeftText = [] { return std::string("2d 9h"); };
        s.playAudioHook = [this](std::string_view h) { sounds.emplace_back(h); };
        // The request is kept and nothing is shown; the test answers in the player's place by
        // calling its playAction or closeAction.
        s.showEventsPrompt = [this](KVTBrainTrainingPromptRequest r) {
            prompts.push_back(std::move(r));
        };
        s.showEventsRewardCollection = [this] { calls.push_back("reward collection"); };
        s.showPlayMenu = [this] { calls.push_back("play menu"); };
        s.setUIForAfterGame = [this] { calls.push_back("after game UI"); };
        s.setLastEntryPoint = [this](std::string_view e) { entryPoints.emplace_back(e); };
        s.queueToast = [this](const KVTEventPlayfieldButtonToastConfig& t) {
            toasts.push_back(t.text);
        };
        s.appTitle = [] { return std::string("Rummy"); };
        m.recordingPage = &page;
        m.viewCalls = &calls;
        return m;
    }
    // Placed and started with a hub, inside the event of 9 to 12 January.
    TestBrainTrainingManager& Running() {
        // Built ahead of the manager's first update, so the hub is already there when that update
        // runs.
        hub.emplace();
        auto& m = Started();
        // EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(m.activeEvent());
        return m;
    }
    // The active event at the end of its last tier.
    static void Complete(TestBrainTrainingManager& m) {
        // Writes the end state straight into the event instead of awarding points, so none of the
        // award steps run. The 20 and 12 are the fourth tier's requirements in StandardTiers and
        // must change with them.
        auto a = m.activeEvent();
        a->currentTier = Tier::Fourth;
        a->cardGamePoints = 20;
        a->miniGamePoints = 12;
        a->rewardsStatus()->highestCompletedBadgeTier = Tier::Fourth;
    }
    TestBrainTrainingManager& Started() {
        auto& m = Place();
        m.DoFirstUpdate();
        return m;
    }
    // Two frames at the time: the status check of the first still sees the
    // latest time of the frame before, as the frame loop does.
    void Tick(TestBrainTrainingManager& m, DateTime t) {
        clock.Set(t);
        m.DoUpdate({1.5f, 1.5f});
        m.DoUpdate({1.5f, 1.5f});
    }
    // The non-fatal reports sent to the crash reporter.
    std::vector<std::string> NonFatals() const {
        std::vector<std::string> list;
        for (const auto& r : log.crash->reports) list.push_back(r.message);
        return list;
    }
    // Errors and exceptions alike.
    std::int32_t Logged(std::string_view part) const {
        // Hides the base's Logged in derived tests, which is why the base version is called by its
        // qualified name.
        return WeeklyKindFixture::Logged(part, true);
    }

    std::shared_ptr<KVTBrainTrainingEventDefinitionCollectionSO> definitions =
        std::make_shared<KVTBrainTrainingEventDefinitionCollectionSO>();
    StubMiniGame miniGame;
    RecordingPoints points;
    // Empty until the manager first opens a page and still filled after a dismissal, so tests
    // check closing through eventPageController() instead.
    std::optional<RecordingPage> page;
    std::optional<Events::Testing::RecordingEventsHub> hub;
    std::optional<TestBrainTrainingManager> manager;
    std::optional<TestDeal> deal;
    bool gameInProgress = false, reducedAnimations = false, audioOn = true;
    // The list named calls mixes views, hub, reward collection, menu and after-game steps in the
    // order they happen, so it can show order across them; the other lists have one source each.
    std::vector<std::string> sounds, calls, toasts, entryPoints;
    std::vector<KVTBrainTrainingPromptRequest> prompts;
};

}  // namespace KVT::Events::BrainTraining::Testing
