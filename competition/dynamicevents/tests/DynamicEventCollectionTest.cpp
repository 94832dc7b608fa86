/*
 * Checks the collection that holds the managers of the event kinds and passes questions, game
 * steps, storage and widget trackers on to them. Tests register managers and start events by hand;
 * small doubles record what reached them, and the tests compare counts or call lists. Questions
 * that end at the first yes run in registration order, objective calls from the last event to the
 * first. The saving tests near the end play whole app sessions against a store on disk, with a
 * save chain, a failing kind and a restart.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "competition/dynamicevents/TBXDynamicEventWidget.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/StorageTestSupport.h"
#include "game/base/hints/KVTIHintHost.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "meta/boosts/TBXIPlayfieldWidgetAnchorSource.h"

namespace TBX::DynamicEvent::Testing {
namespace {

using KVT::Common::KVTDictionaryStorage;

// Events in these tests are started at Day(0, 13), which is 13:00 on 10 June 2026; the start date
// stored for them is the midnight before, Day(0).
DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

class RestoringManager : public TestManager, public KVT::Common::KVTIMultiRestoreHandler {
public:
    using TestManager::TestManager;
    bool answer = false;
    int asked = 0;
    // Counts the question before answering; a yes needs both the answer flag and a tto parameter.
    bool HandleMultiRestoreParameters(const Parameters& p) override {
        ++asked;
        return answer && p.count("tto");
    }
};

// A manager whose storage steps fail halfway.
class FailingManager : public TestManager {
public:
    using TestManager::TestManager;
    // Writes one key before throwing, so a test can see whether a half-finished save reaches the
    // store.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        writer.SetBool("HALF_WRITTEN", true);
        throw std::runtime_error("disk full");
    }
    void LoadMyData(KVT::Common::KVTIStorageReader&) override { throw std::runtime_error("bad"); }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {
        throw std::runtime_error("bad");
    }
};

// Holds the click listener so that a test can tap by calling onClick. Replacing swaps the stored
// function, and the earlier one is dropped.
class TestWidget : public TBXIDynamicEventWidget {
public:
    bool button = true;
    std::function<void()> onClick;
    int replaced = 0;
    bool HasButton() const override { return button; }
    void ReplaceClickListeners(std::function<void()> click) override {
        ++replaced;
        onClick = std::move(click);
    }
};

// A tracker without any UI: it notes the event it was given and offers a widget that lives inside
// it. The event is noted even when hasTemplate is off and null is returned. Clear forgets the
// event but leaves the widget's click listener as it is.
class TestTracker : public TBXIDynamicEventWidgetTracker {
public:
    explicit TestTracker(std::string key) : key_(std::move(key)) {}
    TestWidget widget;
    bool hasTemplate = true;
    TBXInstancePtr shown;
    int cleared = 0;
    // One list shared by several trackers, so the order of their updates can be compared; null
    // records nothing.
    std::vector<std::string>* updates = nullptr;
    std::string GetLocationStringKey() const override { return key_; }
    TBXIDynamicEventWidget* AssignDynamicEvent(const TBXInstancePtr& event) override {
        shown = event;
        return hasTemplate ? &widget : nullptr;
    }
    void Clear() override {
        shown = nullptr;
        ++cleared;
    }
    void DoUpdate(KVT::Common::KVTTimeVals) override {
        if (updates) updates->push_back(key_);
    }

private:
    std::string key_;
};

TEST(DynamicEventCollection, WithoutConfigurationThereIsNoCollection) {
    // No configuration gives a null collection and leaves the static instance empty, and the
    // static eligibility check still has to answer, with false.
    EXPECT_EQ(TBXDynamicEventCollectionManager::Create(std::nullopt), nullptr);
    EXPECT_EQ(TBXDynamicEventCollectionManager::instance(), nullptr);
    EXPECT_FALSE(TBXDynamicEventCollectionManager::isUserEligibleToExperienceAnyEventSystem());
    auto made = TBXDynamicEventCollectionManager::Create(TBXDynamicEventCollectionConfiguration());
    // Create returns the owning pointer and also makes the object reachable through instance().
    EXPECT_EQ(TBXDynamicEventCollectionManager::instance(), made.get());
    EXPECT_EQ(made->configuration().numberOfHoursFinishedEventVisibleAfterViewing, 4);
    EXPECT_EQ(made->configuration().minutesBetweenServerTimeChecks, 1);
}

TEST(DynamicEventCollection, AnEmptyRegistryAnswersEmptyAndStoresNothing) {
    DynamicEventWorld world;
    // With nothing registered each question has its neutral answer: empty lists, false or null.
    // Both update calls must cope with having no managers as well.
    auto& c = world.collection;
    c.DoFirstUpdate();
    c.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_TRUE(c.GetAllActiveEvents().empty());
    EXPECT_TRUE(c.GetAllFinishedEvents().empty());
    EXPECT_FALSE(c.ShouldBadgeToolbarPlayButton());
    EXPECT_FALSE(c.AttemptToDoDynamicEventActionsOnPlayerTurn());
    EXPECT_TRUE(c.CheckPlayMenuButtonsBadgeStatus().empty());
    EXPECT_TRUE(c.GetLocalNotificationsToSchedule().empty());
    EXPECT_FALSE(c.HandleMultiRestoreParameters({{"tto", "1"}}));
    EXPECT_EQ(c.GetEventManager<TestManager>(), nullptr);
    EXPECT_EQ(TestManager::instance(), nullptr);
    KVTDictionaryStorage store;
    c.SaveMyData(store);
    // Saving writes no key at all, not even one for the collection itself.
    EXPECT_TRUE(store.GetDictionary().Empty());
}

TEST(DynamicEventCollection, AsksManagersInOrderAndStopsAtTheFirstThatActs) {
    DynamicEventWorld world;
    auto first = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    auto second = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    world.collection.Register(first);
    world.collection.Register(second);
    // Two managers of one type: the static lookup gives the one registered first.
    EXPECT_EQ(TestManager::instance(), first.get());

    first->actsInLeaguesHub = second->actsInLeaguesHub = true;
    EXPECT_TRUE(world.collection.AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen({}, {}, 0));
    EXPECT_EQ(first->leaguesHubAsks, 1);
    // second would act as well, but the first yes ends the round, so two events can't take the
    // same step.
    EXPECT_EQ(second->leaguesHubAsks, 0);

    second->actsOnPlayerTurn = true;
    EXPECT_TRUE(world.collection.AttemptToDoDynamicEventActionsOnPlayerTurn());
    // first was asked before it and declined, which makes two player-turn questions in total.
    EXPECT_EQ(second->playerTurnAsks, 1);

    // Goals off: no player-turn question is asked; the leagues hub still is.
    world.goals.goalsAvailable = false;
    EXPECT_FALSE(world.collection.AttemptToDoDynamicEventActionsOnPlayerTurn());
    // Still the two from before: the goals check comes ahead of the managers. The leagues hub
    // count below rises to 2 because that question doesn't depend on goals.
    EXPECT_EQ(first->playerTurnAsks + second->playerTurnAsks, 2);
    EXPECT_TRUE(world.collection.AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen({}, {}, 0));
    EXPECT_EQ(first->leaguesHubAsks, 2);
}

// The leagues hub's step chain ends with the events: an event that acts
// while the hub opens takes the step.
TEST(DynamicEventCollection, TheLeaguesHubsStepChainAsksTheEventsLast) {
    DynamicEventWorld world;
    auto manager = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    world.collection.Register(manager);
    LeaguesTest::TestLeaguesManager leagues;
    leagues.leaguesConfiguration = LeaguesTest::Ladder("AAB");
    leagues.Create();
    // False, with the event asked once: the hub's own steps took nothing, so the question got as
    // far as the events.
    EXPECT_FALSE(leagues.OnLeaguesHubWaitingForPlayersAnimationFinished([] {}, {}));
    EXPECT_EQ(manager->leaguesHubAsks, 1);
    manager->actsInLeaguesHub = true;
    EXPECT_TRUE(leagues.OnLeaguesHubWaitingForPlayersAnimationFinished([] {}, {}));
    EXPECT_EQ(manager->leaguesHubAsks, 2);
}

TEST(DynamicEventCollection, EveryRestoreHandlerGetsTheParameters) {
    DynamicEventWorld world;
    auto first = std::make_shared<RestoringManager>(MakeSchedule(), "ONE");
    auto second = std::make_shared<RestoringManager>(MakeSchedule(), "TWO");
    world.collection.Register(first);
    // A manager that doesn't handle restores stands between the two, so the round has to pass over
    // it and go on.
    world.collection.Register(std::make_shared<TestManager>(MakeSchedule(), "PLN"));
    world.collection.Register(second);
    first->answer = true;
    // One yes is enough for the overall yes, but unlike the leagues hub question it doesn't end
    // the round: second is asked too.
    EXPECT_TRUE(world.collection.HandleMultiRestoreParameters({{"tto", "3"}}));
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 1);
    first->answer = false;
    EXPECT_FALSE(world.collection.HandleMultiRestoreParameters({{"tto", "3"}}));
}

TEST(DynamicEventCollection, BadgesNotificationsAndAnalyticsComeFromTheActiveEvents) {
    DynamicEventWorld world;
    auto tournament = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    auto idle = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    tournament->playMenuButton = 9;
    idle->playMenuButton = 3;
    idle->badgeToolbar = true;  // but no active event
    world.collection.Register(tournament);
    world.collection.Register(idle);
    tournament->AttemptToActivateNewEvent(Day(0, 13), false);
    EXPECT_FALSE(world.collection.ShouldBadgeToolbarPlayButton());
    // Button 3 is missing, not false: a kind without an active event adds no entry, while button 9
    // is present with no badge.
    EXPECT_EQ(world.collection.CheckPlayMenuButtonsBadgeStatus(),
              (std::map<TBXPlayMenuButton, bool>{{9, false}}));
    tournament->badgeToolbar = true;
    EXPECT_TRUE(world.collection.ShouldBadgeToolbarPlayButton());
    EXPECT_EQ(world.collection.GetLocalNotificationsToSchedule().size(), 1u);
    TBXAnalyticsParameters parameters;
    world.collection.AddRoundEndAnalyticsParametersToDictionary(parameters);
    EXPECT_EQ(parameters.at("parameter_test_event"), "daily");
}

TEST(DynamicEventCollection, GameEventsReachTheObjectivesLastEventFirst) {
    DynamicEventWorld world;
    std::vector<std::string> calls;
    TestObjective a, b;
    a.name = "a";
    b.name = "b";
    a.calls = b.calls = &calls;
    // Sets the two objectives apart for moves; it makes no difference to the dealt, won and lost
    // calls below, which reach both.
    b.postMove = true;
    auto first = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    auto second = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    auto third = std::make_shared<TestManager>(MakeSchedule(), "THR");  // no objective
    for (auto& m : {first, second, third}) {
        world.collection.Register(m);
        m->AttemptToActivateNewEvent(Day(0, 13), false);
    }
    // The managers were registered as ONE, then TWO, and the calls arrive as b, then a. The third
    // manager has a running event but no objective and is passed over.
    first->activeEventOfKind()->objective = &a;
    second->activeEventOfKind()->objective = &b;
    world.collection.GameDealt();
    world.collection.GameWon();
    world.collection.GameLost(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:dealt", "a:dealt", "b:won", "a:won",
                                               "b:lost-replay", "a:lost-replay"}));
    // No game in progress (no game manager here): moves evaluate nothing.
    calls.clear();
    world.collection.MoveRecorded();
    world.collection.MovePerformed();
    world.collection.EvaluateObjectives();
    EXPECT_TRUE(calls.empty());
}

// A game manager whose logic has a game in progress, replayed or not.
class PlayingGame : public KVT::Common::KVTIGameManagerBase,
                    public KVT::Common::KVTIGameLogicBase,
                    public KVT::Hints::KVTIHintHost {
public:
    Engine::Camera* gameCamera() const override { return nullptr; }
    std::span<const Engine::Handle<KVT::Common::KVTCardStack>> GetAllStacksArray() const override {
        return {};
    }
    float cardDragTweeningDuration() const override { return 0; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override { return {}; }
    void HandleSupportGameCameras() override {}
    // The game is its own logic. The const_cast is needed because the const accessor must hand out
    // a non-const pointer; it is well defined here since the test's object isn't const.
    KVT::Common::KVTIGameLogicBase* gameLogicBase() const override {
        return const_cast<PlayingGame*>(this);
    }
    void OnTouchStarted(Engine::Vector3) override {}
    void OnTouch(Engine::Vector3) override {}
    void OnTouchEnded(Engine::Vector3) override {}
    void BringCardGroupToFront(KVT::Common::KVTTouchCardGroup&) override {}
    bool CanCardsBeTouchedRightNow() const override { return true; }
    const KVT::Common::KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
    KVT::Playfield::KVTPlayfield* playfieldBase() const override { return nullptr; }
    const KVT::Common::KVTDealBase* currentDeal() const override { return nullptr; }
    // Fixed at true, so replayed is the one switch in the test that decides whether moves count.
    bool IsGameInProgress() const override { return true; }
    bool IsGameStateNormal() const override { return true; }
    bool IsGameBeingReplayed() const override { return replayed; }
    bool IsAutoCompleteRunning() const override { return false; }
    bool IsAutoHintsSettingEnabled() const override { return false; }
    Engine::Object* GetGameplayFolder() const override { return nullptr; }
    Engine::Rect GetCurrentCardRect() const override { return {}; }
    bool replayed = false;
};

TEST(DynamicEventCollection, MovesOfAReplayedGameEvaluateNoObjective) {
    DynamicEventWorld world;
    // Not passed to the collection, which finds the running game by itself; it has to live through
    // both evaluations.
    PlayingGame game;
    std::vector<std::string> calls;
    TestObjective during, after;
    during.name = "during";
    after.name = "after";
    during.calls = after.calls = &calls;
    after.postMove = true;
    auto first = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    auto second = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    for (auto& m : {first, second}) {
        world.collection.Register(m);
        m->AttemptToActivateNewEvent(Day(0, 13), false);
    }
    first->activeEventOfKind()->objective = &during;
    second->activeEventOfKind()->objective = &after;
    // Runs the three steps of one move on an emptied list and returns a copy, so the results of
    // two runs can't mix.
    auto evaluate = [&] {
        calls.clear();
        world.collection.MoveRecorded();
        world.collection.MovePerformed();
        world.collection.EvaluateObjectives();
        return calls;
    };
    EXPECT_TRUE(world.collection.ShouldProcessCurrentGameState());
    // MoveRecorded reaches the objective without postMove, MovePerformed the one with it.
    // EvaluateObjectives then asks both, last event first, which puts after ahead of during.
    EXPECT_EQ(evaluate(),
              (std::vector<std::string>{"during:state", "after:state", "after:state-outside",
                                        "during:state-outside"}));
    game.replayed = true;
    EXPECT_FALSE(world.collection.ShouldProcessCurrentGameState());
    EXPECT_TRUE(evaluate().empty()) << "a replay of the deal counts for no event";
}

// The card-game UI manager's playfield anchor as the collection finds it.
class TestAnchorSource : public TBX::UI::TBXIPlayfieldWidgetAnchorSource {
public:
    explicit TestAnchorSource(Engine::Object* anchor) : anchor(anchor) {}
    Engine::Object* GetPlayfieldWidgetAnchorObject() const override { return anchor; }
    void PushPlayfieldWidgetTracker(TBX::UI::TBXIWidgetTracker* tracker) override {
        pushed.push_back(tracker);
    }
    Engine::Object* anchor;
    std::vector<TBX::UI::TBXIWidgetTracker*> pushed;
};

TEST(DynamicEventCollection, TheFirstUpdateMakesThePlayfieldTrackerOnTheUIManagersAnchor) {
    Engine::World scene;
    // The scene is declared ahead of the collections, so the anchor object outlives a tracker made
    // on it.
    auto& spot = scene.CreateObject("PlayfieldWidgetAnchor");
    {
        DynamicEventWorld world;
        world.collection.DoFirstUpdate();
        EXPECT_EQ(world.collection.playfieldWidgetTracker(), nullptr) << "no UI manager";
    }
    {
        TestAnchorSource source(nullptr);
        DynamicEventWorld world;
        // A source without an anchor object is as good as none: no tracker is made and none is
        // pushed.
        world.collection.DoFirstUpdate();
        EXPECT_EQ(world.collection.playfieldWidgetTracker(), nullptr) << "no anchor";
        EXPECT_TRUE(source.pushed.empty());
    }
    // Declared before the world and not handed to it: the source has to exist by the time the
    // first update looks for one.
    TestAnchorSource source(&spot);
    DynamicEventWorld world;
    world.collection.DoFirstUpdate();
    auto* tracker = dynamic_cast<TBXDynamicEventWidgetTrackerDynamic*>(
        world.collection.playfieldWidgetTracker());
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetLocationStringKey(), "PLAYFIELD");
    EXPECT_EQ(tracker->parent.Get(), &spot);
    // Pushed exactly once, and it is the same object the collection reports as its playfield
    // tracker.
    EXPECT_EQ(source.pushed, std::vector<TBX::UI::TBXIWidgetTracker*>{tracker});
    EXPECT_EQ(world.collection.TryGetTrackerForKey("PLAYFIELD"), nullptr)
        << "subscribing is the tracker's own business";
}

// The collection is the goals manager's event objectives: the steps the goals
// manager forwards through that registration reach the running objectives,
// and a lost game reaches them as not replayed.
TEST(DynamicEventCollection, TheGoalsManagersForwardedStepsReachTheObjectives) {
    DynamicEventWorld world;
    // The interface's static instance is the collection itself, with no call in the test to
    // connect the two.
    auto* forwarded = TBX::Goals::TBXIGoalEventObjectives::instance();
    ASSERT_EQ(forwarded, &world.collection);
    std::vector<std::string> calls;
    TestObjective a;
    a.name = "a";
    a.calls = &calls;
    auto manager = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    world.collection.Register(manager);
    manager->AttemptToActivateNewEvent(Day(0, 13), false);
    manager->activeEventOfKind()->objective = &a;
    forwarded->GameDealt();
    forwarded->GameWon(nullptr);
    forwarded->ProcessGameWonOnAllEvents(nullptr);
    forwarded->GameLost(nullptr);
    // a:won appears twice because GameWon and ProcessGameWonOnAllEvents both lead to the
    // objective's won step. The loss is a:lost, without the -replay ending.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:dealt", "a:won", "a:won", "a:lost"}));
}

TEST(DynamicEventCollection, TrackersShowTheActiveEventFirstAndTheirTapsFollowTheEvent) {
    DynamicEventWorld world;
    std::vector<std::string> taps;
    auto first = std::make_shared<TestManager>(MakeSchedule(), "ONE");
    auto second = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    world.collection.Register(first);
    world.collection.Register(second);
    // A finished event of the first kind and an active one of the second.
    first->AttemptToActivateNewEvent(Day(0, 13), false);
    auto result = first->activeEventOfKind();
    // The finished event stays with its manager, so a widget has two candidates: a finished one in
    // the first manager and an active one in the second.
    first->FinishEvent(result);
    second->AttemptToActivateNewEvent(Day(0, 13), false);
    auto running = second->activeEventOfKind();
    result->taps = running->taps = &taps;

    TestTracker playfield("PLAYFIELD"), duplicate("PLAYFIELD"), menu("MENU");
    world.collection.SubscribeTracker(&playfield);
    // Its key is taken, so this tracker gets no event; the one that came first keeps the key.
    world.collection.SubscribeTracker(&duplicate);
    world.collection.SubscribeTracker(&menu);
    EXPECT_EQ(world.collection.TryGetTrackerForKey("PLAYFIELD"), &playfield);
    EXPECT_EQ(duplicate.shown, nullptr);
    // The active event wins over the finished one although its manager was registered later.
    EXPECT_EQ(playfield.shown, running);

    playfield.widget.onClick();
    EXPECT_EQ(taps, (std::vector<std::string>{"active:Playfield_Active"}));

    // The running event finishes: the same widget's tap takes the finished path.
    second->FinishEvent(running);
    // No collection update ran in between, so the listener already in place must look at the
    // event's state at the time of the tap.
    playfield.widget.onClick();
    EXPECT_EQ(taps.back(), "finished");
    // Once removed, the event is neither active nor finished, and a tap on the widget still
    // showing it does nothing.
    second->RemoveFinishedEvent();
    taps.clear();
    playfield.widget.onClick();
    EXPECT_TRUE(taps.empty());

    // Updates: trackers get the event first to last, their updates last to first.
    std::vector<std::string> updates;
    playfield.updates = menu.updates = &updates;
    world.serverTime.trusted = false;  // keep the frame from starting new events
    world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_EQ(playfield.shown, result);  // now the only event left
    EXPECT_EQ(updates, (std::vector<std::string>{"MENU", "PLAYFIELD"}));

    // A suppressed widget or a hidden kind clears the tracker.
    result->suppressWidget = true;
    world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_EQ(playfield.shown, nullptr);
    // Allowed again, so that hiding the kind is the sole reason for the null below.
    result->suppressWidget = false;
    first->SetEventsViewable(false);
    EXPECT_EQ(world.collection.FindEventToDisplayInWidgets(), nullptr);

    world.collection.UnsubscribeTracker(&menu);
    const int cleared = menu.cleared;
    // A second unsubscribe finds nothing to remove and must not clear the tracker again.
    world.collection.UnsubscribeTracker(&menu);
    EXPECT_EQ(menu.cleared, cleared);
    EXPECT_EQ(world.collection.TryGetTrackerForKey("MENU"), nullptr);
}

TEST(DynamicEventCollection, OneManagersFailedLoadSaveOrMergeLeavesTheOthers) {
    DynamicEventWorld world;
    auto failing = std::make_shared<FailingManager>(MakeSchedule(), "BAD");
    auto good = std::make_shared<TestManager>(MakeSchedule(), "TST");
    // The failing kind goes first, so the good one is reached only if the loop goes on past the
    // exception.
    world.collection.Register(failing);
    world.collection.Register(good);
    KVTDictionaryStorage empty;
    world.collection.LoadMyData(empty);
    EXPECT_TRUE(good->GetHistory());  // loaded after the failure
    good->AttemptToActivateNewEvent(Day(0, 13), false);

    // A failing save stays inside the collection: the writer gets the other
    // kind's keys, none of the failed half and no prefix left behind.
    KVTDictionaryStorage store;
    EXPECT_NO_THROW(world.collection.SaveMyData(store));
    // Keys are stored under TBXEVENT_, the manager's key and an underscore, so the half-written
    // flag of BAD would stand under this name.
    EXPECT_FALSE(store.HasKey("TBXEVENT_BAD_HALF_WRITTEN"));
    EXPECT_TRUE(store.HasKey("TBXEVENT_TST_ACTIVE_START_DATE"));
    // An unchanged key shows that the prefix was taken off again; otherwise whatever is saved next
    // would land under a kind's name.
    EXPECT_EQ(store.GetKeyWithCurrPrefix("K"), "K");

    KVTDictionaryStorage cloud, previous;
    // The full name is written by hand because the merge reads it back under the prefix of TST.
    cloud.SetBool("TBXEVENT_TST_SUPPRESS_VIEWING_EVENT", true);
    world.collection.MergeNewDataFromCloud(cloud, previous);
    EXPECT_TRUE(good->suppressesViewingOfEvent);
    EXPECT_EQ(cloud.GetKeyWithCurrPrefix("K"), "K");
    EXPECT_EQ(previous.GetKeyWithCurrPrefix("K"), "K");
}

// A kind that saves and loads normally until told to fail.
class FlakyManager : public TestManager {
public:
    using TestManager::TestManager;
    bool failSave = false;
    bool failLoad = false;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        // Fails before anything is written, unlike FailingManager, and a flag picks the moment, so
        // a good save can come first.
        if (failSave) throw std::runtime_error("disk full");
        TestManager::SaveMyData(writer);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        if (failLoad) throw std::runtime_error("unreadable");
        TestManager::LoadMyData(reader);
    }
};

// Another manager of the save chain: the games won of the game.
class GamesWon : public KVT::Common::KVTISaveable {
public:
    int won = 0;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        writer.SetInt("gamesWon", won);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        won = reader.GetInt("gamesWon", 0);
    }
};

class SavingGameManager : public KVT::Testing::RecordingGameManager {
public:
    using RecordingGameManager::RecordingGameManager;
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
};

// One run of the app: the store on disk, a game manager whose save chain is
// the games won and the collection, and the flaky kind registered with it.
struct SavingRun {
    // Repeats what a start of the app does: register the kind, then add the saveables. The
    // collection must have its managers before LoadAllData runs, or the stored event would find no
    // manager to load it.
    explicit SavingRun(const std::string& folder) : gm(folder) {
        world.collection.Register(manager);
        gm.AddSaveable(&gamesWon);
        gm.AddSaveable(&world.collection);
    }
    bool Save() {
        const bool written = gm.SavePreferences(
            true, true, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
        // Waits for pending writes to end; otherwise a second run on the same folder could read
        // the store too early.
        KVT::Common::KVTSaveWriter::WaitForAll();
        return written;
    }
    DynamicEventWorld world;
    KVT::Common::KVTStorageManager storage;
    SavingGameManager gm;
    GamesWon gamesWon;
    std::shared_ptr<FlakyManager> manager = std::make_shared<FlakyManager>();
};

class DynamicEventCollectionSaving : public StorageTest::StorageEnvironment {};

TEST_F(DynamicEventCollectionSaving, AKindWhoseSaveFailsKeepsItsDataAndTheRestSaves) {
    {
        // The inner block ends this run before the next one opens the same folder, so what is
        // found later came from disk.
        SavingRun run(folder);
        run.manager->AttemptToActivateNewEvent(Day(0, 13), false);
        run.gamesWon.won = 3;
        ASSERT_TRUE(run.Save());
        run.manager->failSave = true;
        // Three failing saves in a row, not one: the kept event has to be carried over from each
        // save to the next. Wins go from 3 to 4, 5 and 6.
        for (int win = 0; win < 3; ++win) {
            ++run.gamesWon.won;
            EXPECT_TRUE(run.Save()) << "the rest of the game still saves";
        }
    }
    SavingRun restarted(folder);
    restarted.gm.LoadAllData();
    EXPECT_EQ(restarted.gamesWon.won, 6);
    auto active = restarted.manager->activeEventOfKind();
    ASSERT_TRUE(active) << "the failing kind's last good data was written forward";
    EXPECT_EQ(active->progressArchive().scheduledStartDate, Day(0));
}

TEST_F(DynamicEventCollectionSaving, AKindWhoseLoadFailsIsSavedAsStoredUntilItLoadsAgain) {
    {
        SavingRun run(folder);
        run.manager->AttemptToActivateNewEvent(Day(0, 13), false);
        ASSERT_TRUE(run.Save());
    }
    {
        SavingRun unreadable(folder);
        // Set before loading, so the manager starts with no event. Saving that state as it stands
        // would lose the stored event; the kind's old keys have to be written back.
        unreadable.manager->failLoad = true;
        unreadable.gm.LoadAllData();
        ASSERT_FALSE(unreadable.manager->activeEventOfKind());
        unreadable.gamesWon.won = 1;
        ASSERT_TRUE(unreadable.Save());
    }
    SavingRun restarted(folder);
    restarted.gm.LoadAllData();
    EXPECT_EQ(restarted.gamesWon.won, 1);
    auto active = restarted.manager->activeEventOfKind();
    ASSERT_TRUE(active) << "the kind that failed to load kept its stored event";
    EXPECT_EQ(active->progressArchive().scheduledStartDate, Day(0));

    // Loaded again, the kind's own saves take over.
    restarted.manager->FinishEvent(active);
    // Had the kept copy still been written, later would find the event active. Its absence shows
    // that a good load ends the writing back.
    ASSERT_TRUE(restarted.Save());
    SavingRun later(folder);
    later.gm.LoadAllData();
    EXPECT_FALSE(later.manager->activeEventOfKind());
}

TEST(DynamicEventCollection, TheFirstUpdateClearsSeenResultsOnceTheServerTimeIsKnown) {
    DynamicEventWorld world;
    auto manager = std::make_shared<TestManager>();
    world.collection.Register(manager);
    manager->AttemptToActivateNewEvent(Day(0, 13), false);
    auto result = manager->activeEventOfKind();
    manager->FinishEvent(result);
    // The result was viewed at midnight and the server time is an hour later, so the first update
    // has a seen result to clear.
    result->progressArchive().viewedFinishedEvent = Day(1);
    world.serverTime.now = Day(1, 1);
    world.collection.DoFirstUpdate();
    EXPECT_EQ(manager->lifecycle, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(manager->finishedEventOfKind());

    // Untrusted time: the frame asks the server again.
    world.serverTime.trusted = false;
    world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    // The count covers the whole test: the first update, with trusted time, asked for no fetch,
    // and this frame asked for one.
    EXPECT_EQ(world.serverTime.fetches, 1);
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
