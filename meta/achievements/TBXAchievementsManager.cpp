/*
 * Carries the runtime achievements from level lock through game events to claim, and tells the
 * player about them by badge, toast and reminder. The list currentAchievements is filled by a load
 * or an account reset, so the loops here do nothing before that. An event makes the achievements
 * process the game; when one turns Achieved, the handler put on by Subscribe raises
 * onAchievementWasAchieved, to which DoFirstUpdate has tied the badge refresh. A claim then adds
 * to the lifetime totals and may queue a progression delta, which waits for
 * DequeueAllAchievementProgressionDeltas.
 */
#include "meta/achievements/TBXAchievementsManager.h"

#include <algorithm>
#include <tuple>

#include "content/localization/KVTLocalization.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTIGoalGameLogic.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace TBX::Achievements {

using State = TBXAchievement::AchievementState;
using KVT::Content::KVTLocalization;
using TbxKey = KVT::Content::LocKey::TBX;
using KvtKey = KVT::Content::LocKey::KVT;

namespace {
// The event is dropped when there is no analytics manager. A null p stands for an event without
// parameters, as the toast's is.
void Log(std::string_view name, const KVT::Platform::AnalyticsParameters* p) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, p);
    }
}
}  // namespace

// A null library is replaced by an empty one, so library_ can be used without a test; such a
// manager holds no achievements.
TBXAchievementsManager::TBXAchievementsManager(std::shared_ptr<TBXAchievementsLibrary> library)
    : library_(library ? std::move(library) : std::make_shared<TBXAchievementsLibrary>()) {}

TBXAchievementsManager::~TBXAchievementsManager() = default;

bool TBXAchievementsManager::IsAchievementsEnabled() {
    auto* goals = KVT::Goals::KVTGoalsManager::instance();
    return instance() != nullptr && KVT::Common::KVTIGoalsManager::IsGoalsEnabled() &&
           goals != nullptr && goals->AreLifetimeAchievementsAvailable();
}

// Achievements that go into play are made here, so that their state changes are heard. The result
// is null when the library gives none for the index, and callers then skip that index.
std::unique_ptr<TBXAchievement> TBXAchievementsManager::NewAchievement(int index) {
    auto a = library_->GetNewAchievementForIndex(index);
    if (a) Subscribe(*a);
    return a;
}

// The callback captures this, which holds because the manager owns the achievements it listens to.
// Subscribing the same one twice would announce it twice.
void TBXAchievementsManager::Subscribe(TBXAchievement& achievement) {
    achievement.onGoalStateChanged +=
        [this](KVT::Goals::KVTGoalBase* goal) { HandleAchievementStateChanged(goal); };
}

void TBXAchievementsManager::HandleAchievementStateChanged(KVT::Goals::KVTGoalBase* goal) {
    // The event carries the base goal type, hence the cast; another kind of goal gives null and is
    // ignored. Changes to other states, such as a relock, pass without an announcement.
    auto* a = dynamic_cast<TBXAchievement*>(goal);
    if (a != nullptr && a->currentAchievementState() == State::Achieved)
        onAchievementWasAchieved.Trigger(a);
}

void TBXAchievementsManager::HandleAchievementAchieved(TBXAchievement* /*achievement*/) {
    if (IsAchievementsEnabled() && updateGoalsButtonBadge) updateGoalsButtonBadge();
}

void TBXAchievementsManager::DoFirstUpdate() {
    // The flag keeps a second call from adding the handler again, which would refresh the badge
    // twice per achievement. Subscribing comes before the enabled test, so the handler is in place
    // even if achievements become available later; it makes that test itself.
    if (!subscribedToAchieved_) {
        subscribedToAchieved_ = true;
        onAchievementWasAchieved += [this](TBXAchievement* a) { HandleAchievementAchieved(a); };
    }
    if (!IsAchievementsEnabled()) return;
    // Locks are settled before the evaluation, so an achievement opened by the current level is
    // already InProgress when the game's state is processed.
    UpdateLockedStatusOnAchievements();
    auto* goals = KVT::Goals::KVTGoalsManager::instance();
    EvaluateAchievements(goals != nullptr ? goals->GetGoalGameLogic() : nullptr);
    // Covers rewards still waiting from an earlier session, which do not turn Achieved during this
    // evaluation.
    if (GetNumberOfUnclaimedAchievements() > 0 && updateGoalsButtonBadge) updateGoalsButtonBadge();
}

