/*
 * Passes the card game's events on to the daily goals, the lifetime achievements and the event
 * objectives. For most events the base class handles the daily goals first, then achievements and
 * objectives follow with the same goalGameLogic. Events reach the achievements only while they are
 * enabled, but load, save, merge and reset go to their manager whenever it exists, so progress is
 * kept while they are turned off. GameWon also decides whether a win ends the game or just a round
 * in it.
 */
#include "meta/achievements/TBXGoalsManager.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/TBXGoal.h"
#include "meta/achievements/TBXIGoalEventObjectives.h"
#include "meta/goals/KVTIGoalGameLogic.h"
#include "meta/goals/KVTISocialAchievementGoals.h"

namespace TBX::Goals {

namespace {
// The goals screen's last tab: daily, lifetime or social (0 to 2).
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXGoalsManager", {{TBXGoalsManager::LAST_KNOWN_SCREEN_TAB_INDEX_KEY, 0, 2}}};
}  // namespace

using Achievements::TBXAchievementsManager;

namespace {
// Gives null while achievements are off, so callers need a single test. Used for game events and
// reminders; storage calls take instance() directly.
TBXAchievementsManager* EnabledAchievements() {
    return TBXAchievementsManager::IsAchievementsEnabled() ? TBXAchievementsManager::instance()
                                                           : nullptr;
}
TBXIGoalEventObjectives* EventObjectives() {
    return TBXIGoalEventObjectives::instance();
}
}  // namespace

// Null when no goals manager exists or when the one in use is of another type.
TBXGoalsManager* TBXGoalsManager::tbxInstance() {
    return dynamic_cast<TBXGoalsManager*>(KVT::Common::KVTIGoalsManager::instance());
}

// One of the two kinds is enough.
bool TBXGoalsManager::AreGoalsVisibleToTheUserThisSession() {
    auto* goals = KVT::Goals::KVTGoalsManager::instance();
    return goals != nullptr &&
           (goals->AreDailyGoalsAvailable() || goals->AreLifetimeAchievementsAvailable());
}

TBXGoalsManager::TBXGoalsManager(std::shared_ptr<KVT::Goals::KVTGoalLibrary> goalLibrary,
                                 bool extraGoalEnabled)
    : KVTGoalsManager(std::move(goalLibrary), extraGoalEnabled) {
    // The count of rounds is read when this event fires, so GameWon has to raise it before the
    // base class processes the win.
    onGoalWasAchieved +=
        [this](KVT::Goals::KVTGoal* goal) { ReportGoalAchievedForAnalytics(goal); };
}

TBXGoalsManager::~TBXGoalsManager() = default;

void TBXGoalsManager::ForEachCardGameGoal(const std::function<void(TBXGoal&)>& action) const {
    if (!AreDailyGoalsAvailable()) return;
    for (std::int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
        // An empty slot or a goal that is not a TBXGoal gives null here and is skipped, so the
        // actions can rely on a card-game goal.
        if (auto* goal = dynamic_cast<TBXGoal*>(GetActiveGoalAtIndex(i))) action(*goal);
    }
}

// ---------------------------------------------------------------------------
// Card-game hooks

void TBXGoalsManager::OnNewGameStarted() {
    ForEachCardGameGoal([](TBXGoal& g) { g.OnNewGameStart(); });
}

void TBXGoalsManager::OnRoundStart() {
    ForEachCardGameGoal([](TBXGoal& g) { g.OnRoundStart(); });
}

void TBXGoalsManager::OnLeaguesGameSuspended() {
    ForEachCardGameGoal([](TBXGoal& g) { g.OnLeaguesGameSuspended(); });
    if (auto* achievements = EnabledAchievements()) {
        achievements->RunOnCurrentAchievements([](auto& a) { a.OnLeaguesGameSuspended(); });
    }
    if (auto* social = KVT::Goals::KVTISocialAchievementGoals::instance())
        social->ProcessGameWonOnAllAchievements();
}

void TBXGoalsManager::OnLeaguesGameResumed() {
    auto* logic = goalGameLogic;
    // The logic is handed over so that stats set aside by the suspend can be taken up again in the
    // game now in play.
    ForEachCardGameGoal([logic](TBXGoal& g) { g.OnLeaguesGameResumed(logic); });
    if (auto* achievements = EnabledAchievements()) {
        achievements->RunOnCurrentAchievements([logic](auto& a) { a.OnLeaguesGameResumed(logic); });
    }
}

// ---------------------------------------------------------------------------
// Game events

void TBXGoalsManager::EvaluateGoals() {
    KVTGoalsManager::EvaluateGoals();
    // goalGameLogic may be null; the achievements manager tests for that itself.
    if (auto* a = EnabledAchievements()) a->EvaluateAchievements(goalGameLogic);
    if (auto* e = EventObjectives()) e->EvaluateObjectives(goalGameLogic);
}

void TBXGoalsManager::MoveRecorded() {
    KVTGoalsManager::MoveRecorded();
    if (auto* a = EnabledAchievements()) a->MoveRecorded(goalGameLogic);
    if (auto* e = EventObjectives()) e->MoveRecorded(goalGameLogic);
}

void TBXGoalsManager::MovePerformed() {
    KVTGoalsManager::MovePerformed();
    if (auto* a = EnabledAchievements()) a->MovePerformed(goalGameLogic);
    if (auto* e = EventObjectives()) e->MovePerformed(goalGameLogic);
}

void TBXGoalsManager::GameDealt() {
    KVTGoalsManager::GameDealt();
    if (auto* a = EnabledAchievements()) a->GameDealt();
    if (auto* e = EventObjectives()) e->GameDealt();
}

void TBXGoalsManager::GameLost(bool isReplayingSameDeal) {
    KVTGoalsManager::GameLost(isReplayingSameDeal);
    if (auto* a = EnabledAchievements()) a->GameLost(goalGameLogic, false);
    if (auto* e = EventObjectives()) e->GameLost(goalGameLogic);
}

void TBXGoalsManager::GameWon() {
    // Rounds are counted before the win is processed: a goal the win
    // completes counts this round, one already achieved does not.
    ForEachCardGameGoal([](TBXGoal& g) {
        const auto s = g.currentGoalState();
        // A goal standing at 2 rounds that this win completes is therefore reported with
        // goal_rounds 3.
        if (s == KVT::Goals::GoalState::New || s == KVT::Goals::GoalState::InProgress) {
            ++g.numRoundsCompletedWhileInProgress;
        }
    });
    // With no isGameCompleted callback set, each win counts as the end of the game.
    const bool gameCompleted = isGameCompleted ? isGameCompleted() : true;
    // In a game of several rounds, the first won round reports an unfinished game and goes to the
    // lower path, unless goals complete per round. The last one takes this branch.
    if (usesOnRoundGoalCompletion() || gameCompleted) {
        KVTGoalsManager::GameWon();
        if (auto* a = EnabledAchievements()) a->GameWon(goalGameLogic);
        if (auto* e = EventObjectives()) e->GameWon(goalGameLogic);
        return;
    }
    // A round won inside a game that goes on: progress, but no award yet.
    if (AreDailyGoalsAvailable()) ProcessGameWonOnAllGoals(goalGameLogic);
    if (auto* social = KVT::Goals::KVTISocialAchievementGoals::instance())
        social->ProcessGameWonOnAllAchievements();
    // Achievements get the same treatment on both paths, since their GameWon does nothing but
    // forward to this method.
    if (auto* a = EnabledAchievements()) a->ProcessGameWonOnAllAchievements(goalGameLogic);
    if (auto* e = EventObjectives()) e->ProcessGameWonOnAllEvents(goalGameLogic);
}

// ---------------------------------------------------------------------------
// Lifecycle

void TBXGoalsManager::DoFirstUpdate() {
    // Here the achievements go before the base class, the reverse of the other calls. Their own
    // DoFirstUpdate guards against subscribing twice.
    if (auto* a = TBXAchievementsManager::instance()) a->DoFirstUpdate();
    KVTGoalsManager::DoFirstUpdate();
}

void TBXGoalsManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    KVTGoalsManager::DoUpdate(timeVals);
    if (auto* a = TBXAchievementsManager::instance()) a->DoUpdate(timeVals);
}

void TBXGoalsManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTGoalsManager::LoadMyData(reader);
    // Uses the same reader as the goals, so the keys of both managers must not collide. The
    // enabled state is not asked: skipping the load while achievements are off would let the next
    // save write an empty list and fresh totals.
    if (auto* a = TBXAchievementsManager::instance()) a->LoadMyData(reader);
    // A missing tab reads as 0, the daily one. A stored 7 is not pulled to the nearest tab, which
    // would be social, but replaced by daily.
    const std::int32_t tab = reader.GetInt(LAST_KNOWN_SCREEN_TAB_INDEX_KEY, 0);
    // A tab out of the range is refused aloud: the daily tab shows.
    lastKnownScreenTabContentType = kStoredKeys.InRange(LAST_KNOWN_SCREEN_TAB_INDEX_KEY, tab)
                                        ? static_cast<TBXGoalsScreenOptions>(tab)
                                        : TBXGoalsScreenOptions::Daily;
}

void TBXGoalsManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGoalsManager::SaveMyData(writer);
    // Must cover what LoadMyData reads, again without asking whether achievements are enabled.
    if (auto* a = TBXAchievementsManager::instance()) a->SaveMyData(writer);
    writer.SetInt(LAST_KNOWN_SCREEN_TAB_INDEX_KEY,
                  static_cast<std::int32_t>(lastKnownScreenTabContentType));
}

