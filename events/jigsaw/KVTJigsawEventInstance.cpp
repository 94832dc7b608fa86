// The jigsaw event instance: piece bookkeeping, the holding area, progress
// and badges, hub answers and storage.
#include "events/jigsaw/KVTJigsawEventInstance.h"

#include <algorithm>

#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawIntList.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::Jigsaw {
namespace {

KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}
// Answers null both when there is no manager and when the manager has no collection, so the hub
// getters need one test before they fall back to an empty path or no theme.
const KVTJigsawEventDefinitionCollection* Collection() {
    auto* m = Manager();
    return m ? m->jigsawEventDefinitionCollection() : nullptr;
}

}  // namespace

KVTJigsawEventInstance::KVTJigsawEventInstance(std::shared_ptr<KVTJigsawEventDefinition> d) {
    InitWithDefinition(std::move(d));
}

KVTJigsawEventInstance::KVTJigsawEventInstance(DefinitionLookup lookup) : Base(std::move(lookup)) {}

// ---------------------------------------------------------------------------
// [SECTION] Counts and lookups

KVTJigsawPuzzleData* KVTJigsawEventInstance::GetCurrentPuzzleData() {
    // The const overload does the range check, and the cast only removes the const added by
    // std::as_const. The pointer leads into puzzleData, so it must not be kept across code that
    // replaces or grows that vector.
    return const_cast<KVTJigsawPuzzleData*>(std::as_const(*this).GetCurrentPuzzleData());
}

const KVTJigsawPuzzleData* KVTJigsawEventInstance::GetCurrentPuzzleData() const {
    // An index off the list is answered quietly here, while GetPuzzleDataForIndex logs it.
    if (currentPuzzleIndex < 0 || currentPuzzleIndex >= numPuzzles()) return nullptr;
    return &puzzleData[static_cast<std::size_t>(currentPuzzleIndex)];
}

KVTJigsawPuzzleData* KVTJigsawEventInstance::GetPuzzleDataForIndex(std::int32_t index) {
    return const_cast<KVTJigsawPuzzleData*>(std::as_const(*this).GetPuzzleDataForIndex(index));
}

const KVTJigsawPuzzleData* KVTJigsawEventInstance::GetPuzzleDataForIndex(std::int32_t index) const {
    if (index < 0 || index >= numPuzzles()) {
        Common::KVTLogger::LogErrorFormat("Unable to get puzzle at index {0}! ", index);
        return nullptr;
    }
    return &puzzleData[static_cast<std::size_t>(index)];
}

KVTJigsawPuzzleAssets* KVTJigsawEventInstance::GetPuzzleAssetsForIndex(std::int32_t index) const {
    return eventDefinition() ? eventDefinition()->GetPuzzleAssetsForIndex(index) : nullptr;
}

std::int32_t KVTJigsawEventInstance::GetNumberOfPiecesForCurrentPuzzle() const {
    const auto* p = GetCurrentPuzzleData();
    return p ? p->GetNumberOfPieces() : 0;
}

std::int32_t KVTJigsawEventInstance::GetNumberOfPiecesForPuzzleIndex(std::int32_t index) const {
    const auto* p = GetPuzzleDataForIndex(index);
    return p ? p->GetNumberOfPieces() : 0;
}

std::int32_t KVTJigsawEventInstance::GetTotalNumberOfPieces() const {
    std::int32_t n = 0;
    for (const auto& p : puzzleData) n += p.GetNumberOfPieces();
    return n;
}

std::int32_t KVTJigsawEventInstance::GetNumPiecesCompletedForCurrentPuzzle() const {
    const auto* p = GetCurrentPuzzleData();
    return p ? p->NumPlaced() : 0;
}

std::int32_t KVTJigsawEventInstance::GetNumPiecesCompletedForPuzzleIndex(std::int32_t index) const {
    const auto* p = GetPuzzleDataForIndex(index);
    return p ? p->NumPlaced() : 0;
}

std::int32_t KVTJigsawEventInstance::GetNumPiecesAwardedForCurrentPuzzle() const {
    return GetNumPiecesAwardedForPuzzleIndex(currentPuzzleIndex);
}

