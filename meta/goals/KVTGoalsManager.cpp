/*
 * Fills each goal slot, retires the whole set once its refresh time has passed and swaps single
 * goals that the player skips. First update, frame countdown and app resume share one refresh
 * path, which moves the current goals to the old set, clears the skip records and rolls slot by
 * slot. A roll tries starter goals before the library, steered by the skip counters and a list of
 * ids to avoid. Goals report state changes back, and an achieved one triggers the event behind the
 * progress toast. The slot vectors own the goals; queries hand out raw pointers that end when a
 * goal is destroyed.
 */
#include "meta/goals/KVTGoalsManager.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsText.h"
#include "meta/goals/KVTIGoalGameLogic.h"
#include "meta/goals/KVTIGoalsAwardScreen.h"

namespace KVT::Goals {

// Uses the manager's wording, which a subclass can override, and falls back to the plain localized
// text when no KVTGoalsManager is registered.
std::string CompleteAGameDescriptionFormat() {
    if (auto* goals = KVTGoalsManager::instance())
        return goals->GetCompleteAGameDescriptionFormat();
    return Content::KVTLocalization::Get(Content::LocKey::KVT::GOAL_COMPLETE_GAME_REQUIREMENT);
}

// The cast gives null both when nothing is registered and when the registered manager is of
// another type, so callers must test the result.
KVTGoalsManager* KVTGoalsManager::instance() {
    return dynamic_cast<KVTGoalsManager*>(Common::KVTIGoalsManager::instance());
}

KVTGoalsManager::KVTGoalsManager(std::shared_ptr<KVTGoalLibrary> goalLibrary, bool extraGoal)
    : goalLibrary_(std::move(goalLibrary)), extraGoalEnabled(extraGoal) {
    // A missing library becomes a default-built one, since later code dereferences goalLibrary_
    // without a test. This must come before the starter controller is built from the library's
    // starterGoals.
    if (!goalLibrary_) goalLibrary_ = std::make_shared<KVTGoalLibrary>();
    // Four slots with the extra goal, otherwise three. Both sets get the same size because a
    // refresh moves goals across by index.
    const std::size_t slots = extraGoalEnabled ? MAX_NUM_GOAL_SLOTS : NORMAL_GOAL_SLOTS;
    currentGoals.resize(slots);
    oldGoals.resize(slots);
    starterGoals = std::make_unique<KVTStarterGoalsController>(goalLibrary_->starterGoals);
    // Starting at the present moment makes the first refresh check due, so a manager that keeps
    // this time rolls its first set then.
    nextGoalRefreshTime_ = Common::KVTDateTime::Now();
    notificationPrompt_ = std::make_unique<KVTDailyGoalsNotificationPrompt>(*this);
    onNewGoalsReady += [this] { AttemptShowNewGoalsToast(); };
    onGoalWasAchieved += [this](KVTGoal* goal) { ShowGoalsProgressToast(goal); };
    goalsProgressToastText =
        Content::KVTLocalization::Get(Content::LocKey::KVT::GOALS_PROGRESS_TOAST);
    using Link = Common::KVTLinkManager;
    Link::RegisterLinkHandler(
        *this, Link::LinkType::Notification, NOTIFICATION_FLAG,
        Link::InterruptStartupPrompts | Link::ViewDismissed | Link::LinkReceived,
        Link::LinkUsageLimit::Unlimited, "KVTGoalsManager");
}

KVTGoalsManager::~KVTGoalsManager() {
    // The registration refers to this object, so it has to be withdrawn before the object is gone.
    Common::KVTLinkManager::UnregisterLinkHandler(*this);
    if (registeredAsProvider_) {
        if (auto* n = Common::KVTINotificationManager::instance())
            n->UnRegisterNotificationProvider(*this);
    }
}

// ---------------------------------------------------------------------------
// Frame loop

void KVTGoalsManager::DoFirstUpdate() {
    if (IsGoalsEnabled()) {
        // Refreshing comes first so that the goals just rolled are the ones evaluated against the
        // current game state.
        RefreshGoalsIfNeeded(false);
        EvaluateGoals();
    }
    // The flag keeps a repeated call from registering twice. Without a notification manager it
    // stays false, and the destructor then has nothing to undo.
    if (auto* n = Common::KVTINotificationManager::instance();
        n != nullptr && !registeredAsProvider_) {
        n->RegisterNotificationProvider(*this);
        registeredAsProvider_ = true;
    }
    VerifyNotificationsEligibility();
    // Awards of an earlier run of the app are not animated again.
    MarkAllAwardedGoalsAsShown();
}

void KVTGoalsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    // A negative countdown means no toast is queued. The frame that takes it below zero shows the
    // toast, and as the value stays negative the toast shows once.
    if (newGoalsToastCountdown_ >= 0.0f) {
        newGoalsToastCountdown_ -= dt;
        if (newGoalsToastCountdown_ < 0.0f) ShowNewGoalsToast(nullptr);
    }
    // Both counters start at the largest float, so the first update passes the 10-second test and
    // replaces the estimate with a real reading.
    secondsSinceLastTimeSync += dt;
    approxSecondsToRefreshTime -= dt;
    const bool due = approxSecondsToRefreshTime <= 0.0f;
    // The refresh runs before the time left is measured, so the estimate below already aims at the
    // new refresh time. A countdown that ends a little early does no harm, because the refresh
    // compares the real clock itself.
    if (due) RefreshGoalsIfNeeded(false);
    // The clock is read at most every 10 seconds, and when the countdown ends.
    if (secondsSinceLastTimeSync > 10.0f || due) {
        const System::TimeSpan left = nextGoalRefreshTime_ - Common::KVTDateTime::Now();
        approxSecondsToRefreshTime = static_cast<float>(left.TotalSeconds());
        secondsSinceLastTimeSync = 0.0f;
    }
}