void TBXGoalsManager::SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGoalsManager::SaveFreeToGallionCloudData(writer);
    if (auto* a = TBXAchievementsManager::instance()) a->SaveFreeToGallionCloudData(writer);
}

void TBXGoalsManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                            KVT::Common::KVTIStorageReader& previousData) {
    KVTGoalsManager::MergeNewDataFromCloud(newData, previousData);
    // The achievements compare the same two data sets as the goals do, so both readers are passed
    // on unchanged.
    if (auto* a = TBXAchievementsManager::instance())
        a->MergeNewDataFromCloud(newData, previousData);
}

void TBXGoalsManager::ResetPlayerAccountData() {
    KVTGoalsManager::ResetPlayerAccountData();
    if (auto* a = TBXAchievementsManager::instance()) a->ResetPlayerAccountData();
}

std::vector<KVT::Common::KVTNotification> TBXGoalsManager::GetLocalNotificationsToSchedule() {
    auto list = KVTGoalsManager::GetLocalNotificationsToSchedule();
    // The achievement reminder joins the base list only if notifications are on, goals are on and
    // achievements are enabled; otherwise the base list is returned as it came.
    if (goalNotificationsEnabled && IsGoalsEnabled()) {
        if (auto* a = EnabledAchievements()) a->AddAchievementNotifications(list);
    }
    return list;
}

// ---------------------------------------------------------------------------
// Settings and reporting

bool TBXGoalsManager::allowSkipFirstLevelUpIfGoalsWillLevel() const {
    // Calling an empty std::function would throw, hence the test. A setting without a value counts
    // as false too.
    if (!allowSkipFirstLevelUpSetting) return false;
    return allowSkipFirstLevelUpSetting().value_or(false);
}

bool TBXGoalsManager::SupportsSimpleGoalsAnimationSkip() const {
    // An unset hasGoalsScreen callback counts as having no screen. The animation setting decides
    // only after goals and screen are both there.
    if (!IsGoalsEnabled() || !hasGoalsScreen || !hasGoalsScreen()) return false;
    return goalAnimationsEnabled;
}

std::string TBXGoalsManager::GetCompleteAGameDescriptionFormat() const {
    using KVT::Content::KVTLocalization;
    // The text follows the same rule as GameWon: where a round can complete a goal, the
    // requirement speaks of a round, otherwise of a whole game.
    if (usesOnRoundGoalCompletion()) {
        return KVTLocalization::Get(KVT::Content::LocKey::TBX::GOAL_COMPLETE_ROUND_REQUIREMENT);
    }
    return KVTLocalization::Get(KVT::Content::LocKey::KVT::GOAL_COMPLETE_GAME_REQUIREMENT);
}

void TBXGoalsManager::ReportGoalAchievedForAnalytics(KVT::Goals::KVTGoal* goal) const {
    const auto* g = dynamic_cast<const TBXGoal*>(goal);
    // A null goal and one that is not a TBXGoal both end here, as neither has a count of rounds to
    // report.
    if (g == nullptr) return;
    const KVT::Platform::AnalyticsParameters p{
        {"parameter_goal_id", std::to_string(g->goalID)},
        {"goal_rounds", std::to_string(g->numRoundsCompletedWhileInProgress)}};
    LogEvent("GoalAchieved", &p);
}

void TBXGoalsManager::AddParamsToDictionaryForGoalCompletedEvent(
    const KVT::Goals::KVTGoal& goal, KVT::Platform::AnalyticsParameters& p) const {
    // The base class fills in its parameters first; the round count is then added, and would
    // replace a value under the same key.
    KVTGoalsManager::AddParamsToDictionaryForGoalCompletedEvent(goal, p);
    if (const auto* g = dynamic_cast<const TBXGoal*>(&goal)) {
        p["goal_rounds"] = std::to_string(g->numRoundsCompletedWhileInProgress);
    }
}

}  // namespace TBX::Goals