std::int32_t KVTJigsawEventInstance::GetNumPiecesAwardedForPuzzleIndex(std::int32_t index) const {
    const auto* p = GetPuzzleDataForIndex(index);
    if (!p) return 0;
    // A piece counts as awarded while it is pending, held or placed, so moving it along leaves
    // this sum unchanged. The holding area belongs to the current puzzle, hence the index test: 4
    // placed, 2 pending and 3 held give 9 there, but 6 for another puzzle with the same lists.
    return p->NumPlaced() + p->NumPending() +
           (index == currentPuzzleIndex ? holdingAreaPieceCount : 0);
}

std::int32_t KVTJigsawEventInstance::GetTotalCompletedPieces() const {
    std::int32_t n = 0;
    for (const auto& p : puzzleData) n += p.NumPlaced();
    return n;
}

std::int32_t KVTJigsawEventInstance::GetTotalPendingAwardedPieces() const {
    std::int32_t n = 0;
    for (const auto& p : puzzleData) n += p.NumPending();
    return n;
}

std::int32_t KVTJigsawEventInstance::GetTotalNumPiecesAwarded() const {
    // The held count is added once, outside the sums per puzzle, because the puzzles share one
    // holding area.
    return GetTotalCompletedPieces() + GetTotalPendingAwardedPieces() + holdingAreaPieceCount;
}

std::int32_t KVTJigsawEventInstance::GetTotalAvailableToAwardPieces() const {
    std::int32_t n = 0;
    for (const auto& p : puzzleData) n += p.GetNumberPiecesAvailableToAward();
    return n;
}

std::int32_t KVTJigsawEventInstance::GetNumPiecesNotPlaced() const {
    return GetTotalPendingAwardedPieces() + holdingAreaPieceCount;
}

// Empty slots are dropped, so a position in the result is not a slot number. Slots holding 7,
// nothing and 3 give the list 7, 3, where piece 3 is at position 1 but in slot 2.
std::vector<std::int32_t> KVTJigsawEventInstance::GetPiecesInHoldingArea() const {
    std::vector<std::int32_t> pieces;
    for (std::int32_t p : holdingAreaPieces)
        if (p >= 0) pieces.push_back(p);
    return pieces;
}

// A puzzle without a list adds an empty set instead of being left out, so entry i remains puzzle
// i, the order SyncCompletedPieces expects.
std::vector<std::set<std::int32_t>> KVTJigsawEventInstance::GetCompletedPiecesList() const {
    std::vector<std::set<std::int32_t>> list;
    for (const auto& p : puzzleData)
        list.push_back(p.completedPieceList.value_or(std::set<std::int32_t>()));
    return list;
}

bool KVTJigsawEventInstance::IsEventCompleted() const {
    // std::all_of is true for an empty range, so without this test an event with no puzzles would
    // count as completed.
    if (puzzleData.empty()) return false;
    return std::all_of(puzzleData.begin(), puzzleData.end(),
                       [](const auto& p) { return p.IsPuzzleCompleted(); });
}

// The result is a fraction from 0 to 1: progress 3 of 12 levels gives 0.25. The early return
// avoids a division by zero, and the clamp holds progress beyond the levels at 1.
float KVTJigsawEventInstance::GetEventProgressPercentage() const {
    const std::int32_t levels = GetNumberOfLevelsInEvent();
    if (levels <= 0) return 0.0f;
    return std::clamp(static_cast<float>(eventProgress) / static_cast<float>(levels), 0.0f, 1.0f);
}

// Expects a real piece number, 0 or more; the empty marker would match a free slot.
bool KVTJigsawEventInstance::IsInHoldingArea(std::int32_t piece) const {
    return std::find(holdingAreaPieces.begin(), holdingAreaPieces.end(), piece) !=
           holdingAreaPieces.end();
}

// ---------------------------------------------------------------------------
// [SECTION] Hub, button and card answers

std::string KVTJigsawEventInstance::GetEventHubIcon() const {
    auto* a = GetCurrentPuzzleAssets();
    return a ? a->EventIconPath() : std::string();
}

std::string KVTJigsawEventInstance::GetEventPromptIcon() const {
    // The prompt keeps the first puzzle's icon however far the event has moved on, while the hub
    // icon asks for the current puzzle's art.
    auto* a = GetPuzzleAssetsForIndex(0);
    return a ? a->EventIconPath() : std::string();
}

std::string KVTJigsawEventInstance::GetEventHubIconShadow() const {
    const auto* c = Collection();
    return c ? c->eventHubIconShadow() : std::string();
}

