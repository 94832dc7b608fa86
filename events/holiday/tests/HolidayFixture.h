/*
 * Builds a holiday manager whose surroundings are all held by the test: its definitions and
 * objectives come from the Make functions, and its service hooks are lambdas that write into the
 * fixture's members. A test adjusts data, definitions, remote values or the clock, calls Place,
 * drives the manager through Frame and WinLevel, then reads the recorded calls, prompts, boxes and
 * links. The current deal is shared state: the dealing hooks create it, the manager sees it
 * through currentDeal, and a test ends it by resetting the pointer.
 */
#pragma once
// The holiday manager's tests: the real manager on a settable app clock in
// UTC, dated definitions for a few Sundays plus 53 by week index (id 100 +
// index), a small KVTHolidayEventsData (one objective set over a handful of
// goals, ten objectives a week), remote values, ad params, and recorded calls
// of the app around it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RemoteValuesFake.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/travel/tests/TravelPatternTestKit.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingAdManager.h"

namespace KVT::Events::Holiday::Testing {

using Events::Testing::TestDeal;
using System::DateTime;
using System::TimeSpan;
using Objective = KVTHolidayEventDealObjective;

using Travel::Testing::TestStat;

inline std::shared_ptr<Objectives::KVTObjectiveGoal> MakeGoal(std::int32_t id) {
    return Travel::Testing::MakeGoal(id, "HolidayGoal");
}

using RemoteValues = Events::Testing::InstalledRemoteValues;

// The id appears in the event's key and in its five decoration names, so a test can tell which
// definition was picked: id 103 gives HOLIDAY_103 and holiday/decoration_103_0 to
// holiday/decoration_103_4.
inline std::shared_ptr<KVTHolidayEventDefinition> MakeDefinition(std::int32_t id) {
    auto d = std::make_shared<KVTHolidayEventDefinition>();
    d->_definitionId = id;
    d->eventName.kvtKey = "HOLIDAY_" + std::to_string(id);
    for (int i = 0; i < 5; ++i)
        d->_holidayEventAssets.decorationRevealedResources.push_back(
            {"holiday/decoration_" + std::to_string(id) + "_" + std::to_string(i)});
    d->_holidayEventRewards._hasBadgeReward = true;
    return d;
}

// Dated definitions first (Sunday 7 January 2024 and Sunday 29 December
// 2024), then one per week index.
inline std::shared_ptr<KVTHolidayEventDefinitionCollectionSO> MakeDefinitions(int weeks = 53) {
    auto c = std::make_shared<KVTHolidayEventDefinitionCollectionSO>();
    // Week indexes start at 1, so the default 53 weeks get ids 101 to 153.
    for (int w = 1; w <= weeks; ++w) c->eventDefinitions.push_back(MakeDefinition(100 + w));
    c->eventDefinitions.push_back(MakeDefinition(20240107));
    c->eventDefinitions.push_back(MakeDefinition(20241229));
    return c;
}

// Ten objectives a week: normal objective i plays deal 1000 + i with goal
// 1 + i % 5; two tutorials, six easy deals, four challenges.
inline std::shared_ptr<KVTHolidayEventsData> MakeData(std::int32_t normalCount = 20) {
    auto data = std::make_shared<KVTHolidayEventsData>();
    // The nine goals cover every id used below: normal objectives take 1 to 5 (i = 7 gives deal
    // 1007 with goal 1 + 7 % 5 = 3), challenges 6 to 9. Another objective with a higher goal id
    // needs a longer library.
    for (int g = 1; g <= 9; ++g) data->objectiveGoalsLibrary.push_back(MakeGoal(g));
    KVTHolidayEventsObjectives set;
    set.maxObjectivesPerWeek = 10;
    for (int i = 0; i < normalCount; ++i)
        set.allDealObjectives.emplace_back(1000 + i, 1 + i % 5, 1);
    set.tutorialDealObjectives = {Objective(500, 1, 1), Objective(501, 2, 1)};
    for (int i = 0; i < 6; ++i) set.easyDealObjectives.emplace_back(2000 + i, 3, 1);
    for (int i = 0; i < 4; ++i) set.challengeDealObjectives.emplace_back(3000 + i, 6 + i, 1);
    // The list holds a copy of the set, so later changes must go through allEventObjectives[0].
    data->allEventObjectives = {set};
    return data;
}

class HolidayFixture : public ::testing::Test {
protected:
    // Wednesday 10 January 2024, mid-event (the week of Sunday 7 January).
    HolidayFixture() { clock.Set(DateTime(2024, 1, 10, 15, 0, 0)); }