void KVTGoalsManager::OnAppResume() {
    // Checks the clock directly instead of waiting for the frame countdown, so a midnight that
    // passed while the app was away is noticed at once.
    RefreshGoalsIfNeeded(false);
    VerifyNotificationsEligibility();
}

// ---------------------------------------------------------------------------
// Refresh and rolls

System::DateTime KVTGoalsManager::GetNextRefreshDate() const {
    const System::DateTime now = Common::KVTDateTime::Now();
    // With the refresh hour at 0, today's candidate has already passed at any hour, so a day is
    // added: 15:00 on the 4th gives 00:00 on the 5th, and exactly 00:00 on the 4th gives the same.
    // The result therefore lies after now.
    System::DateTime next = now.Date().AddHours(DAILY_GOAL_REFRESH_HOUR);
    if (now.Hour() >= DAILY_GOAL_REFRESH_HOUR) next = next.AddDays(1);
    return next;
}

// Forcing skips only the time check further down; goals that are switched off or unavailable are
// not refreshed even then.
void KVTGoalsManager::RefreshGoalsIfNeeded(bool force) {
    if (IsGoalsEnabled() && AreDailyGoalsAvailable()) RefreshDailyGoalsIfNeeded(force);
}

void KVTGoalsManager::RefreshGoalsIfNeededAndSuppressGoalsToast(bool force) {
    // The flag covers just this one call and is cleared even when no refresh was due, so it cannot
    // silence a later one.
    suppressGoalToastDuringNextRefreshOnly = true;
    RefreshGoalsIfNeeded(force);
    suppressGoalToastDuringNextRefreshOnly = false;
}

void KVTGoalsManager::RefreshDailyGoalsIfNeeded(bool force) {
    // Example for the clock test: at 10:00 on the 4th, a stored refresh time of 00:00 on the 7th
    // lies beyond 00:00 on the 5th, so the goals refresh now instead of staying for three days.
    const System::DateTime now = Common::KVTDateTime::Now();
    // A refresh time beyond the next midnight means the clock went back.
    if (!force && now < nextGoalRefreshTime_ && nextGoalRefreshTime_ <= GetNextRefreshDate())
        return;
    if (auto* ui = Common::KVTIUIManagerBase::instance()) {
        ui->DismissToasts("NewGoals");
        ui->DismissToasts("GoalProgress");
    }
    // Old slots are emptied first because the loop below skips empty current slots, which would
    // otherwise keep a goal from the set before last.
    if (hasOldGoals()) ClearOldGoals();
    std::int32_t completed = 0;
    for (std::size_t i = 0; i < currentGoals.size(); ++i) {
        if (!currentGoals[i]) continue;
        const GoalState s = currentGoals[i]->currentGoalState();
        if (s == GoalState::Awarded || s == GoalState::AwardedAndSeen) ++completed;
        // The move empties the current slot, so the retired ids drop out of ExclusionList and may
        // be rolled again.
        oldGoals[i] = std::move(currentGoals[i]);
    }
    LogEvent("GoalsResetWith" + std::to_string(completed) + "Completed", nullptr);
    // Must precede the rolls: they read the skip counters for easing and the skipped ids for
    // exclusion, and a new set starts without either.
    ResetGoalSkipTracking();
    for (std::int32_t i = 0; i < numGoalSlots(); ++i) {
        // Each goal is stored before the next roll, so slot 2 already excludes the ids in slots 0
        // and 1.
        currentGoals[static_cast<std::size_t>(i)] = RollGoalForIndex(i);
    }
    for (auto& goal : currentGoals) {
        if (!goal) continue;
        goal->setCurrentGoalState(GoalState::InProgress);
        ListenTo(*goal);
        LogGoalAnalyticEvent("GoalAssigned", *goal);
    }
    // Set before the event is triggered, so listeners that ask for the next refresh time get the
    // new one.
    nextGoalRefreshTime_ = GetNextRefreshDate();
    onNewGoalsReady.Trigger();
    HideGoalsScreenNewGoalsButtons();
}

