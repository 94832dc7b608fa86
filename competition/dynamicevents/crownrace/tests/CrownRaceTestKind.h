/*
 * Runs the real crown race manager and race classes in a test, with the clock, the random draws
 * and the popups under the test's control. A world registers its manager with an event collection,
 * and time passes for the race when At sets the server time and steps the collection. The
 * manager's CreateRunner makes each race a TestRace and copies the popup settings into it, so a
 * setting changed on the manager later does not reach a race already made. Popup requests are
 * listed on the manager, while their button callbacks stay on the race for a test to call.
 */
#pragma once
// A crown race registered with a test collection, on a trusted test clock,
// with a seeded random source and popups that record what they were asked.
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {

using DynamicEvent::Testing::DynamicEventWorld;
using KVT::System::DateTime;

// Monday 15 June 2026 plus d days, at the hour: races run from Monday 00:00
// to Sunday 00:00.
inline DateTime Day(int d, int hour = 0, int minute = 0) {
    // Day(2, 12) is Wednesday 17 June at noon, and Day(6) is the Sunday midnight at which the race
    // ends.
    return DateTime(2026, 6, 15, 0, 0, 0).AddDays(d).AddHours(hour).AddMinutes(minute);
}

class TestRace : public TBXPodiumCompetitionEventInstance {
public:
    using TBXPodiumCompetitionEventInstance::TBXPodiumCompetitionEventInstance;
    // Borrowed from the manager that made the race, so the manager has to outlive it; null records
    // nothing.
    std::vector<std::string>* shown = nullptr;
    bool canShow = true;
    // The race's own popups from the templates instead of the recording.
    bool realPopups = false;
    // The button callback of the latest popup, start or end, so an end popup overwrites the start
    // popup's; lastTryLater is set by start popups alone.
    std::function<void()> lastButton;
    std::function<void()> lastTryLater;

protected:
    bool PresentStartPopup(bool showTryLater, std::function<void()> onLetsGo,
                           std::function<void()> onTryLater, std::string& name) override {
        if (realPopups)
            return TBXPodiumCompetitionEventInstance::PresentStartPopup(
                showTryLater, std::move(onLetsGo), std::move(onTryLater), name);
        // A refusal leaves the list, the kept callbacks and `name` as they were, so a test can
        // tell a refused popup from a shown one.
        if (!canShow) return false;
        if (shown) shown->push_back(showTryLater ? "start+later" : "start");
        lastButton = std::move(onLetsGo);
        lastTryLater = std::move(onTryLater);
        name = "CTCStartPopup";
        return true;
    }
    bool PresentEndPopup(const std::shared_ptr<Rewards::TBXAvatarTrophyReward>& reward,
                         std::int32_t placement, std::function<void()> onButton,
                         std::string& name) override {
        if (realPopups)
            return TBXPodiumCompetitionEventInstance::PresentEndPopup(reward, placement,
                                                                      std::move(onButton), name);
        if (!canShow) return false;
        // The reward alone decides between the two words: placement 2 with a reward is recorded as
        // "won:2", placement 7 without one as "lost:7".
        if (shown) shown->push_back((reward ? "won:" : "lost:") + std::to_string(placement));
        lastButton = std::move(onButton);
        name = reward ? "CTCEndWinPopup" : "CTCEndLossPopup";
        return true;
    }
};

class TestCrownManager : public TBXPodiumCompetitionManager {
public:
    using TBXPodiumCompetitionManager::TBXPodiumCompetitionManager;
    std::vector<std::string> shown;
    bool popupsShow = true;
    bool realPopups = false;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> CreateRunner(const std::string&) override {
        auto race = std::make_shared<TestRace>(this, GetPodiumEventDefinition(), &schedule());
        race->shown = &shown;
        race->canShow = popupsShow;
        race->realPopups = realPopups;
        return race;
    }
    // The unchecked cast relies on CreateRunner making nothing but TestRace; with no active race
    // the result is null.
    TestRace* active() const { return static_cast<TestRace*>(activeEventOfKind().get()); }
    TestRace* finished() const { return static_cast<TestRace*>(finishedEventOfKind().get()); }
};

inline std::shared_ptr<TBXPodiumCompetitionScheduleDefinition> MakeCrownSchedule() {
    auto schedule = std::make_shared<TBXPodiumCompetitionScheduleDefinition>();
    schedule->schedule.startDay = KVT::System::DayOfWeek::Monday;
    schedule->schedule.endDay = KVT::System::DayOfWeek::Sunday;
    schedule->eventDefinition = std::make_shared<TBXPodiumCompetitionEventDefinition>();
    schedule->eventDefinition->eventId = "crowns";
    return schedule;
}

// A rewards store that holds the trophy "trophy0", on a clock set to `now`.
struct TrophyStore {
    // The process id keeps test processes that run side by side apart, but two stores in one
    // process would share the folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("crownrace-trophies-" + std::to_string(::getpid()));
    std::unique_ptr<Rewards::TBXUnlockableRewardsManager> rewards;
    explicit TrophyStore(DateTime now) {
        KVT::Common::KVTDateTime::SetUtcSourceForTests([now] { return now; });
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the manager is built and loads.
        std::ofstream(dir / "trophies.json") << R"({"expiringRewards": [
            {"type": "TBXAvatarTrophyReward", "rewardKey": "trophy0", "doesExpire": true}]})";
        Rewards::TBXUnlockableRewardsManager::Settings settings;
        settings.rewardsFolder = dir.string();
        settings.saveNow = [] {};
        rewards = std::make_unique<Rewards::TBXUnlockableRewardsManager>(std::move(settings));
        KVT::Common::KVTDictionaryStorage empty;
        rewards->LoadMyData(empty);
    }
    ~TrophyStore() {
        // The manager goes first, while its folder and the test clock are still there.
        rewards.reset();
        std::filesystem::remove_all(dir);
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
    }
};

struct CrownRaceWorld {
    DynamicEventWorld events;
    KVT::Common::KVTRandom random{61};
    std::shared_ptr<TestCrownManager> manager =
        std::make_shared<TestCrownManager>(MakeCrownSchedule());

    CrownRaceWorld() {
        // The manager gets the address of this world's own source, so a world has to stay where it
        // was built.
        manager->gameAccess.random = &random;
        events.collection.Register(manager);
    }
    void At(DateTime now) {
        events.serverTime.now = now;
        events.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    }
};

}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
