/*
 * Works through the puzzles in the order of puzzleDescriptors and awards their pieces.
 * numPuzzlesCompleted_ is also the index of the puzzle in progress, and currPuzzleProgress_ holds
 * that puzzle's pieces, or null once all are done. DoFirstUpdate has to run first to set up a
 * puzzle and lock the backgrounds. AwardNewPieceIfPossible applies the rule of one award a day;
 * AwardNewPiece, the step under all awards, does not. Completing a puzzle replaces
 * currPuzzleProgress_ at once, so callers keep their own pointer to the puzzle they award. Awards
 * are booked first, and the view merely presents the result.
 */
#include "meta/puzzles/KVTPuzzleManager.h"

#include <utility>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/puzzles/KVTIPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzlePieceAwardSequence.h"

namespace KVT::Common {

KVTPuzzleManager::KVTPuzzleManager() : random(Extensions::GetAutomaticSeed()) {}

KVTPuzzleManager::~KVTPuzzleManager() {
    // The registration passed this object by reference, so it has to be withdrawn before the
    // object goes. The flag leaves out a manager whose DoFirstUpdate did not register it.
    if (auto* notifications = KVTINotificationManager::instance();
        notifications && registeredForNotifications_)
        notifications->UnRegisterNotificationProvider(*this);
}

KVTPuzzleManager::DescriptorPtr KVTPuzzleManager::GetPuzzleDescriptorFromPuzzleId(
    std::int32_t id) const {
    for (const auto& d : puzzleDescriptors)
        if (d && d->uniqueId == id) return d;
    // An unknown id gives the first puzzle, and null comes back only from an empty list or an
    // empty first entry. A result is therefore no proof that the id exists.
    return puzzleDescriptors.empty() ? nullptr : puzzleDescriptors.front();
}

KVTPuzzleManager::DescriptorPtr KVTPuzzleManager::GetPuzzleDescriptorFromResourceId(
    std::int32_t id) const {
    for (const auto& d : puzzleDescriptors)
        if (d && d->imageCustomizationId == id) return d;
    return puzzleDescriptors.empty() ? nullptr : puzzleDescriptors.front();
}

std::int32_t KVTPuzzleManager::GetCustomizationIDForInProgressPuzzle() const {
    if (!currPuzzleProgress_ || !currPuzzleProgress_->puzzleDescriptor) return -1;
    return currPuzzleProgress_->puzzleDescriptor->imageCustomizationId;
}

std::int32_t KVTPuzzleManager::GetCustomizationIDForNextPuzzle() const {
    // The completed count is the index of the puzzle in progress, so the next one is a place
    // further. With 2 of 4 completed, index 2 is in progress and 3 is next; with 3 completed there
    // is no next and the result is -1.
    const std::int32_t next = numPuzzlesCompleted_ + 1;
    if (next < 0 || next >= GetNumPuzzles() || !puzzleDescriptors[next]) return -1;
    return puzzleDescriptors[static_cast<std::size_t>(next)]->imageCustomizationId;
}

// Without a puzzle in progress, the size of 1 here and the centre of 0.5, 0.5 below describe the
// whole picture.
float KVTPuzzleManager::GetCropSizeForInProgressPuzzle() const {
    if (!currPuzzleProgress_ || !currPuzzleProgress_->puzzleDescriptor) return 1.0f;
    return currPuzzleProgress_->puzzleDescriptor->cropSize;
}

Engine::Vector2 KVTPuzzleManager::GetCropCenterPositionForInProgressPuzzle() const {
    if (!currPuzzleProgress_ || !currPuzzleProgress_->puzzleDescriptor) return {0.5f, 0.5f};
    return currPuzzleProgress_->puzzleDescriptor->cropCenterPosition();
}

// True on the calendar day of the install, unless pieces are allowed on day one. Without a game
// manager the day counts as an ordinary one.
bool KVTPuzzleManager::IsInstallDayWithoutPiece() const {
    if (ShouldAwardPuzzleDayOne()) return false;
    const auto* gm = KVTGameManagerBase::instance();
    return gm && gm->GetFreshInstallDateTime().Date() == KVTDateTime::Now().Date();
}

bool KVTPuzzleManager::CanAwardNewPieceNow() const {
    if (!HasIncompletePuzzles() || !currPuzzleProgress_) return false;
    if (IsInstallDayWithoutPiece()) return false;
    // No award is on record, as after the first puzzle is set up, so the date does not stand in
    // the way.
    if (!lastPieceAwardedDateTime) return true;
    // Different, not later: a clock set back to an earlier day allows a piece.
    return lastPieceAwardedDateTime->Date() != KVTDateTime::Now().Date();
}

std::optional<KVTIPuzzleManager::PuzzleProgress> KVTPuzzleManager::GetPuzzleProgress() const {
    if (!currPuzzleProgress_) return std::nullopt;
    return PuzzleProgress{currPuzzleProgress_->GetNumPiecesCompleted(),
                          currPuzzleProgress_->numPieces()};
}

KVTPuzzleUpdateResult KVTPuzzleManager::AwardNewPieceIfPossible() {
    KVTPuzzleUpdateResult result;
    if (!CanAwardNewPieceNow()) return result;
    // Kept before the award, because a completing piece makes currPuzzleProgress_ point to the
    // next puzzle or to nothing. In a puzzle of 12 with 10 done, the piece and the bonus complete
    // it; with 11 done, the first piece completes it and there is no bonus.
    result.puzzleProgress = currPuzzleProgress_;
    result.pieceAddedIndex = AwardNewPiece();
    // The bonus piece goes into the same puzzle, never into the next one.
    if (result.puzzleProgress->GetNumPiecesCompleted() < result.puzzleProgress->numPieces()) {
        result.bonusPieceIndex = AwardNewPiece();
        result.bonusPieceAdded = true;
    }
    result.pieceAdded = true;
    return result;
}

// Books one piece without looking at the date, so the daily rule has to be checked by the caller.
// It returns 0 when there is nothing to award; the callers here make sure of a puzzle in progress
// first.
std::int32_t KVTPuzzleManager::AwardNewPiece() {
    if (!currPuzzleProgress_ || currPuzzleProgress_->IsCompleted()) return 0;
    const std::int32_t piece = currPuzzleProgress_->AwardNewPiece(random);
    lastPieceAwardedDateTime = KVTDateTime::Now();
    ++numPiecesEarned;
    if (currPuzzleProgress_->IsCompleted()) {
        // Done while currPuzzleProgress_ is still the completed puzzle, since its descriptor names
        // the background to unlock.
        if (currPuzzleProgress_->puzzleDescriptor)
            SetBackgroundActive(currPuzzleProgress_->puzzleDescriptor->imageCustomizationId, true);
        // Counted before the next puzzle is set up, because SetupNextPuzzleInProgress uses the
        // count as its index.
        ++numPuzzlesCompleted_;
        if (numPuzzlesCompleted_ >= GetNumPuzzles()) {
            currPuzzleProgress_.reset();
            if (notificationsEnabled_) RefreshNotifications();
        } else {
            SetupNextPuzzleInProgress();
        }
    }
    return piece;
}

void KVTPuzzleManager::AwardInitialPuzzlePieces() {
    if (numPuzzlesCompleted_ > 0 || !currPuzzleProgress_) return;
    // Leaves firstPuzzleStartNumPiecesLeft pieces open: 12 pieces with 5 left gives 7 awards. A
    // number left that is equal to or above the piece count gives none.
    const std::int32_t count = currPuzzleProgress_->numPieces() - firstPuzzleStartNumPiecesLeft;
    for (std::int32_t i = 0; i < count; ++i) AwardNewPiece();
}

// Completes the puzzle in progress at once, whatever the day. A puzzle without a single piece is
// refused, and so is the call when no puzzle is in progress.
std::optional<KVTPuzzleUpdateResult> KVTPuzzleManager::AwardInProgressPuzzle(
    bool showCompletionReward) {
    const auto progress = currPuzzleProgress_;
    if (!progress || progress->IsCompleted() || progress->GetNumPiecesCompleted() == 0)
        return std::nullopt;
    KVTPuzzleUpdateResult result;
    result.puzzleProgress = progress;
    // The last piece moves currPuzzleProgress_ on, and the second condition keeps the loop from
    // filling the next puzzle. pieceAddedIndex ends as the piece that completed this one.
    while (!progress->IsCompleted() && currPuzzleProgress_ == progress)
        result.pieceAddedIndex = AwardNewPiece();
    result.pieceAdded = true;
    if (showCompletionReward) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
        if (puzzleProgressView)
            puzzleProgressView->StartPuzzleAwardWithoutPieceAnimationSequence(result, [] {
                // The managers are looked up when the presentation ends, not captured at its
                // start, since they may have changed by then. The after-game UI is left alone
                // while a game is in progress.
                auto* gm = KVTGameManagerBase::instance();
                auto* logic = gm ? gm->gameLogicBase() : nullptr;
                auto* ui = KVTIUIManagerBase::instance();
                if (ui && !(logic && logic->IsGameInProgress())) ui->SetUIForAfterGame();
            });
    }
    return result;
}

