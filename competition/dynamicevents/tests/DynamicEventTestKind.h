/*
 * Supplies a small but complete event kind whose answers come from public fields and whose calls
 * end up in counters and string lists, so a test can steer the base classes and see what they
 * asked. TestManager makes a TestInstance for an event id its schedule knows; the instance turns
 * the points of its progress archive into a completed archive, the kind TestHistory also creates.
 * A DynamicEventWorld supplies the clock, goals and collection and has to exist before code that
 * asks for them runs.
 */
#pragma once
// A test event kind ("TST") on the dynamic-event bases, a collection that
// registers it, and the clock and goals the bases ask for.
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventCompletedArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventInstanceBase.h"
#include "competition/dynamicevents/TBXDynamicEventManagerBase.h"
#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionDaily.h"
#include "competition/dynamicevents/TBXSpecialGoalsEventUICard.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"

namespace TBX::DynamicEvent::Testing {

using KVT::System::DateTime;

class TestServerTime : public KVT::Common::KVTServerTimeManager {
public:
    DateTime now = DateTime(2026, 6, 10, 13, 0, 0);
    bool trusted = true;
    int fetches = 0;
    DateTime currentTime() const override { return now; }
    // Runs the action before returning, also when trusted is false; the action gets the flag and
    // has to decide for itself.
    void PerformTimeDependentAction(TimeDependentAction action) override { action(now, trusted); }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    // Only counts the request and never calls the callback, so a fetch stays unanswered and now is
    // unchanged.
    void FetchLatestTime(TimeRequestCompleted) override { ++fetches; }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
};

// Writes each Process call as one line of text; objectives that share a list show the order in
// which they were called.
class TestObjective : public TBXIDynamicEventObjective {
public:
    bool postMove = false;
    // Not owned, and used without a null check: a test must set it before a Process call and keep
    // the list alive.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    bool onlyEvaluatePostMovePerformed() const override { return postMove; }
    void ProcessGameDealt() override { calls->push_back(name + ":dealt"); }
    void ProcessGameWon(KVT::Common::KVTIGameLogicBase*) override {
        calls->push_back(name + ":won");
    }
    void ProcessGameLost(KVT::Common::KVTIGameLogicBase*, bool replaying) override {
        // With the name "a" a replayed loss gives "a:lost-replay", any other loss "a:lost".
        calls->push_back(name + (replaying ? ":lost-replay" : ":lost"));
    }
    void ProcessCurrentGameState(KVT::Common::KVTIGameLogicBase*, bool outside) override {
        calls->push_back(name + (outside ? ":state-outside" : ":state"));
    }
};

class TestDefinition : public TBXDynamicEventDefinitionBase {
public:
    std::string GetScreenControllerPrefab() const override { return "Test/EventScreen"; }
    // Shown with any goals-screen event card unless a test names a class.
    TBXSpecialGoalsEventCardType GetSupportedEventCardType() const override {
        return supportedCardType;
    }
    TBXSpecialGoalsEventCardType supportedCardType =
        TBXSpecialGoalsEventCardType::Of<TBXSpecialGoalsEventUICard>();
    std::string GetTimerDisplay(KVT::System::TimeSpan left) const override {
        // The cast cuts toward zero: 90 minutes left show as 1h and 59 minutes as 0h.
        return std::to_string(static_cast<int>(left.TotalHours())) + "h";
    }
};

class TestProgressArchive : public TBXDynamicEventProgressArchiveBase {
public:
    int points = 0;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        // The base writes its own fields to the same writer; without this call they would be left
        // out of the saved data.
        TBXDynamicEventProgressArchiveBase::SaveMyData(writer);
        writer.SetInt("POINTS", points);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        TBXDynamicEventProgressArchiveBase::LoadMyData(reader);
        // A missing key sets the points to 0 instead of keeping the earlier value.
        points = reader.GetInt("POINTS", 0);
    }
    void MergeNewDataFromCloud(const TBXDynamicEventProgressArchiveBase& other,
                               const TBXDynamicEventProgressArchiveBase* previous) override {
        TBXDynamicEventProgressArchiveBase::MergeNewDataFromCloud(other, previous);
        // The larger count wins, so 3 here and 5 from the cloud give 5, and merging the same
        // points again changes nothing. The cast is unchecked: other has to be a
        // TestProgressArchive.
        points = std::max(points, static_cast<const TestProgressArchive&>(other).points);
    }
    int GetEventHistoryChartProgress() const override { return points; }
};