std::string KVTJigsawEventInstance::GetEventHubIconLockedOverlay() const {
    const auto* c = Collection();
    return c ? c->eventHubLockedOverlay() : std::string();
}

std::string KVTJigsawEventInstance::GetEventHubBackground() const {
    const auto* c = Collection();
    return c ? c->sharedEventHubBackground() : std::string();
}

std::optional<KVTEventHubWidgetThemeDefinition> KVTJigsawEventInstance::GetEventHubTheme() const {
    const auto* c = Collection();
    if (!c) return std::nullopt;
    return c->sharedEventHubTheme();
}

std::string KVTJigsawEventInstance::GetEventHubBarIcon(std::int32_t) const {
    const auto* c = Collection();
    return c ? c->eventHubIconBarIcon : std::string();
}

std::string KVTJigsawEventInstance::GetEventCardButtonText() const {
    return KVTEventTexts::Get("PUZZLE_EVENTS_BUILD_JIGSAW");
}

bool KVTJigsawEventInstance::IsEventCardInteractable() const {
    if (!IsEventInProgress()) return false;
    if (!IsEventCompleted()) return true;
    const auto* p = GetCurrentPuzzleData();
    // A completed event keeps its card usable until the current puzzle's reward has been
    // collected, so that the player can still go and take it.
    return p && !p->rewardCollected;
}

bool KVTJigsawEventInstance::ShouldShowPlayfieldButtonDuringSuppression() const {
    auto* m = Manager();
    // The feature check has to stay first, since the manager is read only after it has answered
    // true.
    return KVTJigsawEventsManager::IsFeatureAvailable() && m->IsPlayingEventDeal() &&
           m->hasViewedPuzzleMenu;
}

bool KVTJigsawEventInstance::ShouldShowPlayfieldButtonDuringFTUE() const {
    return ShouldShowPlayfieldButtonDuringSuppression();
}

bool KVTJigsawEventInstance::ShouldShowPlayfieldButtonForWinSequence() const {
    return KVTJigsawEventsManager::IsFeatureAvailable() &&
           Manager()->IsJigsawPieceEarnedSequencePlaying();
}

std::int32_t KVTJigsawEventInstance::GetPlayfieldButtonBadgeNumber() const {
    // The pieces not yet on a board plus an offset that Configure and SetEventProgress return to
    // 0. With 2 pending, 3 held and no offset the badge shows 5.
    return GetTotalPendingAwardedPieces() + holdingAreaPieceCount + badgeNumberOffset;
}

// ---------------------------------------------------------------------------
// [SECTION] Commands: start, reset, awards, transfers, placement

void KVTJigsawEventInstance::Configure(TransferPiecesHandler onPieceTransferred,
                                       std::function<void()> onReadyToStart,
                                       std::function<void()> onAwardedCountChanged) {
    // The first caller's handlers stay in place, and later calls do nothing until
    // HandleEventStarted or LoadMyData clears the flag.
    if (callbacksConfigured) return;
    OnTransferPiecesToHoldingArea = std::move(onPieceTransferred);
    OnTransferPiecesToHoldingReadyToStart = std::move(onReadyToStart);
    OnAwardedPieceCountChanged = std::move(onAwardedCountChanged);
    callbacksConfigured = true;
    badgeNumberOffset = 0;
}

// The index and the reset must come before the award: AwardNewPieces begins at the current puzzle
// and works out its room from the placed, pending and held counts, which would otherwise still
// include the holding area of an earlier run.
void KVTJigsawEventInstance::HandleEventStarted(std::vector<KVTJigsawPuzzleData> puzzles,
                                                std::int32_t piecesPerAward) {
    callbacksConfigured = false;
    currentPuzzleIndex = 0;
    puzzleData = std::move(puzzles);
    ResetAllActiveEventPieces();
    AwardNewPieces(piecesPerAward);
    numPiecesToAward = piecesPerAward;
    shouldReceiveExtraPiecesAfterReset = false;
}

void KVTJigsawEventInstance::ResetAllActiveEventPieces() {
    // Slots and count are reset together, because the count must equal the number of slots that
    // hold a piece. The current index is left to the caller.
    holdingAreaPieces.assign(HOLDING_AREA_CAPACITY, EMPTY_SLOT);
    holdingAreaPieceCount = 0;
    for (auto& p : puzzleData) {
        p.ResetPendingPieces();
        p.ResetCompletedPieces();
        p.SetRewardCollectedStatus(false);
    }
}

