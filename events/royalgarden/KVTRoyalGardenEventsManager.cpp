// The royal garden manager's lifecycle, saved keys, cans, tiers and the
// garden's opening and closing.
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"

#include <algorithm>
#include <cstdio>

#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenMiniGame.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameLogic.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "meta/minigames/KVTMiniGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Events::RoyalGarden {

using Common::KVTDateTime;
using Hub = Common::KVTIEventsHubManager;
using Params = std::map<std::string, std::string, std::less<>>;

// There is no separate singleton: this is whatever definition the manager holds now, or null
// without a manager or definition. The pointer does not own it, so don't keep it across a call to
// SetRoyalGardenDefinition.
const KVTRoyalGardenDefinition* KVTRoyalGardenDefinition::instance() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    return m ? m->royalGardenDefinition() : nullptr;
}

KVTRoyalGardenEventsManager::KVTRoyalGardenEventsManager() {
    OnCreate();
}

KVTRoyalGardenEventsManager::~KVTRoyalGardenEventsManager() = default;

void KVTRoyalGardenEventsManager::SetRoyalGardenDefinition(
    std::shared_ptr<const KVTRoyalGardenDefinition> definition) {
    _royalGardenDefinition = std::move(definition);
    // The old game is dropped even when the new definition is null, so royalGardenGame_ exists
    // exactly when a definition is set and its users must check it. A new game starts without
    // loaded state, which is why the definition has to be set before LoadMyData.
    royalGardenGame_.reset();
    if (_royalGardenDefinition)
        royalGardenGame_ = std::make_unique<KVTRoyalGardenMiniGame>(_royalGardenDefinition);
}

// ---------------------------------------------------------------------------
// Lifecycle and saved keys

void KVTRoyalGardenEventsManager::DoFirstUpdate() {
    // Subscribes before the feature check below, so that a later activation of config values still
    // reaches a manager whose feature is off now. The callback captures this, so the manager must
    // outlive the subscription.
    if (gardenServices.subscribeRemoteConfigActivated)
        gardenServices.subscribeRemoteConfigActivated(
            [this] { OnRemoteConfigManagerValuesActivated(); });
    // Config values and availability are brought up to date first, because the check that follows
    // decides whether the rest of the first update runs at all.
    UpdateDataWithFirebaseRemoteConfigValues();
    UpdateRoyalGardenEventsAvailability();
    if (!IsFeatureEnabled()) return;
    Base::DoFirstUpdate();
    wateringCansPendingNotification = 0;
    UpdateLatestDateTimeEver();
    CheckEventsStatus();
}

void KVTRoyalGardenEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    // The key speaks of having seen the popup, but the stored value has the opposite sense: true
    // means it should still be shown. That is why loading falls back to true here and to false for
    // the other flags.
    writer.SetBool(SEEN_NEW_FEATURE_POPUP_KEY, shouldShowRoyalGardenNewFeaturePopup);
    writer.SetBool(ACTIVE_EVENT_BOUNCING_BOX_KEY, hasViewedActiveEventGameScreen);
    // This key holds whether the garden screen was viewed; the flag that OnFTUEStarted sets is
    // saved under HAS_SEEN_FTUE_KEY.
    writer.SetBool(EVENT_FTUE_KEY, hasViewedRoyalGardenScreen);
    writer.SetBool(POINTER_DISMISSED_KEY, hasRoyalGardenPointerDismissed);
    writer.SetBool(EARNED_PIECE_ANIMATION_KEY, hasSeenEarnedCansAnimation);
    writer.SetBool(HAS_SEEN_FTUE_KEY, hasSeenRoyalGardenFTUE);
    writer.SetBool(ENABLED_KEY, isRoyalGardenEnabled);
    if (royalGardenGame_) royalGardenGame_->SaveMyData(writer);
}

void KVTRoyalGardenEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    shouldShowRoyalGardenNewFeaturePopup = reader.GetBool(SEEN_NEW_FEATURE_POPUP_KEY, true);
    hasViewedActiveEventGameScreen = reader.GetBool(ACTIVE_EVENT_BOUNCING_BOX_KEY, false);
    hasViewedRoyalGardenScreen = reader.GetBool(EVENT_FTUE_KEY, false);
    hasRoyalGardenPointerDismissed = reader.GetBool(POINTER_DISMISSED_KEY, false);
    hasSeenEarnedCansAnimation = reader.GetBool(EARNED_PIECE_ANIMATION_KEY, false);
    hasSeenRoyalGardenFTUE = reader.GetBool(HAS_SEEN_FTUE_KEY, false);
    isRoyalGardenEnabled = reader.GetBool(ENABLED_KEY, false);
    // Without a game its stored state is skipped and not picked up later by
    // SetRoyalGardenDefinition.
    if (royalGardenGame_) royalGardenGame_->LoadMyData(reader);
}