// ---------------------------------------------------------------------------
// Level lock and game events

void TBXAchievementsManager::UpdateLockedStatusOnAchievements() {
    // Until the progression manager is initialised the level counts as 0: achievements that need
    // level 1 or more stay locked, and those in progress are locked until a later call sees the
    // real level.
    std::int32_t level = 0;
    if (KVT::Common::KVTIProgressionManager::IsInitialized()) {
        level = static_cast<std::int32_t>(
            KVT::Common::KVTIProgressionManager::instance()->GetPlayerLevel());
    }
    for (auto& a : currentAchievements) {
        // With minLvlRequired 5, level 5 opens a locked achievement, and level 4 locks one that is
        // in progress.
        if (a->currentAchievementState() == State::Locked) {
            if (a->minLvlRequired <= level) a->setCurrentAchievementState(State::InProgress);
        } else if (a->minLvlRequired > level && a->currentAchievementState() == State::InProgress) {
            // Only open achievements relock: a completed or maxed one keeps
            // its claim, so a level drop neither loses nor repeats one.
            a->setCurrentAchievementState(State::Locked);
        }
    }
}

// Takes the whole list whatever onlyEvaluatePostMovePerformed says, and passes true where the two
// move events pass false. Without a game, or while the game declines processing, nothing happens.
void TBXAchievementsManager::EvaluateAchievements(const KVT::Goals::KVTIGoalGameLogic* logic) {
    if (logic == nullptr || !logic->ShouldGoalsProcessCurrentGameState()) return;
    for (auto& a : currentAchievements) a->ProcessCurrentGameState(logic, true);
}

// A move reaches an achievement by one of two events: this one serves those with
// onlyEvaluatePostMovePerformed off, MovePerformed those with it on. The two tests must stay
// opposite, or some achievements would process a move twice or not at all.
void TBXAchievementsManager::MoveRecorded(const KVT::Goals::KVTIGoalGameLogic* logic) {
    if (logic == nullptr || !logic->ShouldGoalsProcessCurrentGameState()) return;
    for (auto& a : currentAchievements) {
        if (!a->onlyEvaluatePostMovePerformed) a->ProcessCurrentGameState(logic, false);
    }
}

void TBXAchievementsManager::MovePerformed(const KVT::Goals::KVTIGoalGameLogic* logic) {
    if (logic == nullptr || !logic->ShouldGoalsProcessCurrentGameState()) return;
    for (auto& a : currentAchievements) {
        if (a->onlyEvaluatePostMovePerformed) a->ProcessCurrentGameState(logic, false);
    }
}

void TBXAchievementsManager::GameDealt() {
    for (auto& a : currentAchievements) a->ProcessGameDealt();
}

void TBXAchievementsManager::GameWon(const KVT::Goals::KVTIGoalGameLogic* logic) {
    ProcessGameWonOnAllAchievements(logic);
}

// Shared by GameWon and by a round won inside a game that goes on. Wins and losses are not held
// back by ShouldGoalsProcessCurrentGameState as moves are.
void TBXAchievementsManager::ProcessGameWonOnAllAchievements(
    const KVT::Goals::KVTIGoalGameLogic* logic) {
    for (auto& a : currentAchievements) a->ProcessGameWon(logic);
}

void TBXAchievementsManager::GameLost(const KVT::Goals::KVTIGoalGameLogic* logic, bool replaying) {
    for (auto& a : currentAchievements) a->ProcessGameLost(logic, replaying);
}

