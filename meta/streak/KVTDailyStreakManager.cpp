/*
 * Keeps one set of days won and one of days bridged by freezes, and works out streaks, rewards and
 * screen flags from them. Logging a win adds a day code, counts the streak as of now and passes
 * any reward to the freeze or subscription inventory. The freeze check runs at start-up and then
 * at most once per calendar day from the frame update; it walks forward from lastWinDate and fills
 * freezeDates, which the streak count later crosses walking backward. Pending and badge flags hold
 * the outcome for the screens.
 */
#include "meta/streak/KVTDailyStreakManager.h"

#include <algorithm>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "meta/streak/KVTDailyStreakAnimationSequence.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::DailyStreak {

using Common::KVTDateTime;
using System::DateTime;

namespace {

// The local date one calendar day later or earlier. Local times are wall
// times, so a step of a day on a midnight is a calendar step whatever the
// daylight-saving changes between them.
DateTime NextDay(DateTime day) {
    return day.Date().AddDays(1);
}
DateTime PreviousDay(DateTime day) {
    return day.Date().AddDays(-1);
}

// Times of day are dropped first, so 23:50 to 00:10 the next day is 1. The result is negative when
// the second date is the earlier one.
int WholeDaysBetween(DateTime from, DateTime to) {
    return (to.Date() - from.Date()).Days();
}

}  // namespace

KVTDailyStreakManager::KVTDailyStreakManager()
    : streakSubscriptionInventory(std::make_unique<KVTStreakSubscriptionInventory>()),
      streakFreezeInventory(std::make_unique<KVTStreakFreezeInventory>()) {}

