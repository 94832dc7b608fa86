// What a won deal brings the jigsaw event: the pieces per won deal, the
// extra pieces on top of them, the pieces the popup shows, whether the win
// step and the results block show, and the toast on the events button.
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"
#include "events/jigsaw/KVTJigsawEarnedAnimationSequence.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawPieceGeometry.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Jigsaw {

using Hub = Common::KVTIEventsHubManager;

// The order matters. The regular award comes first and fills piecesPendingNotification; the two
// calls after it then decide about the extra pieces from what is left. If the win step will not
// show, the extras are awarded at once; if it will, only a flag is set on the event.
void KVTJigsawEventsManager::OnDealComplete() {
    auto a = activeEvent();
    if (!a) return;
    // With no piece left the last win's notice is stale: it goes, so no
    // step or results block shows pieces this win did not bring.
    if (GetTotalNumPiecesLeft() > 0)
        piecesPendingNotification = a->AwardNewPieces(a->numPiecesToAward);
    else
        piecesPendingNotification.clear();
    AttemptAwardExtraWithoutJigsawWinSequence();
    EnableExtraPiecesPostResetIfNeeded();
}

// Counts pieces not yet awarded over all puzzles, whether or not the awarded ones have been
// placed. With three puzzles of 25 pieces and 25, 10 and 0 awarded, the result is 0 + 15 + 25 =
// 40.
std::int32_t KVTJigsawEventsManager::GetTotalNumPiecesLeft() const {
    auto a = activeEvent();
    if (!a) return 0;
    std::int32_t left = 0;
    for (std::int32_t p = 0; p < a->numPuzzles(); ++p)
        left += a->GetNumberOfPiecesForPuzzleIndex(p) - a->GetNumPiecesAwardedForPuzzleIndex(p);
    return left;
}

std::int32_t KVTJigsawEventsManager::GetNumPiecesLeftForCurrentPuzzle() const {
    auto a = activeEvent();
    if (!a) return 0;
    return a->GetNumberOfPiecesForCurrentPuzzle() - a->GetNumPiecesAwardedForCurrentPuzzle();
}

// The extra award is as large as the regular one but is capped by what remains. With 5 pieces left
// and 3 per win, a regular award of 3 leaves 2, so the extra is 2.
std::int32_t KVTJigsawEventsManager::GetNumExtraPiecesToAward() const {
    auto a = activeEvent();
    if (!a) return 0;
    return std::min(GetTotalNumPiecesLeft(), a->numPiecesToAward);
}

// Awards up to `extra` pieces and reports through onComplete: true with the piece lists, or false
// with an empty list when there is no event or nothing to give. The return value is true in both
// cases, so callers must learn the outcome from the callback. The last two parameters are not
// used.
bool KVTJigsawEventsManager::AwardExtraPieces(std::int32_t extra, ExtraPiecesCallback onComplete,
                                              const std::string&, std::function<void()>) {
    auto a = activeEvent();
    std::int32_t amount = 0;
    if (a) {
        amount = std::min(extra, a->GetTotalAvailableToAwardPieces());
        // The flag is cleared even when the amount turns out to be 0, so the same postponed award
        // is not offered again.
        a->shouldReceiveExtraPiecesAfterReset = false;
    }
    if (a && amount > 0) {
        // The lists go only to the callback. piecesPendingNotification keeps the pieces of the
        // regular award, so extras are not counted in what the popup shows from it.
        const PieceLists lists = a->AwardNewPieces(amount);
        if (onComplete) onComplete(true, lists);
    } else if (onComplete) {
        onComplete(false, {});
    }
    return true;
}

// Gives the extras straight away when no win step will show to offer them. No callback is passed,
// so these pieces arrive without a report.
void KVTJigsawEventsManager::AttemptAwardExtraWithoutJigsawWinSequence() {
    if (!ShouldShowJigsawWinningSequence(false) && GetNumExtraPiecesToAward() > 0)
        AwardExtraPieces(GetNumExtraPiecesToAward(), nullptr);
}

// Counterpart of the method above, with the opposite test on the win step: the extras are not
// awarded here, the event only remembers that they are still due.
void KVTJigsawEventsManager::EnableExtraPiecesPostResetIfNeeded() {
    auto a = activeEvent();
    if (a && ShouldShowJigsawWinningSequence(false) && GetNumExtraPiecesToAward() > 0)
        a->shouldReceiveExtraPiecesAfterReset = true;
}