void KVTGoalsManager::HideGoalsScreenNewGoalsButtons() {
    if (auto* screen = goalsAwardScreen ? goalsAwardScreen() : nullptr)
        screen->SetNewGoalsButtonsVisible(false);
}

std::vector<std::int32_t> KVTGoalsManager::ExclusionList() const {
    std::vector<std::int32_t> ids;
    for (std::int32_t id : skippedGoals_) {
        // Zero marks an unused entry in the skip record.
        if (id > 0) ids.push_back(id);
    }
    for (const auto& goal : currentGoals) {
        if (goal) ids.push_back(goal->goalID);
    }
    return ids;
}

std::int32_t KVTGoalsManager::GamesWonForRoll() const {
    return goalGameLogic != nullptr ? goalGameLogic->NumGamesEverWon() : 0;
}

std::uint32_t KVTGoalsManager::ExperienceForRoll() const {
    if (!Common::KVTIProgressionManager::IsInitialized()) return 0;
    return static_cast<std::uint32_t>(
        Common::KVTIProgressionManager::instance()->GetTotalPlayerExp());
}

std::unique_ptr<KVTGoal> KVTGoalsManager::RollGoalForIndex(std::int32_t i) {
    const auto excluded = ExclusionList();
    // The extra slot has its own starter queue and library roll, and it is not eased. The caller
    // takes ownership and must still set the state and call ListenTo.
    if (i == EXTRA_GOAL_INDEX) {
        if (!extraGoalEnabled) return nullptr;
        std::unique_ptr<KVTGoal> goal;
        bool starter = false;
        if (starterGoals->HasMoreGoalsAvailableForExtra()) {
            goal = starterGoals->GetNextExtraGoal();
            starter = goal != nullptr;
        }
        if (!goal)
            goal = goalLibrary_->RollExtraGoal(GamesWonForRoll(), ExperienceForRoll(), &excluded);
        if (goal) {
            goal->MarkGoalAsExtra();
            goal->isStarterGoal = starter;
        }
        return goal;
    }
    // Out-of-range indexes land on the nearest normal slot, so 7 becomes 2. The cast relies on the
    // difficulty values following slot order.
    const std::int32_t slot = std::clamp(i, 0, NORMAL_GOAL_SLOTS - 1);
    const auto difficulty = static_cast<GoalDifficulty>(slot);
    // Starter goals of this difficulty are used up before the library is asked, and they ignore
    // both easing and the exclusion list.
    if (starterGoals->NextGoalForDifficulty(difficulty) < starterGoals->numGoalsPerDifficulty()) {
        if (auto goal = starterGoals->GetNextGoal(difficulty)) {
            goal->isStarterGoal = true;
            return goal;
        }
    }
    const GoalDifficulty eased = EaseDifficultyIfAppropriate(difficulty);
    auto goal = goalLibrary_->RollGoal(eased, GamesWonForRoll(), ExperienceForRoll(), &excluded);
    if (goal) {
        goal->isEased = eased != difficulty;
        goal->isStarterGoal = false;
    } else {
        Common::KVTLogger::LogWarningFormat("No goal template fits slot {0}; the slot stays empty.",
                                            std::to_string(i));
    }
    return goal;
}

