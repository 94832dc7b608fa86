// The jigsaw kind and the outside: merging a newer cloud copy, restoring
// past weeks' badges from a support link, forgetting account-bound progress
// on an account switch, and the figures of analytics and the support data.
#include <charconv>

#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::Jigsaw {

using Hub = Common::KVTIEventsHubManager;

void KVTJigsawEventsManager::RefreshButtonBadgeIfShown() const {
    // All the tests must pass before the hub instance is used. In other cases the call does
    // nothing, so merge and reset code can call it without checking first.
    if (Hub::IsFeatureAvailable() && S::Ask(jigsawServices.hubHasPlayfieldButton) &&
        S::Ask(jigsawServices.hubShouldShowPlayfieldButton))
        Hub::instance()->RefreshPlayfieldButtonBadge();
}

// ---------------------------------------------------------------------------
// Cloud merge

void KVTJigsawEventsManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                                   Common::KVTIStorageReader& previousData) {
    // Flags are merged with "or": a board viewed on either device counts as viewed, and a merge
    // can never turn the flag off.
    hasViewedPuzzleMenu = hasViewedPuzzleMenu || newData.GetBool(VIEWED_EVER_KEY, false);
    if (auto* archives = jigsawEventArchiveCollection())
        archives->MergeNewDataFromCloud(newData, previousData);
    if (auto* s = mutableEventPopupSuppression())
        s->MergeNewDataFromCloud(
            newData, previousData, KIND_PREFIX,
            KVTEventManagerServices::Ask(services.isPerformingFreeTransferMerge));
    // The cloud copy is loaded into a separate instance, so the local event stays untouched until
    // MergeActiveEventFromCloud has compared the two. The "0" in the prefix selects the first
    // stored active event.
    auto cloud =
        CreateEventInstance([this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); });
    newData.LoadMyDataWithPrefix(*cloud, AppendEventsTypePrefix(ACTIVE_EVENTS_PREFIX) + "0");
    MergeActiveEventFromCloud(activeEvent(), cloud, newData.GetBool(VIEWED_ACTIVE_KEY, false));
    auto notify = [this] {
        // The screen is looked up when the callback runs, not when it is scheduled, so a board
        // closed in the meantime is not called. Without a nextFrame service the notice is given at
        // once.
        if (auto* screen = jigsawController.Get()) screen->OnPiecesSyncedMergedFromCloud();
    };
    if (jigsawServices.nextFrame)
        jigsawServices.nextFrame(notify);
    else
        notify();
}

// Takes the first case that fits: the cloud finished the same event, the same event is still
// running locally, or the cloud event has expired and goes to the archive. An invalid cloud copy
// changes nothing and does not refresh the badge.
void KVTJigsawEventsManager::MergeActiveEventFromCloud(const InstanceRef& local,
                                                       const InstanceRef& cloud,
                                                       bool cloudViewedBoard) {
    if (!cloud || !cloud->IsValid()) return;
    if (local && cloud->IsEventCompleted() && IsSameEvent(*local, *cloud)) {
        // The finished cloud copy wins outright: local pieces are cleared before the cloud's
        // placed pieces are entered, so nothing from the old state remains. The current puzzle
        // becomes the last one, index 2 for an event of 3 puzzles, with the cloud's collected
        // state.
        local->ResetAllActiveEventPieces();
        local->SyncCompletedPieces(cloud->GetCompletedPiecesList());
        const auto* cloudCurrent = cloud->GetCurrentPuzzleData();
        local->SyncCurrentPuzzleState(local->numPuzzles() - 1,
                                      cloudCurrent && cloudCurrent->rewardCollected);
        local->UpdateEventProgress();
    } else if (local && local->IsEventInProgress() && IsSameEvent(*local, *cloud)) {
        // Flags are only ever raised here, so what was seen or attempted on one device stays so.
        // The pieces are merged separately by SyncPuzzleData.
        hasViewedActiveEventPuzzleMenu = hasViewedActiveEventPuzzleMenu || cloudViewedBoard;
        if (cloud->HasSeenEventStartedPopup()) local->MarkStartedPopupSeen();
        if (cloud->HasEventBeenAttempted()) local->MarkAttempted();
        SyncPuzzleData(*local, *cloud);
    } else if (cloud->IsEventExpired()) {
        // The cloud event is finished off on its own instance and then archived; the local event
        // is not changed.
        cloud->SetEventProgress(cloud->GetNumPiecesAwardedForCurrentPuzzle());
        cloud->UpdateEventProgress();
        const auto* current = cloud->GetCurrentPuzzleData();
        if (current && cloud->GetTotalNumPiecesAwarded() >= current->GetNumberOfPieces() &&
            !current->rewardCollected) {
            auto& status = *cloud->rewardsStatus();
            status.newlyEarnedBadge = true;
            // The status counts puzzles while the index starts at 0, so current puzzle 1 gives
            // status 2. The date is the moment of the merge.
            status.SetStatus(cloud->currentPuzzleIndex + 1);
            status.earnedDate = Common::KVTDateTime::Now();
        }
        RecordEventArchive(*cloud);
    }
    RefreshButtonBadgeIfShown();
}

