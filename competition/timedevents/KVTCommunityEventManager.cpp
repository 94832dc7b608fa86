/*
 * Runs community events from loading to reward, with activeEvent as the state that most entry
 * points check first. LoadMyData comes before the rest: it fills the library, wraps each
 * definition in a data object, restores the active event and creates the server manager.
 * Activation and deactivation then recompute an event's status from the present moment before
 * deciding. Popups and toolbar messages are chosen from flags on the event that record what the
 * player has seen. Wins are added to the event and posted to the server, while rewards follow the
 * number of tiers completed.
 */
#include "competition/timedevents/KVTCommunityEventManager.h"

#include "competition/timedevents/KVTCommunityEventPopups.h"
#include "competition/timedevents/KVTCommunityEventScreenTable.h"
#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "game/base/services/KVTResultsView.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::TimedEvents {

using Status = KVTTimedEventStatus;
using Popup = KVTCommunityEventPopupType;
using Content::KVTLocalization;
using Content::LocKey;

namespace {

// Without an analytics manager the event is dropped silently, so callers need no check of their
// own.
void Log(const char* name) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Analytics

void KVTCommunityEventAnalytics::DidShowPopup(Popup type) const {
    if (type == Popup::StartingSoon) Log(EventKeys::FIRST_PROMPT);
    if (type == Popup::TimeToPlay) Log(EventKeys::TIME_TO_PLAY_PROMPT);
    if (type == Popup::Hub) Log(EventKeys::HUB_SHOWN);
}

void KVTCommunityEventAnalytics::DidClickPopupButton(Popup type, bool isActionButton) const {
    // The two buttons are told apart for this popup alone; a press in the starting-soon popup
    // counts as a confirmation whichever button it was.
    if (type == Popup::TimeToPlay)
        Log(isActionButton ? EventKeys::TIME_TO_PLAY_HUB_PRESS
                           : EventKeys::TIME_TO_PLAY_CLOSE_PRESS);
    if (type == Popup::StartingSoon) Log(EventKeys::CONFIRM_PRESS);
}

void KVTCommunityEventAnalytics::DidClickToolbarButton() const {
    Log(EventKeys::BUTTON_PRESS);
}

void KVTCommunityEventAnalytics::PopulatePlayerData(const KVTCommunityEventManager& manager,
                                                    Common::KVTPlayerData& data) const {
    const auto& active = manager.activeEvent;
    if (active && active->hasParticipatedInEvent && active->variantSelected)
        data[ParamKeys::CHOICE] = *active->variantSelected;
}

// ---------------------------------------------------------------------------------------
// Load, save and remote updates

KVTCommunityEventManager::EventPtr KVTCommunityEventManager::BuildEvent(
    std::shared_ptr<KVTCommunityEventDefinition> definition) {
    // The status is left to the caller, because loading has to read the saved state into the event
    // first, while an event added by a remote update can be recomputed at once.
    auto event = std::make_shared<KVTCommunityEventData>();
    event->SetTimedEventDefinition(std::move(definition));
    eventList.push_back(event);
    return event;
}

void KVTCommunityEventManager::LoadMyData(Common::KVTIStorageReader& reader) {
    communityEventLibrary.LoadMyData(reader);
    eventList.clear();
    activeEvent = nullptr;
    eventList.reserve(communityEventLibrary.eventDefinitions.size());
    for (const auto& [id, definition] : communityEventLibrary.eventDefinitions) {
        auto event = BuildEvent(definition);
        // Saved state goes in before the status is recomputed, so that the result reflects what
        // the player had already done.
        reader.LoadMyDataWithPrefix(*event, definition->GetSaveLoadPrefix());
        event->RecomputeStatus();
        if (event->ShouldIgnoreEvent()) definition->ClearAdParamsCache();
        // Only the first event saved as active is restored; a later one with the same flag stays
        // in the list without replacing it.
        if (event->isActiveEvent && !activeEvent) ActivateEvent(event);
    }
    // The callbacks look up the active event and the list at each call, so the server manager also
    // sees events activated or added later. They hold a bare pointer to this manager and hand out
    // raw pointers owned by eventList, so this object must stay in place while the server manager
    // lives.
    serverManager = std::make_unique<KVTCommunityEventServerManager>(
        communityEventServerConfig, [this] { return activeEvent.get(); },
        [this] {
            std::vector<KVTCommunityEventData*> all;
            for (const auto& event : eventList) all.push_back(event.get());
            return all;
        });
}

void KVTCommunityEventManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    communityEventLibrary.SaveMyData(writer);
    // The library has just saved each definition under this same prefix, so the key names of the
    // definition and of the event data must not collide.
    for (const auto& event : eventList)
        if (event->eventDefinition)
            writer.SaveMyDataWithPrefix(*event, event->eventDefinition->GetSaveLoadPrefix());
}

