// What the royal garden shows outside the garden: the new-event prompt, the
// new-feature popup, the toast on the in-game events button, the time-left
// text, the cans-earned step decision, the UI manager's questions and the
// restore of past gardens from a support link.
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Events::RoyalGarden {

using Hub = Common::KVTIEventsHubManager;
using S = KVTRoyalGardenServices;

// ---------------------------------------------------------------------------
// The new-event prompt

bool KVTRoyalGardenEventsManager::AttemptToShowNewEventPrompt() {
    // The result tells whether a prompt was really shown: false from the gate, otherwise whatever
    // ShowNewEventPrompt answers.
    if (!CanShowNewEventPrompt()) return false;
    const std::string name = ActiveEventName();
    KVTRoyalGardenPromptRequest request;
    request.titleText = name;
    // The event's name serves twice, as the title and as the value filled into the main text.
    request.mainText = Common::FormatCompositeLenient(
        KVTEventTexts::Get("ROYAL_GARDEN_EVENTS_PROMPT_STARTED"), std::vector<std::string>{name});
    request.button2Text = KVTEventTexts::Get("TRY_LATER");
    request.popupName = "RoyalGardenEventStarted";
    return ShowNewEventPrompt(std::move(request),
                              KVTRoyalGardenAudioHooks::Current().royalGardenNewEventPromptShown);
}

// ---------------------------------------------------------------------------
// The new-feature popup

bool KVTRoyalGardenEventsManager::CanShowNewFeaturePopup() const {
    // Asks for an event the player has not touched in any of three ways: not attempted, not
    // completed and its start popup not seen. The flag must be up as well, and ShowNewFeaturePopup
    // takes it down.
    auto a = activeEvent();
    return a && shouldShowRoyalGardenNewFeaturePopup && !a->HasEventBeenAttempted() &&
           !a->IsEventCompleted() && !a->HasSeenEventStartedPopup();
}

void KVTRoyalGardenEventsManager::ShowNewFeaturePopup() {
    // Title, message and button captions are handed over as text keys, unlike the new-event
    // prompt, which looks its texts up first.
    Common::KVTMessageBoxConfig box;
    box.title = "ROYAL_GARDEN_NEW_FEATURE_PROMPT_HEADER";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_RoyalGarden";
    box.message = "ROYAL_GARDEN_NEW_FEATURE_PROMPT_DESCRIPTION";
    box.popupName = "RoyalGardenNewFeature";
    box.button1 = {"TRY_LATER", {}, Common::KVTMessageBoxButton::ButtonColor::Blue, "TryLater"};
    box.button2 = {"PLAY_NOW", [this] { ShowRoyalGardenScreen("RoyalGardenNewFeaturePopup"); },
                   Common::KVTMessageBoxButton::ButtonColor::Green, "PlayNow"};
    box.blueTheme = true;
    box.godRays = true;
    if (gardenServices.showMessageBox) gardenServices.showMessageBox(box);
    // Done as soon as the box is asked for and not on a button press, so the popup is used up
    // whichever button the player picks. The cleared flag alone makes CanShowNewFeaturePopup
    // answer false.
    shouldShowRoyalGardenNewFeaturePopup = false;
    MarkEventStartedPopupSeen();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("RoyalGardenNewFeaturePopup");
}

// ---------------------------------------------------------------------------
// The toast on the in-game events button

bool KVTRoyalGardenEventsManager::ShouldShowRoyalGardenToast() const {
    // The toast waits until the earned-cans animation has been seen, and needs a deal that counts
    // for the event.
    auto a = activeEvent();
    if (!a || !hasSeenEarnedCansAnimation || !S::Ask(gardenServices.hubShouldShowPlayfieldButton) ||
        !S::Ask(gardenServices.eventsEnabled) || !IsPlayingEventDeal())
        return false;
    const std::int32_t cans = a->unusedWateringCans;
    // Enough cans for the fixed threshold suffice, whether or not a garden has been started.
    if (cans >= WATERING_CANS_REQUIRED_TO_SEE_TOAST) return true;
    // Below the threshold, the cans must cover the spots still hidden in the running garden: with
    // 4 hidden, 4 cans give the toast and 3 do not. The progress test comes first because
    // gardenGameData is read right after it.
    return IsRoyalGardenGameInProgress() &&
           cans >= a->gardenGameData->revealedSpots.GetValueCount(false);
}

// Tests the conditions itself, so it can be called at any time. The callbacks hold this, and the
// sound hook is looked up when its callback runs, not when the toast is queued.
void KVTRoyalGardenEventsManager::ShowPlayfieldButtonToast() {
    if (!ShouldShowRoyalGardenToast()) return;
    KVTEventPlayfieldButtonToastConfig toast(
        this, KIND_PREFIX, KVTEventTexts::Get("ROYAL_GARDEN_EVENT_BUTTON_TOAST"),
        KVT::UI::ToastImages::None, TOAST_DURATION, [this] { HandleToastButtonPressed(); },
        [this] { OnRoyalGardenToastDismissed(); },
        [this] {
            gardenServices.PlaySound(
                KVTRoyalGardenAudioHooks::Current().royalGardenPlayfieldButtonToast);
        });
    if (gardenServices.queueToast) gardenServices.queueToast(toast);
}

void KVTRoyalGardenEventsManager::HandleToastButtonPressed() {
    // A tap on the toast is passed to the handler of the hub's button, provided a hub still
    // exists.
    if (Hub::instance()) S::Run(gardenServices.hubHandlePlayfieldButtonPressed);
}

void KVTRoyalGardenEventsManager::OnRoyalGardenToastDismissed() {
    S::Run(gardenServices.sendBackgroundCameraToBack);
}

// Looser than ShouldShowRoyalGardenToast: cans spent after the toast was queued do not make it
// invalid, but completing the event does.
bool KVTRoyalGardenEventsManager::ToastStillValid() const {
    auto a = activeEvent();
    return a && !a->IsEventCompleted();
}

// Toasts count as equal by text alone. A null or a toast of another kind fails the cast and is
// unequal.
bool KVTRoyalGardenEventsManager::ToastEquals(
    const KVT::UI::KVTToastConfig* obj, const KVTEventPlayfieldButtonToastConfig& config) const {
    const auto* other = dynamic_cast<const KVTEventPlayfieldButtonToastConfig*>(obj);
    return other && other->text == config.text;
}

KVT::UI::KVTPlayfieldButtonToastController* KVTRoyalGardenEventsManager::GetToastPrefab() {
    if (gardenToastPrefab.empty()) {
        Common::KVTLogger::LogError(std::string("Unable to find toast controller prefab for ") +
                                    KIND_PREFIX +
                                    ", did you forget to assign it in the inspector?");
        return nullptr;
    }
    return nullptr;
}

KVT::UI::KVTPlayfieldButtonToastController* KVTRoyalGardenEventsManager::GetToastInstance() {
    if (gardenToastPrefab.empty()) {
        // Called for the error it logs; its result is not needed.
        GetToastPrefab();
        return nullptr;
    }
    // The controller is made on first use and kept. If none could be made, the next call tries
    // again.
    if (!playfieldButtonToastController && makeToastInstance)
        playfieldButtonToastController = makeToastInstance(gardenToastPrefab);
    return playfieldButtonToastController;
}

// ---------------------------------------------------------------------------
// The time-left text

std::string KVTRoyalGardenEventsManager::GetTimeRemainingStringForCurrentEvent(
    bool addLabel) const {
    auto a = activeEvent();
    if (!a) return {};
    if (a->IsEventExpired()) return KVTEventTexts::Get("EVENT_TIMER_OUT_OF_TIME");
    // Whole seconds; a started fraction is dropped.
    const std::int64_t s = a->GetTimeRemainingInEvent().Ticks() / System::TimeSpan::TicksPerSecond;
    std::string text;
    if (addLabel && a->IsEventInProgress()) text = KVTEventTexts::Get("TIME_LEFT") + " ";
    // The parts come from the same total: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
    const int days = static_cast<int>(s / 86400), hours = static_cast<int>((s % 86400) / 3600);
    const int minutes = static_cast<int>((s % 3600) / 60), seconds = static_cast<int>(s % 60);
    // From exactly one day on the seconds are left out, so 86400 reads as 1 day, 0 hours, 0
    // minutes. Below that the days are 0 and drop out without loss: 3725 gives 1 hour, 2 minutes,
    // 5 seconds.
    if (s >= 86400)
        return text + KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {days, hours}) + " " +
               KVTEventTexts::Format("EVENT_TIMER_FORMAT_MINUTES", {minutes});
    return text + KVTEventTexts::Format("EVENT_TIMER_FORMAT_HOURS_MINUTES", {hours, minutes}) +
           " " + KVTEventTexts::Format("EVENT_TIMER_FORMAT_SECONDS", {seconds});
}