// Combines two states of the same event into the local one. Placed pieces and the current puzzle
// come from the copy that is further along, the awarded total from the copy with more awarded
// pieces; these can be different copies. If the puzzle count or the total of pieces differs,
// positions cannot be matched and the local event stays as it is.
void KVTJigsawEventsManager::SyncPuzzleData(Instance& local, const Instance& cloud) {
    if (local.numPuzzles() != cloud.numPuzzles() ||
        local.GetTotalNumberOfPieces() != cloud.GetTotalNumberOfPieces())
        return;
    const Instance& richer =
        local.GetTotalNumPiecesAwarded() > cloud.GetTotalNumPiecesAwarded() ? local : cloud;
    const Instance* source = nullptr;
    std::int32_t index = 0;
    bool collected = false;
    // On the same puzzle, the copy with more placed pieces wins, the cloud on a tie, and a reward
    // collected on either side counts as collected, so it is not offered again.
    if (local.currentPuzzleIndex == cloud.currentPuzzleIndex) {
        index = local.currentPuzzleIndex;
        const auto* lp = local.GetCurrentPuzzleData();
        const auto* cp = cloud.GetCurrentPuzzleData();
        collected = (lp && lp->rewardCollected) || (cp && cp->rewardCollected);
        source =
            local.GetTotalCompletedPieces() > cloud.GetTotalCompletedPieces() ? &local : &cloud;
    } else {
        // On different puzzles the copy with the higher index wins. Its collected flag is used
        // alone, since the other copy's flag is about an earlier puzzle.
        source = local.currentPuzzleIndex > cloud.currentPuzzleIndex ? &local : &cloud;
        index = source->currentPuzzleIndex;
        const auto* sp = source->GetCurrentPuzzleData();
        collected = sp && sp->rewardCollected;
    }
    // Copies first: the source or the richer event may be the local one.
    const auto placed = source->GetCompletedPiecesList();
    const std::int32_t awarded = richer.GetTotalNumPiecesAwarded();
    const std::int32_t sourcePlaced = source->GetTotalCompletedPieces();
    local.ResetAllActiveEventPieces();
    local.SyncCompletedPieces(placed);
    local.SyncCurrentPuzzleState(index, collected);
    // Makes up the difference between awarded and placed. If local has 30 placed and 32 awarded,
    // and the cloud on the same puzzle has 28 and 36, the 30 local placements are kept and 36 - 30
    // = 6 pieces are awarded again. Only their number is carried over, not which pieces they were.
    // The index is set first because awards start from the current puzzle.
    local.AwardNewPieces(awarded - sourcePlaced);
    local.UpdateEventProgress();
}

// ---------------------------------------------------------------------------
// Restore link

bool KVTJigsawEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    // The lambda is the jigsaw part of the restore: for a definition and its date it builds an
    // event that looks fully completed and archives it.
    return RestorePastWeeks(parameters, MULTI_RESTORE_KEY, GetFirstDefinitionDateTime(),
                            [this](const DefinitionRef& definition, System::DateTime date) {
                                auto e = CreateEventInstance(definition);
                                e->HandleEventStarted(GetPuzzleDataForNextEvent(*definition), 0);
                                // The times are set explicitly after the start call so that they
                                // describe the restored week. With a duration of 7 days, the end
                                // is the given date plus 7.
                                e->SetEventStartTime(date);
                                e->SetEventEndTime(date.AddDays(firebaseEventDurationInDays));
                                e->SetEventProgress(e->GetTotalNumberOfPieces());
                                // The status is the number of finished puzzles, so an event with 3
                                // puzzles gets 3, as if all of them had been completed.
                                e->rewardsStatus()->SetStatus(e->numPuzzles());
                                auto archive = CreateEventArchive(*e);
                                archive->SetDataTyped(*e);
                                if (auto* s = archive->rewardsStatusTyped())
                                    s->totalPuzzlePiecesCompleted = e->GetTotalNumberOfPieces();
                                if (auto* archives = jigsawEventArchiveCollection())
                                    archives->AddOrUpdateEventArchive(archive);
                                RecordEventArchive(*e);
                                // Recording shares the event's status and sets its total to the
                                // placed pieces (none here); a restored week keeps its full total.
                                e->rewardsStatus()->totalPuzzlePiecesCompleted =
                                    e->GetTotalNumberOfPieces();
                            });
}

// ---------------------------------------------------------------------------
// Account reset

void KVTJigsawEventsManager::ResetPlayerAccountData() {
    // Clears what belongs to the account: the viewed flags, the archives, the prompt suppression
    // and the active event's progress. The expired event loses only its prompt and attempt flags.
    // The button badge is refreshed last, so that it reflects the cleared state.
    hasViewedActiveEventPuzzleMenu = false;
    hasViewedPuzzleMenu = false;
    ResetEventArchives();
    ResetEventPopupSuppression();
    if (auto a = activeEvent()) a->ResetEventProgress();
    if (auto e = expiredEvent()) {
        e->ResetEndedPromptAndAttemptFlags();
        e->ResetEventStartedPromptEngagementFlag();
    }
    RefreshButtonBadgeIfShown();
}