    // Can be called again in one test: the new manager replaces the old, and references to the old
    // one dangle. The recorded calls, the deal and the clock carry over. Pass false to change the
    // manager's settings before its first update, then call DoFirstUpdate yourself.
    KVTHolidayEventsManager& Place(bool start = true) {
        manager = std::make_unique<KVTHolidayEventsManager>();
        auto& m = *manager;
        m.eventDefinitionCollection = definitions;
        m._holidayEventsData = data;
        m.defaultHeaderTheme = std::make_shared<Objectives::KVTObjectiveHeaderTheme>();
        // Reads the member at each call, so a test can switch rewarded videos off after placing
        // the manager.
        m.defaultBlockerDefinition.rewardedVideosEnabled = [this] { return rewardedVideos; };
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* { return deal.get(); };
        auto& s = m.holidayServices;
        // Stands in for the app's dealing: it records the call and at once puts a holiday deal on
        // the table, which currentDeal then returns.
        s.dealHolidayEventGame = [this] {
            calls.push_back("deal");
            deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::HolidayEvent);
        };
        s.dealRandomGame = [this] {
            calls.push_back("randomGame");
            deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::Random);
        };
        s.setDontShowNextInterstitial = [this] { calls.push_back("noInterstitial"); };
        s.removeEventLockoutForNewUsers = [this] { calls.push_back("lockoutRemoved"); };
        Travel::Testing::RecordDealHooks(s, calls, deal, boxes);
        s.showEventsPrompt = [this](KVTHolidayPromptRequest p) { prompts.push_back(std::move(p)); };
        s.showHolidayHeaderObjective = [this](const Objectives::KVTObjectiveGoal&,
                                              ::KVT::UI::KVTObjectiveHeaderType type,
                                              bool) { headers.push_back(type); };
        s.hubLogRewardEarnedAnalytics = [this] { calls.push_back("rewardAnalytics"); };
        s.offerRewardedVideo = [this](const std::string& where, const std::string& type,
                                      std::int32_t amount, std::function<void()> onRewarded) {
            videos.push_back(where + "|" + type + "|" + std::to_string(amount));
            // The video never plays; the callback is kept, and the test runs reward() to act as a
            // viewer who watched to the end. A second offer replaces the first callback.
            reward = std::move(onRewarded);
        };
        s.areRewardedVideosEnabled = [this] { return rewardedVideos; };
        // Counts locks minus releases, so 0 means that every lock was let go, and a negative value
        // that input was released too often.
        s.setUIInputEnabled = [this](bool on) { inputLocks += on ? -1 : 1; };
        s.triggerInternalLink = [this](std::string_view link) { links.emplace_back(link); };
        Travel::Testing::RecordReports(s, analytics);
        // Comes last, so that the first update already finds the data and hooks set above.
        if (start) m.DoFirstUpdate();
        return m;
    }
    void Frame(double seconds = 1.1) {
        manager->DoUpdate(
            Common::KVTTimeVals(static_cast<float>(seconds), static_cast<float>(seconds)));
    }
    // Plays and wins the current level.
    void WinLevel() {
        // The order matters: dealing creates the deal that the next two calls report on, and it is
        // cleared before the next objective is assigned, so the manager then sees no current deal.
        // In a fresh week the first win moves the objective from deal 500 to 501.
        manager->DealNextHolidayEventGame();
        manager->OnEventGameDealt();
        manager->OnDealComplete();
        deal.reset();
        manager->AssignNextDealObjective();
    }
    // Error lines containing the text.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& e : log.errors) n += e.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::int32_t> DealsOfLevels(std::int32_t count) {
        std::vector<std::int32_t> deals;
        for (std::int32_t i = 0; i < count; ++i) {
            auto o = manager->GetDealObjective(i);
            // A level without an objective gives -1, which keeps the result at count entries, with
            // entry i for index i, counted from 0.
            deals.push_back(o ? o->dealNumber : -1);
        }
        return deals;
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    Events::Testing::TestClock clock;
    Events::Testing::KeyTexts texts;
    RemoteValues remote;
    KVT::Testing::RecordingAdManager ads;
    // Place hands over these shared pointers, so a test that wants other definitions or data
    // replaces them before calling it.
    std::shared_ptr<KVTHolidayEventDefinitionCollectionSO> definitions = MakeDefinitions();
    std::shared_ptr<KVTHolidayEventsData> data = MakeData();
    std::unique_ptr<Common::KVTDealBase> deal;
    // Declared after the clock, remote values, ads and deal, so it is destroyed before them.
    std::unique_ptr<KVTHolidayEventsManager> manager;
    // The hooks share one calls list, so its order shows which came first, as with
    // "noInterstitial" before "deal".
    std::vector<std::string> calls, videos, links, analytics;
    std::vector<KVTHolidayMessageBox> boxes;
    std::vector<KVTHolidayPromptRequest> prompts;
    std::vector<::KVT::UI::KVTObjectiveHeaderType> headers;
    // Empty until a video has been offered, so check it before calling.
    std::function<void()> reward;
    bool rewardedVideos = true;
    int inputLocks = 0;
};

}  // namespace KVT::Events::Holiday::Testing
