/*
 * Builds a small tournament world in which tests set the bracket shape, the clock and the
 * manager's switches directly. TourneyWorld makes a schedule and a manager, registers the manager
 * with the event collection and loads empty storage; moving its clock runs an update, after which
 * the active or finished instance can be fetched. Those instances are created by the test manager,
 * which is what makes the downcasts here valid. A fake game and deal, set up separately by the
 * tests that need them, answer the questions about what lies on the table.
 */
#pragma once
// A game's daily tournament for tests: a definition with a chosen bracket
// shape, an instance that counts the games it deals, a manager that lets the
// tests choose its switches, in a world with a collection, a trusted server
// clock, goals on and a leagues ladder.
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "competition/dynamicevents/tournament/TBXITimedTourneySuspendGameLogic.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {

using KVT::System::DateTime;

// The getters read plain fields at each call, so a test can reshape the bracket through
// TourneyWorld::definition() after construction.
class TestTourneyDefinition : public TBXTimedTourneyEventDefinition {
public:
    // The defaults fit together: 2 matches of 2 teams with 1 player each make 4 entrants, and 1
    // winner per match sends 2 teams on, just enough for one final. A changed value should keep
    // matches times winners in line with teams.
    int matches = 2, winners = 1, players = 1, teams = 2;
    std::int32_t GetNumberOfMatchesForQualifier() const override { return matches; }
    std::int32_t GetNumberOfWinningTeamsPerMatch() const override { return winners; }
    std::int32_t GetNumberOfPlayersPerTeam() const override { return players; }
    std::int32_t GetNumberOfTeamsPerMatch() const override { return teams; }
};

// Replaces the two hooks that would start and deal a game by counters. The base versions are not
// called, so no table is needed to start a tournament game.
class TestTourneyInstance : public TBXTimedTourneyEventInstance {
public:
    using TBXTimedTourneyEventInstance::TBXTimedTourneyEventInstance;
    int started = 0, dealt = 0;
    void OnNewLeaguesGameStarted() override { ++started; }
    void DealNewLeaguesRound() override { ++dealt; }
};

// Answers the game-specific questions with constants or with public switches that tests flip, and
// records requests that would otherwise reach the screen or the table.
class TestTourneyManager : public TBXTimedTourneyManager {
public:
    explicit TestTourneyManager(std::shared_ptr<TBXTimedTourneyScheduleDefinition> schedule)
        : TBXTimedTourneyManager(std::move(schedule)) {}
    bool rvReplay = false;
    bool doublePoints = false;
    bool changesSchedules = false;
    int cancelled = 0;
    bool announcementShown = false;
    // Empty until an announcement has been requested; calling one before that throws
    // std::bad_function_call.
    std::function<void()> letsGo, tryLater;

    std::shared_ptr<TBXTimedTourneyEventInstance> CreateRunner(const std::string& id) override {
        // An unknown id gives no instance. Otherwise the instance receives plain pointers to this
        // manager, the definition and the schedule, none of which it owns through them.
        auto* definition = schedule().GetEventDefinitionById(id);
        if (!definition) return nullptr;
        return std::make_shared<TestTourneyInstance>(this, definition, &schedule());
    }
    // The entry points the tournament screen was opened with; the screen
    // itself is made only with realScreens.
    std::vector<std::string> screensOpened;
    bool realScreens = false;
    ScreenPtr CreateAndShowEventScreen(TBXDynamicEventDefinitionBase* definition,
                                       TBXInstancePtr instance, const std::string& entry,
                                       std::function<void()> onComplete,
                                       std::function<void()> onAnimations, bool suppress,
                                       bool finishing) override {
        // Recorded before the switch is looked at, so the entry point is known even when no screen
        // is made. In that case the result is null and neither callback is called.
        screensOpened.push_back(entry);
        if (!realScreens) return nullptr;
        return TBXTimedTourneyManager::CreateAndShowEventScreen(
            definition, std::move(instance), entry, std::move(onComplete), std::move(onAnimations),
            suppress, finishing);
    }
    std::int32_t GetGamePlacementOnLastTournamentGame() const override { return 0; }
    void CancelAndCleanupActiveTournamentGame() override { ++cancelled; }
    std::string GetPlayfieldBannerSubText() const override { return {}; }
    std::int32_t GetNumberOfLeaguesTierDefinitions() const override { return 5; }
    std::shared_ptr<const TBX::Model::TBXIModelRules> GetTournamentRules() const override {
        return nullptr;
    }
    bool allowsRVReplay() const override { return rvReplay; }
    bool doubleLeaguesPointsForFinalMatch() const override { return doublePoints; }
    // The switch is named the other way round: changesSchedules false means changes are
    // suppressed, which is the default.
    bool suppressChangingSchedules() const override { return !changesSchedules; }

protected:
    bool ShowAnnouncementPopup(const InstancePtr&, std::function<void()> onLetsGo,
                               std::function<void()> onTryLater) override {
        // Shows nothing. The callbacks are kept so that the test can choose an answer later, and
        // true is returned as if the popup had come up.
        announcementShown = true;
        letsGo = std::move(onLetsGo);
        tryLater = std::move(onTryLater);
        return true;
    }
};