// ---------------------------------------------------------------------------
// Instances, archives and deals

void KVTRoyalGardenEventsManager::HandleEventSelectedTyped(const std::shared_ptr<Instance>& e) {
    // The screen always works on the active event; the event passed in is merely marked as
    // attempted, and may be null.
    ShowRoyalGardenScreen("EventHub");
    if (e) e->MarkEventAttempted();
    Log("ClickedEventHubPlayCurrentEvent", nullptr, false);
}

bool KVTRoyalGardenEventsManager::IsEventDeal(const Common::KVTDealBase* deal) const {
    return WeeklyEventSupport::IsWeeklyEventDealType(deal);
}

void KVTRoyalGardenEventsManager::Log(std::string_view eventName, const Params* params,
                                      bool treasureDataOnly) const {
    // Without an analytics manager the event is dropped silently. A null params means an event
    // without parameters.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(treasureDataOnly ? Platform::AnalyticsServices::TreasureData
                                             : Platform::AnalyticsServices::FlurryAndTD,
                            eventName, params);
}

// ---------------------------------------------------------------------------
// Cans

std::int32_t KVTRoyalGardenEventsManager::GetCurrentWateringCanCount() const {
    auto a = activeEvent();
    return a ? a->unusedWateringCans : 0;
}

// Replaces the unused count and leaves the totals alone, whereas AddWateringCans also raises the
// earned total. Both do nothing without an active event.
void KVTRoyalGardenEventsManager::SetWateringCanCount(std::int32_t n) {
    if (auto a = activeEvent()) a->SetWateringCanCount(n);
}

void KVTRoyalGardenEventsManager::AddWateringCans(std::int32_t n) {
    if (auto a = activeEvent()) a->AwardWateringCans(n);
}

// Moves the two counters of used cans, per tier and per event; unusedWateringCans is not changed
// here.
void KVTRoyalGardenEventsManager::OnWateringCanSpent() {
    auto a = activeEvent();
    if (!a) return;
    ++a->cansUsedCurrentTier;
    ++a->totalCansUsedCurrentEvent;
    if (ShouldTrackEngagement() &&
        a->totalCansEarnedCurrentEvent >= MIN_USED_WATERING_CANS_NEEDED_FOR_ENGAGEMENT) {
        if (auto* s = mutableEventPopupSuppression()) {
            s->SetDoNotShowEventPromptsChecked(false);
            s->ResetEventIgnoredCounter();
        }
    }
}

void KVTRoyalGardenEventsManager::SyncNumWateringCansSeenCollected() {
    // Records the present unused count as the number the player has seen. It is saved with the
    // event, so it survives a restart.
    if (auto a = activeEvent()) a->latestNumWateringCansSeenCollected = a->unusedWateringCans;
}

void KVTRoyalGardenEventsManager::SetBadgeNumberOffset(std::int32_t n) {
    if (auto a = activeEvent()) a->SetBadgeNumberOffset(n);
    // The hub refreshes its badge even if there is no active event to take the offset.
    if (auto* hub = Hub::instance()) hub->RefreshPlayfieldButtonBadge();
}

std::int32_t KVTRoyalGardenEventsManager::GetWateringCansAwardedForCurrentDeal() const {
    return GetWateringCansAwardedForDeal(services.CurrentDeal());
}

// The deal passed in plays no part: any deal earns the configured amount while an event is active.
// Without an active event or a configuration the result is 0.
std::int32_t KVTRoyalGardenEventsManager::GetWateringCansAwardedForDeal(
    const Common::KVTDealBase*) const {
    if (!activeEvent() || !defaultCansConfig) return 0;
    return defaultCansConfig->defaultWateringCansAwardedPerDeal;
}

// The extra award is as large as the normal one, so both together double it.
std::int32_t KVTRoyalGardenEventsManager::GetNumExtraWateringCansToAward() const {
    return activeEvent() ? GetWateringCansAwardedForCurrentDeal() : 0;
}

// Adds no cans itself; it clears the pending flag and reports through the callback how many were
// granted. With an active event and extraCans = 3 the callback gets (true, 3); with no event or a
// count of 0 or less it gets (false, 0). The return value is true in both cases, so the outcome
// must be read from the callback.
bool KVTRoyalGardenEventsManager::AttemptToAwardExtraWateringCansFromRV(
    std::int32_t extraCans, std::function<void(bool, std::int32_t)> onRequestComplete,
    const std::string&, std::function<void()>) {
    auto a = activeEvent();
    if (a) a->shouldReceiveExtraWateringCansAfterReset = false;
    if (onRequestComplete) {
        if (a && extraCans > 0)
            onRequestComplete(true, extraCans);
        else
            onRequestComplete(false, 0);
    }
    return true;
}

