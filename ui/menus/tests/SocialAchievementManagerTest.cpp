// The goal-based achievements: working copies of the templates from the goal
// library, their keys under each goal's prefix, the game's events with the
// push of all progress after each, the cloud merge, and the game's manager.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGoalLibrary.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/menus/social/KVTEngineSocialPlatform.h"
#include "ui/menus/social/RummySocialManager.h"
#include "ui/menus/tests/RecordingGameServicePlatform.h"

namespace MenusTest {
namespace {

using KVT::Common::KVTIGameLogicBase;

// An achievement counting the events it is told of; a won game is one step.
class CountingAchievement : public KVTSocialAchievement {
public:
    CountingAchievement(std::int32_t id, std::int32_t max, bool postMove = false) : maxValue(max) {
        goalID = id;
        onlyEvaluatePostMovePerformed = postMove;
    }
    void ProcessGameWon(KVTIGameLogicBase&) override {
        events.push_back("won");
        progress = std::min(maxValue, progress + 1);
    }
    void ProcessCurrentGameState(KVTIGameLogicBase&, bool notTriggeredByMove) override {
        events.push_back(notTriggeredByMove ? "state" : "move");
    }
    void ProcessGameDealt() override { events.push_back("dealt"); }
    void ProcessGameLost(KVTIGameLogicBase&, bool replaying) override {
        events.push_back(replaying ? "lost replaying" : "lost");
    }
    bool Initialize() override {
        if (!hasProgressStat) return false;
        definition.emplace(KVTSocialAchievementManager::achievementInstance()->GetFormattediOSID(
                               std::to_string(goalID)),
                           maxValue);
        return true;
    }
    void CatchUpToExternalProgress(std::int32_t amount) override {
        progress += amount;
        achieved = progress >= maxValue;
    }
    void ResetAchievementProgress() override {
        progress = 0;
        achieved = false;
    }
    std::int32_t GetProgressCurValue() const override { return progress; }
    std::int32_t GetProgressMaxValue() const override { return maxValue; }
    const KVTSocialAchievementDefinition& achievementDefinition() const override {
        return *definition;
    }
    void SaveMyData(KVT::Common::KVTIStorageWriter& w) override {
        w.SetBool("IsAchieved", achieved);
        w.SetInt("Progress", progress);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& r) override {
        achieved = r.GetBool("IsAchieved", false);
        progress = r.GetInt("Progress", 0);
    }

    std::int32_t maxValue;
    std::int32_t progress = 0;
    bool achieved = false;
    bool hasProgressStat = true;
    std::optional<KVTSocialAchievementDefinition> definition;
    std::vector<std::string> events;
};

struct CopyingLibrary : KVT::Common::KVTIGoalLibrary {
    std::unique_ptr<KVT::Common::KVTIGoalBase> CreateRuntimeGoalFromTemplateBase(
        const KVT::Common::KVTIGoalBase& t) override {
        const auto& from = dynamic_cast<const CountingAchievement&>(t);
        auto copy = std::make_unique<CountingAchievement>(from.goalID, from.maxValue,
                                                          from.onlyEvaluatePostMovePerformed);
        copy->hasProgressStat = from.hasProgressStat;
        return copy;
    }
};

struct Game : KVTIGameLogicBase {
    void OnTouchStarted(Engine::Vector3) override {}
    void OnTouch(Engine::Vector3) override {}
    void OnTouchEnded(Engine::Vector3) override {}
    void BringCardGroupToFront(KVT::Common::KVTTouchCardGroup&) override {}
    bool CanCardsBeTouchedRightNow() const override { return true; }
    const KVT::Common::KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
    KVT::Playfield::KVTPlayfield* playfieldBase() const override { return nullptr; }
    const KVT::Common::KVTDealBase* currentDeal() const override { return nullptr; }
    bool IsGameInProgress() const override { return inProgress; }
    bool inProgress = true;
};

class Achievements : public KVTSocialAchievementManager {
public:
    std::string GetFormattediOSID(const std::string& goalId) override { return "svc." + goalId; }
};

struct AchievementFixture : ::testing::Test {
    KVT::Platform::RecordingAnalyticsManager analytics;
    RecordingGameServicePlatform service;
    CopyingLibrary library;
    Game game;
    std::unique_ptr<Achievements> manager;