// The notification manager is looked up again rather than stored, so a manager that is already
// gone is skipped.
KVTDailyStreakManager::~KVTDailyStreakManager() {
    if (providerRegistered_)
        if (auto* notifications = Common::KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
}

// --- Days and the streak ------------------------------------------------------------------

std::int32_t KVTDailyStreakManager::ConvertDateToInt(DateTime date) {
    // 9 March 2024 becomes 20240309. Codes sort in date order, which TrimActivityDates relies on
    // to find the oldest days.
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

// Splits the code by division: 20240309 gives year 2024, then 309 / 100 = 3 for the month and 9
// for the day. A code such as 20240231 has the right shape but names no calendar date, so it gives
// none.
std::optional<DateTime> KVTDailyStreakManager::ConvertIntToDate(std::int32_t code) {
    if (code <= 0) return std::nullopt;
    return DateTime::TryCreate(code / 10000, (code % 10000) / 100, code % 100);
}

void KVTDailyStreakManager::LogDailyWinStreak(DateTime date, bool awardRewards,
                                              bool refreshNotifications) {
    // False for a further win on the same day, which therefore brings no second reward, history
    // entry or reminder refresh.
    const bool isNew = activityDates.insert(ConvertDateToInt(date)).second;
    // The latest day played is kept: a clock set back must not move it to an
    // earlier day, from which freezes would be spent on days already played.
    lastWinDate = std::max(lastWinDate, KVTDateTime::Now());
    shouldShowDailyStreakNewFeaturePopup = false;
    if (isNew) {
        // The restore logs many days without rewards; it counts the streak once itself.
        if (awardRewards) {
            // Counted after the insert above, so a win logged for today is part of the streak that
            // picks the reward.
            const std::int32_t streak = GetCurrentStreak(KVTDateTime::Now());
            // Both flags are cleared first so that they describe this win's award and not one left
            // from an earlier day.
            pendingFreezeAward = false;
            pendingSubscriptionAward = false;
            AwardRewardsForStreak(streak, true);
        }
        if (Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
            Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
                Common::KVTSmartNotificationTag::Streak);
        if (refreshNotifications) RefreshLocalNotifications();
    }
    TrimActivityDates();
}

// Keeps the set bounded: on reaching 7305 days the 730 oldest go at once, leaving 6575, so the
// selection is not repeated on each new day.
void KVTDailyStreakManager::TrimActivityDates() {
    if (activityDates.size() < static_cast<std::size_t>(ACTIVITY_DATES_SIZE_LIMIT)) return;
    // The oldest codes by a partial selection, then removed in one pass.
    std::vector<std::int32_t> codes(activityDates.begin(), activityDates.end());
    const auto remove = std::min<std::size_t>(ACTIVITY_DATES_DAYS_TO_REMOVE_ON_LIMIT, codes.size());
    // Puts the 730 smallest codes, in no particular order, into the first 730 places, which is all
    // the loop below needs.
    std::nth_element(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(remove) - 1,
                     codes.end());
    for (std::size_t i = 0; i < remove; ++i) activityDates.erase(codes[i]);
}

std::int32_t KVTDailyStreakManager::GetCurrentStreak() const {
    return GetCurrentStreak(KVTDateTime::Now());
}

// Walks back a day at a time until a day is neither won nor frozen. The start day is not required
// to be covered, so a streak stands while today's win is still to come. Frozen days keep the walk
// going but add nothing: with wins on the 1st, 2nd and 4th, a freeze on the 3rd and today the 5th
// without a win, the result is 3.
std::int32_t KVTDailyStreakManager::GetCurrentStreak(DateTime dateToCheck) const {
    std::int32_t count = 0;
    DateTime day = dateToCheck.Date();
    while (true) {
        if (IsActivityLogged(day) && !IsDateFrozen(day)) ++count;
        day = PreviousDay(day);
        if (!IsActivityLoggedOrFrozen(day)) break;
    }
    highestWinStreak = std::max(highestWinStreak, count);
    return count;
}

bool KVTDailyStreakManager::IsActivityLogged(DateTime date) const {
    return activityDates.contains(ConvertDateToInt(date));
}

bool KVTDailyStreakManager::IsDateFrozen(DateTime date) const {
    return freezeDates.contains(ConvertDateToInt(date));
}

bool KVTDailyStreakManager::IsActivityLoggedOrFrozen(DateTime date) const {
    return IsActivityLogged(date) || IsDateFrozen(date);
}

// Index 0 is the Sunday that starts the current week. On a Wednesday (3), index 0 gives three days
// ago and index 6 gives the coming Saturday.
DateTime KVTDailyStreakManager::GetDateOfCurrentWeekDay(int dayIndex) const {
    const DateTime today = KVTDateTime::Today();
    return today.AddDays(dayIndex - static_cast<int>(today.DayOfWeek()));
}

DateTime KVTDailyStreakManager::GetDateOfPreviousWeekDay(int dayIndex) const {
    return GetDateOfCurrentWeekDay(dayIndex).AddDays(-7);
}

int KVTDailyStreakManager::GetLastStreakDayIndex() const {
    if (lastWinDate == DateTime::MinValue()) return -1;
    return static_cast<int>(lastWinDate.DayOfWeek());
}

// Walks forward from the last win over won and frozen days, then steps back onto the last covered
// one. With a win on the 10th, a freeze on the 11th and today the 13th, the walk stops at the
// 12th, steps back to the 11th and returns 2.
std::int32_t KVTDailyStreakManager::GetDaysSinceLastStreakOrFreeze() const {
    const DateTime today = KVTDateTime::Today();
    DateTime day = lastWinDate.Date();
    while ((day <= today && IsActivityLogged(day)) || IsDateFrozen(day)) day = NextDay(day);
    day = PreviousDay(day);
    // A clock set back before the last streak day counts as that day: the
    // streak is not older than today.
    return std::max(0, WholeDaysBetween(day, today));
}

// Needs real wins from Sunday to Saturday: a day bridged by a freeze is not in activityDates and
// makes the answer no.
bool KVTDailyStreakManager::IsPerfectWeek() const {
    if (GetLastStreakDayIndex() != 6 || GetCurrentStreak(KVTDateTime::Now()) < 7) return false;
    for (int i = 0; i <= 6; ++i)
        if (!IsActivityLogged(GetDateOfCurrentWeekDay(i))) return false;
    return true;
}

// True when Saturday's win is the one still missing: either on Friday once that day is won, or on
// Saturday before its win.
bool KVTDailyStreakManager::IsAlmostPerfectWeek() const {
    for (int i = 0; i <= 5; ++i)
        if (!IsActivityLogged(GetDateOfCurrentWeekDay(i))) return false;
    const DateTime today = KVTDateTime::Today();
    const bool todayLogged = IsActivityLogged(today);
    return (today.DayOfWeek() == System::DayOfWeek::Saturday && !todayLogged) ||
           (today.DayOfWeek() == System::DayOfWeek::Friday && todayLogged);
}

bool KVTDailyStreakManager::HasSeenDailyStreakAnimationsToday() const {
    return ConvertDateToInt(lastSeenWinAnimationsDate) == ConvertDateToInt(KVTDateTime::Today());
}

void KVTDailyStreakManager::SetLastSeenWinAnimationsDay() {
    lastSeenWinAnimationsDate = KVTDateTime::Now();
}

void KVTDailyStreakManager::SetLastStreakDay() {
    lastWinDate = KVTDateTime::Now();
}

// --- Freezes and rewards ------------------------------------------------------------------

KVTDailyStreakManager::RewardType KVTDailyStreakManager::GetRewardForStreak(std::int32_t streak,
                                                                            float& amount) {
    // The freeze is tried first, so a streak length on both schedules yields a freeze. If freezes
    // may not be received, the subscription is still considered.
    if (streakFreezeInventory && streakFreezeInventory->ShouldAwardStreakFreeze(streak) &&
        CanReceiveStreakFreezeRewards()) {
        amount = 1.0f;
        return RewardType::Freeze;
    }
    if (streakSubscriptionInventory &&
        streakSubscriptionInventory->ShouldAwardSubscription(streak) &&
        CanReceiveTemporarySubscriptionRewards()) {
        amount = streakSubscriptionInventory->GetTimeForStreak(streak);
        return RewardType::Subscription;
    }
    amount = 0.0f;
    return RewardType::None;
}

void KVTDailyStreakManager::AwardRewardsForStreak(std::int32_t streak, bool markPending) {
    float amount = 0.0f;
    const RewardType type = GetRewardForStreak(streak, amount);
    // A subscription whose configured time is zero is not awarded. A non-zero amount also means
    // the matching inventory was found, so it is used below without a null test.
    if (amount > 0.0f) {
        if (type == RewardType::Subscription) {
            streakSubscriptionInventory->AwardSubscriptionForStreak(streak);
            if (markPending) pendingSubscriptionAward = true;
        } else if (type == RewardType::Freeze) {
            streakFreezeInventory->AwardFreeze();
            if (markPending) pendingFreezeAward = true;
        }
    }
    // Tests the flag rather than the award, so a freeze given without markPending does not raise
    // the badge by itself.
    if (pendingFreezeAward) showUiTrackerBadge = true;
}

bool KVTDailyStreakManager::TryUseAvailableStreakFreezes() {
    // Stamped even when nothing can be used, which keeps DoUpdate from trying again before the
    // next calendar day.
    lastCheckForFreezeUse = KVTDateTime::Now();
    // Without a logged win there is no streak to bridge (and the walk would
    // start at the minimum date).
    if (lastWinDate == DateTime::MinValue() || activityDates.empty()) return false;
    bool used = false;
    DateTime day = NextDay(lastWinDate);
    // Days frozen earlier are stepped over, so a later check continues behind them. The walk ends
    // at the first day that is not frozen and for which the inventory offers no freeze.
    while (IsAvailableFreezeDate(day) || IsDateFrozen(day)) {
        // The insert succeeds just for a newly bridged day, so passing a day that is already
        // frozen costs no freeze.
        if (freezeDates.insert(ConvertDateToInt(day)).second)
            used = streakFreezeInventory->UseFreeze();
        day = NextDay(day);
    }
    if (used) {
        if (Common::KVTINotificationManager::instance()) RefreshLocalNotifications();
        LogAnalyticsEvent("StreakFreezeUsed");
        if (streakFreezeInventory->freezesAvailable <= 0) HideUITrackerBadge();
    }
    return used;
}

bool KVTDailyStreakManager::IsAvailableFreezeDate(DateTime date) const {
    return streakFreezeInventory && streakFreezeInventory->IsFreezeAvailable(date) &&
           !IsDateFrozen(date);
}

// The freeze schedule decides first: when it matches the streak, the subscription schedule is not
// consulted.
bool KVTDailyStreakManager::ShouldShowGiftBoxForStreak(std::int32_t streak) {
    if (streakFreezeInventory && streakFreezeInventory->ShouldAwardStreakFreeze(streak))
        return CanReceiveStreakFreezeRewards();
    if (streakSubscriptionInventory && streakSubscriptionInventory->ShouldAwardSubscription(streak))
        return CanReceiveTemporarySubscriptionRewards();
    return false;
}

bool KVTDailyStreakManager::IsSubscriptionItemActive() const {
    return streakSubscriptionInventory && streakSubscriptionInventory->IsSubscriptionItemActive();
}

void KVTDailyStreakManager::CheckForExpiredStreakSubscription() {
    if (streakSubscriptionInventory)
        streakSubscriptionInventory->CheckForExpiredStreakSubscription();
}

// No value means no reward is running. The active check also covers a null inventory, so the next
// call can use it directly.
std::optional<System::TimeSpan> KVTDailyStreakManager::NoAdsRewardRemaining() const {
    if (!IsSubscriptionItemActive()) return std::nullopt;
    return streakSubscriptionInventory->GetTimeRemaining();
}

// --- Hub, tracker and prompts -------------------------------------------------------------

bool KVTDailyStreakManager::ShouldShowStreakHubStartup() const {
    return IsFeatureEnabled() && WasStreakFreezeUsedYesterday() && !HasSeenStreakHubStartupToday();
}

// The streak must be at least 1 as well, since a frozen yesterday can stand in front of days that
// hold no win.
bool KVTDailyStreakManager::WasStreakFreezeUsedYesterday() const {
    return GetCurrentStreak(KVTDateTime::Now()) >= 1 &&
           IsDateFrozen(PreviousDay(KVTDateTime::Today()));
}

bool KVTDailyStreakManager::HasSeenStreakHubStartupToday() const {
    return ConvertDateToInt(lastDayAttemptedShowStreakHubStartup) ==
           ConvertDateToInt(KVTDateTime::Today());
}

// The flag is cleared even when the hook is unset, so a tracker that reads it later shows no
// badge.
void KVTDailyStreakManager::HideUITrackerBadge() {
    showUiTrackerBadge = false;
    if (hooks.removeUITrackerBadge) hooks.removeUITrackerBadge();
}

bool KVTDailyStreakManager::ShouldAvoidLoggingStreakForCurrentDeal(
    const Common::KVTDealBase* deal) const {
    return deal == nullptr || deal->type == Common::KVTDealBase::Type::Multi;
}

// --- Start-up and frame -------------------------------------------------------------------

std::shared_ptr<Common::KVTIWinningSequence>
KVTDailyStreakManager::CreateDailyStreakAnimationSequence() {
    return std::make_shared<KVTDailyStreakAnimationSequence>();
}

// Remote values are activated before the feature gate is read. Freezes are spent before the
// provider is registered, so reminders requested from then on see the bridged days.
void KVTDailyStreakManager::DoFirstUpdate() {
    ActivateRemoteConfigValues();
    if (hooks.isFreshInstall && hooks.isFreshInstall() && IsFeatureEnabled())
        shouldShowDailyStreakNewFeaturePopup = false;
    CheckForExpiredStreakSubscription();
    TryUseAvailableStreakFreezes();
    RegisterNotificationProvider();
    if (hooks.setOnRemoteConfigManagerInitialized)
        hooks.setOnRemoteConfigManagerInitialized([this] { OnRemoteConfigManagerInitialized(); });
    // On a day already won, a restart counts the win animations as seen, so they are not due
    // again.
    if (IsActivityLogged(KVTDateTime::Now())) lastSeenWinAnimationsDate = KVTDateTime::Now();
}

void KVTDailyStreakManager::DoUpdate(Common::KVTTimeVals timeVals) {
    checkForUsingFreezeTimer += timeVals.deltaRealTime();
    if (checkForUsingFreezeTimer <= checkForUsingFreezeInterval) return;
    // Subtracting instead of zeroing keeps the remainder: with the 2 second interval, a timer at
    // 2.3 goes on from 0.3.
    checkForUsingFreezeTimer -= checkForUsingFreezeInterval;
    const DateTime now = KVTDateTime::Now();
    // Lets one check through per calendar day, so an app left open past midnight still bridges a
    // missed day.
    if (now.Date() <= lastCheckForFreezeUse.Date()) return;
    // Marks the hub's start-up showing as already attempted today, so ShouldShowStreakHubStartup
    // answers no for a freeze spent while the app is running.
    if (TryUseAvailableStreakFreezes()) lastDayAttemptedShowStreakHubStartup = now;
}

// False means the feature or the notification manager is not available yet, and the call can be
// repeated. Success is remembered so that the destructor knows to unregister.
bool KVTDailyStreakManager::RegisterNotificationProvider() {
    auto* notifications = Common::KVTINotificationManager::instance();
    if (!IsFeatureAvailable() || notifications == nullptr) return false;
    // The manager ignores a second registration of the same provider.
    notifications->RegisterNotificationProvider(*this);
    providerRegistered_ = true;
    return true;
}

// Registers again because the attempt in DoFirstUpdate may have come before the feature was
// available.
void KVTDailyStreakManager::OnRemoteConfigManagerInitialized() {
    ActivateRemoteConfigValues();
    RegisterNotificationProvider();
}

// --- Helpers ------------------------------------------------------------------------------

void KVTDailyStreakManager::RefreshLocalNotifications() const {
    if (auto* notifications = Common::KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

void KVTDailyStreakManager::LogAnalyticsEvent(std::string_view name) const {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, nullptr);
}

}  // namespace KVT::DailyStreak