void KVTCommunityEventManager::DoUpdate(Common::KVTTimeVals timeVals) {
    if (serverManager) serverManager->DoUpdateCycleServerRequest(timeVals);
}

void KVTCommunityEventManager::HandleAdParamsReady() {
    for (const auto& event : eventList) {
        // Known events refresh themselves first, and the definition each then holds is put into
        // the library so that both share one object. The remote id list comes afterwards, and just
        // the ids still missing from the library get a data object.
        event->HandleAdParamsReady();
        if (event->eventDefinition)
            communityEventLibrary.Set(event->eventDefinition->eventId, event->eventDefinition);
    }
    for (auto& definition : communityEventLibrary.HandleAdParamsAndReturnNewEvents())
        BuildEvent(std::move(definition))->RecomputeStatus();
}

// ---------------------------------------------------------------------------------------
// Activation

KVTITimedEventData* KVTCommunityEventManager::AttemptToActivateEvent() {
    if (activeEvent) return activeEvent.get();
    for (const auto& event : eventList) {
        if (event->ShouldIgnoreEvent() || !event->eventDefinition ||
            !event->IsEligibleForCurrentVersion() || !event->IsEligibleForCurrentBucket())
            continue;
        event->RecomputeStatus();
        // The first match in list order wins. With A elapsed and B and C both playable, B becomes
        // active and C is not examined.
        if (event->currentEventStatus == Status::BeforePlayable ||
            event->currentEventStatus == Status::Playable) {
            ActivateEvent(event);
            break;
        }
    }
    return activeEvent.get();
}

bool KVTCommunityEventManager::AttemptToDeactivateEvent() {
    if (!activeEvent) return false;
    auto& event = *activeEvent;
    event.RecomputeStatus();
    const Status status = event.currentEventStatus;
    // A participant keeps the event through AfterPlayable, and through Elapsed until the end popup
    // has been seen. Someone who never took part loses it as soon as play is over. BeforePlayable
    // and Playable never lead to deactivation.
    const bool deactivate = status == Status::NotStarted ||
                            (status == Status::AfterPlayable && !event.hasParticipatedInEvent) ||
                            (status == Status::Elapsed &&
                             (event.hasShownEventEndPopup || !event.hasParticipatedInEvent));
    if (!deactivate) return false;
    // These writes go through a reference taken from activeEvent, so they come before the event is
    // let go.
    event.hasCompletedEvent = true;
    if (event.eventDefinition) event.eventDefinition->ClearAdParamsCache();
    DeactivateActiveEvent();
    return true;
}

// ---------------------------------------------------------------------------------------
// Popups

void KVTCommunityEventManager::ShowPopup(Popup type) {
    if (!lazyLoadingDefinitions) {
        Common::KVTLogger::LogError(
            "Community Event | the community event's template definitions are not defined.");
        return;
    }
    auto* popup = lazyLoadingDefinitions->InstantiatePopup(type);
    if (!popup) return;
    // A popup with a sound of its own opens without the view manager's.
    const auto ownSound = popup->GetAlternativeWindowInAudioHook();
    const bool hasOwnSound = ownSound != KVTCommunityEventAudioType::None;
    if (hasOwnSound) PlayAudio(ownSound);
    // The popup is reported to analytics only when it really opened, not when it was merely
    // instantiated.
    if (lazyLoadingDefinitions->ShowPopup(*popup, true, !hasOwnSound)) analytics.DidShowPopup(type);
}

