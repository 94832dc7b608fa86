#pragma once
// The souvenir manager's tests: the real manager on a settable app clock,
// 53 weekly definitions (id 200 + week index), a schedule of two years of
// 53 weeks of 30 deals whose deal numbers say year, week and deal, one goal
// template, remote values, ad params, and recorded calls of the app around
// it, over a test table (its world, tweens and deck).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/travel/tests/TravelFixture.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/TableFixture.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace KVT::Events::TravelSouvenir::Testing {

using Events::Testing::TestDeal;
using System::DateTime;
using Travel::Testing::MakeGoal;

using SouvenirRemote = Travel::Testing::RemoteValues;

inline std::shared_ptr<KVTTravelSouvenirEventDefinitionCollectionSO> MakeSouvenirDefinitions() {
    auto c = std::make_shared<KVTTravelSouvenirEventDefinitionCollectionSO>();
    for (int w = 1; w <= 53; ++w) {
        auto d = std::make_shared<KVTTravelSouvenirEventDefinition>();
        d->_definitionId = 200 + w;
        d->eventName.kvtKey = "SOUVENIR_WEEK_" + std::to_string(w);
        c->eventDefinitions.push_back(d);
    }
    return c;
}

// Deal number y * 100000 + week * 100 + deal; goal 7; the token cards.
inline std::shared_ptr<KVTTravelSouvenirEventObjectives> MakeSchedule(
    int years = 2, const std::string& tokens = "1,2") {
    auto s = std::make_shared<KVTTravelSouvenirEventObjectives>();
    for (int y = 0; y < years; ++y) {
        KVTYearsEventObjectives<KVTTravelSouvenirEventDealObjective> year;
        for (int w = 0; w < 53; ++w) {
            KVTWeeksEventObjectives<KVTTravelSouvenirEventDealObjective> week;
            for (int d = 0; d < 30; ++d)
                week.weekObjectives.push_back(std::make_unique<KVTTravelSouvenirEventDealObjective>(
                    y * 100000 + (w + 1) * 100 + d, 7, tokens));
            year.yearObjectives.push_back(std::move(week));
        }
        s->scheduledObjectives.push_back(std::move(year));
    }
    return s;
}

// Core audio hooks whose clips are named after their hooks (the land list's
// numbered): the souvenir map's two and the souvenir set, its land and flip
// lists left out when asked.
inline std::unique_ptr<Audio::KVTCoreAudioHooks> MakeCoreAudioHooks(bool lists = true) {
    auto hook = [](const std::string& name, std::vector<std::string> clips = {}) {
        if (clips.empty()) clips = {name};
        std::string list;
        for (const auto& c : clips) list += (list.empty() ? "\"" : ", \"") + c + ".wav\"";
        return "\"" + name + "\": {\"clips\": [" + list + "]}";
    };
    std::string souvenir;
    for (const char* name :
         {"travelSouvenirTokenReveal", "travelSouvenirTokenPop", "travelSouvenirTokenMove",
          "travelSouvenirFinalTokenReveal", "travelSouvenirFinalTokenPop",
          "travelSouvenirFinalTokenSparkle", "travelSouvenirFinalTokenMove",
          "travelSouvenirFinalTokenLand", "travelSouvenirEventObjectiveHeaderIntroIn",
          "travelSouvenirEventObjectiveHeaderIntroUp"})
        souvenir += (souvenir.empty() ? "" : ", ") + hook(name);
    if (lists)
        souvenir +=
            ", " +
            hook("travelSouvenirTokenLand", {"travelSouvenirTokenLand1", "travelSouvenirTokenLand2",
                                             "travelSouvenirTokenLand3"}) +
            ", " + hook("travelSouvenirTokenFlip");
    const std::string data = "{\"framework\": {" + hook("travelSouvenirSagamapTransition") + ", " +
                             hook("travelSouvenirSagamapTokens") + "}, \"travelSouvenir\": {" +
                             souvenir + "}}";
    auto hooks = std::make_unique<Audio::KVTCoreAudioHooks>();
    std::string error;
    if (!hooks->Load(data, "/tmp", error)) ADD_FAILURE() << error;
    return hooks;
}

// The card-game logic the manager deals its deals through: the framework's
// DealTravelSouvenirEventGame, then the test's deal (none: nothing dealt).
class SouvenirGameLogic : public GameLogicTest::TestGame {
public:
    void DealTravelSouvenirEventGame() override {
        ++souvenirDeals;
        KVTGameLogic::DealTravelSouvenirEventGame();
        if (onSouvenirDeal) onSouvenirDeal(*this);
    }
    std::function<void(SouvenirGameLogic&)> onSouvenirDeal;
    int souvenirDeals = 0;
};

// The card table the manager's tests run on: its world, tween manager and
// deck, and the frame loop's timers.
struct TableStage {
    void StageFrame(float seconds) {
        table.Frame(seconds);
        timers.DoUpdate(Common::KVTTimeVals(seconds, seconds));
    }
    TableTest::Table table;
    Timer::KVTTimerManager timers;
};