// Hour 0, period 24: one tournament a day.
inline std::shared_ptr<TBXTimedTourneyScheduleDefinition> MakeTourneySchedule(int matches = 2) {
    auto schedule = std::make_shared<TBXTimedTourneyScheduleDefinition>();
    // All three schedules are made equal, so a fresh world has no change of schedule waiting.
    schedule->originalSchedule = TBXDayEventSchedule(0, 24);
    schedule->currentSchedule = schedule->originalSchedule;
    schedule->oldSchedule = schedule->originalSchedule;
    auto definition = std::make_shared<TestTourneyDefinition>();
    definition->eventId = "daily_tournament";
    definition->matches = matches;
    // The schedule holds the definition by its base type; TourneyWorld::definition() relies on it
    // being a TestTourneyDefinition when it casts back.
    schedule->eventDefinition = definition;
    return schedule;
}

// Owns everything a tournament test needs. The event services and the leagues are declared before
// the manager, so they exist when it is built, and this struct's own pointer to the manager is
// released before they go.
struct TourneyWorld {
    explicit TourneyWorld(int matches = 2, int ladder = 12) {
        leagues.SetLadder(ladder);
        leagues.tier = 1;  // above the lowest tier: the tournament is not locked
        manager = std::make_shared<TestTourneyManager>(MakeTourneySchedule(matches));
        // Registered before the load, so that the manager takes part in it; the empty storage
        // means that no earlier progress is found.
        events.collection.Register(manager);
        KVT::Common::KVTDictionaryStorage empty;
        events.collection.LoadMyData(empty);
    }
    TestTourneyDefinition& definition() {
        return static_cast<TestTourneyDefinition&>(*manager->schedule().eventDefinition);
    }
    // A static cast without a check: a null instance stays null, so the result can be tested
    // directly.
    std::shared_ptr<TestTourneyInstance> active() const {
        return std::static_pointer_cast<TestTourneyInstance>(manager->activeEventOfKind());
    }
    std::shared_ptr<TestTourneyInstance> finished() const {
        return std::static_pointer_cast<TestTourneyInstance>(manager->finishedEventOfKind());
    }
    void At(DateTime now) {
        // The clock is set before the update, which has to see the new time. A single update is
        // run, with no frames stepped for screens.
        events.serverTime.now = now;
        events.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    }

    DynamicEvent::Testing::DynamicEventWorld events;
    LeaguesTest::FakeLeaguesManager<> leagues;
    std::shared_ptr<TestTourneyManager> manager;
};

// A game manager and game logic that can store a tournament game: the
// logic counts the stored games it put back; its deal is the one given.
class SuspendingGame : public KVT::Common::KVTIGameManagerBase,
                       public KVT::Common::KVTIGameLogicBase,
                       public TBXITimedTourneySuspendGameLogic {
public:
    Engine::Camera* gameCamera() const override { return nullptr; }
    std::span<const Engine::Handle<KVT::Common::KVTCardStack>> GetAllStacksArray() const override {
        return {};
    }
    float cardDragTweeningDuration() const override { return 0; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override { return {}; }
    void HandleSupportGameCameras() override {}
    // One object plays both manager and logic. The interface asks for a mutable logic from a const
    // method, and the cast is valid as long as the object itself was not created const.
    KVT::Common::KVTIGameLogicBase* gameLogicBase() const override {
        return const_cast<SuspendingGame*>(this);
    }
    void OnTouchStarted(Engine::Vector3) override {}
    void OnTouch(Engine::Vector3) override {}
    void OnTouchEnded(Engine::Vector3) override {}
    void BringCardGroupToFront(KVT::Common::KVTTouchCardGroup&) override {}
    bool CanCardsBeTouchedRightNow() const override { return false; }
    const KVT::Common::KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
    KVT::Playfield::KVTPlayfield* playfieldBase() const override { return nullptr; }
    const KVT::Common::KVTDealBase* currentDeal() const override { return deal; }
    bool IsGameInProgress() const override { return inProgress; }
    void SuspendTournamentGame() override {}
    // Counts instead of restoring anything, so a test can tell whether a stored game was asked for
    // again.
    void ResumeSuspendedTournamentGame() override { ++resumed; }
    int resumed = 0;
    // Not owned: the test keeps the deal alive while it is set here. Null means that no deal is on
    // the table.
    const KVT::Common::KVTDealBase* deal = nullptr;
    bool inProgress = false;
};

// A deal of the given type for the table questions.
class TourneyDeal : public KVT::Common::KVTDealBase {
public:
    // The default type marks the deal as a tournament game; passing another type gives a table
    // that is not one.
    explicit TourneyDeal(Type t = Type::TimedTourneyGame) : KVTDealBase(t, {}) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    // The empty solution agrees with the count of zero below, and no deck is offered either, so
    // this deal serves for questions about its type and not for play.
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

}  // namespace TBX::DynamicEvent::TimedTourney::Testing