void KVTCommunityEventManager::ShowHub() {
    if (!activeEvent) return;
    // Once the end popup has been seen, it takes the hub's place for good.
    ShowPopup(activeEvent->hasShownEventEndPopup ? Popup::End : Popup::Hub);
}

bool KVTCommunityEventManager::AttemptToShowNextPopupInQueue(bool enableUnlockPopup) {
    if (!activeEvent) return false;
    auto& event = *activeEvent;
    // The order of the checks is the priority, and one call opens at most one popup. Starting-soon
    // and start are flagged here before opening, so they are not queued twice. The end popup is
    // not flagged here; MarkDidSeeEventEndPopupForEvent does that.
    if (event.ShouldShowChoicePopup()) {
        ShowPopup(Popup::Choice);
        return true;
    }
    if (event.ShouldShowStartingSoonPopup()) {
        event.hasShownEventStartingSoonPopup = true;
        ShowPopup(Popup::StartingSoon);
        return true;
    }
    if (event.ShouldShowStartPopup()) {
        event.hasShownEventStartPopup = true;
        ShowPopup(Popup::TimeToPlay);
        return true;
    }
    if (event.ShouldShowEndPopup()) {
        ShowPopup(Popup::End);
        return true;
    }
    if (enableUnlockPopup && event.GetTierForNextUnlockPopup() >= 0) {
        ShowPopup(Popup::RewardUnlocked);
        return true;
    }
    return false;
}

void KVTCommunityEventManager::ShowNextUnlockedPopupIfNeeded() {
    if (activeEvent && activeEvent->ShouldShowUnlockedPopup()) ShowPopup(Popup::RewardUnlocked);
}

bool KVTCommunityEventManager::HandleToolbarButtonClicked() {
    analytics.DidClickToolbarButton();
    if (!activeEvent) return false;
    // With nothing queued the click still opens something: the starting-soon popup again before
    // play begins, even if it was seen, or else the hub.
    if (!AttemptToShowNextPopupInQueue(true)) {
        if (activeEvent->currentEventStatus == Status::BeforePlayable)
            ShowPopup(Popup::StartingSoon);
        else
            ShowHub();
    }
    return true;
}

void KVTCommunityEventManager::MarkDidSeeEventEndPopupForEvent(KVTCommunityEventData& event) {
    // Must be set before the rewards are forced, since UnlockRewardsIfNeeded reads this flag to
    // decide between every variant and just the completed tiers.
    event.hasShownEventEndPopup = true;
    ForceAllRewardsUnlocked(event);
    // An event ended ahead of its dates is moved past Playable, so later wins no longer count. The
    // comparison depends on the order of the status values.
    if (event.currentEventStatus <= Status::Playable)
        event.SetTimedEventStatus(static_cast<std::int32_t>(Status::AfterPlayable));
    if (auto* library = KVTTimedEventLibraryManager::instance())
        library->UpdateActiveEventStatusIfNeeded();
}

void KVTCommunityEventManager::OnVariantChosen(const std::string& variantId) {
    if (!activeEvent) return;
    auto& event = *activeEvent;
    event.variantSelected = variantId;
    event.hasParticipatedInEvent = true;
    // Tiers reached before the choice are marked as already announced, so a late joiner gets no
    // messages for them. With three tiers completed, tiers 0 to 2 are marked and tier 3 is the
    // first to be announced.
    const std::int32_t reached = event.GetNumberOfTiersCompleted();
    for (std::int32_t tier = 0; tier < reached; ++tier) {
        KVTCommunityEventData::SetFlag(event.hasShownPlayfieldMessage_TierUnlocked, tier);
        KVTCommunityEventData::SetFlag(event.hasShownUnlockedPopupForTier, tier);
    }
}

// ---------------------------------------------------------------------------------------
// Wins and rewards