// ---------------------------------------------------------------------------
// Queries and sort

std::int32_t TBXAchievementsManager::GetNumberOfUnclaimedAchievements() const {
    // Achieved lasts from reaching a target until the claim, so counting that state gives the
    // rewards still waiting; Maxed ones are left out.
    return static_cast<std::int32_t>(std::count_if(
        currentAchievements.begin(), currentAchievements.end(),
        [](const auto& a) { return a->currentAchievementState() == State::Achieved; }));
}

void TBXAchievementsManager::PopulatePlayerData(KVT::Common::KVTPlayerData* data) const {
    if (data == nullptr) return;
    (*data)["stat_total_achievements_completed"] = totalNumberAchievementsCompletedOverLifetime;
    (*data)["stat_total_achievements_claimed"] = totalNumberAchievementsClaimedOverLifetime;
    (*data)["stat_total_achievements_rewards"] = totalAchievementRewardAmountOverLifetime;
}

// The pointers stay owned by currentAchievements and dangle once a load or reset clears it, so use
// them at once and do not store them.
std::vector<TBXAchievement*> TBXAchievementsManager::GetActiveAchievements() const {
    std::vector<TBXAchievement*> list;
    for (const auto& a : currentAchievements) list.push_back(a.get());
    return list;
}

// The action must not load or reset this manager, since that would clear the list being walked.
void TBXAchievementsManager::RunOnCurrentAchievements(
    const std::function<void(TBXAchievement&)>& action) {
    for (auto& a : currentAchievements) action(*a);
}

namespace {
// Achieved first, then the open ones, the locked ones, the maxed ones last.
int StateRank(State s) {
    switch (s) {
        case State::Achieved:
            return 0;
        case State::Locked:
            return 2;
        case State::Maxed:
            return 3;
        default:
            return 1;
    }
}

// Each achievement's own key, so the order stays strict and weak: the tier
// share counts in whole percent, and the target only once a share has begun
// (two achievements with no share yet go by goal id).
auto SortKey(const TBXAchievement& a) {
    const int rank = StateRank(a.currentAchievementState());
    // Locked achievements go by required level, then id. Both returns must build the same tuple
    // type, so zeros fill the places that do not apply; the rank has already parted locked from
    // the rest before those places are compared.
    if (rank == 2) return std::make_tuple(rank, a.minLvlRequired, 0, 0, 0, a.goalID);
    const float share = a.GetAchievementPercentageCompletedWithinCurrentTier();
    // The cast drops the fraction: 0.752 and 0.758 both become 75, and the smaller target then
    // goes first. The percent is negated in the key so that 50 sorts before 25.
    const int percent = static_cast<int>(share * 100.0f);
    return std::make_tuple(rank, a.lowPriority ? 1 : 0, a.GetProgressCurValue() > 0 ? 0 : 1,
                           -percent, share > 0.0f ? a.GetProgressMaxValue() : 0, a.goalID);
}
}  // namespace