void KVTRoyalGardenEventsManager::OnDealComplete() {
    auto a = activeEvent();
    if (!a) return;
    // With 3 cans per deal this is 3 + 3 = 6.
    const std::int32_t n =
        GetWateringCansAwardedForCurrentDeal() + GetNumExtraWateringCansToAward();
    a->AwardWateringCans(n);
    // Holds the latest deal's award and replaces an earlier one instead of adding to it.
    wateringCansPendingNotification = n;
}

// ---------------------------------------------------------------------------
// The garden

void KVTRoyalGardenEventsManager::ShowRoyalGardenScreen(const std::string& entryPoint) {
    // Without an active event nothing happens, not even the sound or the analytics entry.
    if (!activeEvent()) return;
    KVTRoyalGardenServices::Run(gardenServices.clearHints);
    shouldShowRoyalGardenNewFeaturePopup = false;
    // Just one of the two is closed: the play menu if it is displayed, otherwise the events hub.
    // This has to be done before the garden is activated.
    if (KVTRoyalGardenServices::Ask(gardenServices.isPlayMenuDisplayed)) {
        if (services.dismissPlayMenu) services.dismissPlayMenu();
    } else if (auto* hub = Hub::instance(); hub && hub->IsEventsHubDisplayed()) {
        hub->DismissEventsHub(false);
    }
    gardenServices.PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenScreenAppear);
    ActivateRoyalGarden();
    const Params params{{"parameter_screen_entry_point", entryPoint}};
    Log("ViewedRoyalGardenScreen", &params, true);
    // The hub is looked up again because the pointer above exists only inside the else branch.
    if (auto* hub = Hub::instance()) hub->SetPlayfieldButtonVisible(false);
}

void KVTRoyalGardenEventsManager::DismissRoyalGardenScreen(bool showEventsHub) {
    // Does nothing unless the garden is the running mini game, so callers may use it without
    // checking first.
    if (!IsRoyalGardenGameInProgress()) return;
    gardenServices.PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenScreenDisappear);
    // The garden is deactivated before the hub opens, so the two are not up together.
    DeactivateRoyalGarden();
    if (showEventsHub)
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
}

void KVTRoyalGardenEventsManager::ActivateRoyalGarden() {
    // Needs both the mini game manager and a game; lacking either, the request is dropped without
    // a message.
    if (auto* mgr = MiniGames::KVTMiniGameManager::instance(); mgr && royalGardenGame_)
        mgr->ActivateGame(*royalGardenGame_, {});
}

void KVTRoyalGardenEventsManager::DeactivateRoyalGarden() {
    if (auto* mgr = MiniGames::KVTMiniGameManager::instance(); mgr && royalGardenGame_)
        mgr->DeactivateGame(*royalGardenGame_);
    // Runs even if there was no game to deactivate. The can count may have changed while the
    // garden was open.
    if (auto* hub = Hub::instance()) hub->RefreshPlayfieldButtonBadge();
}

// Compares addresses, so another active mini game does not count, and neither does this one while
// it has no game running.
bool KVTRoyalGardenEventsManager::IsRoyalGardenGameInProgress() const {
    auto* mgr = MiniGames::KVTMiniGameManager::instance();
    return royalGardenGame_ && mgr && mgr->GetActiveGame() == royalGardenGame_.get() &&
           royalGardenGame_->HasGameInProgress();
}

void KVTRoyalGardenEventsManager::HandleEventBoardViewed() {
    hasViewedActiveEventGameScreen = true;
    hasViewedRoyalGardenScreen = true;
}

// Catches up on a board that was won but never replaced, for instance because the screen closed
// before the win animation ended. Its reward and tier were already handled by OnBoardWonImmediate,
// so setting up the next board is what remains.
void KVTRoyalGardenEventsManager::PrepareToShow() {
    auto a = activeEvent();
    if (a && a->gardenGameData->AreAllPiecesRevealed()) OnBoardWonAnimationComplete();
}

