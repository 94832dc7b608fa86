// The goal-based achievements: runtime copies of the goal templates, their
// keys under each goal's prefix, the game's events with the push of all
// progress after each, the cloud merge, and the game's manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTGoalStatInt.h"
#include "meta/goals/KVTSocialAchievement.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/menus/social/KVTEngineSocialPlatform.h"
#include "ui/menus/social/RummySocialManager.h"
#include "ui/menus/tests/RecordingGameServicePlatform.h"

namespace MenusTest {
namespace {

using KVT::Common::KVTIGameLogicBase;

// A stat that notes the events it is told of; a won game adds one.
class NotingStat : public KVT::Goals::KVTGoalStatKind<NotingStat, KVT::Goals::KVTGoalStatInt> {
public:
    // Returns the state without adding progress, so evaluations in the tests never change a
    // percentage.
    bool Evaluate(const KVT::Goals::KVTIGoalGameLogic*) override {
        events->push_back("evaluate");
        return IsAchieved();
    }
    // The base version still runs after the note, so the stat keeps its normal handling of a new
    // deal.
    void EvaluateGameDealt() override {
        events->push_back("dealt");
        KVTGoalStatInt::EvaluateGameDealt();
    }
    bool EvaluateGameWin(const KVT::Goals::KVTIGoalGameLogic*) override {
        events->push_back("won");
        SetPendingValue(1);
        return IsAchieved();
    }
    using KVTGoalStatInt::EvaluateGameLoss;
    // Declaring this overload hides the base's others of the same name, hence the using line
    // before it. The flag is written into the note, so a test can see that the manager passed it
    // on.
    bool EvaluateGameLoss(const KVT::Goals::KVTIGoalGameLogic*, bool replaying) override {
        events->push_back(replaying ? "lost replaying" : "lost");
        return IsAchieved();
    }
    // A copy-constructed stat shares this list with its source, while each newly built stat starts
    // its own, so two templates never mix their notes.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
};

// A platform achievement over one noting stat with the given target; a
// template without a progress stat is left out by the manager.
std::shared_ptr<KVTSocialAchievement> Template(std::int32_t id, std::int32_t max,
                                               bool postMove = false, bool progressive = true) {
    auto a = std::make_shared<KVTSocialAchievement>();
    a->name = "Social" + std::to_string(id);
    a->goalID = id;
    a->onlyEvaluatePostMovePerformed = postMove;
    auto stat = std::make_unique<NotingStat>();
    // The goal is met once the stored value reaches max: with max 5, a value of 4 is not enough
    // and 5 is.
    stat->backingLogicalOp.logicOp = KVT::Goals::KVTGoalStatInt::Op::GreaterThanOrEqual;
    stat->backingLogicalOp.storedRhs = max;
    // False leaves the achievement without a progress stat, which is how a test gets a template
    // that the manager drops.
    stat->isProgressive = progressive;
    a->stats.push_back(std::move(stat));
    return a;
}

// STAT0 is the first stat of the goal, the one that Template adds. The "{0}" stands for the goal's
// id.
constexpr const char* kProgressKey =
    "KVTSocialAchievementManager.SocialAchievements.Id{0}.STAT0.StoredValue";
std::string ProgressKey(int id) {
    std::string key = kProgressKey;
    // The 3 is the length of "{0}"; id 4 turns that part of the key into "Id4". A key without the
    // placeholder would make replace throw std::out_of_range.
    return key.replace(key.find("{0}"), 3, std::to_string(id));
}

// The least game logic that can be instantiated: the touch calls do nothing and the getters return
// null. The tests vary inProgress alone.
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

// Gives ids a recognisable form, so goal 4 appears as "svc.4" in the definitions and in the
// service's reports.
class Achievements : public KVTSocialAchievementManager {
public:
    std::string GetFormattediOSID(const std::string& goalId) override { return "svc." + goalId; }
};

struct AchievementFixture : ::testing::Test {
    KVT::Platform::RecordingAnalyticsManager analytics;
    RecordingGameServicePlatform service;
    Game game;
    std::unique_ptr<Achievements> manager;

