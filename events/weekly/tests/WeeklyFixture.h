/*
 * Runs the real weekly events manager with its surroundings replaced: a clock that a test sets,
 * remote integers from a map, and hooks that append to prompts and calls for a test to compare. A
 * test first changes the data, the remote values or the clock, then calls Begin, which loads a
 * store and runs the first update; Frame then runs single updates and Saved gives a store for a
 * second manager. The data asset is shared with the manager, so a change made through the fixture
 * reaches it as well.
 */
#pragma once
// The weekly events' tests: the real manager behind a test subclass with a
// settable clock, on a small data asset (53 definitions, one test goal, a
// catalogue of 53 weeks of 10 objectives, a tutorial and an easy list), the
// ad params, the remote values and the restore salt.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "events/objectives/KVTObjectiveGoal.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "meta/goals/KVTGoalStatInt.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::WeeklyTesting {

using System::DateTime;
using System::TimeSpan;

// A stat holding the value it is given; it can be told it cannot be met.
class TestStat : public Goals::KVTGoalStatKind<TestStat, Goals::KVTGoalStatInt> {
public:
    // 7 is the template's own value, which shows through when an objective's value is -1 and is
    // overwritten otherwise.
    TestStat() {
        isProgressive = true;
        backingLogicalOp.storedRhs = 7;
    }
    bool CanBeAchievedThisDeal(const Goals::KVTIGoalGameLogic*) const override {
        return achievable;
    }
    bool IsFailed() const override { return failed; }
    bool OnCardRevealed(const Goals::KVTIGoalGameLogic*, const Card::KVTICard* card) override {
        revealed.push_back(card);
        return true;
    }
    bool achievable = true;
    bool failed = false;
    // Pointers to the caller's cards in the order revealed; not owned, so the cards must outlive
    // any look at them.
    std::vector<const Card::KVTICard*> revealed;
};

inline std::shared_ptr<Objectives::KVTObjectiveGoal> MakeGoal(std::int32_t id) {
    auto goal = std::make_shared<Objectives::KVTObjectiveGoal>();
    goal->goalID = id;
    goal->name = "TestGoal" + std::to_string(id);
    goal->displayFormatText = "Reach {0}";
    goal->stats.push_back(std::make_unique<TestStat>());
    return goal;
}

// Catalogue entry i plays deal 1000 + i with goal 17 and value i.
inline std::shared_ptr<KVTWeeklyEventsData> MakeData(std::size_t catalogue = 530) {
    auto data = std::make_shared<KVTWeeklyEventsData>();
    // A year such as 2023 has 53 Sundays, so week indices run up to 52 and there is a definition
    // for each.
    for (int i = 0; i < 53; ++i) {
        auto d = std::make_shared<KVTWeeklyEventDefinition>();
        d->locationNameText = "Place" + std::to_string(i);
        data->eventDefinitions.push_back(d);
    }
    data->objectiveGoalsLibrary = {MakeGoal(17)};
    auto objectives = std::make_shared<KVTWeeklyEventsObjectives>();
    objectives->maxObjectivesPerWeek = 20;
    for (std::size_t i = 0; i < catalogue; ++i)
        objectives->allDealObjectives.emplace_back(1000 + static_cast<int>(i), 17,
                                                   static_cast<int>(i));
    // The ranges do not overlap, so a deal number tells its list: 500 to 502 tutorial, 1000 to
    // 1529 catalogue by default, 9000 to 9003 easy.
    for (int i = 0; i < 3; ++i) objectives->tutorialDealObjectives.emplace_back(500 + i, 17, 1);
    for (int i = 0; i < 4; ++i) objectives->easyDealObjectives.emplace_back(9000 + i, 17, 2);
    data->allEventObjectives = {objectives};
    return data;
}

class TestWeeklyEventsManager : public KVTWeeklyEventsManager {
public:
    // A Wednesday in the week of Sunday 9 January 2022, week index 1, whose levels are entries 10
    // to 19.
    DateTime clock = DateTime(2022, 1, 12, 10, 0, 0);

protected:
    DateTime Now() const override { return clock; }
};

struct RemoteValues : Libraries::FirebaseRemoteConfig {
    std::string GetRemoteConfigValueString(std::string_view, std::string_view d) const override {
        return std::string(d);
    }
    bool GetRemoteConfigValueBool(std::string_view, bool d) const override { return d; }
    // A key missing from the map gives the caller's default, which strings and flags get in every
    // case, so a test names just the integers it changes.
    std::int32_t GetRemoteConfigValueInt(std::string_view k, std::int32_t d) const override {
        auto it = values.find(std::string(k));
        return it == values.end() ? d : it->second;
    }
    std::map<std::string, std::int32_t> values;
};

class WeeklyFixture : public ::testing::Test {
protected:
    WeeklyFixture() {
        Libraries::FirebaseRemoteConfig::SetInstance(&remote);
        manager.weeklyEventsData = data;
        manager.random.seed(7);
        // The hooks read the fixture's fields when called, so a test can change deal or
        // eventsEnabled at any later time.
        manager.services.eventsEnabled = [this] { return eventsEnabled; };
        manager.services.currentDeal = [this] { return deal; };
        manager.services.showNewEventPrompt = [this](const KVTWeeklyEventDefinition& d) {
            prompts.push_back("new " + d.locationNameText);
        };
        manager.services.showEndEventPrompt = [this](const KVTWeeklyEventDefinition& d) {
            prompts.push_back("end " + d.locationNameText);
        };
        manager.services.showEndingSoonPrompt = [this](const KVTWeeklyEventDefinition& d) {
            prompts.push_back("soon " + d.locationNameText);
        };
        manager.services.dealWeeklyEventGame = [this] { calls.push_back("deal"); };
        manager.services.replaySameDeal = [this] { calls.push_back("replay"); };
        manager.services.replayAsRandomDeal = [this] { calls.push_back("random"); };
    }
    // The instance points at a member, so it is cleared here, before the members are destroyed.
    ~WeeklyFixture() override { Libraries::FirebaseRemoteConfig::SetInstance(nullptr); }

    // Loads a store (empty by default) at the clock's time and runs the
    // first update; no tutorial unless asked.
    void Begin(Common::KVTDictionaryStorage store = {}, bool tutorial = false) {
        // Emptied before the first update, which already sets up a level.
        if (!tutorial) data->allEventObjectives[0]->tutorialDealObjectives.clear();
        manager.LoadMyData(store);
        manager.LoadFirebaseRemoteConfigData();
        manager.DoFirstUpdate();
    }
    // Passes seconds to the update but leaves the clock as it is; a test that needs a later date
    // sets that itself.
    void Frame(float seconds = 1.0f) { manager.DoUpdate(Common::KVTTimeVals(seconds, seconds)); }
    Common::KVTDictionaryStorage Saved() {
        Common::KVTDictionaryStorage store;
        manager.SaveMyData(store);
        return store;
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    RemoteValues remote;
    KVT::Testing::RecordingAdManager ads;
    std::shared_ptr<KVTWeeklyEventsData> data = MakeData();
    TestWeeklyEventsManager manager;
    bool eventsEnabled = true;
    const Common::KVTDealBase* deal = nullptr;
    std::vector<std::string> prompts;
    std::vector<std::string> calls;
};

}  // namespace KVT::Events::WeeklyTesting