std::int32_t KVTJigsawEventsManager::NumberOfAwardedPuzzlePiecePending() const {
    std::int32_t n = 0;
    for (const auto& list : piecesPendingNotification) n += static_cast<std::int32_t>(list.size());
    return n;
}

std::vector<std::shared_ptr<Engine::Texture>>
KVTJigsawEventsManager::GetAllPendingAwardedPieceImages() {
    std::vector<std::shared_ptr<Engine::Texture>> images;
    auto a = activeEvent();
    if (!a) return images;
    // List k belongs to the puzzle k places after the current one, because one award can run over
    // into the next puzzle. Each list is walked backwards: with current puzzle 1 and lists {4, 7}
    // and {2}, the images are piece 7 and piece 4 of puzzle 1, then piece 2 of puzzle 2. A piece
    // that cannot be drawn still adds an entry, which is null.
    for (std::size_t k = 0; k < piecesPendingNotification.size(); ++k) {
        const auto& list = piecesPendingNotification[k];
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            images.push_back(
                RenderPiecePreview(a->currentPuzzleIndex + static_cast<std::int32_t>(k), *it));
    }
    return images;
}

std::shared_ptr<Engine::Texture> KVTJigsawEventsManager::RenderPiecePreview(std::int32_t puzzle,
                                                                            std::int32_t piece) {
    auto a = activeEvent();
    if (!a) return nullptr;
    const auto* p =
        puzzle >= 0 && puzzle < a->numPuzzles() ? a->GetPuzzleDataForIndex(puzzle) : nullptr;
    auto* art = a->GetPuzzleAssetsForIndex(puzzle);
    // IsOnGrid has to pass before the piece number is used as an index into the layout below. A
    // missing puzzle or missing art also ends in a null texture.
    if (!p || !art || !p->IsOnGrid(piece)) return nullptr;
    return art->RenderPuzzlePiecePreviewImage(
        PieceGeometry::PieceImageRect(p->eventPuzzleRows, p->eventPuzzleCols, piece),
        p->eventPuzzleLayout[static_cast<std::size_t>(piece)]);
}

// Opting out of the prompts outweighs all signs of engagement. Otherwise one sign is enough: being
// past the first puzzle, having at least three pieces placed in the current one, or having
// responded to the start prompt. Two placed pieces in the first puzzle do not count.
bool KVTJigsawEventsManager::IsUserEngagedInEvent() const {
    auto a = activeEvent();
    const auto* s = eventPopupSuppression();
    if (!a || (s && s->doNotShowEventPromptsChecked())) return false;
    return a->currentPuzzleIndex > 0 || a->GetNumPiecesCompletedForCurrentPuzzle() > 2 ||
           a->engagedWithEventStartedPrompt;
}

// Decides for both the win step and the results block. The results block skips the eventsEnabled
// and engagement tests; the remaining conditions hold for both, and the last is that awarded
// pieces are waiting to be shown.
bool KVTJigsawEventsManager::ShouldShowJigsawWinningSequence(bool isResultsScreen) const {
    auto a = activeEvent();
    if (!Hub::IsFeatureAvailable() || !IsFeatureAvailable() || !a) return false;
    // The lockout is over for existing users, when no date source is set, or once the date has
    // passed. Below, having viewed the puzzle menu lifts it as well.
    const bool lockoutOver =
        S::Ask(jigsawServices.isExistingUser) ||
        !(jigsawServices.hubSuppressFeaturesDate &&
          Common::KVTDateTime::Now() < jigsawServices.hubSuppressFeaturesDate());
    const bool engaged =
        isResultsScreen || (S::Ask(jigsawServices.eventsEnabled) &&
                            (IsUserEngagedInEvent() || !CanDisableWinningSequenceByEngagement()));
    if (!engaged) return false;
    if (!(lockoutOver || hasViewedPuzzleMenu) || !IsPlayingEventDeal()) return false;
    const Common::KVTDealBase* deal = services.CurrentDeal();
    if (deal && deal->type == Common::KVTDealBase::Type::Tutorial &&
        !a->ShouldShowPlayfieldButtonDuringFTUE())
        return false;
    return IsAwardedPuzzlePiecePending();
}

bool KVTJigsawEventsManager::IsJigsawPieceEarnedSequencePlaying() const {
    return IsFeatureAvailable() && IsPlayingEventDeal() && IsAwardedPuzzlePiecePending() &&
           S::Ask(jigsawServices.isPieceEarnedPopupShownSteady);
}