// First half of a win, run at once so that reward and progress don't depend on the animation;
// OnBoardWonAnimationComplete later sets up the next board. The order inside matters: analytics
// reads cansUsedCurrentTier before completing the tier sets it to 0, and the reward uses the tier
// index before it is raised.
void KVTRoyalGardenEventsManager::OnBoardWonImmediate() {
    auto a = activeEvent();
    if (!a) return;
    const Platform::TypedAnalyticsParameters params{
        {"parameter_royal_garden_currency_used_per_tier", a->cansUsedCurrentTier},
        {"parameter_royal_garden_currency_needed_per_tier",
         a->gardenGameData->GetTotalNumBoardPiecePositions()}};
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEventWithTypedParameters(Platform::AnalyticsServices::TreasureData,
                                               "CompletedRoyalGardenTier", params);
    // For tier 0 this records FirstGarden and marks the board as collected. Were the tier
    // completed first, the status would be one garden too high and the stored copy would be made
    // before the mark was set.
    a->HandleRewardCollected();
    AttemptToCompleteTier();
}

// The tier index has already moved on, so the new board belongs to the next tier. After the last
// tier no board is made and the finished one stays in place.
void KVTRoyalGardenEventsManager::OnBoardWonAnimationComplete() {
    auto a = activeEvent();
    if (!a || a->completedAllTiers() || !_royalGardenDefinition) return;
    // Sets up the existing board object in place; completed tiers keep their own clones.
    KVTRoyalGardenMiniGameLogic::CreateNewGame(*_royalGardenDefinition, a->gardenGameData.get(),
                                               a->currentTierIndex);
}

// Checks the live board, which stays fully revealed until the next one is created. A second call
// in that interval would complete another tier, so call it once per win.
bool KVTRoyalGardenEventsManager::AttemptToCompleteTier() {
    auto a = activeEvent();
    if (!a || !a->gardenGameData->AreAllPiecesRevealed()) return false;
    OnTierCompleted();
    return true;
}

void KVTRoyalGardenEventsManager::OnTierCompleted() {
    auto a = activeEvent();
    if (!a || a->completedAllTiers()) return;
    // The copy must be stored before the index goes up: finishing tier 1 puts it at position 1 and
    // then makes the index 2.
    a->SaveCurrentGardenAsCompleted();
    ++a->currentTierIndex;
    a->cansUsedCurrentTier = 0;
}

// Also true after a win until the next board is created, and after the last tier, when no new
// board follows.
bool KVTRoyalGardenEventsManager::IsCurrentGardenCompleted() const {
    auto a = activeEvent();
    return a && a->gardenGameData && a->gardenGameData->AreAllPiecesRevealed();
}

// A finished garden takes precedence over a running deal, so the collect text wins when both
// apply. Otherwise the continue text needs an event deal that is still in progress.
std::string KVTRoyalGardenEventsManager::GetGardenUIPlayButtonText() const {
    if (IsCurrentGardenCompleted()) return KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT");
    if (IsPlayingEventDeal() && KVTRoyalGardenServices::Ask(gardenServices.isGameInProgress))
        return KVTEventTexts::Get("CONTINUE");
    return KVTEventTexts::Get("NEW_DEAL");
}

void KVTRoyalGardenEventsManager::PlayNextDealForGardenEvent() {
    gardenServices.PlaySound("sagaMapPlayButton");
    auto a = activeEvent();
    // With all tiers done there is nothing left to deal for, so the player is led back to the hub.
    if (a && a->IsEventCompleted()) {
        DismissRoyalGardenScreen(true);
        return;
    }
    // Also selects the hook below: from an event deal the next game is dealt, from any other deal
    // a new winnable one.
    const bool eventDeal = IsEventDeal(services.CurrentDeal());
    if (KVTRoyalGardenServices::Ask(gardenServices.isGameInProgress) && eventDeal) return;
    DismissRoyalGardenScreen(false);
    if (services.dismissPlayMenu) services.dismissPlayMenu();
    KVTRoyalGardenServices::Run(eventDeal ? gardenServices.dealNextGame
                                          : gardenServices.dealNewWinnableDeal);
}

// Maps the first, second and third garden to the bronze, silver and gold pot. NONE, a value
// outside the enum and a collection of another type all give an empty path, which is no sprite.
std::string KVTRoyalGardenEventsManager::GetFlowerPotSpriteForTier(
    KVTRoyalGardenEventGardenStatus status) const {
    const auto* c = dynamic_cast<const KVTRoyalGardenEventDefinitionCollection*>(
        eventDefinitionCollection.get());
    if (!c) return {};
    switch (status) {
        case KVTRoyalGardenEventGardenStatus::FirstGarden:
            return c->bronzePot();
        case KVTRoyalGardenEventGardenStatus::SecondGarden:
            return c->silverPot();
        case KVTRoyalGardenEventGardenStatus::ThirdGarden:
            return c->goldPot();
        default:
            return {};
    }
}