// Presents a result that has already been booked and awards nothing itself.
void KVTPuzzleManager::ShowPuzzleCompletionRewardFlowForResult(const KVTPuzzleUpdateResult& result,
                                                               std::function<void()> onComplete) {
    if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
    const auto finish = [onComplete = std::move(onComplete)] {
        auto* gm = KVTGameManagerBase::instance();
        auto* logic = gm ? gm->gameLogicBase() : nullptr;
        auto* ui = KVTIUIManagerBase::instance();
        if (ui && !(logic && logic->IsGameInProgress())) ui->SetUIForAfterGame();
        if (onComplete) onComplete();
    };
    // Without a view, finish runs right away, so the caller's onComplete is not lost.
    if (puzzleProgressView)
        puzzleProgressView->StartPieceAwardAnimationSequence(result, finish);
    else
        finish();
}

std::shared_ptr<KVTIWinningSequence> KVTPuzzleManager::CreatePuzzlePieceAwardSequence(
    const KVTPuzzleUpdateResult& result) {
    // The view is looked up when the sequence asks for it, so a view set after this call is still
    // found, and a missing manager gives null.
    return std::make_shared<KVTPuzzlePieceAwardSequence>(result, [] {
        auto* manager = KVTPuzzleManager::instance();
        return manager ? manager->puzzleProgressView : nullptr;
    });
}