int TBXAchievementsManager::CompareAchievementsForSorting(const TBXAchievement* a,
                                                          const TBXAchievement* b) {
    if (a == nullptr || b == nullptr) return 0;
    // Tuples compare place by place, so a later place matters only when the earlier ones are
    // equal. The goal id comes last and settles what is left.
    const auto ka = SortKey(*a);
    const auto kb = SortKey(*b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

std::vector<TBXAchievement*> TBXAchievementsManager::SortAchievements(bool sortBackwards) const {
    auto list = GetActiveAchievements();
    std::sort(list.begin(), list.end(),
              [sortBackwards](const TBXAchievement* a, const TBXAchievement* b) {
                  // Backwards order swaps the arguments instead of negating the result: a negated
                  // test would put two tied achievements each before the other, which std::sort
                  // does not allow.
                  return sortBackwards ? SortsBefore(*b, *a) : SortsBefore(*a, *b);
              });
    return list;
}

std::int32_t TBXAchievementsManager::GetNumberTopAchievementsAlmostCompleted(float share) const {
    std::int32_t considered = 0;
    std::int32_t almost = 0;
    for (const auto* a : SortAchievements(false)) {
        if (considered >= NUM_CLOSEST_ACHIEVEMENTS) break;
        // Skipped achievements do not use up a place. Achieved ones sort to the front, so counting
        // them would crowd out the open ones this method is after.
        if (a->currentAchievementState() != State::InProgress || a->lowPriority) continue;
        ++considered;
        // With share 0.75 and the first three open ones at 0.9, 0.8 and 0.5, the result is 2. A
        // fourth is not looked at, so the result lies between 0 and 3.
        if (a->GetAchievementPercentageCompletedWithinCurrentTier() >= share) ++almost;
    }
    return almost;
}

// ---------------------------------------------------------------------------
// Claims

void TBXAchievementsManager::ClaimAchievement(TBXAchievement& achievement, std::uint32_t& xp,
                                              bool wasClaimedFromClaimAllButton) {
    xp = 0;
    std::optional<KVT::Common::KVTProgressionDelta> delta;
    // A refused claim leaves the totals, the log and the delta queue untouched. The event
    // parameters are built after this call because it fills in xp.
    if (!achievement.ClaimAchievement(xp, delta, false)) return;
    const KVT::Platform::AnalyticsParameters p{
        {"parameter_achievement_id", std::to_string(achievement.goalID)},
        {"parameter_single_achievement_rewards_amount", std::to_string(xp)},
        {"parameter_achievement_name", achievement.name},
        {"parameter_if_claim_all_achievements", wasClaimedFromClaimAllButton ? "True" : "False"},
        {"parameter_num_time_achievement_claimed", std::to_string(achievement.timesClaimed)}};
    Log("AchievementClaimed", &p);
    ++totalNumberAchievementsClaimedOverLifetime;
    totalAchievementRewardAmountOverLifetime += static_cast<std::int32_t>(xp);
    if (delta) achievementsProgressionDeltas.push_back(*delta);
}

// True means that an achievement with this id is in play, not that it paid out: a refused claim
// returns true as well, so look at xp for the reward.
bool TBXAchievementsManager::TryClaimAchievement(std::int32_t goalId, std::uint32_t& xp) {
    xp = 0;
    for (auto& a : currentAchievements) {
        if (a->goalID != goalId) continue;
        ClaimAchievement(*a, xp, false);
        return true;
    }
    return false;
}

void TBXAchievementsManager::TryClaimAllAchievements(std::uint32_t& xp) {
    xp = 0;
    std::int32_t claims = 0;
    for (auto& a : currentAchievements) {
        std::uint32_t one = 0;
        ClaimAchievement(*a, one, true);
        // Claims are counted by their reward, so one that yields 0 adds nothing. Rewards of 50, 0
        // and 30 give xp 80 and claims 2.
        if (one > 0) ++claims;
        xp += one;
    }
    const KVT::Platform::AnalyticsParameters p{
        {"parameter_claim_all_achievements_rewards_amount", std::to_string(xp)},
        {"parameter_claim_all_achievements_amount", std::to_string(claims)}};
    // Logged even when nothing could be claimed, with both amounts at 0.
    Log("AchievementClaimedAll", &p);
}

void TBXAchievementsManager::DequeueAllAchievementProgressionDeltas() {
    while (!achievementsProgressionDeltas.empty()) {
        // The entry is removed whether or not a progression manager exists, which also ends the
        // loop. For each entry here, the progression manager is asked to dequeue once.
        achievementsProgressionDeltas.pop_front();
        if (auto* progression = KVT::Common::KVTIProgressionManager::instance()) {
            progression->DequeueProgressionDeltaQueue();
        }
    }
}

// ---------------------------------------------------------------------------
// Reminder and toast

KVT::System::DateTime TBXAchievementsManager::GetNextRefreshDate() const {
    const auto now = KVT::Common::KVTDateTime::Now();
    auto at = now.Date().AddHours(notificationHour);
    // The hour itself already counts as past: with notificationHour 20, 19:59 gives today at 20:00
    // and 20:00 gives tomorrow at 20:00.
    if (now.Hour() >= notificationHour) at = at.AddDays(1);
    return at;
}

void TBXAchievementsManager::AddAchievementNotifications(
    std::vector<KVT::Common::KVTNotification>& list) const {
    auto* ads = KVT::Common::KVTIAdManager::instance();
    const bool comeBack =
        ads == nullptr || ads->GetAdParamBool("ComeBackNotificationsEnabled", true);
    if (comeBack && !KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled()) return;
    const std::int32_t almost = GetNumberTopAchievementsAlmostCompleted(0.75f);
    std::string code;
    std::string body;
    // Waiting rewards come before near completion, so one call adds at most one reminder. With
    // neither, the list is left as it was.
    if (GetNumberOfUnclaimedAchievements() >= 1) {
        code = "UnclaimedAchievements";
        body = KVTLocalization::Get(TbxKey::ACHIEVEMENT_NOTIFICATION_UNCLAIMED_ACHIEVEMENTS);
    } else if (almost > 1) {
        code = "MultipleAlmostAchievements";
        body =
            KVTLocalization::Get(TbxKey::ACHIEVEMENT_NOTIFICATION_ALMOST_COMPLETE_PLURAL, almost);
    } else if (almost == 1) {
        code = "OneAlmostAchievement";
        body = KVTLocalization::Get(TbxKey::ACHIEVEMENT_NOTIFICATION_ALMOST_COMPLETE_SINGULAR);
    } else {
        return;
    }
    list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(KVT::Common::KVTRequestCodes::AlmostCompletedAchievements), code,
        "NewGoalsNotificationChannelID",
        KVTLocalization::Get(KvtKey::DAILY_CHALLENGE_NOTIFICATION_TITLE), body,
        KVTLocalization::Get(KvtKey::DAILY_CHALLENGE_NOTIFICATION_ACTION),
        GetNextRefreshDate().AddDays(3), ""));
}