void KVTJigsawEventInstance::ResetEventProgress() {
    Base::ResetEventProgress();
    currentPuzzleIndex = 0;
    ResetAllActiveEventPieces();
    // Repeats the opening award with the amount kept from the start or from storage, after the
    // reset has made room for it.
    AwardNewPieces(numPiecesToAward);
    shouldReceiveExtraPiecesAfterReset = false;
    engagedWithEventStartedPrompt = false;
}

// Fills the current puzzle first and lets the rest spill into the following ones: with room for 2
// there and a count of 5, the next puzzle gets up to 3. Entry 0 of the result belongs to the
// current puzzle, not necessarily to puzzle 0, and a puzzle that received nothing has an empty
// list. Pieces that find no room anywhere are not carried over.
KVTJigsawEventInstance::PieceLists KVTJigsawEventInstance::AwardNewPieces(std::int32_t count) {
    PieceLists lists;
    for (std::int32_t p = std::max(0, currentPuzzleIndex); p < numPuzzles(); ++p) {
        // Taken once before the loop, because each award lowers it. Recomputed on each pass, a
        // room of 4 would stop the loop after 2 pieces.
        const std::int32_t room =
            GetNumberOfPiecesForPuzzleIndex(p) - GetNumPiecesAwardedForPuzzleIndex(p);
        std::vector<std::int32_t> given;
        for (std::int32_t i = 0; i < room && count > 0; ++i) {
            const std::int32_t piece = AwardNewPiece(p);
            if (piece == -1) continue;
            given.push_back(piece);
            --count;
        }
        lists.push_back(std::move(given));
    }
    return lists;
}

// Draws a random free piece of puzzle p, appends it to the pending list and returns its number.
// The answer is -1 for a bad index or when the puzzle's pieces have all been awarded.
std::int32_t KVTJigsawEventInstance::AwardNewPiece(std::int32_t p) {
    auto* puzzle = GetPuzzleDataForIndex(p);
    if (!puzzle) return -1;
    const std::int32_t awarded = GetNumPiecesAwardedForPuzzleIndex(p);
    if (awarded >= puzzle->GetNumberOfPieces()) return -1;
    const std::int32_t rows = puzzle->eventPuzzleRows, cols = puzzle->eventPuzzleCols;
    std::vector<std::int32_t> interior, edge;
    for (std::int32_t piece = 0; piece < rows * cols; ++piece) {
        if (puzzle->IsPlaced(piece) || puzzle->IsPending(piece)) continue;
        // Held pieces are in neither the placed nor the pending list, so without this test one
        // could be awarded twice. The same number in another puzzle is a different piece and stays
        // free.
        if (p == currentPuzzleIndex && IsInHoldingArea(piece)) continue;
        // Pieces are numbered row by row from 0. In a grid of 3 rows and 4 columns, piece 6 is row
        // 1, column 2 and so interior, while piece 7 is in column 3, on the border; only 5 and 6
        // are interior there.
        const std::int32_t r = piece / cols, c = piece % cols;
        const bool border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
        (border ? edge : interior).push_back(piece);
    }
    auto& random = Common::KVTUtil::GetSharedRandom();
    std::int32_t piece = -1;
    if (awarded == 0) {
        // The first piece of a puzzle is never a border piece; a puzzle
        // without interior (under 3 a side) takes any piece.
        piece = Extensions::SelectRandom(interior.empty() ? edge : interior, random);
    } else {
        const auto ni = static_cast<std::int32_t>(interior.size());
        // One draw across both lists weighs the free pieces equally, rather than the two groups.
        // With 1 interior and 10 edge pieces, r = 0 takes interior[0] and r = 5 takes edge[4].
        const std::int32_t r = random.Next(0, ni + static_cast<std::int32_t>(edge.size()));
        piece =
            r < ni ? interior[static_cast<std::size_t>(r)] : edge[static_cast<std::size_t>(r - ni)];
    }
    puzzle->pending().push_back(piece);
    // Called after the piece is pending, so a handler that reads the counts sees the new one.
    if (OnAwardedPieceCountChanged) OnAwardedPieceCountChanged();
    return piece;
}

