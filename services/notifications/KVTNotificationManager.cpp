/*
 * Routes scheduling, permission and lifecycle calls to the one service object that Create
 * installs; before that the forwarders answer false, zero or a fixed text and nothing gets
 * scheduled. A refresh runs on resume, when the ad params arrive, after a granted permission, and
 * on pause or quit if the game opts in. It cancels, gathers from the providers, schedules, then
 * hands the result to the archive and to previouslyScheduled_. Come-back reminders wait for
 * adParamsReady_, which the callback registered in DoFirstUpdate sets. The scheduler and the
 * archive may both be null, so their uses are guarded.
 */
#include "services/notifications/KVTNotificationManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/notifications/KVTAndroidNotificationService.h"
#include "services/notifications/KVTNotificationReceivedHistoryArchive.h"
#include "services/notifications/KVTSmartNotificationScheduler.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Common {

namespace {

// Drops the event when no analytics manager is registered, so callers need no check of their own.
void LogFlurryAndTD(std::string_view eventName) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, eventName, nullptr);
}

// Contains a caller's callback: an empty one is skipped, and a throw is logged and goes no
// further, so the prompt method that runs it still returns true.
void InvokeNullCheck(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        KVTLogger::LogCurrentException("NotificationPromptCallback", "InvokeNullCheck");
    }
}

}  // namespace

KVTNotificationManager* KVTNotificationManager::instance() {
    return dynamic_cast<KVTNotificationManager*>(KVTINotificationManager::instance());
}

KVTNotificationManager::KVTNotificationManager() = default;

