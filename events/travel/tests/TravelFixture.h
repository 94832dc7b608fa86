/*
 * Gives a test a travel manager whose surroundings are members of the test itself. Place builds
 * the manager and ties its hooks to those members: hooks that ask something read them, and hooks
 * that act append to the recording vectors. Remote values, definitions and the clock must
 * therefore be set before Place if they are to shape the first event. With start set to false, a
 * test can still change or load the manager's data before calling DoFirstUpdate itself. WinLevel
 * and Frame then drive it onward, and the vectors show what it asked of the app.
 */
#pragma once
// The travel manager's tests: the real manager on a settable app clock in
// UTC, 53 weekly definitions (id 100 + week index), one objective set of
// eight deals over one test goal, remote values, and recorded calls of the
// app around it (deals, header, prompts, boxes, analytics, rewarded videos).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RemoteValuesFake.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/tests/TravelPatternTestKit.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/services/KVTLinkManager.h"

namespace KVT::Events::Travel::Testing {

using Events::Testing::TestDeal;
using System::DateTime;
using System::TimeSpan;

using RemoteValues = Events::Testing::InstalledRemoteValues;

// Ids run from 101 for week 1 to 153 for week 53, stored in week order, so week w sits at index w
// - 1.
inline std::shared_ptr<KVTTravelEventDefinitionCollectionSO> MakeDefinitions(int weeks = 53) {
    auto c = std::make_shared<KVTTravelEventDefinitionCollectionSO>();
    for (int w = 1; w <= weeks; ++w) {
        auto d = std::make_shared<KVTTravelEventDefinition>();
        d->_definitionId = 100 + w;
        d->eventName.kvtKey = "TRAVEL_WEEK_" + std::to_string(w);
        c->eventDefinitions.push_back(d);
    }
    return c;
}

class TravelFixture : public ::testing::Test {
protected:
    // Wednesday 10 January 2024, mid-event.
    TravelFixture() { clock.Set(DateTime(2024, 1, 10, 15, 0, 0)); }

    // The manager placed and started (first update done).
    KVTTravelEventsManager& Place(bool start = true) {
        // The new manager is constructed before the old one is destroyed. A test that places a
        // second one should reset the first beforehand.
        manager = std::make_unique<KVTTravelEventsManager>();
        auto& m = *manager;
        // The collection is shared, not copied, so a test can edit a definition through its own
        // pointer.
        m.eventDefinitionCollection = definitions;
        m.objectiveGoalsLibrary = {MakeGoal(7)};
        KVTTravelEventsObjectives set;
        for (int i = 0; i < 8; ++i)
            set.objectives.emplace_back(1000 + i, 7, "[" + std::to_string(i) + "]");
        m.travelEventObjectives = {set};
        m.defaultHeaderTheme = std::make_shared<Objectives::KVTObjectiveHeaderTheme>();
        m.defaultBlockerDefinition.rewardedVideosEnabled = [this] { return rewardedVideos; };
        // The manager sees whatever `deal` holds at the time of the call, so resetting that member
        // is enough to end the deal for it.
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* { return deal.get(); };
        auto& s = m.travelServices;
        s.dealTravelEventGame = [this] {
            calls.push_back("deal");
            deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::TravelEvent);
        };
        RecordDealHooks(s, calls, deal, boxes);
        s.showEventsPrompt = [this](KVTTravelPromptRequest p) { prompts.push_back(std::move(p)); };
        s.showHeaderObjective = [this](const Objectives::KVTObjectiveGoal&, bool) {
            calls.push_back("header");
        };
        s.hubLogRewardEarnedAnalytics = [this] { calls.push_back("rewardAnalytics"); };
        s.offerRewardedVideo = [this](const std::string& where, const std::string& type,
                                      std::int32_t amount, std::function<void()> onRewarded) {
            // Recorded as place|type|amount. The callback is kept in `reward` and not run, so the
            // test decides if and when the video counts as watched.
            videos.push_back(where + "|" + type + "|" + std::to_string(amount));
            reward = std::move(onRewarded);
        };
        s.areRewardedVideosEnabled = [this] { return rewardedVideos; };
        s.setUIInputEnabled = [this](bool on) {
            inputOff = !on;
            inputSwitches.push_back(on);
        };
        RecordReports(s, analytics);
        if (start) m.DoFirstUpdate();
        return m;
    }
    void Frame(double seconds = 1.1) {
        manager->DoUpdate(
            Common::KVTTimeVals(static_cast<float>(seconds), static_cast<float>(seconds)));
    }
    // Plays and wins the current level.
    void WinLevel() {
        // The order matters: the level is dealt, the dealt callback marks the event as attempted,
        // and only then is the win reported. Drawing the next objective is left to the caller.
        manager->DealNextTravelEventGame();
        manager->OnEventGameDealt();
        manager->OnDealComplete();
        deal.reset();
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    Events::Testing::TestClock clock;
    Events::Testing::KeyTexts texts;
    RemoteValues remote;
    // Replace or edit this before Place, which hands the pointer to the manager.
    std::shared_ptr<KVTTravelEventDefinitionCollectionSO> definitions = MakeDefinitions();
    std::unique_ptr<Common::KVTDealBase> deal;
    // Declared after the clock, texts, remote values, definitions and deal, so it is destroyed
    // before them.
    std::unique_ptr<KVTTravelEventsManager> manager;
    std::vector<std::string> calls, videos, analytics;
    std::vector<KVTTravelMessageBox> boxes;
    std::vector<KVTTravelPromptRequest> prompts;
    // Empty until a video has been offered, so check it before calling.
    std::function<void()> reward;
    bool rewardedVideos = true;
    // UI input as the manager's lock last switched it, and every switch.
    bool inputOff = false;
    std::vector<bool> inputSwitches;
    // The internal links the manager raises wait here.
    Common::KVTLinkManager linkManager;
    bool MergeLinkPending() const { return linkManager.IsLinkPending("TravelEventMerge", "1"); }
};

}  // namespace KVT::Events::Travel::Testing