GoalDifficulty KVTGoalsManager::EaseDifficultyIfAppropriate(GoalDifficulty difficulty) const {
    GoalDifficulty result = difficulty;
    // The current skip is already counted when SkipGoalAtIndex rolls. One to three skips in the
    // hard slot give Medium and the fourth gives Easy; the medium slot turns Easy at its third
    // skip.
    if (difficulty == GoalDifficulty::Hard) {
        if (numHardGoalsSkipped > 3) {
            result = GoalDifficulty::Easy;
        } else if (numHardGoalsSkipped >= 1) {
            result = GoalDifficulty::Medium;
        }
    } else if (difficulty == GoalDifficulty::Medium && numMediumGoalsSkipped > 2) {
        result = GoalDifficulty::Easy;
    }
    if (result != difficulty) {
        const Platform::AnalyticsParameters p{
            {"progression_goaleasetype", std::string(GoalDifficultyName(result))}};
        if (auto* a = Platform::KVTIAnalyticsManager::Instance()) {
            a->LogEvent(Platform::AnalyticsServices::TreasureData, "GoalEased", &p);
        }
    }
    return result;
}

// Call this once per goal: each call adds another handler, and a second one would announce the
// same achievement twice.
void KVTGoalsManager::ListenTo(KVTGoal& goal) {
    goal.onGoalStateChanged += [this](KVTGoalBase* g) { HandleGoalStateChanged(g); };
}

void KVTGoalsManager::HandleGoalStateChanged(KVTGoalBase* goal) {
    auto* g = dynamic_cast<KVTGoal*>(goal);
    if (g != nullptr && g->currentGoalState() == GoalState::Achieved) onGoalWasAchieved.Trigger(g);
}

// ---------------------------------------------------------------------------
// Skips

void KVTGoalsManager::HandleGoalWasSkipped(std::int32_t i) {
    hasEverSkippedGoal = true;
    // Skips count by slot, not by the goal's own difficulty. An eased goal skipped in slot 2 still
    // counts as hard, which keeps the easing moving down.
    switch (i) {
        case 0:
            ++numEasyGoalsSkipped;
            break;
        case 1:
            ++numMediumGoalsSkipped;
            break;
        case 2:
            ++numHardGoalsSkipped;
            break;
        case 3:
            ++numExtraGoalsSkipped;
            break;
        default:
            Common::KVTLogger::LogError("Index out of Range for HandleGoalWasSkipped(int).");
    }
}

void KVTGoalsManager::SkipGoalAtIndex(std::int32_t i) {
    if (i < 0 || i >= numGoalSlots()) {
        HandleGoalWasSkipped(i);
        return;
    }
    // Counting comes before the roll so that easing sees this skip. The skipped goal is still in
    // its slot during the roll, so its id is excluded too.
    HandleGoalWasSkipped(i);
    auto replacement = RollGoalForIndex(i);
    auto& slot = currentGoals[static_cast<std::size_t>(i)];
    if (!replacement) return;  // nothing to offer: the skipped goal stays
    // Holds the old goal until this function returns; raw pointers to it are invalid after that.
    std::unique_ptr<KVTGoal> skipped = std::move(slot);
    const std::int32_t skippedId = skipped ? skipped->goalID : 0;
    const bool skippedWasStarter = skipped && skipped->isStarterGoal;
    const std::int32_t total = numTotalGoalsSkipped();
    // The record is a ring indexed by the total, which includes this skip. Skips 1, 2 and 3 use
    // entries 0, 1 and 2, and skip 4 gives (4 - 1) % 3 = 0, overwriting the first.
    if (total >= 1) {
        skippedGoals_[static_cast<std::size_t>((total - 1) % MAX_NUM_RECORDED_GOALS_SKIPPED)] =
            skippedId;
    }
    slot = std::move(replacement);
    slot->setCurrentGoalState(GoalState::InProgress);
    ListenTo(*slot);
    // Lets the replacement take the game in play into account at once instead of at the next move.
    if (ShouldGoalsProcessCurrentGameState()) slot->ProcessCurrentGameState(goalGameLogic, true);
    Platform::AnalyticsParameters p{{"skipped_goal_id", std::to_string(skippedId)},
                                    {"parameter_goal_replaced", std::to_string(skippedId)},
                                    {"parameter_ftue_goals", skippedWasStarter ? "True" : "False"}};
    LogGoalAnalyticEvent("GoalReplaced", *slot, &p);
}

void KVTGoalsManager::ClearOldGoals() {
    for (auto& goal : oldGoals) goal.reset();
}

