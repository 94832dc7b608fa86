// The brain-training services: the play-mini-game toast, the reminder
// notification and the page music.
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Events::BrainTraining {

using Audio::KVTMusicManager;
using Common::KVTLogger;

// ---------------------------------------------------------------------------
// Toast

bool KVTBrainTrainingEventsManager::ShouldShowPlayMiniGameToast() const {
    // Zero deals left to wait is required on top of the conditions in ToastStillValid.
    return ToastStillValid() && numDealsUntilNextToastShown == 0;
}

// Queues the toast and starts the wait before the next one. The active event needs no null check
// below, because ShouldShowPlayMiniGameToast is true only when there is one.
void KVTBrainTrainingEventsManager::ShowPlayfieldButtonToast() {
    if (!ShouldShowPlayMiniGameToast()) return;
    auto a = activeEvent();
    const std::string button =
        a->eventDefinition()
            ? KVTEventTexts::Get(a->eventDefinition()->eventPageNewMiniGameButtonText())
            : std::string();
    const std::string text = Common::FormatCompositeLenient(
        KVTEventTexts::Get("BRAIN_TRAINING_EVENT_PLAY_MINIGAME_TO_PROGRESS"),
        std::vector<std::string>{button});
    // The toast receives this manager, and its callback captures it too, so the manager must
    // outlive a queued toast.
    KVTEventPlayfieldButtonToastConfig toast(
        this, KIND_PREFIX, text, KVT::UI::ToastImages::None, PLAY_MINIGAME_TOAST_DURATION, {}, {},
        [this] { brainServices.PlaySound("bannerAppearingSound"); });
    if (brainServices.queueToast) brainServices.queueToast(toast);
    // The wait restarts even when no queueToast hook is set. With a setting of 3, no further toast
    // is offered until the counter is back at 0.
    numDealsUntilNextToastShown = numDealsBetweenPlayMiniGameToast;
}

// The toast makes sense only when all card points are collected and the event is not completed, so
// that mini games are what remains to be played.
bool KVTBrainTrainingEventsManager::ToastStillValid() const {
    auto a = activeEvent();
    return a && !a->IsEventCompleted() && a->HasCollectedAllCardGamePoints();
}

// Toasts count as equal when their texts match. A null or another kind of toast fails the cast and
// is unequal.
bool KVTBrainTrainingEventsManager::ToastEquals(
    const KVT::UI::KVTToastConfig* obj, const KVTEventPlayfieldButtonToastConfig& config) const {
    const auto* other = dynamic_cast<const KVTEventPlayfieldButtonToastConfig*>(obj);
    return other && other->text == config.text;
}

// The result is null in either case; what matters is the error logged for an empty prefab name,
// which GetToastInstance calls it for.
KVT::UI::KVTPlayfieldButtonToastController* KVTBrainTrainingEventsManager::GetToastPrefab() {
    if (brainTrainingToastPrefab.empty())
        KVTLogger::LogError(std::string("Unable to find toast controller prefab for ") +
                            KIND_PREFIX + ", did you forget to assign it in the inspector?");
    return nullptr;
}

KVT::UI::KVTPlayfieldButtonToastController* KVTBrainTrainingEventsManager::GetToastInstance() {
    if (brainTrainingToastPrefab.empty()) {
        GetToastPrefab();
        return nullptr;
    }
    // Created on first use and reused afterwards. If creation yields nothing, the next call tries
    // again.
    if (!brainTrainingToastInstance)
        brainTrainingToastInstance = MakeToastInstance(brainTrainingToastPrefab);
    return brainTrainingToastInstance;
}

// ---------------------------------------------------------------------------
// Reminder

std::vector<Common::KVTNotification>
KVTBrainTrainingEventsManager::GetLocalNotificationsToSchedule() {
    // Holds at most one reminder, for the upcoming event. The list stays empty without a
    // notification manager, with local notifications turned off or with nothing queued.
    std::vector<Common::KVTNotification> list;
    auto* n = Common::KVTINotificationManager::instance();
    auto u = upcomingEvent();
    if (n == nullptr || !n->localNotificationsEnabled() || !u) return list;
    const System::DateTime time = GetNotificationTimeForDate(u->GetEventStartTime());
    // The fixed reminder hour can have passed although the event is still to come, and a reminder
    // in the past is not scheduled.
    if (time < Common::KVTDateTime::Now()) return list;
    list.push_back(ScheduleNotification(
        time, static_cast<std::int32_t>(Common::KVTRequestCodes::BrainTrainEvent)));
    return list;
}

// The time of day is cut off first, so starts at 00:00 and at 15:30 on the same day give the same
// reminder time.
System::DateTime KVTBrainTrainingEventsManager::GetNotificationTimeForDate(
    System::DateTime date) const {
    return date.Date().AddHours(DEFAULT_NOTIFICATION_HOUR).AddMinutes(DEFAULT_NOTIFICATION_MINUTE);
}

// This kind has no notification for the icon badge, whatever the date.
std::optional<Common::KVTNotification>
KVTBrainTrainingEventsManager::ScheduleIconBadgingNotification(System::DateTime) const {
    return std::nullopt;
}

// Tolerates absent parts: without the appTitle hook the body is filled with an empty title, and
// without a notification manager the icon names are empty.
Common::KVTNotification KVTBrainTrainingEventsManager::ScheduleNotification(
    System::DateTime time, std::int32_t requestCode) const {
    auto* n = Common::KVTINotificationManager::instance();
    const std::string title = KVTEventTexts::Get("BRAIN_TRAIN_EVENT_NOTIFICATION_TITLE");
    const std::string body = Common::FormatCompositeLenient(
        KVTEventTexts::Get("BRAIN_TRAIN_EVENT_NOTIFICATION_BODY"),
        std::vector<std::string>{brainServices.appTitle ? brainServices.appTitle()
                                                        : std::string()});
    Common::KVTNotificationUserInfo info{{NOTIFICATION_FLAG, true}};
    return Common::KVTNotification(requestCode, -1, NOTIFICATION_CHANNEL, title, body, time,
                                   n ? n->DefaultSmallIconName() : std::string(),
                                   n ? n->DefaultIconName() : std::string(), "", 0,
                                   Common::RepeatInterval::NoRepeat, std::move(info));
}

// ---------------------------------------------------------------------------
// Music

const MusicTrack* KVTBrainTrainingEventsManager::GetPageMusicTrack() const {
    // A single point of either kind switches to the doing-well track; the warming-up track plays
    // at 0 and 0. The pointer refers to a member of this manager, so it must not be kept beyond
    // the manager's life.
    auto a = activeEvent();
    if (!a) return nullptr;
    return a->cardGamePoints > 0 || a->miniGamePoints > 0 ? &doingWellMusicTrack
                                                          : &warmingUpMusicTrack;
}

// Gives the path of the page's track, or nothing when there is no active event or the track has no
// clip.
std::optional<std::string> KVTBrainTrainingEventsManager::GetMusicTrack() const {
    const MusicTrack* t = GetPageMusicTrack();
    if (t == nullptr || !t->audioClip) return std::nullopt;
    return t->audioClip->path;
}

void KVTBrainTrainingEventsManager::LoadMusicProviderIfAny() {
    if (!musicProvider) {
        KVTLogger::LogError(
            "Error: KVTBrainTrainingEventsManager: Music Provider was not assigned. Create a "
            "music provider and add within the hierarchy");
        return;
    }
    // The provider has to be loaded before the next song is set up, since the setup is meant to
    // draw on it.
    if (auto* music = KVTMusicManager::instance()) {
        music->LoadMusicProvider(musicProvider);
        music->HandleNextSongSetup();
    }
}

// Can be called repeatedly: it resumes or starts the music only if the player is paused or
// stopped, and leaves it alone otherwise.
void KVTBrainTrainingEventsManager::HandlePlayMusic() {
    auto a = activeEvent();
    if (!a) return;
    auto* music = KVTMusicManager::instance();
    if (music == nullptr) {
        KVTLogger::LogError(
            "Error: KVTBrainTrainingEventsManager.HandlePlayMusic(): KVTMusicManager is null and "
            "needs to be crated within the hierarchy");
        return;
    }
    // An absent audioOn hook does not block the music; only an explicit false does.
    if (brainServices.audioOn && !brainServices.audioOn()) return;
    // Music is silenced while points or a badge animate. Nothing here restarts it, so this method
    // has to be called again after the animation flags are cleared.
    if (a->areCardGamePointsAnimating || a->areMiniGamePointsAnimating || a->isBadgeAnimating) {
        if (music->isPlaying()) HandleStopMusic();
        return;
    }
    using State = KVTMusicManager::MusicState;
    switch (music->currentState()) {
        case State::Paused:
            music->PlayMusic(true, false);
            break;
        case State::Stopped:
            if (!music->isPlaying()) {
                // The track is prepared before PlayMusic. The paused case skips this step, because
                // it continues what was playing.
                SetupAdditionalLogicForNextMusicTrack();
                music->PlayMusic(true, false);
            }
            break;
        default:
            break;
    }
}

void KVTBrainTrainingEventsManager::HandleStopMusic() {
    auto* music = KVTMusicManager::instance();
    if (music == nullptr) {
        KVTLogger::LogError(
            "Error: KVTBrainTrainingEventsManager.HandleStopMusic(): KVTMusicManager is null and "
            "needs to be crated within the hierarchy");
        return;
    }
    music->StopMusic(false);
}

// Pauses only music that is playing, so a stopped player is left as it is and HandlePlayMusic can
// still prepare a track for it.
void KVTBrainTrainingEventsManager::HandlePauseMusic() {
    auto* music = KVTMusicManager::instance();
    if (music == nullptr) {
        KVTLogger::LogError(
            "Error: KVTBrainTrainingEventsManager.HandlePauseMusic(): KVTMusicManager is null and "
            "needs to be crated within the hierarchy");
        return;
    }
    if (music->isPlaying()) music->PauseMusic(true);
}

void KVTBrainTrainingEventsManager::HandleScreenSizeChanged() {
    // Flights run between positions taken from the old layout, so they are ended before the page
    // is laid out again.
    if (pointsController) pointsController->CancelAllAnimations();
    // The cast gives null when no page is open or the page has no layouts to switch, and the call
    // is then skipped.
    if (auto* page = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(eventPageController_))
        page->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

}  // namespace KVT::Events::BrainTraining