// ---------------------------------------------------------------------------
// Reports

KVTJigsawEventsManager::Params KVTJigsawEventsManager::CreateJigsawAnalyticsParams() const {
    // Without an active event the map comes back empty; callers such as ShowPuzzleUI can still add
    // their own entries to it.
    Params p;
    auto a = activeEvent();
    if (!a) return p;
    p["parameter_puzzle_id"] = std::to_string(a->eventDefinitionId());
    p["parameter_puzzle_pieces_required"] = std::to_string(a->GetTotalNumberOfPieces());
    // Earned means placed plus still pending, so 12 placed and 5 pending report 17.
    p["parameter_puzzle_pieces_earned_in_event"] =
        std::to_string(a->GetTotalCompletedPieces() + a->GetTotalPendingAwardedPieces());
    std::string name;
    if (a->eventDefinition()) {
        const auto key = a->eventDefinition()->GetEventName().kvtKey;
        // The English text keeps the reported name the same in every player language. Without that
        // service the text key itself is reported.
        name = jigsawServices.englishText ? jigsawServices.englishText(key) : key;
    }
    p["parameter_current_jigsaw_event"] = name;
    // Reports rely on this figure never being 0.
    const std::int32_t placed = a->GetTotalCompletedPieces();
    p["parameter_puzzle_pieces_placed"] = std::to_string(placed > 0 ? placed : 1);
    return p;
}

void KVTJigsawEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    // Keeps a value that is already in the data. The figures assigned directly further down
    // overwrite instead, so the choice between the two decides who wins when a key is present.
    auto addMissing = [&data](const std::string& key, Common::KVTPlayerDataValue value) {
        if (!data.contains(key)) data[key] = std::move(value);
    };
    auto* archives = jigsawEventArchiveCollection();
    addMissing("stat_total_jigsaw_events_completed",
               archives ? archives->GetTotalNumCompletedEvents() : 0);
    addMissing("stat_total_jigsaw_puzzle_pieces_earned", GetTotalNumPiecesEarned());
    addMissing("stat_total_jigsaw_puzzle_pieces_placed", GetTotalNumPiecesCollected());
    addMissing("isAutoPlacementToggledOn", IsAutoPlacementEnabled());
    auto a = activeEvent();
    // The figures above are reported in any case; those below need an active event and are left
    // out without one.
    if (!a) return;
    addMissing("parameter_jigsaw_event_tier", a->rewardsStatus()->status());
    data["parameter_jigsaw_event_start_date"] =
        Common::KVTUtil::GetCultureAppropriateDateTimeString(a->GetEventStartTime());
    data["stat_jigsaw_event_currency_used"] = a->GetTotalCompletedPieces();
    data["stat_jigsaw_event_currency_earned"] = a->GetTotalNumPiecesAwarded();
    if (const auto* s = eventPopupSuppression()) {
        // "Off" means the player opted out of the prompts. "Null" replaces either answer when user
        // settings exist but events are switched off in them.
        std::string value = s->doNotShowEventPromptsChecked() ? "Off" : "On";
        if (S::Ask(jigsawServices.hasUserSettings) && !S::Ask(jigsawServices.eventsEnabled))
            value = "Null";
        data["setting_jigsaw_event_popup"] = value;
    }
}

// Differs from GetTotalNumPiecesCollected only in the active event: here awarded pieces count,
// there only placed ones. With 40 archived pieces and an active event with 20 awarded and 12
// placed, the results are 60 and 52.
std::int32_t KVTJigsawEventsManager::GetTotalNumPiecesEarned() const {
    auto* archives = jigsawEventArchiveCollection();
    std::int32_t n = archives ? archives->GetNumPiecesCollected() : 0;
    if (auto a = activeEvent()) n += a->GetTotalNumPiecesAwarded();
    return n;
}

std::int32_t KVTJigsawEventsManager::GetTotalNumPiecesCollected() const {
    auto* archives = jigsawEventArchiveCollection();
    std::int32_t n = archives ? archives->GetNumPiecesCollected() : 0;
    if (auto a = activeEvent()) n += a->GetTotalCompletedPieces();
    return n;
}

// The active event adds at most one, however many of its puzzles are done. GetNumPuzzlesCompleted
// adds its status instead, so an active event at status 2 adds 2 there.
std::int32_t KVTJigsawEventsManager::GetNumRewardsEarned() const {
    auto* archives = jigsawEventArchiveCollection();
    std::int32_t n = archives ? archives->GetNumRewardsEarned() : 0;
    if (auto a = activeEvent(); a && a->rewardsStatus()->IsRewardEarned()) ++n;
    return n;
}

std::int32_t KVTJigsawEventsManager::GetNumPuzzlesCompleted() const {
    auto* archives = jigsawEventArchiveCollection();
    std::int32_t n = archives ? archives->GetNumPuzzlesCompleted() : 0;
    if (auto a = activeEvent()) n += a->rewardsStatus()->status();
    return n;
}

}  // namespace KVT::Events::Jigsaw
