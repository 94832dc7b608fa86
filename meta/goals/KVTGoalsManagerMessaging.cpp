// The goal reminders, the switches that turn them and the goal animations
// on and off, the new-goals and goal-progress toasts, and the reminder link.
#include "content/localization/KVTLocalization.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/controls/toasts/KVTGoalProgressToastConfig.h"
#include "ui/controls/toasts/KVTNewGoalToastElement.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace KVT::Goals {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Toasts = UI::KVTToastManager;

namespace {

// GetLocalNotificationsToSchedule reads this table, kRequestCodes and NOTIFICATION_DAYS with one
// shared index, so the three must keep the same order and length. A day added to only one of them
// would pair a reminder with the wrong text or code, or read past the end of an array.
constexpr std::array<Key, 5> kNotificationDayBodyKeys = {
    Key::GOAL_NOTIFICATION_D1_BODY, Key::GOAL_NOTIFICATION_D2_BODY, Key::GOAL_NOTIFICATION_D3_BODY,
    Key::GOAL_NOTIFICATION_D7_BODY, Key::GOAL_NOTIFICATION_D30_BODY};
constexpr std::array<Common::KVTRequestCodes, 5> kRequestCodes = {
    Common::KVTRequestCodes::NewGoals, Common::KVTRequestCodes::RetentionTwoDays,
    Common::KVTRequestCodes::RetentionThreeDays, Common::KVTRequestCodes::RetentionSevenDays,
    Common::KVTRequestCodes::RetentionThirtyDays};

}  // namespace

// Builds one reminder for each entry of NOTIFICATION_DAYS. The list is empty when reminders are
// off, goals are disabled or daily goals are not available, so an empty result is a normal answer
// and not an error. Without a notification manager the reminders are still built, with empty icon
// names.
std::vector<Common::KVTNotification> KVTGoalsManager::GetLocalNotificationsToSchedule() {
    std::vector<Common::KVTNotification> list;
    if (!goalNotificationsEnabled || !IsGoalsEnabled() || !AreDailyGoalsAvailable()) return list;
    auto* notifications = Common::KVTINotificationManager::instance();
    const std::string icon =
        notifications != nullptr ? notifications->DefaultSmallIconName() : std::string();
    const std::string largeIcon =
        notifications != nullptr ? notifications->DefaultIconName() : std::string();
    const std::string title = appTitle ? appTitle() : std::string();
    // The day offsets count from the day before the next refresh. With a refresh on 10 June at
    // 00:00 and notificationHour at 18, base is 9 June 18:00, so an offset of 1 lands on 10 June
    // 18:00, after the new goals have come in.
    const System::DateTime base = GetNextRefreshDate().AddDays(-1).AddHours(notificationHour);
    for (std::size_t k = 0; k < NOTIFICATION_DAYS.size(); ++k) {
        const auto code = static_cast<std::int32_t>(kRequestCodes[k]);
        Common::KVTNotificationUserInfo info;
        info[std::string(NOTIFICATION_FLAG)] = true;
        info["parameter_notification_id"] = static_cast<std::int64_t>(code);
        // The interval is sent as the offset in days, not as seconds and not as the date the
        // reminder fires.
        info["parameter_notification_time_interval"] =
            static_cast<std::int64_t>(NOTIFICATION_DAYS[k]);
        list.emplace_back(code, -1, "NewGoalsNotificationChannelID",
                          KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_TITLE),
                          KVTLocalization::Get(kNotificationDayBodyKeys[k], title),
                          base.AddDays(NOTIFICATION_DAYS[k]), icon, largeIcon,
                          KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_ACTION), 1,
                          Common::RepeatInterval::NoRepeat, info);
    }
    return list;
}

// Switching on goes through the permission request, so goalNotificationsEnabled may still be false
// when this returns. Switching off needs no permission and takes effect at once.
void KVTGoalsManager::SetGoalNotificationsEnabled(bool on) {
    if (on) {
        EnableDailyGoalNotifications(nullptr, true);
    } else {
        DoSetGoalNotificationsEnabled(false);
    }
}