    void SetUp() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = Make();
    }
    // The manager is destroyed while the analytics instance is still set. The instance is then
    // cleared, because it points at a member of this fixture and would dangle after the test.
    void TearDown() override {
        manager.reset();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    std::unique_ptr<Achievements> Make() {
        auto m = std::make_unique<Achievements>();
        // Goal 4 needs 5 and is evaluated after recorded moves, goal 9 needs 2 and is evaluated
        // after performed moves, and goal 12 has no progress stat.
        m->socialAchievements = {Template(4, 5), Template(9, 2, true),
                                 Template(12, 3, false, false)};
        // A plain pointer to the fixture's member; TearDown releases the manager before the member
        // goes away.
        m->gameLogic = &game;
        m->adParamBool = [](const std::string&, bool) { return true; };
        m->isInternetReachable = [] { return true; };
        return m;
    }
    // The first update has to precede SetPlatform, so that the service's adapter replaces the
    // inert one and not the other way round. The function returns void because ASSERT_TRUE
    // requires it.
    void SignIn(Achievements& m) {
        m.DoFirstUpdate();
        m.SetPlatform(std::make_unique<KVTEngineSocialPlatform>(service));
        m.AuthenticateUser([](bool) {}, true);
        ASSERT_TRUE(m.AreSocialFeaturesAvailable());
    }
    // The index counts working copies, not templates: 0 is goal 4 and 1 is goal 9. LoadMyData has
    // to run first, otherwise at() throws.
    KVTSocialAchievement& Runtime(std::size_t i) { return *manager->runtimeAchievements.at(i); }
    // The events the achievement's stat noted.
    std::vector<std::string>& Events(std::size_t i) {
        // The cast holds because Template puts nothing but a NotingStat into an achievement and
        // the working copy keeps that type.
        return *static_cast<NotingStat&>(*Runtime(i).stats.at(0)).events;
    }
    // Writes to the stat directly, past the manager, so the service hears of the value only with
    // the next event.
    static void SetProgress(KVTSocialAchievement& a, std::int32_t v) {
        a.stats.at(0)->SetProgressCurrentValue(v);
    }
};

// The goals managers reach the achievements through their own view of this
// manager: the events they forward advance the working copies.
TEST_F(AchievementFixture, TheGoalsManagersForwardedEventsReachTheAchievements) {
    // Constructing the manager is enough to register it as the instance the goals managers look
    // up.
    ASSERT_EQ(KVT::Goals::KVTISocialAchievementGoals::instance(), manager.get());
    KVT::Common::KVTDictionaryStorage empty;
    // Loading from an empty store still builds the working copies; without this call there would
    // be nothing for the events to reach.
    manager->LoadMyData(empty);
    KVT::Goals::KVTISocialAchievementGoals& goals = *manager;
    goals.GameDealt();
    goals.GameWon();
    const auto& events = Events(0);
    EXPECT_NE(std::find(events.begin(), events.end(), "won"), events.end());
    // Destruction takes the registration back, so a later lookup gets null and not a dangling
    // pointer.
    manager.reset();
    EXPECT_EQ(KVT::Goals::KVTISocialAchievementGoals::instance(), nullptr);
}

TEST_F(AchievementFixture, WorkingCopiesLoadUnderTheirPrefixAndSaveBack) {
    KVT::Common::KVTDictionaryStorage store;
    store.SetInt(ProgressKey(4), 3);
    manager->LoadMyData(store);
    // The third template has no progress statistic and is left out.
    ASSERT_EQ(manager->runtimeAchievements.size(), 2u);
    EXPECT_EQ(Runtime(0).GetProgressCurValue(), 3);
    EXPECT_EQ(Runtime(0).achievementDefinition().achievementID, "svc.4");
    EXPECT_EQ(Runtime(1).achievementDefinition().achievementTarget, 2);
    EXPECT_NE(&Runtime(0), manager->socialAchievements[0].get()) << "a copy, not the template";

    SetProgress(Runtime(1), 1);
    // Saving into a fresh store shows that the 1 comes from the working copy and not from what was
    // loaded.
    KVT::Common::KVTDictionaryStorage saved;
    manager->SaveMyData(saved);
    EXPECT_EQ(saved.GetInt(ProgressKey(9), 0), 1);
    // The flag's key is written even though goal 9 stands at 1 of 2 and is not achieved.
    EXPECT_TRUE(saved.HasKey("KVTSocialAchievementManager.SocialAchievements.Id9.IsAchieved"));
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
    // Goal 4 is evaluated by MoveRecorded and goal 9 by MovePerformed, then EvaluateAchievements
    // evaluates both. Each therefore notes two evaluations, and the two lists are equal although
    // the moves that caused them differ.
    const std::vector<std::string> told{"dealt", "evaluate", "evaluate", "won", "lost replaying"};
    EXPECT_EQ(Events(0), told);
    EXPECT_EQ(Events(1), told);
    // Each event pushes every achievement; the service hears a change only.
    ASSERT_FALSE(service.reports.empty());
    // Goal 9 is the last working copy, so its report comes last. The one win makes 1 of 2, which
    // is 50 percent.
    EXPECT_EQ(service.reports.back().id, "svc.9");
    EXPECT_DOUBLE_EQ(service.reports.back().percent, 50);

    // No game in progress: the state is not evaluated, progress still pushed.
    game.inProgress = false;
    // Drops the earlier notes, so an empty list after the move proves that no evaluation took
    // place.
    Events(0).clear();
    SetProgress(Runtime(0), 4);
    manager->MoveRecorded();
    EXPECT_TRUE(Events(0).empty());
    // Goal 4 went to 4 of 5, which is 80 percent. Goal 9 still stands at 50 and sends nothing, so
    // goal 4's report remains the last one.
    EXPECT_EQ(service.reports.back().id, "svc.4");
    EXPECT_DOUBLE_EQ(service.reports.back().percent, 80);
}

TEST_F(AchievementFixture, TheCloudMergeCatchesUpWithoutGoingBackOrBeyondTheMaximum) {
    struct Case {
        std::int32_t local, cloud, expected;
    };
    // The higher value wins on either side: 1 against 3 and 3 against 1 both give 3. A cloud value
    // of 9 is cut to the target 5, which also marks the goal achieved.
    for (const Case& c : {Case{1, 3, 3}, Case{3, 1, 3}, Case{2, 9, 5}}) {
        SCOPED_TRACE(std::to_string(c.local) + " vs " + std::to_string(c.cloud));
        KVT::Common::KVTDictionaryStorage local, cloud, previous;
        local.SetInt(ProgressKey(4), c.local);
        cloud.SetInt(ProgressKey(4), c.cloud);
        manager->LoadMyData(local);
        // The previous cloud data is empty here, so the result depends on the local and the cloud
        // value alone.
        manager->MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(Runtime(0).GetProgressCurValue(), c.expected);
        EXPECT_EQ(Runtime(0).isAchieved, c.expected == 5);
    }
}

TEST_F(AchievementFixture, TheGamesManagerRemovesItselfAndResetsEveryAchievement) {
    // The fixture's own manager goes first, so the checks on the static state below concern the
    // game's manager alone.
    manager.reset();
    RummySocialManager game;
    EXPECT_TRUE(game.removedItself());
    EXPECT_THROW(game.GetFormattediOSID("4"), std::logic_error);
    EXPECT_FALSE(KVTSocialAchievementManager::IsSocialAchievementsEnabled());
    EXPECT_FALSE(KVT::Goals::KVTISocialAchievementGoals::IsSocialAchievementsEnabled())
        << "the goals managers have nothing to forward to";

    // Its reset clears every working copy and pushes the progress again.
    auto base = KVT::Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(*Template(4, 5));
    // The new element takes over the released pointer. The cast is valid because the goal was
    // copied from a KVTSocialAchievement template.
    game.runtimeAchievements.emplace_back(static_cast<KVTSocialAchievement*>(base.release()));
    auto& a = *game.runtimeAchievements.back();
    // The id function is supplied here because this manager's own GetFormattediOSID throws.
    ASSERT_TRUE(a.Initialize([](const std::string& id) { return "svc." + id; }));
    // Reaching the target 5 first gives the reset both a value and an achieved flag to clear.
    SetProgress(a, 5);
    EXPECT_TRUE(a.CheckAchievedStatus());
    game.ResetAllAchievements();
    EXPECT_EQ(a.GetProgressCurValue(), 0);
    EXPECT_FALSE(a.isAchieved);
}

TEST_F(AchievementFixture, AProgressLimitOfZeroReportsNothing) {
    SignIn(*manager);
    // A limit of 0 gives no percentage to compute for the 3, so the call must end without a report
    // even though the player is signed in.
    manager->SetAchievementProgress("none", 3, 0);
    EXPECT_TRUE(service.reports.empty());
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    EXPECT_EQ(store.GetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS", std::nullopt), "");
}

}  // namespace
}  // namespace MenusTest