void KVTCommunityEventManager::OnGameWon() {
    KVTTimedEventManagerBase::OnGameWon();
    WinXGames(1);
}

void KVTCommunityEventManager::WinXGames(std::int32_t games) {
    // This uses the status as last computed and does not refresh it. The win is added locally
    // before the post is made, so the player's own count does not wait for the server.
    if (!activeEvent || activeEvent->currentEventStatus != Status::Playable) return;
    activeEvent->playerWins += games;
    if (serverManager) serverManager->PostStatsToCommunity(activeEvent.get(), games, nullptr);
}

KVTCommunityEventManager* KVTCommunityEventManager::Current() {
    auto* library = KVTTimedEventLibraryManager::instance();
    return library ? library->GetManager<KVTCommunityEventManager>() : nullptr;
}

void KVTCommunityEventManager::PlayAudio(KVTCommunityEventAudioType type) const {
    auto* all = Audio::KVTCoreAudioHooks::instance();
    auto* hooks = all ? all->GetSubHooks<Audio::KVTCommunityEventAudioHooks>() : nullptr;
    if (!hooks) {
        Common::KVTLogger::LogError("Community Event | audio hooks are not defined.");
        return;
    }
    auto* hook = hooks->GetHook(type);
    if (!hook) {
        Common::KVTLogger::LogError("Community Event | Audio hook undefined.");
        return;
    }
    hook->Play();
}

void KVTCommunityEventManager::UnlockRewardsIfNeeded(KVTCommunityEventData& event) {
    const auto unlock = [](const std::vector<ResourceDefinitionPtr>& definitions) {
        for (const auto& definition : definitions)
            if (definition) definition->UnlockResource();
    };
    if (event.hasShownEventEndPopup) {
        unlock(event.GetAllRewardsForAllVariants());
        return;
    }
    const std::int32_t completed = event.GetNumberOfTiersCompleted();
    // Nothing here records what was unlocked before; each call goes over every completed tier
    // again from tier 0.
    for (std::int32_t tier = 0; tier < completed; ++tier)
        unlock(event.GetRewardsUnlockedForTier(tier));
}

void KVTCommunityEventManager::ForceAllRewardsUnlocked(KVTCommunityEventData& event) {
    const auto& tiers = event.GetTierRequirements();
    // Raises the cached progress to the last tier's requirement, so code that compares progress
    // with tiers sees all of them reached. With requirements 100, 500 and 1000, a progress of 600
    // becomes 1000. The check for an empty list protects back().
    if (event.GetNumberOfTiersCompleted() < event.GetMaximumNumberOfTiers() && !tiers.empty())
        event.serverData.cachedCommunityProgress = tiers.back().requirementCount;
    UnlockRewardsIfNeeded(event);
}

// ---------------------------------------------------------------------------------------
// Toolbar, results screen and player data

std::optional<std::string> KVTCommunityEventManager::GetToolbarAsset() const {
    if (!lazyLoadingDefinitions || lazyLoadingDefinitions->playfieldButtonBarPath.empty())
        return std::nullopt;
    return lazyLoadingDefinitions->playfieldButtonBarPath;
}

bool KVTCommunityEventManager::ShouldShowToolbar() {
    if (!activeEvent) return false;
    activeEvent->RecomputeStatus();
    // Every status after NotStarted keeps the button, including an elapsed event that has not been
    // deactivated yet.
    return activeEvent->currentEventStatus > Status::NotStarted;
}