std::vector<std::int32_t> KVTJigsawEventInstance::TransferPiecesToHoldingArea(
    bool animated, std::function<void()> onComplete) {
    std::vector<std::int32_t> moved;
    auto* puzzle = GetCurrentPuzzleData();
    if (!puzzle) return moved;
    // Gives a list of another length its full set of slots, so that the indexes in the loop below
    // are valid.
    if (holdingAreaPieces.size() != static_cast<std::size_t>(HOLDING_AREA_CAPACITY))
        holdingAreaPieces.resize(HOLDING_AREA_CAPACITY, EMPTY_SLOT);
    const std::int32_t freeSlots = HOLDING_AREA_CAPACITY - holdingAreaPieceCount;
    // At most the free slots, so the last move is always reached and the
    // completion always runs when anything moves.
    const std::int32_t limit = std::min(puzzle->NumPending(), freeSlots);
    // Read before a piece leaves the pending list, so the animated moves are all told the same
    // starting total, counted over all puzzles.
    const std::int32_t pendingAtStart = GetTotalPendingAwardedPieces();
    // With nothing pending or no free slot the completion does not run; the caller has to notice
    // the empty list.
    if (limit <= 0) return moved;
    auto& pending = puzzle->pending();
    for (std::int32_t slot = 0;
         slot < HOLDING_AREA_CAPACITY && static_cast<std::int32_t>(moved.size()) < limit; ++slot) {
        if (holdingAreaPieces[static_cast<std::size_t>(slot)] >= 0) continue;
        // Pieces leave from the back, the latest award first, into the lowest free slots. Pending
        // 4, 9, 2 with slots 0 and 2 free puts piece 2 in slot 0 and piece 9 in slot 2, and leaves
        // 4 pending.
        const std::int32_t piece = pending.back();
        pending.pop_back();
        AddHoldingAreaPiece(slot, piece);
        moved.push_back(piece);
        const bool last = static_cast<std::int32_t>(moved.size()) == limit;
        if (animated) {
            if (OnTransferPiecesToHoldingArea) {
                // The piece is already in its slot when the handler hears of it, so the animation
                // only shows a move that has been made. Each move gets a callback, but only the
                // last one's passes on to onComplete, so the handler must call that one for the
                // transfer to end.
                OnTransferPiecesToHoldingArea(piece, slot, pendingAtStart, [last, onComplete] {
                    if (last && onComplete) onComplete();
                });
            } else if (last && onComplete) {
                // Nobody animates the move: it ends at once.
                onComplete();
            }
        } else if (last && onComplete) {
            onComplete();
        }
    }
    if (animated && !moved.empty() && OnTransferPiecesToHoldingReadyToStart)
        OnTransferPiecesToHoldingReadyToStart();
    return moved;
}

// Fills a free slot and raises the count with it. A bad or occupied slot is refused with nothing
// changed, so a held piece cannot be overwritten.
bool KVTJigsawEventInstance::AddHoldingAreaPiece(std::int32_t slot, std::int32_t piece) {
    if (slot < 0 || slot >= static_cast<std::int32_t>(holdingAreaPieces.size())) return false;
    auto& s = holdingAreaPieces[static_cast<std::size_t>(slot)];
    if (s >= 0) return false;
    s = piece;
    ++holdingAreaPieceCount;
    return true;
}

// Once removed, the piece is in no list and would be free to be awarded again, so the caller has
// to put it somewhere, as PlacePieceByHoldingAreaIndex does. A bad or empty slot gives -1 and
// leaves the count alone.
std::int32_t KVTJigsawEventInstance::RemoveHoldingAreaPiece(std::int32_t slot) {
    if (slot < 0 || slot >= static_cast<std::int32_t>(holdingAreaPieces.size())) return -1;
    auto& s = holdingAreaPieces[static_cast<std::size_t>(slot)];
    if (s < 0) return -1;
    const std::int32_t piece = s;
    s = EMPTY_SLOT;
    --holdingAreaPieceCount;
    return piece;
}