// ---------------------------------------------------------------------------
// Engagement and the cans-earned step

bool KVTRoyalGardenEventsManager::IsUserEngagedInEvent() const {
    auto a = activeEvent();
    const auto* s = eventPopupSuppression();
    // The player's choice to see no event prompts outweighs every sign of engagement below.
    // Without a suppression record nothing is held back.
    if (!a || (s && s->doNotShowEventPromptsChecked())) return false;
    // One sign is enough: a tier already passed, enough cans used in this event, or an answer to
    // the start prompt.
    return a->currentTierIndex > 0 ||
           a->totalCansUsedCurrentEvent >= MIN_USED_WATERING_CANS_NEEDED_FOR_ENGAGEMENT ||
           a->engagedWithEventStartedPrompt;
}

bool KVTRoyalGardenEventsManager::ShouldShowRoyalGardenWinningSequence(bool isResultsScreen) const {
    auto a = activeEvent();
    if (!Hub::IsFeatureAvailable() || !IsFeatureAvailable() || !a) return false;
    // Existing users pass at once; others pass from the suppression date on, the very moment
    // included. Without a date service, a new user must have viewed the garden screen to get past
    // conditionB.
    const bool letThrough =
        S::Ask(gardenServices.isExistingUser) ||
        (gardenServices.hubSuppressFeaturesDate &&
         !(Common::KVTDateTime::Now() < gardenServices.hubSuppressFeaturesDate()));
    // The results screen stands in for both the enabled setting and the engagement.
    const bool conditionA =
        (S::Ask(gardenServices.eventsEnabled) && IsUserEngagedInEvent()) || isResultsScreen;
    const Common::KVTDealBase* deal = services.CurrentDeal();
    const bool tutorial = deal && deal->type == Common::KVTDealBase::Type::Tutorial;
    // A tutorial deal is let in just when the event shows its button during the tutorial. Deals of
    // other types skip that question.
    const bool conditionB = (letThrough || hasViewedRoyalGardenScreen) && IsPlayingEventDeal() &&
                            (!tutorial || a->ShouldShowPlayfieldButtonDuringFTUE());
    // Even with both conditions met there must be earned cans still to announce.
    return conditionA && conditionB && wateringCansPendingNotification > 0;
}