std::optional<std::string> KVTCommunityEventManager::GetToolbarMessageText() {
    if (!activeEvent) return std::nullopt;
    auto& event = *activeEvent;
    // Asking for the text also marks it as shown, so this is not a plain getter: a caller that
    // drops the result loses the message.
    if (!event.hasShownPlayfieldMessage_Intro) {
        event.hasShownPlayfieldMessage_Intro = true;
        return KVTLocalization::GetTranslatedValue(
            LocKey::KVT::COMMUNITY_EVENTS_BUTTON_MESSAGE_FIRST);
    }
    const auto& tiers = event.GetTierRequirements();
    const auto count = static_cast<std::int32_t>(tiers.size());
    std::int32_t last = -1;
    bool lastWasNew = false;
    // Requirements must ascend, as the walk stops at the first one not met. All reached tiers are
    // marked, but only the highest decides whether there is news. With requirements 100, 500 and
    // 1000 and progress 600, last is 1 and one tier remains, giving the singular text; progress
    // 150 leaves two and gives the plural.
    for (std::int32_t tier = 0; tier < count; ++tier) {
        if (event.serverData.cachedCommunityProgress <
            tiers[static_cast<std::size_t>(tier)].requirementCount)
            break;
        lastWasNew =
            !KVTCommunityEventData::Flag(event.hasShownPlayfieldMessage_TierUnlocked, tier);
        KVTCommunityEventData::SetFlag(event.hasShownPlayfieldMessage_TierUnlocked, tier);
        last = tier;
    }
    if (last >= 0 && last < count - 1 && lastWasNew) {
        const bool single = count - (last + 1) == 1;
        return KVTLocalization::Get(
            single ? LocKey::KVT::COMMUNITY_EVENTS_BUTTON_MESSAGE_UNLOCK_SINGULAR
                   : LocKey::KVT::COMMUNITY_EVENTS_BUTTON_MESSAGE_UNLOCK_PLURAL,
            event.GetSelectedVariantName());
    }
    if (event.hasShownPlayfieldMessage_Expiring) return std::nullopt;
    // With every tier reached the expiry reminder is used up without being shown. An event with no
    // tiers skips this and goes on to the time check.
    if (count > 0 && last == count - 1) {
        event.hasShownPlayfieldMessage_Expiring = true;
        return std::nullopt;
    }
    const double hoursLeft =
        event.eventDefinition ? (event.eventDefinition->endDate - event.Now()).TotalHours() : 0.0;
    // Both bounds are exclusive: 23.5 hours gives the message, while exactly 24, a past end date
    // or a missing definition (0.0) does not. The flag stays clear in those cases, so a later call
    // can still show it.
    if (hoursLeft > 0.0 && hoursLeft < 24.0) {
        event.hasShownPlayfieldMessage_Expiring = true;
        return KVTLocalization::GetTranslatedValue(
            LocKey::KVT::COMMUNITY_EVENTS_BUTTON_MESSAGE_EXPIRES_SOON);
    }
    return std::nullopt;
}

bool KVTCommunityEventManager::WillOverrideUpcomingResultsScreenWindowInAudio() const {
    return activeEvent && activeEvent->currentEventStatus == Status::Playable &&
           activeEvent->hasParticipatedInEvent;
}

void KVTCommunityEventManager::ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                                      Common::KVTResultsView& screen) {
    if (!WillOverrideUpcomingResultsScreenWindowInAudio()) return;
    // A missing result or puzzle result counts as no piece added, so the event's blocks are still
    // attached. The other branch also serves an event without a screen table, which then gets the
    // usual sound.
    const bool pieceAdded = result && result->puzzleResult && result->puzzleResult->pieceAdded;
    if (!pieceAdded && lazyLoadingDefinitions) {
        using Section = Common::KVTResultsView::ModularContentSection;
        using Placement = Common::KVTResultsView::ModularContentPlacement;
        screen.AttachCustomContent(Section::Header, Placement::Replacement,
                                   lazyLoadingDefinitions->LoadResultsScreenHeaderTemplates(),
                                   nullptr);
        screen.AttachCustomContent(Section::Stats, Placement::Before,
                                   lazyLoadingDefinitions->LoadResultsScreenDetailsTemplates(),
                                   nullptr);
        PlayAudio(KVTCommunityEventAudioType::HubPopupWindowIn);
    } else if (auto* audio = Common::KVTIAudioManager::instance()) {
        audio->PlayCoreSound("windowInSound", {}, 0.0f, 1.0f);
    }
}

void KVTCommunityEventManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    analytics.PopulatePlayerData(*this, data);
}

}  // namespace KVT::TimedEvents