class TestCompletedArchive : public TBXDynamicEventCompletedArchiveBase {
public:
    using TBXDynamicEventCompletedArchiveBase::TBXDynamicEventCompletedArchiveBase;
    int points = 0;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        TBXDynamicEventCompletedArchiveBase::SaveMyData(writer);
        writer.SetInt("POINTS", points);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        TBXDynamicEventCompletedArchiveBase::LoadMyData(reader);
        points = reader.GetInt("POINTS", 0);
    }
    int GetEventHistoryChartProgress() const override { return points; }
};

class TestHistory : public TBXDynamicEventHistoricArchiveBase {
public:
    using TBXDynamicEventHistoricArchiveBase::TBXDynamicEventHistoricArchiveBase;
    // Set to false, the history returns null in place of an archive.
    bool makesArchives = true;
    CompletedArchivePtr CreateCompletedArchive(std::optional<DateTime> date) override {
        if (!makesArchives) return nullptr;
        return std::make_shared<TestCompletedArchive>(date);
    }
};

using TestSchedule = TBXDynamicEventScheduleDefinitionDaily<TestDefinition>;
// Declared ahead because TestInstance names TestManager in its base and constructor, while
// TestManager in turn needs the complete TestInstance for make_shared.
class TestManager;

class TestInstance : public TBXDynamicEventInstanceBase<TestInstance, TestManager, TestSchedule,
                                                        TestDefinition, TestProgressArchive> {
public:
    TestInstance(TestManager* manager, TestDefinition* definition, TestSchedule* schedule)
        : TBXDynamicEventInstanceBase(manager, definition, schedule) {}
    int willFinishCalls = 0;
    int resumeCalls = 0;
    // Null by default, which means an event without an objective; the instance does not own it.
    TestObjective* objective = nullptr;
    // Null means taps are not recorded, unlike the list in TestObjective, which must be set.
    std::vector<std::string>* taps = nullptr;
    bool suppressWidget = false;

    void WillFinishEvent() override { ++willFinishCalls; }
    void ResumeEvent() override { ++resumeCalls; }
    void GetEventNotifications(std::vector<KVT::Common::KVTNotification>& list) override {
        list.emplace_back("Test", eventDefinition()->eventId);
    }
    std::shared_ptr<TBXDynamicEventCompletedArchiveBase> GenerateCompletedArchive() override {
        auto archive = std::make_shared<TestCompletedArchive>(progressArchive().scheduledEndDate);
        archive->points = progressArchive().points;
        // Zero points count as not having taken part: 0 gives false, 1 gives true. The archive is
        // dated by the scheduled end kept in the progress archive and not by the clock.
        archive->engagedWithEvent = progressArchive().points > 0;
        return archive;
    }
    TBXIDynamicEventObjective* GetObjective() override { return objective; }
    bool ShouldSuppressWidget() const override { return suppressWidget; }
    void OnActiveWidgetClicked(const std::string& location) override {
        if (taps) taps->push_back("active:" + location);
    }
    void OnFinishedWidgetClicked() override {
        if (taps) taps->push_back("finished");
    }
    void AddRoundEndAnalyticsParametersToDictionary(TBXAnalyticsParameters& p) override {
        p["parameter_test_event"] = eventDefinition()->eventId;
    }
};

// A daily schedule at hour 0, period 24, running the definition "daily".
inline std::shared_ptr<TestSchedule> MakeSchedule(int hour = 0, int period = 24,
                                                  const std::string& id = "daily") {
    auto schedule = std::make_shared<TestSchedule>();
    // All three schedules start equal, so no change of hours is under way: original holds the
    // values to fall back on, current the newest ones, and old those that count until a hand-off.
    schedule->originalSchedule = TBXDayEventSchedule(hour, period);
    schedule->currentSchedule = schedule->originalSchedule;
    schedule->oldSchedule = schedule->originalSchedule;
    schedule->eventDefinition = std::make_shared<TestDefinition>();
    schedule->eventDefinition->eventId = id;
    return schedule;
}