void TBXAchievementsManager::ShowAchievementsToast() {
    using Toasts = KVT::UI::KVTToastManager;
    auto* toasts = Toasts::instance();
    auto* goals = KVT::Goals::KVTGoalsManager::instance();
    // While a goal progress toast is in the queue, this one is given up rather than put off; a
    // later call has to ask again.
    if (!IsAchievementsEnabled() || toasts == nullptr || goals == nullptr ||
        !goals->goalAnimationsEnabled ||
        toasts->IsToastOfTypeInToastQueue(Toasts::ToastType::GoalProgress)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(Toasts::ToastType::Achievements);
    // Prefabs are indexed by toast type, so the list may be too short for this type or hold an
    // empty place. Either way the method leaves before it touches older toasts or the flag.
    if (toasts->toastPrefabs.size() <= slot || !toasts->toastPrefabs[slot]) return;
    // Older toasts of this type are dismissed before the new one is queued, so that they do not
    // pile up when several achievements follow each other.
    toasts->DismissToastsOfType(Toasts::ToastType::Achievements);
    isAchievementToastQueued = true;
    auto config = std::make_shared<KVT::UI::KVTToastConfig>(
        KVTLocalization::Get(TbxKey::ACHIEVEMENTS_TOAST_TEXT), KVT::UI::ToastImages::None, 4.0f,
        KVT::UI::KVTToastConfig::Action{}, KVT::UI::KVTToastConfig::Action{}, true, [this] {
            // The flag stays up until the toast runs this callback, which captures this and so
            // needs the manager to be alive at that point.
            isAchievementToastQueued = false;
            Log("AchievementsToastShown", nullptr);
        });
    config->canBeDismissedEarly = false;
    toasts->EnqueueToast(Toasts::ToastType::Achievements, std::move(config));
}

}  // namespace TBX::Achievements
