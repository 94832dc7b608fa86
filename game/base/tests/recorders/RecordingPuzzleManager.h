/*
 * Stands in for the puzzle feature, with its prompts going through the shared offer recorder and
 * its answers coming from fields the test sets. An award attempt reports a piece according to one
 * such field and uses nothing up. The award sequence is a plain step of zero length, so the game
 * logic can queue it like any other.
 */
#pragma once
// A puzzle manager that awards a piece while one is available.
#include <functional>
#include <memory>
#include <vector>

#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingPuzzleManager : public Common::KVTIPuzzleManager, public RecordingPromptOffers {
public:
    bool ShouldSuppressPuzzlePiecePrompt() const override { return suppressPrompt; }
    bool AttemptToShowFirstPieceEarnedExplanationPopup() override {
        return Offer("FirstPieceEarnedExplanationPopup");
    }
    bool AttemptToShowEndOfContentPrompt() override { return Offer("EndOfContentPrompt"); }
    void ShowPuzzleGallery(std::string_view) override {}
    // Attempts are counted whether or not a piece is added. pieceAvailable is not cleared, so
    // repeated calls keep adding a piece until the test turns it off. canAwardNow is not consulted
    // either; a test sets the two separately.
    Common::KVTPuzzleUpdateResult AwardNewPieceIfPossible() override {
        ++awardAttempts;
        Common::KVTPuzzleUpdateResult result;
        result.pieceAdded = pieceAvailable;
        return result;
    }
    bool ShouldShowPuzzlePieceVisuals() const override { return showVisuals; }
    bool CanAwardNewPieceNow() const override { return canAwardNow; }
    bool HasIncompletePuzzles() const override { return false; }
    std::int32_t GetNumPuzzlesCompleted() const override { return 0; }
    std::int32_t GetNumPiecesEarned() const override { return 0; }
    std::optional<PuzzleProgress> GetPuzzleProgress() const override { return progress; }
    bool IsInstallDayWithoutPiece() const override { return false; }
    void AttemptPuzzleRestoreFromUrl(const std::string&, const std::string&) override {}
    // The key is left out altogether for an ordinary deal rather than written as "No". The update
    // result is not read.
    void AddPuzzleDealParameters(std::map<std::string, std::string, std::less<>>& p,
                                 const Common::KVTPuzzleUpdateResult*) const override {
        if (puzzleDeal) p["parameter_puzzledeal"] = "Yes";
    }
    // Lets a test observe or act at the moment of resuming; with no hook set the call does
    // nothing.
    void OnAppResume() override {
        if (onAppResume) onAppResume();
    }
    std::function<void()> onAppResume;
    std::shared_ptr<Common::KVTIWinningSequence> CreatePuzzlePieceAwardSequence(
        const Common::KVTPuzzleUpdateResult&) override {
        return std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::PuzzlePieceAward, 0.0f);
    }

    bool suppressPrompt = false;
    bool puzzleDeal = false;
    bool pieceAvailable = true;
    bool showVisuals = true;
    bool canAwardNow = false;
    // Empty by default, which callers see as having no puzzle progress.
    std::optional<PuzzleProgress> progress;
    std::int32_t awardAttempts = 0;
};

}  // namespace KVT::Testing