bool KVTJigsawEventInstance::PlacePieceByHoldingAreaIndex(std::int32_t slot) {
    auto* puzzle = GetCurrentPuzzleData();
    if (!puzzle) return false;
    const std::int32_t piece = RemoveHoldingAreaPiece(slot);
    if (piece < 0) return false;
    puzzle->placed().insert(piece);
    // Runs after the insertion because it recounts the placed pieces.
    UpdateEventProgress();
    auto* m = Manager();
    // While engagement is tracked, placements below ENGAGEMENT_PLACEMENTS on this puzzle leave the
    // prompt settings alone; the early return still reports a successful placement. From that
    // number on, the do-not-show choice is cleared and the ignored counter reset. Without
    // tracking, a placement resets the counter only.
    if (m && m->ShouldTrackEngagement()) {
        if (puzzle->NumPlaced() < ENGAGEMENT_PLACEMENTS) return true;
        if (auto* s = m->suppression()) s->SetDoNotShowEventPromptsChecked(false);
    }
    if (m)
        if (auto* s = m->suppression()) s->ResetEventIgnoredCounter();
    return true;
}

bool KVTJigsawEventInstance::PlacePieceByPuzzleIndex(std::int32_t piece) {
    for (std::size_t slot = 0; slot < holdingAreaPieces.size(); ++slot)
        if (holdingAreaPieces[slot] == piece && piece >= 0)
            return PlacePieceByHoldingAreaIndex(static_cast<std::int32_t>(slot));
    return false;
}

void KVTJigsawEventInstance::UpdateEventProgress() {
    auto& status = *rewardsStatus();
    status.totalPuzzlePiecesCompleted = GetTotalCompletedPieces();
    // With nothing placed, only the total is stored; the event is not marked as attempted and its
    // progress stays as it was.
    if (status.totalPuzzlePiecesCompleted < 1) return;
    MarkEventAttempted();
    SetEventProgress(GetNumPiecesCompletedForCurrentPuzzle());
    // Puzzles before the current one count as finished and collected, and the status is raised to
    // match, not lowered. With the current index at 2 and a status of 0, the passes set it to 1
    // and then 2.
    for (std::int32_t p = 0; p < currentPuzzleIndex && p < numPuzzles(); ++p) {
        puzzleData[static_cast<std::size_t>(p)].SetRewardCollectedStatus(true);
        if (status.status() <= p) status.SetStatus(p + 1);
    }
    const auto* current = GetCurrentPuzzleData();
    // A full board is not enough here: the reward must have been collected too. Before that, the
    // last placement leaves the badge to HandleRewardCollected.
    if (current && current->NumPlaced() >= current->GetNumberOfPieces() &&
        current->rewardCollected) {
        status.newlyEarnedBadge = true;
        status.SetStatus(currentPuzzleIndex + 1);
        status.earnedDate = Common::KVTDateTime::Now();
    }
    if (IsEventCompleted())
        if (auto* m = Manager())
            m->LogAnalytics("CompletedPassiveEvent", m->CreateJigsawAnalyticsParams());
}

void KVTJigsawEventInstance::SetEventProgress(std::int32_t progress) {
    badgeNumberOffset = 0;
    const std::int32_t n = GetNumberOfPiecesForCurrentPuzzle();
    // With 12 pieces, 15 becomes 12 and -1 becomes 0. Without a current puzzle there is no upper
    // bound to apply, so the value is stored as given.
    if (n > 0) progress = std::clamp(progress, 0, n);
    eventProgress = progress;
}

// The flag and the status are set before the index moves on, as both refer to the puzzle just
// finished. With 3 puzzles, collecting at index 0 gives status 1 and index 1; at index 2 it gives
// status 3 and the index stays at 2, so a current puzzle remains. The manager is told last and
// finds the new index in place.
void KVTJigsawEventInstance::HandleRewardCollected() {
    auto* puzzle = GetCurrentPuzzleData();
    if (!puzzle) return;
    auto& status = *rewardsStatus();
    puzzle->SetRewardCollectedStatus(true);
    status.SetStatus(currentPuzzleIndex + 1);
    auto* m = Manager();
    if (m) m->LogHubRewardEarned();
    status.newlyEarnedBadge = true;
    status.totalPuzzlePiecesCompleted = GetTotalCompletedPieces();
    currentPuzzleIndex = std::min(currentPuzzleIndex + 1, numPuzzles() - 1);
    if (m) m->HandleEventCompleted();
}