    void SetUp() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = Make();
    }
    void TearDown() override {
        manager.reset();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    std::unique_ptr<Achievements> Make() {
        auto m = std::make_unique<Achievements>();
        m->socialAchievements = {std::make_shared<CountingAchievement>(4, 5),
                                 std::make_shared<CountingAchievement>(9, 2, true),
                                 std::make_shared<CountingAchievement>(12, 3)};
        static_cast<CountingAchievement&>(*m->socialAchievements[2]).hasProgressStat = false;
        m->gameLogic = &game;
        m->adParamBool = [](const std::string&, bool) { return true; };
        m->isInternetReachable = [] { return true; };
        return m;
    }
    void SignIn(Achievements& m) {
        m.DoFirstUpdate();
        m.SetPlatform(std::make_unique<KVTEngineSocialPlatform>(service));
        m.AuthenticateUser([](bool) {}, true);
        ASSERT_TRUE(m.AreSocialFeaturesAvailable());
    }
    CountingAchievement& Runtime(std::size_t i) {
        return static_cast<CountingAchievement&>(*manager->runtimeAchievements.at(i));
    }
};

TEST_F(AchievementFixture, WorkingCopiesLoadUnderTheirPrefixAndSaveBack) {
    KVT::Common::KVTDictionaryStorage store;
    store.SetInt("KVTSocialAchievementManager.SocialAchievements.Id4.Progress", 3);
    manager->LoadMyData(store);
    // The third template has no progress statistic and is left out.
    ASSERT_EQ(manager->runtimeAchievements.size(), 2u);
    EXPECT_EQ(Runtime(0).progress, 3);
    EXPECT_EQ(Runtime(0).achievementDefinition().achievementID, "svc.4");
    EXPECT_EQ(Runtime(1).achievementDefinition().achievementTarget, 2);
    EXPECT_NE(&Runtime(0), manager->socialAchievements[0].get()) << "a copy, not the template";

    Runtime(1).progress = 1;
    KVT::Common::KVTDictionaryStorage saved;
    manager->SaveMyData(saved);
    EXPECT_EQ(saved.GetInt("KVTSocialAchievementManager.SocialAchievements.Id9.Progress", 0), 1);
    EXPECT_TRUE(saved.HasKey("SOCIAL_MANAGER_ENABLED")) << "the base keys too";
}

TEST_F(AchievementFixture, GameEventsReachTheRightAchievementsAndPushAllProgress) {
    KVT::Common::KVTDictionaryStorage store;
    manager->LoadMyData(store);
    SignIn(*manager);
    manager->GameDealt();
    manager->MoveRecorded();   // achievements evaluated after recorded moves
    manager->MovePerformed();  // those evaluated after performed moves
    manager->EvaluateAchievements();
    manager->GameWon();
    manager->GameLost(true);
    EXPECT_EQ(Runtime(0).events,
              (std::vector<std::string>{"dealt", "move", "state", "won", "lost replaying"}));
    EXPECT_EQ(Runtime(1).events,
              (std::vector<std::string>{"dealt", "move", "state", "won", "lost replaying"}));
    // Each event pushes every achievement; the service hears a change only.
    ASSERT_FALSE(service.reports.empty());
    EXPECT_EQ(service.reports.back().id, "svc.9");
    EXPECT_DOUBLE_EQ(service.reports.back().percent, 50);

    // No game in progress: the state is not evaluated, progress still pushed.
    game.inProgress = false;
    Runtime(0).events.clear();
    Runtime(0).progress = 4;
    manager->MoveRecorded();
    EXPECT_TRUE(Runtime(0).events.empty());
    EXPECT_EQ(service.reports.back().id, "svc.4");
    EXPECT_DOUBLE_EQ(service.reports.back().percent, 80);
}

TEST_F(AchievementFixture, TheCloudMergeCatchesUpWithoutGoingBackOrBeyondTheMaximum) {
    struct Case {
        std::int32_t local, cloud, expected;
    };
    for (const Case& c : {Case{1, 3, 3}, Case{3, 1, 3}, Case{2, 9, 5}}) {
        SCOPED_TRACE(std::to_string(c.local) + " vs " + std::to_string(c.cloud));
        KVT::Common::KVTDictionaryStorage local, cloud, previous;
        local.SetInt("KVTSocialAchievementManager.SocialAchievements.Id4.Progress", c.local);
        cloud.SetInt("KVTSocialAchievementManager.SocialAchievements.Id4.Progress", c.cloud);
        manager->LoadMyData(local);
        manager->MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(Runtime(0).progress, c.expected);
        EXPECT_EQ(Runtime(0).achieved, c.expected == 5);
    }
}

TEST_F(AchievementFixture, TheGamesManagerRemovesItselfAndResetsEveryAchievement) {
    manager.reset();
    RummySocialManager game;
    EXPECT_TRUE(game.removedItself());
    EXPECT_THROW(game.GetFormattediOSID("4"), std::logic_error);
    EXPECT_FALSE(KVTSocialAchievementManager::IsSocialAchievementsEnabled());

    // Its reset clears every working copy and pushes the progress again.
    game.runtimeAchievements.push_back(std::make_unique<CountingAchievement>(4, 5));
    auto& a = static_cast<CountingAchievement&>(*game.runtimeAchievements.back());
    a.definition.emplace("svc.4", 5);
    a.progress = 5;
    a.achieved = true;
    game.ResetAllAchievements();
    EXPECT_EQ(a.progress, 0);
    EXPECT_FALSE(a.achieved);
}

TEST_F(AchievementFixture, AProgressLimitOfZeroReportsNothing) {
    SignIn(*manager);
    manager->SetAchievementProgress("none", 3, 0);
    EXPECT_TRUE(service.reports.empty());
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    EXPECT_EQ(store.GetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS", std::nullopt), "");
}

}  // namespace
}  // namespace MenusTest