bool KVTRoyalGardenEventsManager::IsRoyalGardenEventActive() const {
    return IsFeatureAvailable() && activeEvent() != nullptr;
}

// Does not look at pending cans, so the garden's block can appear after a deal that earned none.
bool KVTRoyalGardenEventsManager::ShouldShowRoyalGardenOnResultsScreen() const {
    return IsFeatureAvailable() && IsPlayingEventDeal() && !IsEventSuppressed();
}

// The setter belongs to the class, so this works while no results element exists.
void KVTRoyalGardenEventsManager::SetResultsAfterGamePromptCheck(bool checked) {
    KVTRoyalGardenResultsScreenElement::SetAfterGamePromptCheck(checked);
}

// ---------------------------------------------------------------------------
// The restore of past gardens

bool KVTRoyalGardenEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    // One past the last tier index, which marks every garden as done: with 3 tiers the indexes run
    // from 0 to 2 and the restored event stands at 3.
    const std::int32_t tiers =
        royalGardenDefinition()
            ? static_cast<std::int32_t>(royalGardenDefinition()->tierDatas().size())
            : 0;
    // The callback gets a past week's definition and start. It captures locals by reference, so it
    // must run before this call returns.
    return RestorePastWeeks(parameters, MULTI_RESTORE_KEY, dateFeatureIntroduced(),
                            [&](const DefinitionRef& definition, System::DateTime start) {
                                auto e = CreateEventInstance(definition);
                                // The reset goes first so that it cannot undo the dates and
                                // progress set below.
                                ResetForEventStart(*e);
                                e->SetEventStartTime(start);
                                e->SetEventEndTime(start.AddDays(eventDurationInDays));
                                e->SetEventProgress(tiers);
                                e->currentTierIndex = tiers;
                                // The tier count is cast straight to the status, so the enum's
                                // values must keep matching the number of finished gardens.
                                if (e->rewardsStatus())
                                    e->rewardsStatus()->gardenStatus =
                                        static_cast<KVTRoyalGardenEventGardenStatus>(tiers);
                                // Archived last, because the archive is made from the event as
                                // filled in above.
                                if (auto* c = royalGardenEventArchiveCollection())
                                    c->AddOrUpdateEventArchive(CreateEventArchive(*e));
                                RecordEventArchive(*e);
                            });
}

}  // namespace KVT::Events::RoyalGarden