void KVTGoalsManager::ClearSkippedGoals() {
    skippedGoals_.fill(0);
}

void KVTGoalsManager::ResetGoalSkipTracking() {
    // Counters and ids are cleared together because the ring position is computed from the
    // counters' total.
    numEasyGoalsSkipped = numMediumGoalsSkipped = numHardGoalsSkipped = numExtraGoalsSkipped = 0;
    ClearSkippedGoals();
}

// ---------------------------------------------------------------------------
// Queries

KVTGoal* KVTGoalsManager::GetActiveGoalAtIndex(std::int32_t i) const {
    if (i < 0 || i >= numGoalSlots()) return nullptr;
    return currentGoals[static_cast<std::size_t>(i)].get();
}

KVTGoal* KVTGoalsManager::GetOldGoalAtIndex(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(oldGoals.size())) return nullptr;
    return oldGoals[static_cast<std::size_t>(i)].get();
}

std::vector<KVTGoal*> KVTGoalsManager::GetActiveGoals() const {
    // Empty slots are left out, so a position in this list is not a slot index; ForEachDailyGoal
    // passes the real index.
    std::vector<KVTGoal*> goals;
    for (const auto& g : currentGoals) {
        if (g) goals.push_back(g.get());
    }
    return goals;
}

void KVTGoalsManager::ForEachDailyGoal(
    const std::function<void(KVTGoal&, std::int32_t)>& action) const {
    for (std::int32_t i = 0; i < numGoalSlots(); ++i) {
        if (auto* g = GetActiveGoalAtIndex(i)) action(*g, i);
    }
}

bool KVTGoalsManager::hasOldGoals() const {
    return std::any_of(oldGoals.begin(), oldGoals.end(),
                       [](const auto& g) { return g != nullptr; });
}

namespace {
bool AnyAwarded(const std::vector<std::unique_ptr<KVTGoal>>& goals) {
    return std::any_of(goals.begin(), goals.end(), [](const auto& g) {
        // Looks for awards not yet shown; MarkAllAwardedGoalsAsShown turns them into
        // AwardedAndSeen, which does not match.
        return g && g->currentGoalState() == GoalState::Awarded;
    });
}
}  // namespace

bool KVTGoalsManager::IsAnyCurrentGoalAwarded() const {
    return AnyAwarded(currentGoals);
}
bool KVTGoalsManager::IsAnyOldGoalAwarded() const {
    return hasOldGoals() && AnyAwarded(oldGoals);
}
bool KVTGoalsManager::IsAnyGoalAwarded() const {
    return IsAnyCurrentGoalAwarded() || IsAnyOldGoalAwarded();
}

bool KVTGoalsManager::AreAllNormalGoalsAwarded() const {
    for (const auto& g : currentGoals) {
        // Empty slots and the extra goal do not hold the result back, so a set without normal
        // goals counts as fully awarded.
        if (!g || g->isExtraGoal) continue;
        const GoalState s = g->currentGoalState();
        if (s != GoalState::Awarded && s != GoalState::AwardedAndSeen) return false;
    }
    return true;
}

bool KVTGoalsManager::ShouldShowNewGoalsButton() const {
    return isNewGoalsButtonFeatureEnabled && AreAllNormalGoalsAwarded();
}

GoalDifficulty KVTGoalsManager::GetDefaultDifficultyForSlot(std::int32_t i) {
    if (i == 0) return GoalDifficulty::Easy;
    if (i == 1) return GoalDifficulty::Medium;
    // Every other index ends here, including the extra slot.
    return GoalDifficulty::Hard;
}

bool KVTGoalsManager::ShouldUseStarterExtraGoal() const {
    return starterGoals->HasMoreGoalsAvailableForExtra();
}

std::int32_t KVTGoalsManager::numTotalGoalsSkipped() const {
    return numEasyGoalsSkipped + numMediumGoalsSkipped + numHardGoalsSkipped + numExtraGoalsSkipped;
}

std::int32_t KVTGoalsManager::numTotalGoalsWon() const {
    return numEasyGoalsWon + numMediumGoalsWon + numHardGoalsWon + numExtraGoalsWon;
}

std::string KVTGoalsManager::GetCompleteAGameDescriptionFormat() const {
    return Content::KVTLocalization::Get(Content::LocKey::KVT::GOAL_COMPLETE_GAME_REQUIREMENT);
}

}  // namespace KVT::Goals