void KVTJigsawEventInstance::UpdatePuzzleCompletionState(bool countAllAwardedPieces) {
    std::int32_t count = GetTotalCompletedPieces();
    // With the flag set, pending and held pieces count as if placed, also in the stored total: 10
    // placed, 3 pending and 2 held give 15.
    if (countAllAwardedPieces) count += GetTotalPendingAwardedPieces() + holdingAreaPieceCount;
    auto& status = *rewardsStatus();
    status.totalPuzzlePiecesCompleted = count;
    for (std::int32_t k = 1; k <= numPuzzles(); ++k) {
        const std::int32_t pieces = puzzleData[static_cast<std::size_t>(k - 1)].GetNumberOfPieces();
        if (count < pieces) continue;
        count -= pieces;
        if (status.status() != k) {
            status.SetStatus(k);
            if (auto* m = Manager()) m->LogHubRewardEarned();
            status.newlyEarnedBadge = true;
        }
    }
}

void KVTJigsawEventInstance::SyncCompletedPieces(
    const std::vector<std::set<std::int32_t>>& placed) {
    // Entries are matched by position. Puzzles beyond the shorter list keep their pieces, and
    // surplus entries are ignored.
    for (std::size_t i = 0; i < puzzleData.size() && i < placed.size(); ++i)
        puzzleData[i].SetCompletedPuzzlePieces(placed[i]);
}

void KVTJigsawEventInstance::SyncCurrentPuzzleState(std::int32_t index, bool collected) {
    // Set first, so that the flag goes to the puzzle that has just become current.
    currentPuzzleIndex = index;
    if (auto* p = GetCurrentPuzzleData()) p->SetRewardCollectedStatus(collected);
}

// ---------------------------------------------------------------------------
// [SECTION] Storage

namespace {

// Gives each puzzle its own key prefix. Saving and loading both use it, and a change would make
// stored puzzles unfindable.
std::string PuzzlePrefix(std::int32_t index) {
    return Common::FormatCompositeLenient(KVTJigsawEventInstance::PUZZLE_PREFIX,
                                          std::vector<std::string>{std::to_string(index)});
}

}  // namespace

void KVTJigsawEventInstance::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    writer.SetInt(PUZZLE_INDEX_KEY, currentPuzzleIndex);
    writer.SetBool(STARTED_POPUP_KEY, hasSeenEventStartedPopup);
    writer.SetBool(ENGAGED_KEY, engagedWithEventStartedPrompt);
    writer.SetInt(NUM_PUZZLES_KEY, numPuzzles());
    for (std::int32_t i = 0; i < numPuzzles(); ++i)
        writer.SaveMyDataWithPrefix(puzzleData[static_cast<std::size_t>(i)], PuzzlePrefix(i));
    // The whole slot list is written, empty slots included, so pieces return to the same slots.
    // The held count is not stored; LoadHoldingArea counts it again.
    writer.SetString(HOLDING_KEY, IntList::Write(holdingAreaPieces));
    writer.SetInt(PIECES_TO_AWARD_KEY, numPiecesToAward);
    writer.SetBool(EXTRA_PIECES_KEY, shouldReceiveExtraPiecesAfterReset);
}

// The order matters: the puzzles must be loaded before the index can be checked against them, and
// the index must be settled before the holding area, whose pieces are checked against the current
// puzzle.
void KVTJigsawEventInstance::LoadMyData(Common::KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    currentPuzzleIndex = reader.GetInt(PUZZLE_INDEX_KEY, 0);
    hasSeenEventStartedPopup = reader.GetBool(STARTED_POPUP_KEY, false);
    engagedWithEventStartedPrompt = reader.GetBool(ENGAGED_KEY, false);
    puzzleData.clear();
    const std::int32_t count = reader.GetInt(NUM_PUZZLES_KEY, 0);
    if (count > 0) {
        // Only stored puzzles are read, so a huge count costs nothing.
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string prefix = PuzzlePrefix(i);
            // The rows key shows whether a puzzle was stored. With 3 listed and only 0 and 1
            // found, the loop ends with 2 puzzles, and a saved index of 2 is then pulled back to
            // 1.
            if (!reader.HasKey(prefix + KVTJigsawPuzzleData::ROWS_KEY)) {
                Common::KVTLogger::LogError("Jigsaw event: " + std::to_string(count) +
                                            " puzzles listed, " + std::to_string(i) + " stored");
                break;
            }
            KVTJigsawPuzzleData p;
            reader.LoadMyDataWithPrefix(p, prefix);
            puzzleData.push_back(std::move(p));
        }
    } else if (currentPuzzleIndex == 0) {
        LoadSinglePuzzleFormat(reader);
    }
    // A negative index is refused in any case, but one past the end only if puzzles were loaded;
    // with an empty list a positive index is kept.
    if (currentPuzzleIndex < 0 || (currentPuzzleIndex >= numPuzzles() && numPuzzles() > 0)) {
        Common::KVTLogger::LogError("Jigsaw event: refused puzzle index " +
                                    std::to_string(currentPuzzleIndex));
        currentPuzzleIndex = std::clamp(currentPuzzleIndex, 0, std::max(0, numPuzzles() - 1));
    }
    LoadHoldingArea(reader);
    numPiecesToAward = reader.GetInt(PIECES_TO_AWARD_KEY, 1);
    shouldReceiveExtraPiecesAfterReset = reader.GetBool(EXTRA_PIECES_KEY, false);
    // Lets the next Configure call install its handlers on the loaded instance.
    callbacksConfigured = false;
}