KVTEventHubWidgetThemeDefinition KVTRoyalGardenEventsManager::GetEventHubTheme() const {
    const auto* c = dynamic_cast<const KVTRoyalGardenEventDefinitionCollection*>(
        eventDefinitionCollection.get());
    // The result is a copy, so it stays usable if the collection is replaced. Without a collection
    // of this kind it is a default-constructed theme.
    return c ? c->sharedEventHubTheme() : KVTEventHubWidgetThemeDefinition{};
}

std::string KVTRoyalGardenEventsManager::GetSharedEventHubBackground() const {
    const auto* c = dynamic_cast<const KVTRoyalGardenEventDefinitionCollection*>(
        eventDefinitionCollection.get());
    return c ? c->sharedEventHubBackground() : std::string();
}

void KVTRoyalGardenEventsManager::OnFTUEStarted() {
    // Set at the start and not at the end, so an introduction that is broken off still counts as
    // seen. isShowingRoyalGardenFTUE is the flag that ends with it.
    hasSeenRoyalGardenFTUE = true;
    isShowingRoyalGardenFTUE = true;
}

void KVTRoyalGardenEventsManager::OnFTUEEnded() {
    isShowingRoyalGardenFTUE = false;
    if (royalGardenGame_) royalGardenGame_->OnFTUEEnded();
}

// The active event adds one however many of its gardens are finished; GetNumGardensCompleted
// counts the gardens themselves.
std::int32_t KVTRoyalGardenEventsManager::GetNumRewardsEarned() const {
    std::int32_t n = 0;
    if (auto* c = royalGardenEventArchiveCollection()) n = c->GetNumRewardsEarned();
    if (auto a = activeEvent(); a && a->gardenStatus() != KVTRoyalGardenEventGardenStatus::NONE)
        ++n;
    return n;
}

// Relies on the numeric values of the status being garden counts. Archives at SecondGarden and
// ThirdGarden give 2 + 3 = 5, and an active event at FirstGarden makes 6.
std::int32_t KVTRoyalGardenEventsManager::GetNumGardensCompleted() const {
    std::int32_t n = 0;
    if (auto* c = royalGardenEventArchiveCollection()) n = c->GetNumGardensCompleted();
    if (auto a = activeEvent()) n += static_cast<std::int32_t>(a->gardenStatus());
    return n;
}

// Being in progress is not enough: the event must also have been attempted, for example by
// selecting it in the hub or by spending a can before UpdateEventProgress runs.
bool KVTRoyalGardenEventsManager::HasUserStartedActiveEvent() const {
    auto a = activeEvent();
    return a && a->IsEventInProgress() && a->HasEventBeenAttempted();
}

// All four conditions must hold together; if the hook for the cans screen says no, the sequence
// does not count as playing even with cans pending.
bool KVTRoyalGardenEventsManager::IsRoyalGardenWateringCansEarnedSequencePlaying() const {
    return IsFeatureAvailable() && IsPlayingEventDeal() && IsAwardedWateringCansPending() &&
           KVTRoyalGardenServices::Ask(gardenServices.isCansEarnedScreenShownSteady);
}

void KVTRoyalGardenEventsManager::MarkEventStartedPopupSeen() {
    if (auto a = activeEvent()) a->MarkEventStartedPopupSeen();
}

// Without an active event the map is left as it was, so the caller gets none of these entries.
void KVTRoyalGardenEventsManager::PopulatePlayerData(Params& data) const {
    auto a = activeEvent();
    if (!a) return;
    const System::DateTime s = a->GetEventStartTime();
    // A four-digit year makes ten characters and the terminator, which fits; snprintf would cut
    // off anything longer than the buffer.
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", s.Year(), s.Month(), s.Day());
    data["parameter_royal_garden_start_date"] = date;
    // Reported counting from 1, so index 0 is sent as 1. After the last of three tiers the index
    // is 3 and 4 is sent.
    data["parameter_royal_garden_tier"] = std::to_string(a->currentTierIndex + 1);
    data["stat_royal_garden_currency_used"] = std::to_string(a->totalCansUsedCurrentEvent);
    data["stat_royal_garden_currency_earned"] = std::to_string(a->totalCansEarnedCurrentEvent);
}

// Taps are ignored while a finished board awaits its successor and after the whole event is
// completed. The index goes to the game as it comes, without a range check here.
void KVTRoyalGardenEventsManager::OnFlowerPotTapped(std::int32_t tierIndex) {
    auto a = activeEvent();
    if (!a || IsCurrentGardenCompleted() || a->IsEventCompleted()) return;
    if (royalGardenGame_) royalGardenGame_->ShowGardenAtIndex(tierIndex);
}

}  // namespace KVT::Events::RoyalGarden