// The manager on a stage that gives it a world, tweens and timers (the
// card table unless told otherwise).
template <typename Stage>
class SouvenirFixtureOn : public ::testing::Test, public Stage {
protected:
    // Wednesday 10 January 2024, mid-event (9 to 12 January).
    SouvenirFixtureOn() {
        clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
        gameManager.logic = &gameLogic;
        gameLogic.onSouvenirDeal = [this](SouvenirGameLogic&) {
            calls.push_back("deal");
            deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::TravelSouvenirEvent);
        };
    }

    KVTTravelSouvenirEventsManager& Make() {
        manager.reset();  // one singleton at a time
        manager = std::make_unique<KVTTravelSouvenirEventsManager>();
        auto& m = *manager;
        m.eventDefinitionCollection = definitions;
        m.objectiveGoalsLibrary = {MakeGoal(7), MakeGoal(8)};
        m.travelEventObjectives = {schedule};
        m.defaultHeaderTheme = std::make_shared<Objectives::KVTObjectiveHeaderTheme>();
        m.defaultBlockerDefinition.blockedLevels = {5, 15};
        m.defaultBlockerDefinition.rewardedVideosEnabled = [] { return true; };
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* { return deal.get(); };
        auto& s = m.travelServices;
        Travel::Testing::RecordDealHooks(s, calls, deal, boxes);
        s.showEventsPrompt = [this](Travel::KVTTravelPromptRequest p) {
            prompts.push_back(std::move(p));
        };
        s.showHeaderObjective = [this](const Objectives::KVTObjectiveGoal&, bool) {
            calls.push_back("header");
        };
        s.dismissAllViewsImmediately = [this] { calls.push_back("dismissAll"); };
        s.showEventsRewardCollection = [this] { calls.push_back("rewards"); };
        s.setUIInputEnabled = [this](bool on) { inputLocks += on ? -1 : 1; };
        s.offerRewardedVideo = [this](const std::string& where, const std::string& type,
                                      std::int32_t amount, std::function<void()> onRewarded) {
            videos.push_back(where + "|" + type + "|" + std::to_string(amount));
            reward = std::move(onRewarded);
        };
        s.playAudioHook = [this](std::string_view hook) { sounds.emplace_back(hook); };
        Travel::Testing::RecordReports(s, analytics);
        auto& v = m.souvenirServices;
        v.coreAudioHooks = [this] { return coreAudioHooks.get(); };
        // A core hook played is recorded by its name (its clip's).
        v.playCoreAudioHook = [this](Audio::KVTAudioHook* hook) {
            sounds.push_back(std::filesystem::path(hook->normalClip()->path()).stem().string());
        };
        v.adParamString = [this](std::string_view key) {
            auto it = adParams.find(std::string(key));
            return it == adParams.end() ? std::string() : it->second;
        };
        v.isExistingUser = [this] { return existingUser; };
        v.showCloudProgressSyncPopup = [this](std::function<void()> onClose) {
            calls.push_back("syncPopup");
            closeSync = std::move(onClose);
        };
        return m;
    }
    // Made, loaded from `store` when given, switch read, first update done.
    KVTTravelSouvenirEventsManager& Place() {
        auto& m = Make();
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    // The stage's frame (its tweens and timers), then the manager.
    void Frame(float seconds = 1.1f) {
        this->StageFrame(seconds);
        if (manager) manager->DoUpdate(Common::KVTTimeVals(seconds, seconds));
    }
    // Frames of 1/30 s for that long.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f + 0.5f); ++i) Frame(1.0f / 30.0f);
    }
    void WinLevel() {
        manager->DealNextTravelEventGame();
        manager->OnEventGameDealt();
        manager->OnDealComplete();
        deal.reset();
    }
    std::int32_t DealNumber() const { return manager->currentDealObjective()->dealNumber; }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    SouvenirGameLogic gameLogic;
    GameLogicTest::TestGameManager gameManager{std::filesystem::temp_directory_path().string()};
    Events::Testing::TestClock clock;
    Events::Testing::KeyTexts texts;
    SouvenirRemote remote;
    std::shared_ptr<KVTTravelSouvenirEventDefinitionCollectionSO> definitions =
        MakeSouvenirDefinitions();
    std::shared_ptr<KVTTravelSouvenirEventObjectives> schedule = MakeSchedule();
    std::map<std::string, std::string> adParams;
    std::unique_ptr<Audio::KVTCoreAudioHooks> coreAudioHooks = MakeCoreAudioHooks();
    std::unique_ptr<Common::KVTDealBase> deal;
    std::unique_ptr<KVTTravelSouvenirEventsManager> manager;
    std::vector<std::string> calls, videos, sounds, analytics;
    std::vector<Travel::KVTTravelMessageBox> boxes;
    std::vector<Travel::KVTTravelPromptRequest> prompts;
    std::function<void()> reward, closeSync;
    bool existingUser = false;
    int inputLocks = 0;
};

using SouvenirFixture = SouvenirFixtureOn<TableStage>;

}  // namespace KVT::Events::TravelSouvenir::Testing