class TestManager : public TBXDynamicEventManagerBase<TestManager, TestSchedule, TestDefinition,
                                                      TestProgressArchive, TestInstance> {
public:
    // The default argument is evaluated for each construction, so managers made without one do not
    // share a schedule.
    explicit TestManager(std::shared_ptr<TestSchedule> schedule = MakeSchedule(),
                         std::string typeId = "TST")
        : TBXDynamicEventManagerBase(std::move(schedule)), typeId_(std::move(typeId)) {}

    // The flags are read at the time of each question, so a test may change them while the manager
    // is in use.
    bool finishedState = true;
    bool withHistory = true;
    bool widgets = true;
    bool actsOnPlayerTurn = false;
    bool actsInLeaguesHub = false;
    bool badgeToolbar = false;
    std::optional<TBXPlayMenuButton> playMenuButton;
    int leaguesHubAsks = 0;
    int playerTurnAsks = 0;
    std::vector<std::string> lifecycle;

    std::shared_ptr<TestInstance> CreateRunner(const std::string& eventId) override {
        auto* definition = schedule().GetEventDefinitionById(eventId);
        if (!definition) return nullptr;
        // The runner gets raw pointers to this manager and to objects its schedule holds, so it
        // must not be used once the manager is gone.
        return std::make_shared<TestInstance>(this, definition, &schedule());
    }
    ScreenPtr InitScreenPrefab(TBXDynamicEventDefinitionBase*) override { return nullptr; }
    bool HasSeenEventsAtLeastOnce() const override { return seenEventsAtLeastOnce; }
    bool seenEventsAtLeastOnce = false;
    std::string GetEventNameForAnalytics() const override { return "Test Event"; }
    bool SupportsWidgets() const override { return widgets; }
    KVT::Content::LocString GetEventScheduleTitle() const override { return {}; }
    std::string GetEventTypeId() const override { return typeId_; }
    std::optional<TBXPlayMenuButton> GetEventPlayMenuButton() const override {
        return playMenuButton;
    }
    bool SupportsFinishedEventState() const override { return finishedState; }
    std::unique_ptr<TBXDynamicEventHistoricArchiveBase> CreateHistoricArchive() override {
        if (!withHistory) return nullptr;
        return std::make_unique<TestHistory>(schedule().eventDefinition.get());
    }
    bool AttemptToDoDynamicEventActionsOnPlayerTurn() override {
        // Counted before answering, so a refusal is counted too.
        ++playerTurnAsks;
        return actsOnPlayerTurn;
    }
    // The callback is dropped without being called, even when the answer is true.
    bool AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(std::function<void()>,
                                                             const TBXLeaguesAnimationConditions&,
                                                             int) override {
        ++leaguesHubAsks;
        return actsInLeaguesHub;
    }
    // One flag answers both badge questions, so they cannot differ in a test.
    bool ShouldBadgeToolbarPlayButton() const override { return badgeToolbar; }
    bool ShouldBadgePlayMenuEntry() const override { return badgeToolbar; }
    void DoFirstUpdate() override { lifecycle.push_back("first"); }

private:
    std::string typeId_;
};

// A collection whose managers the test registers.
class TestCollection : public TBXDynamicEventCollectionManager {
public:
    TestCollection() : TBXDynamicEventCollectionManager(TBXDynamicEventCollectionConfiguration()) {}
    void Register(std::shared_ptr<TBXIDynamicEventManager> manager) {
        AddEventManager(std::move(manager));
    }
};

// The singletons the bases ask: the server clock (trusted, online), goals
// enabled and the collection.
struct DynamicEventWorld {
    // Members are built in this order and destroyed in reverse, so the clock and the goals exist
    // before the collection and outlive it.
    TestServerTime serverTime;
    KVT::Testing::RecordingGoalsManager goals;
    TestCollection collection;
};

}  // namespace TBX::DynamicEvent::Testing