void KVTJigsawEventInstance::LoadSinglePuzzleFormat(Common::KVTIStorageReader& reader) {
    const std::int32_t rows = reader.GetInt(KVTJigsawPuzzleData::ROWS_KEY, 0);
    const std::int32_t cols = reader.GetInt(KVTJigsawPuzzleData::COLS_KEY, 0);
    const auto layout = IntList::Read(
        reader.GetString(KVTJigsawPuzzleData::LAYOUT_KEY, std::string()).value_or(std::string()));
    // Without a usable grid and layout there is no single puzzle to read, and the list stays
    // empty.
    if (rows <= 0 || cols <= 0 || layout.empty()) return;
    // The puzzle's own keys sit directly under the instance's prefix.
    KVTJigsawPuzzleData p;
    p.LoadMyData(reader);
    if (p.GetNumberOfPieces() > 0) puzzleData.push_back(std::move(p));
}

void KVTJigsawEventInstance::LoadHoldingArea(Common::KVTIStorageReader& reader) {
    std::int32_t skipped = 0;
    holdingAreaPieces = IntList::Read(
        reader.GetString(HOLDING_KEY, std::string()).value_or(std::string()), &skipped);
    if (skipped > 0 || holdingAreaPieces.size() > static_cast<std::size_t>(HOLDING_AREA_CAPACITY)) {
        Common::KVTLogger::LogError(
            "Jigsaw event: refused " + std::to_string(skipped) + " unreadable and " +
            std::to_string(std::max<std::int64_t>(
                0, static_cast<std::int64_t>(holdingAreaPieces.size()) - HOLDING_AREA_CAPACITY)) +
            " extra holding slots");
        // Slots past the capacity are cut off, so the first ones keep their positions.
        if (holdingAreaPieces.size() > static_cast<std::size_t>(HOLDING_AREA_CAPACITY))
            holdingAreaPieces.resize(HOLDING_AREA_CAPACITY);
    }
    // A save without the list (or a short one) has empty slots there.
    holdingAreaPieces.resize(HOLDING_AREA_CAPACITY, EMPTY_SLOT);
    // A held piece must be a piece of the current puzzle that is neither
    // placed, pending nor held twice.
    const auto* puzzle = GetCurrentPuzzleData();
    // Counted afresh from the slots that pass the checks, which keeps the count equal to the
    // pieces really held.
    holdingAreaPieceCount = 0;
    for (std::size_t i = 0; i < holdingAreaPieces.size(); ++i) {
        auto& piece = holdingAreaPieces[i];
        if (piece < 0) {
            piece = EMPTY_SLOT;
            continue;
        }
        // Only earlier slots are searched, so the first of two equal entries is kept: slots 4, 4
        // become 4 and empty. Refused slots are overwritten with the marker on the way.
        const bool heldBefore =
            std::find(holdingAreaPieces.begin(),
                      holdingAreaPieces.begin() + static_cast<std::ptrdiff_t>(i),
                      piece) != holdingAreaPieces.begin() + static_cast<std::ptrdiff_t>(i);
        if (!puzzle || !puzzle->IsOnGrid(piece) || puzzle->IsPlaced(piece) ||
            puzzle->IsPending(piece) || heldBefore) {
            Common::KVTLogger::LogError("Jigsaw event: refused held piece " +
                                        std::to_string(piece));
            piece = EMPTY_SLOT;
            continue;
        }
        ++holdingAreaPieceCount;
    }
}

}  // namespace KVT::Events::Jigsaw