// The handler does the work for both paths: a grant turns the setting on, a refusal shows the
// prompt for the OS page. When the setting is already on, neither happens and the callback just
// receives the answer. If the caller does not ask for the permission check, or there is no
// notification manager, the handler runs at once as if permission was granted.
void KVTGoalsManager::EnableDailyGoalNotifications(std::function<void(bool)> callback,
                                                   bool onlyEnableIfPermissionGranted) {
    auto handler = [this, callback = std::move(callback)](bool granted) {
        if (!goalNotificationsEnabled) {
            if (granted) {
                DoSetGoalNotificationsEnabled(true);
            } else {
                ShowOpenOSNotificationPagePrompt();
            }
        }
        if (callback) callback(granted);
    };
    auto* notifications = Common::KVTINotificationManager::instance();
    if (onlyEnableIfPermissionGranted && notifications != nullptr) {
        // Nothing here waits for the answer, so a caller that needs the outcome must take it from
        // the callback. The handler holds a plain this pointer, so the manager has to outlive the
        // request.
        notifications->RegisterForLocalNotifications(handler);
    } else {
        handler(true);
    }
}

void KVTGoalsManager::DoSetGoalNotificationsEnabled(bool on) {
    // The flag is written before the refresh because GetLocalNotificationsToSchedule reads it; in
    // the other order a rebuilt schedule would follow the old setting.
    goalNotificationsEnabled = on;
    LogEvent(on ? "SettingGoalsNotificationOn" : "SettingGoalsNotificationOff", nullptr);
    if (auto* notifications = Common::KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

// Brings the setting back in line when the notification manager reports local notifications as
// disabled. It writes the flag directly, so no setting event is logged and no refresh is
// requested, unlike DoSetGoalNotificationsEnabled.
void KVTGoalsManager::VerifyNotificationsEligibility() {
    auto* notifications = Common::KVTINotificationManager::instance();
    if (notifications == nullptr || notifications->localNotificationsEnabled() ||
        !goalNotificationsEnabled)
        return;
    goalNotificationsEnabled = false;
    if (refreshSettingsMenu) refreshSettingsMenu();
}

void KVTGoalsManager::ShowOpenOSNotificationPagePrompt() {
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (ui == nullptr) return;
    Common::KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::ALLOW_NOTIFICATIONS_TITLE);
    box.message = KVTLocalization::Get(Key::ALLOW_NOTIFICATIONS_MESSAGE);
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    box.button1 = {KVTLocalization::Get(Key::NO_THANKS),
                   [this] {
                       if (refreshSettingsMenu) refreshSettingsMenu();
                   },
                   Common::KVTMessageBoxButton::ButtonColor::Red};
    // Yes turns the setting on before the player has changed anything on the OS page. If
    // notifications are still disabled when VerifyNotificationsEligibility next runs, that method
    // turns it off again.
    box.button2 = {KVTLocalization::Get(Key::YES),
                   [this] {
                       DoSetGoalNotificationsEnabled(true);
                       Common::KVTUtil::OpenAppNotificationsPage();
                   },
                   Common::KVTMessageBoxButton::ButtonColor::Green};
    ui->ShowMessageBox(std::move(box));
}

void KVTGoalsManager::SetGoalAnimationsEnabled(bool on) {
    goalAnimationsEnabled = on;
    if (on) return;
    if (updateGoalsButtonBadge) updateGoalsButtonBadge();
    if (auto* ui = Common::KVTIUIManagerBase::instance()) {
        ui->DismissToasts("NewGoals");
        ui->DismissToasts("GoalProgress");
    }
    // The progress toast clears this flag in its own callback. A toast dismissed before that
    // callback has run would otherwise leave the flag set.
    isGoalsProgressToastQueued = false;
}

// Gives 1.5 seconds on a fresh install and 0.1 otherwise; an unset isFreshInstall hook counts as
// not fresh.
float KVTGoalsManager::GetNewGoalsToastDelay() const {
    return isFreshInstall && isFreshInstall() ? 1.5f : 0.1f;
}

// Only starts the countdown and marks the toast as queued; ShowNewGoalsToast does the enqueuing.
void KVTGoalsManager::AttemptShowNewGoalsToast() {
    if (goalAnimationsEnabled && !goalsRefreshedFromNewGoalsButton &&
        !suppressGoalToastDuringNextRefreshOnly) {
        newGoalsToastCountdown_ = GetNewGoalsToastDelay();
        isNewGoalsToastQueued = true;
    }
    // Cleared whether or not a toast was queued, so a refresh from the button silences one attempt
    // and not the later ones.
    goalsRefreshedFromNewGoalsButton = false;
}

void KVTGoalsManager::ShowNewGoalsToast(std::function<void()> onDismissed) {
    auto* toasts = Toasts::instance();
    if (toasts == nullptr) {
        // With no toast manager there is no toast whose callback could clear the flag, so it is
        // cleared here.
        isNewGoalsToastQueued = false;
        return;
    }
    // The special new-goal toast handles taps itself.
    const auto* special = dynamic_cast<const UI::KVTNewGoalToastController*>(
        toasts->ToastInstanceOfType(Toasts::ToastType::NewGoals));
    // Stays empty when the special controller is present, so that a tap is not handled twice. The
    // cast gives null both for a missing instance and for another controller class, and either way
    // the toast gets the plain action.
    UI::KVTToastConfig::Action tapped;
    if (special == nullptr) {
        tapped = [this] {
            if (showGoalsScreen) showGoalsScreen();
            if (auto* a = Platform::KVTIAnalyticsManager::Instance()) {
                a->LogEvent(Platform::AnalyticsServices::TreasureData, "goalToastTap", nullptr);
            }
        };
    }
    auto config = std::make_shared<UI::KVTToastConfig>(
        KVTLocalization::Get(Key::NEW_GOALS_TOAST), UI::ToastImages::None, 4.0f, std::move(tapped),
        [this, onDismissed = std::move(onDismissed)] {
            if (updateGoalsButtonBadge) updateGoalsButtonBadge();
            if (onDismissed) onDismissed();
        },
        true, [this] { isNewGoalsToastQueued = false; });
    config->canBeDismissedEarly = false;
    toasts->EnqueueToast(Toasts::ToastType::NewGoals, std::move(config));
}

// Goals judged only at game over get no progress toast, and an extra goal gets one only while it
// could be awarded. An unset isMultiplayerMatch hook counts as a single-player game.
bool KVTGoalsManager::ShouldShowGoalsProgressToast(const KVTGoal& goal) const {
    if (suppressGoalToastDuringNextRefreshOnly || goal.onlyEvaluateOnGameOver ||
        !goalAnimationsEnabled)
        return false;
    if (goal.isExtraGoal && !ShouldAwardExtraGoal()) return false;
    return !(isMultiplayerMatch && isMultiplayerMatch());
}

void KVTGoalsManager::ShowGoalsProgressToast(KVTGoal* goal) {
    if (goal == nullptr || !ShouldShowGoalsProgressToast(*goal)) return;
    auto* toasts = Toasts::instance();
    if (toasts == nullptr) return;
    // The goal is matched by address, so an equal copy, or a goal that has left its slot, shows
    // nothing. Slots count from 0 but the toast gets slot + 1, so the goal in slot 2 is passed as
    // 3.
    int slot = -1;
    for (std::int32_t i = 0; i < numGoalSlots(); ++i) {
        if (GetActiveGoalAtIndex(i) == goal) slot = i;
    }
    if (slot < 0) return;
    // The toast watches the live goal: by its turn the goal may have been
    // awarded or replaced, and then the toast is dropped unseen.
    auto config = std::make_shared<UI::KVTGoalProgressToastConfig>(
        goalsProgressToastText, slot + 1, goal->ToastWatch(), 4.0f, UI::KVTToastConfig::Action{},
        UI::KVTToastConfig::Action{}, [this] {
            isGoalsProgressToastQueued = false;
            if (playGoalProgressToastSound) playGoalProgressToastSound();
        });
    config->canBeDismissedEarly = false;
    // Set before enqueuing because the toast's callback clears it; set afterwards, it could
    // overwrite a clear made during EnqueueToast and stay true.
    isGoalsProgressToastQueued = true;
    toasts->EnqueueToast(Toasts::ToastType::GoalProgress, std::move(config));
}

// The order of the tests matters: Cancel gives up the link when goals are disabled or their screen
// is already on top, and only then can Wait keep it pending behind another screen. Unset hooks
// never hold a link back.
Common::KVTLinkManager::LinkStatus KVTGoalsManager::AttemptHandleLink(
    Common::KVTLinkManager::PendingLink&, Common::KVTLinkManager::HandlingContext) {
    using Status = Common::KVTLinkManager::LinkStatus;
    if (!IsGoalsEnabled() || (isGoalsScreenOnTop && isGoalsScreenOnTop())) return Status::Cancel;
    if (isOtherScreenThanPlayMenuOnTop && isOtherScreenThanPlayMenuOnTop()) return Status::Wait;
    const bool can = canDeepLinkToView ? canDeepLinkToView() : true;
    if (!can) return Status::Wait;
    if (openGoalsFromLink) openGoalsFromLink();
    return Status::Handle;
}

}  // namespace KVT::Goals