void KVTPuzzleManager::ShowPuzzleGallery(std::string_view analyticsName) {
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowPuzzleGallery(analyticsName);
}

std::shared_ptr<KVTPuzzleProgress> KVTPuzzleManager::CreatePuzzleProgress() {
    // The lookup captures this manager by plain pointer, so it may be called only while the
    // manager lives.
    return std::make_shared<KVTPuzzleProgress>(
        [this](std::int32_t id) { return GetPuzzleDescriptorFromPuzzleId(id); });
}

void KVTPuzzleManager::SetupFirstPuzzleInProgress() {
    if (puzzleDescriptors.empty()) return;
    currPuzzleProgress_ = CreatePuzzleProgress();
    currPuzzleProgress_->InitWithPuzzleDescriptor(puzzleDescriptors.front(), false);
    AwardInitialPuzzlePieces();
    // The pieces given at the start count neither as earned nor as today's.
    lastPieceAwardedDateTime.reset();
    numPiecesEarned = 0;
}

void KVTPuzzleManager::SetupNextPuzzleInProgress() {
    if (numPuzzlesCompleted_ < 0 || numPuzzlesCompleted_ >= GetNumPuzzles()) return;
    currPuzzleProgress_ = CreatePuzzleProgress();
    currPuzzleProgress_->InitWithPuzzleDescriptor(
        puzzleDescriptors[static_cast<std::size_t>(numPuzzlesCompleted_)], false);
    // Has an effect only while no puzzle is completed; later puzzles start empty.
    AwardInitialPuzzlePieces();
}

void KVTPuzzleManager::DoFirstUpdate() {
    // A progress that is already there is kept. Otherwise the completed count decides, and nothing
    // is set up once all puzzles are done.
    if (!currPuzzleProgress_) {
        if (numPuzzlesCompleted_ == 0)
            SetupFirstPuzzleInProgress();
        else if (HasIncompletePuzzles())
            SetupNextPuzzleInProgress();
    }
    DisableLockedPuzzleBackgrounds();
    if (auto* notifications = KVTINotificationManager::instance()) {
        notifications->RegisterNotificationProvider(*this);
        registeredForNotifications_ = true;
    }
    VerifyNotificationsEligibility();
}

KVTCustomizationOptions* KVTPuzzleManager::PlayCustomizationOptions() const {
    auto* gm = KVTGameManagerBase::instance();
    auto* logic = gm ? gm->gameLogicBase() : nullptr;
    return logic ? logic->playCustomizationOptions.get() : nullptr;
}

// Locks the puzzle in progress and those after it: with 2 of 5 completed, indexes 2, 3 and 4. The
// backgrounds of completed puzzles are not touched, so this does not unlock them. Without options,
// each of these puzzles is logged as not found.
void KVTPuzzleManager::DisableLockedPuzzleBackgrounds() {
    auto* options = PlayCustomizationOptions();
    for (std::int32_t i = std::max(numPuzzlesCompleted_, 0); i < GetNumPuzzles(); ++i) {
        const auto& d = puzzleDescriptors[static_cast<std::size_t>(i)];
        if (!d) continue;
        auto background = options ? options->GetBackgroundForId(d->imageCustomizationId) : nullptr;
        if (!background) {
            KVTLogger::LogErrorFormat(
                "Could not find background for puzzleDescriptors[{0}]'s customization id: {1}",
                std::to_string(i), std::to_string(d->imageCustomizationId));
            continue;
        }
        background->SetIsActive(false);
    }
}

// Does nothing when the options or the background are missing, and logs neither.
void KVTPuzzleManager::SetBackgroundActive(std::int32_t customizationId, bool active) const {
    auto* options = PlayCustomizationOptions();
    if (!options) return;
    if (auto background = options->GetBackgroundForId(customizationId))
        background->SetIsActive(active);
}

}  // namespace KVT::Common