KVTNotificationManager::~KVTNotificationManager() {
    // DoFirstUpdate registers a callback that captures this, with the same pointer as its handle.
    // Without the removal here the ad manager could call into a destroyed manager.
    if (auto* ads = KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

// Stores the service first, because Initialize runs on the stored object. The configuration
// pointer is read here, so smartNotificationConfiguration has to be set before this call;
// assigning it later does not reach the scheduler.
void KVTNotificationManager::Create(std::unique_ptr<KVTLocalNotificationServiceBase> service) {
    service_ = std::move(service);
    if (auto* android = dynamic_cast<KVTAndroidNotificationService*>(service_.get()))
        android->Initialize();
    scheduler_ = MakeSmartNotificationScheduler(smartNotificationConfiguration);
}

std::unique_ptr<KVTSmartNotificationScheduler>
KVTNotificationManager::MakeSmartNotificationScheduler(
    const KVTSmartNotificationSystemConfiguration*) {
    // Without an override scheduler_ stays null, and the refresh takes one of its two plain paths.
    return nullptr;
}

std::string KVTNotificationManager::Text(std::string_view key) const {
    return textOf ? textOf(key) : UI::KVTUIControlsHost::Text(key);
}

std::string KVTNotificationManager::androidComebackNotificationMessage1() const {
    return Text("COME_BACK_NOTIFICATION_MESSAGE_1");
}
std::string KVTNotificationManager::androidComebackNotificationMessage2() const {
    return Text("COME_BACK_NOTIFICATION_MESSAGE_2");
}
std::string KVTNotificationManager::androidComebackNotificationMessage3() const {
    return Text("COME_BACK_NOTIFICATION_MESSAGE_3");
}

// --- Forwarders ---

bool KVTNotificationManager::localNotificationsEnabled() const {
    return service_ && service_->localNotificationsEnabled();
}
bool KVTNotificationManager::localNotificationsDenied() const {
    return service_ && service_->localNotificationsDenied();
}
std::string KVTNotificationManager::notificationStatus() const {
    return service_ ? service_->notificationStatus() : std::string("Not implemented");
}
std::int32_t KVTNotificationManager::receivedLocalNotificationCount() const {
    return service_ ? service_->receivedLocalNotificationCount() : 0;
}
std::int32_t KVTNotificationManager::scheduledLocalNotificationCount() const {
    return service_ ? service_->scheduledLocalNotificationCount() : 0;
}
bool KVTNotificationManager::AreChannelNotificationsEnabled(std::string_view channelId) const {
    return service_ && service_->AreChannelNotificationsEnabled(channelId);
}
bool KVTNotificationManager::AreLocalNotificationsAllowedByDefault() const {
    return service_ && service_->AreLocalNotificationsAllowedByDefault();
}
void KVTNotificationManager::ClearAllLocalNotifications() {
    if (service_) service_->ClearAllLocalNotifications();
}
void KVTNotificationManager::RegisterForLocalNotifications(
    const std::function<void(bool)>& onResult) {
    if (service_)
        service_->RegisterForLocalNotifications(onResult);
    else if (onResult)
        onResult(false);
}

// Translates the service's status text by an exact, case-sensitive match of the whole string,
// which keeps "Denied" and "DeniedDontAskAgain" apart. A text outside the table, such as the "Not
// implemented" given when there is no service, becomes NotRequested.
KVTINotificationManager::PermissionStatus KVTNotificationManager::GetPermissionStatus() const {
    const std::string status = notificationStatus();
    static constexpr std::pair<const char*, PermissionStatus> kNames[] = {
        {"Allowed", PermissionStatus::Allowed},
        {"Denied", PermissionStatus::Denied},
        {"DeniedDontAskAgain", PermissionStatus::DeniedDontAskAgain},
        {"RequestPending", PermissionStatus::RequestPending},
        {"NotificationsBlockedForApp", PermissionStatus::NotificationsBlockedForApp}};
    for (const auto& [name, value] : kNames)
        if (status == name) return value;
    return PermissionStatus::NotRequested;
}

std::string KVTNotificationManager::GetAndroidSdkVersion() const {
    return KVTUtil::GetAndroidSDKVersion();
}

// --- Scheduling and the refresh ---

bool KVTNotificationManager::isSmartNotificationCapabilityEnabled() const {
    return scheduler_ && scheduler_->isSmartNotificationCapabilityEnabled();
}

void KVTNotificationManager::ScheduleLocalNotification(const KVTNotification* notification) {
    if (notification == nullptr || !service_) return;
    // The comparison is strict: a fire date equal to the present moment still goes to the service.
    if (notification->fireDate < KVTDateTime::Now()) return;
    // A failure is logged and swallowed here, so the loops in the refresh carry on with the next
    // notification.
    try {
        service_->ScheduleLocalNotification(*notification);
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("Failed to schedule notification: ") + e.what());
    } catch (...) {
        KVTLogger::LogError("Failed to schedule notification: unknown error");
    }
}

// Tells the archive that the schedule is now empty. previouslyScheduled_ is left as it was;
// RecordAndStore is what replaces it.
void KVTNotificationManager::CancelAllLocalNotifications() {
    if (service_) service_->CancelAllLocalNotifications();
    if (archive_) archive_->RecordSchedule({});
}

// Keeps a bare pointer without ownership, so a provider has to unregister before it is destroyed.
// Registering the same one twice has no effect, and the order of registration is the order in
// which a refresh asks.
void KVTNotificationManager::RegisterNotificationProvider(KVTINotificationProvider& provider) {
    if (std::find(providers_.begin(), providers_.end(), &provider) == providers_.end())
        providers_.push_back(&provider);
}

void KVTNotificationManager::UnRegisterNotificationProvider(KVTINotificationProvider& provider) {
    std::erase(providers_, &provider);
}

std::vector<KVTNotification> KVTNotificationManager::CollectFromProviders() {
    // A provider that throws loses only its own notifications: every kind is
    // already cancelled, so stopping here would lose the later providers'
    // and the come-back reminders too.
    std::vector<KVTNotification> all;
    // Loops over a copy, because a provider may register or unregister providers while it is being
    // asked, which would invalidate iterators into providers_. Such a change takes effect at the
    // next refresh.
    for (auto* provider : std::vector(providers_)) {
        try {
            auto list = provider->GetLocalNotificationsToSchedule();
            all.insert(all.end(), std::make_move_iterator(list.begin()),
                       std::make_move_iterator(list.end()));
        } catch (...) {
            KVTLogger::LogCurrentException("NotificationProviderFailed",
                                           "GetLocalNotificationsToSchedule");
        }
    }
    return all;
}

void KVTNotificationManager::RecordAndStore(std::vector<KVTNotification> result) {
    // The archive has to read the list before the move below empties it.
    if (archive_) archive_->RecordSchedule(result);
    previouslyScheduled_ = std::move(result);
}

std::vector<KVTNotification> KVTNotificationManager::RefreshLocalNotifications() {
    // The device takes the whole refresh as one change (also when a step throws).
    struct Changes {
        KVTLocalNotificationServiceBase* service;
        explicit Changes(KVTLocalNotificationServiceBase* s) : service(s) {
            if (service) service->BeginChanges();
        }
        // Runs on the early return for disabled notifications as well, so BeginChanges is matched
        // by EndChanges on every way out. The raw pointer requires that service_ is not replaced
        // during a refresh.
        ~Changes() {
            if (service) service->EndChanges();
        }
    } changes(service_.get());
    // Cancelling comes before the permission check, so that with notifications disabled nothing
    // from an earlier refresh stays behind and the stored list becomes empty too.
    CancelAllLocalNotifications();
    if (!localNotificationsEnabled()) {
        RecordAndStore({});
        return {};
    }
    std::vector<KVTNotification> result;
    const auto append = [&result](std::vector<KVTNotification> list) {
        result.insert(result.end(), std::make_move_iterator(list.begin()),
                      std::make_move_iterator(list.end()));
    };
    // The smart path needs both the static capability and a scheduler object. The providers' list
    // goes to the scheduler as a whole instead of being passed one by one to
    // ScheduleLocalNotification.
    if (KVTSmartNotificationScheduler::Static_IsCapabilityEnabled() && scheduler_) {
        auto available = CollectFromProviders();
        append(ScheduleComeBackNotifications());
        std::vector<KVTNotification> chosen;
        scheduler_->ScheduleNotificationsFromAvailable(available, chosen);
        result = std::move(chosen);
    } else if (usesSameDateTimeNotificationPurging()) {
        // Collects from the providers before scheduling anything, since clashes can lie between
        // different providers. The come-back reminders are added afterwards and take no part in
        // the purge.
        auto purged = PurgeSameDateTimeNotifications(CollectFromProviders());
        // Scheduling has to precede the append, which moves the notifications out of the list.
        for (const auto& n : purged) ScheduleLocalNotification(&n);
        append(std::move(purged));
        append(ScheduleComeBackNotifications());
    } else {
        // Without purging, each provider's notifications are scheduled before the next provider is
        // asked. The copy of the list protects the loop from registrations made during it.
        for (auto* provider : std::vector(providers_)) {
            std::vector<KVTNotification> list;
            try {
                list = provider->GetLocalNotificationsToSchedule();
            } catch (...) {
                KVTLogger::LogCurrentException("NotificationProviderFailed",
                                               "GetLocalNotificationsToSchedule");
                continue;
            }
            for (const auto& n : list) ScheduleLocalNotification(&n);
            append(std::move(list));
        }
        append(ScheduleComeBackNotifications());
    }
    // Passes a copy, as the same list is still returned to the caller.
    RecordAndStore(result);
    return result;
}

// With fire times A, B, A the groups are A with two entries and B with one, and the result is one
// of the two A entries followed by B. The groups point into the caller's list, which has to stay
// unchanged during the call; the result holds copies.
std::vector<KVTNotification> KVTNotificationManager::PurgeSameDateTimeNotifications(
    const std::vector<KVTNotification>& notifications) const {
    std::vector<std::int64_t> order;
    std::map<std::int64_t, std::vector<const KVTNotification*>> groups;
    for (const auto& n : notifications) {
        const auto key = n.fireDate.ToBinary();
        auto& group = groups[key];
        // Notes a key at its first appearance. The map iterates by key value, so this separate
        // list is what keeps the providers' order in the result.
        if (group.empty()) order.push_back(key);
        group.push_back(&n);
    }
    std::vector<KVTNotification> purged;
    for (const auto key : order) {
        const auto& group = groups[key];
        // A group of one takes index 0 without drawing from the shared random generator.
        const auto pick =
            group.size() == 1
                ? 0
                : KVTUtil::GetSharedRandom().Next(static_cast<std::int32_t>(group.size()));
        purged.push_back(*group[static_cast<std::size_t>(pick)]);
    }
    return purged;
}

// Gives nothing until the ad params have arrived, as the days would otherwise come from defaults
// that the params may override. Without an ad manager the reminders count as enabled, at 14, 28
// and 60 days. The caller gets what was built; the scheduling has already happened inside
// ScheduleComeBackNotification.
std::vector<KVTNotification> KVTNotificationManager::ScheduleComeBackNotifications() {
    auto* ads = KVTIAdManager::instance();
    if (!adParamsReady_ || !localNotificationsEnabled()) return {};
    const bool enabled =
        ads ? ads->GetAdParamBool(AD_PARAMS_COME_BACK_NOTIFICATIONS_ENABLED_KEY, true) : true;
    const int day1 = ads ? ads->GetAdParamInt(AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_1_KEY, 14) : 14;
    const int day2 = ads ? ads->GetAdParamInt(AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_2_KEY, 28) : 28;
    const int day3 = ads ? ads->GetAdParamInt(AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_3_KEY, 60) : 60;
    if (!enabled || !ShouldScheduleComeBackNotifications()) return {};
    std::vector<KVTNotification> reminders;
    reminders.push_back(ScheduleComeBackNotification(R::ComeBack_1, 1, day1,
                                                     androidComebackNotificationMessage1()));
    reminders.push_back(ScheduleComeBackNotification(R::ComeBack_2, 2, day2,
                                                     androidComebackNotificationMessage2()));
    reminders.push_back(ScheduleComeBackNotification(R::ComeBack_3, 3, day3,
                                                     androidComebackNotificationMessage3()));
    return reminders;
}

// For example, with days at 14 on 1 March the fire date is 15 March, 19:00. With days at 0 after
// 19:00 the date has passed, so ScheduleLocalNotification drops it, yet the notification is still
// returned.
KVTNotification KVTNotificationManager::ScheduleComeBackNotification(KVTRequestCodes requestCode,
                                                                     int dayId, int days,
                                                                     std::string message) {
    // Local wall-clock arithmetic: today's midnight plus whole days plus 19
    // hours is 19:00 on the target day whatever daylight-saving change lies
    // between; the service converts that wall time to an instant.
    const System::DateTime fireDate = KVTDateTime::Today()
                                          .Add(System::TimeSpan::FromDays(days))
                                          .Add(System::TimeSpan::FromHours(19));
    auto* gm = KVTGameManagerBase::instance();
    const auto code = static_cast<std::int32_t>(requestCode);
    // The request code serves twice, as the notification's own code and as a field of the user
    // info. The numbers are stored as 64-bit integers, the type that RecordNotificationOpened
    // restores from text.
    KVTNotificationUserInfo info{{COMEBACK_NOTIFICATION_DAY_ID_FIELD, std::int64_t{dayId}},
                                 {PARAMETER_NOTIFICATION_ID, std::int64_t{code}},
                                 {PARAMETER_NOTIFICATION_TIME_INTERVAL, std::int64_t{days}}};
    KVTNotification notification(
        code, -1, NOTIFICATION_CHANNEL_ID_COME_BACK, gm ? gm->GetAppTitle() : std::string(),
        std::move(message), fireDate, GetDefaultSmallNotificationIconName(),
        GetDefaultNotificationIcon(), std::string(), 0, RepeatInterval::NoRepeat, std::move(info));
    ScheduleLocalNotification(&notification);
    return notification;
}

// Sets the flag first, because the refresh that follows reads it when it reaches the come-back
// reminders.
void KVTNotificationManager::OnAdParamsReady() {
    adParamsReady_ = true;
    RefreshLocalNotifications();
}

// --- The permission prompts ---

bool KVTNotificationManager::AttemptToShowGenericNotificationPermissionPrompt(
    std::string_view channel, std::string title, std::string mainText, std::string image,
    std::function<void()> callback) {
    // Nothing to ask for when the channel is already on: no box is built and the callback does not
    // run.
    if (AreChannelNotificationsEnabled(channel)) return false;
    auto* gm = KVTGameManagerBase::instance();
    // Empty arguments mean "use the default", so a caller can override the title, text and image
    // separately. Without a game manager the app title is empty and the image stays as given.
    if (title.empty()) title = Text("GREAT_JOB");
    if (mainText.empty())
        mainText = FormatLenient(Text("ANDROID_COMEBACK_HOOK_PROMPT_BODY"),
                                 gm ? gm->GetAppTitle() : std::string());
    if (image.empty() && gm) image = gm->GetMessageBoxAppIcon();
    KVTMessageBoxConfig box;
    box.title = std::move(title);
    box.message = std::move(mainText);
    box.image = std::move(image);
    box.button1 = {"NO_THANKS",
                   [] {
                       if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
                           analytics->FirePopupClickedEvent(GENERIC_NOTIFICATION_REMINDER_POPUP,
                                                            "Close");
                   },
                   KVTMessageBoxButton::ButtonColor::Grey};
    // The handler captures this, so the manager has to outlive the box.
    box.button2 = {"YES", [this] { OnGenericPromptEnable(); },
                   KVTMessageBoxButton::ButtonColor::Green};
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(GENERIC_NOTIFICATION_REMINDER_POPUP);
    // Runs once the box has been handed over, not when the player answers; the answer arrives
    // through the button handlers.
    InvokeNullCheck(callback);
    return true;
}

void KVTNotificationManager::OnGenericPromptEnable() {
    // Two cases lead to the settings page instead of a permission request: notifications were
    // denied, or the app has permission but the come-back channel is off. In the second case a
    // request would have nothing left to grant.
    if (localNotificationsDenied() ||
        (localNotificationsEnabled() &&
         !AreChannelNotificationsEnabled(NOTIFICATION_CHANNEL_ID_COME_BACK))) {
        LogFlurryAndTD("GoToOSSettings");
        if (openAppNotificationsPage)
            openAppNotificationsPage();
        else
            KVTUtil::OpenAppNotificationsPage();
        return;
    }
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupClickedEvent(GENERIC_NOTIFICATION_REMINDER_POPUP, "Enable");
    // The answer may come in a later frame, so the manager has to be alive until then. The refresh
    // on success fills the schedule that stayed empty while permission was missing.
    RegisterForLocalNotifications([this](bool enabled) {
        if (enabled) {
            RefreshLocalNotifications();
            LogFlurryAndTD("ClickedAllowOSNotificationPrompt");
        } else {
            LogFlurryAndTD("ClickedDontAllowOSNotificationPrompt");
        }
    });
}

// Stores the prompt without showing it. A second call with the same key replaces the earlier
// prompt, and the captured copies keep the texts valid until
// AttemptToShowPendingNotificationPermissionPrompt runs it.
void KVTNotificationManager::SetPendingNotificationPermissionPrompt(
    std::string key, std::string channel, std::string title, std::string mainText,
    std::string image, std::function<void()> callback) {
    if (!pendingPrompts_)
        pendingPrompts_ = std::make_unique<decltype(pendingPrompts_)::element_type>();
    (*pendingPrompts_)[std::move(key)] =
        [this, channel = std::move(channel), title = std::move(title),
         mainText = std::move(mainText), image = std::move(image), callback = std::move(callback)] {
            return AttemptToShowGenericNotificationPermissionPrompt(channel, title, mainText, image,
                                                                    callback);
        };
}

bool KVTNotificationManager::AttemptToShowPendingNotificationPermissionPrompt(
    std::string_view key) {
    if (!pendingPrompts_) return false;
    auto found = pendingPrompts_->find(key);
    if (found == pendingPrompts_->end()) return false;
    // Taken out and erased before it runs, so a callback may set a prompt under the same key or
    // ask for this one again without touching a live iterator or repeating it. A prompt that
    // throws is not put back.
    auto prompt = std::move(found->second);
    pendingPrompts_->erase(found);
    try {
        if (prompt) prompt();
    } catch (...) {
        KVTLogger::LogCurrentException("NotificationPromptCallback", "InvokeNullCheck");
    }
    // True means that a prompt was pending under this key and has been used up. The prompt's own
    // result is not passed on, so this does not tell whether a box appeared.
    return true;
}

// --- Lifecycle and saving ---

void KVTNotificationManager::AddOnStartParameters(StartParameters& parameters) {
    if (archive_) archive_->AddOnStartParameters(parameters);
    if (isSmartNotificationCapabilityEnabled()) scheduler_->AddOnStartParameters(parameters);
}

// The scheduler hears of the resume before the refresh, which may ask it to choose notifications.
void KVTNotificationManager::OnAppResume() {
    if (isSmartNotificationCapabilityEnabled()) scheduler_->OnAppResume();
    ClearAllLocalNotifications();
    RefreshLocalNotifications();
}

void KVTNotificationManager::OnAppPause() {
    // The scheduler is told of the pause whether or not the game opts in; the opt-in governs just
    // the refresh below.
    if (isSmartNotificationCapabilityEnabled()) scheduler_->OnAppPause();
    if (optInRefreshNotificationsOnPause && optInRefreshNotificationsOnPause()) {
        ClearAllLocalNotifications();
        RefreshLocalNotifications();
    }
}

void KVTNotificationManager::OnAppQuit() {
    if (isSmartNotificationCapabilityEnabled()) scheduler_->OnAppQuit();
    if (optInRefreshNotificationsOnPause && optInRefreshNotificationsOnPause()) {
        ClearAllLocalNotifications();
        RefreshLocalNotifications();
    }
}

// Without this registration adParamsReady_ stays false unless OnAdParamsReady is called from
// elsewhere, and refreshes leave out the come-back reminders.
void KVTNotificationManager::DoFirstUpdate() {
    if (auto* ads = KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTNotificationManager",
                                       [this] { OnAdParamsReady(); });
}

void KVTNotificationManager::DoUpdate(KVTTimeVals) {
    if (service_) service_->Update();
}

// Creates the archive when tracking is on; until then it is null and schedules go unrecorded. A
// second load fills the existing object, so pointers from notificationReceivedArchive stay valid.
void KVTNotificationManager::LoadMyData(KVTIStorageReader& reader) {
    if (useNotificationReceivedTracking()) {
        if (!archive_) archive_ = std::make_unique<KVTNotificationReceivedHistoryArchive>();
        reader.LoadMyDataWithPrefix(*archive_, KEY_NOTIFICATION_RECEIVED_ARCHIVE_PREFIX);
    }
    if (scheduler_) scheduler_->LoadMyData(reader);
}

void KVTNotificationManager::SaveMyData(KVTIStorageWriter& writer) {
    // The prefix has to match the one in LoadMyData, or the saved history is not found again.
    if (archive_) writer.SaveMyDataWithPrefix(*archive_, KEY_NOTIFICATION_RECEIVED_ARCHIVE_PREFIX);
    if (scheduler_) scheduler_->SaveMyData(writer);
}

void KVTNotificationManager::RecordOpenNotificationBoost(const System::DateTime& localNow) {
    if (scheduler_)
        scheduler_->IncrementHistoryForTimeslot(
            KVTSmartNotificationHistoryArchive::PriorityBoostType::OpenNotification, localNow);
}

// Opened data arrives as text, so whole numbers are turned back into integers before the scheduler
// sees them: "14" becomes the number 14, while "14d" stays text.
void KVTNotificationManager::RecordNotificationOpened(
    const std::map<std::string, std::string, std::less<>>& data) {
    if (!scheduler_) return;
    KVTNotificationUserInfo info;
    for (const auto& [key, value] : data) {
        std::int64_t number = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // Both tests are needed: from_chars accepts the leading 14 of "14d" without an error, and
        // only the end position shows the rest. Empty text and numbers too large for 64 bits
        // report an error and stay text.
        if (ec == std::errc() && end == value.data() + value.size())
            info[key] = number;
        else
            info[key] = value;
    }
    scheduler_->IncrementHistoryForNotificationData(info);
}

}  // namespace KVT::Common