bool KVTJigsawEventsManager::ShouldShowJigsawToast() const {
    auto a = activeEvent();
    if (!a || !hasSeenEarnedPieceAnimation) return false;
    // Waiting pieces are those awarded but not placed, whether still pending or already in the
    // holding area. The toast needs them to reach TOAST_SHARE of the current puzzle, so 10 waiting
    // out of 25 compare as 0.4, or the puzzle to be fully awarded. The test against 0 at the end
    // stops the toast when everything awarded has been placed.
    const std::int32_t waiting = a->GetTotalPendingAwardedPieces() + a->holdingAreaPieceCount;
    const std::int32_t pieces = a->GetNumberOfPiecesForCurrentPuzzle();
    const bool share =
        (pieces > 0 && static_cast<double>(waiting) / static_cast<double>(pieces) >= TOAST_SHARE) ||
        a->GetNumPiecesAwardedForCurrentPuzzle() == pieces;
    return IsFeatureAvailable() && S::Ask(jigsawServices.hubShouldShowPlayfieldButton) &&
           S::Ask(jigsawServices.eventsEnabled) && share && IsPlayingEventDeal() && waiting != 0;
}

void KVTJigsawEventsManager::ShowPlayfieldButtonToast() {
    if (!ShouldShowJigsawToast()) return;
    // The three callbacks capture this, so the manager must outlive the queued toast. Without a
    // queueToast service the configuration is built and dropped.
    KVTEventPlayfieldButtonToastConfig toast(
        this, KIND_PREFIX, KVTEventTexts::Get("PUZZLE_EVENTS_PLAY_YOUR_PIECES"),
        KVT::UI::ToastImages::None, PUZZLE_TOAST_DURATION, [this] { HandleToastButtonPressed(); },
        [this] { OnJigsawToastDismissed(); },
        [this] { jigsawServices.PlaySound("jigsawPlayfieldButtonToast"); });
    if (jigsawServices.queueToast) jigsawServices.queueToast(toast);
}

void KVTJigsawEventsManager::HandleToastButtonPressed() {
    // Availability is asked when the button is pressed, not when the toast was queued, as it may
    // have changed in between.
    if (Hub::IsFeatureAvailable()) S::Run(jigsawServices.hubHandlePlayfieldButtonPressed);
}

void KVTJigsawEventsManager::OnJigsawToastDismissed() {
    S::Run(jigsawServices.sendBackgroundCameraToBack);
}

bool KVTJigsawEventsManager::ToastStillValid() const {
    auto a = activeEvent();
    return a && !a->IsEventCompleted();
}

// Two toasts are equal when both are events-button toasts with the same text; nothing else is
// compared. A null or differently typed obj fails the cast and gives false.
bool KVTJigsawEventsManager::ToastEquals(const KVT::UI::KVTToastConfig* obj,
                                         const KVTEventPlayfieldButtonToastConfig& config) const {
    const auto* other = dynamic_cast<const KVTEventPlayfieldButtonToastConfig*>(obj);
    return other && other->text == config.text;
}

// Returns null in every case. What it contributes is the error line when no prefab path is set,
// and GetToastInstance calls it for that.
KVT::UI::KVTPlayfieldButtonToastController* KVTJigsawEventsManager::GetToastPrefab() {
    if (puzzleToastPrefab.empty())
        Common::KVTLogger::LogError(std::string("Unable to find toast controller prefab for ") +
                                    KIND_PREFIX +
                                    ", did you forget to assign it in the inspector?");
    return nullptr;
}

KVT::UI::KVTPlayfieldButtonToastController* KVTJigsawEventsManager::GetToastInstance() {
    if (puzzleToastPrefab.empty()) {
        GetToastPrefab();
        return nullptr;
    }
    // The controller is made once and reused. If the factory is missing or returns null, nothing
    // is cached and the next call tries again.
    if (!puzzleToastInstance && makeToastInstance)
        puzzleToastInstance = makeToastInstance(puzzleToastPrefab);
    return puzzleToastInstance;
}

std::shared_ptr<Common::KVTIWinningSequence> KVTJigsawEventsManager::CreateJigsawEarnedSequence() {
    return std::make_shared<KVTJigsawEarnedAnimationSequence>();
}

std::shared_ptr<Engine::Texture> KVTJigsawEventsManager::GetCurrentPuzzleEventIcon() {
    auto a = activeEvent();
    auto* art = a ? a->GetCurrentPuzzleAssets() : nullptr;
    return art ? art->eventIcon() : nullptr;
}

int KVTJigsawEventsManager::GetNumPiecesNotPlaced() const {
    auto a = activeEvent();
    return a ? a->GetNumPiecesNotPlaced() : 0;
}

}  // namespace KVT::Events::Jigsaw
