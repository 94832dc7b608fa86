#pragma once
// The puzzle pieces a win may earn, as the game logic, the menus, the results
// and the goals see them. The puzzle manager implements it and registers as
// its instance; without it (this game) no piece is awarded.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"

namespace KVT::Common {

class KVTIWinningSequence;

class KVTIPuzzleManager : public KVTSingletonBehaviour<KVTIPuzzleManager> {
public:
    virtual bool ShouldSuppressPuzzlePiecePrompt() const = 0;
    virtual bool AttemptToShowFirstPieceEarnedExplanationPopup() = 0;
    virtual bool AttemptToShowEndOfContentPrompt() = 0;
    virtual void ShowPuzzleGallery(std::string_view analyticsName) = 0;
    virtual KVTPuzzleUpdateResult AwardNewPieceIfPossible() = 0;
    virtual bool ShouldShowPuzzlePieceVisuals() const = 0;
    // Whether a win now may award a new piece.
    virtual bool CanAwardNewPieceNow() const = 0;
    virtual bool HasIncompletePuzzles() const = 0;
    // The puzzles completed and the pieces earned so far.
    virtual std::int32_t GetNumPuzzlesCompleted() const = 0;
    virtual std::int32_t GetNumPiecesEarned() const = 0;
    // The puzzle in progress: its completed pieces and the pieces of its
    // shape; none while no puzzle is in progress.
    struct PuzzleProgress {
        std::int32_t completedPieces = 0;
        std::int32_t numPieces = 0;
    };
    virtual std::optional<PuzzleProgress> GetPuzzleProgress() const = 0;
    // Today is the install day and no piece is awarded on it.
    virtual bool IsInstallDayWithoutPiece() const = 0;
    // The end-of-game step that presents the award of a won game.
    virtual std::shared_ptr<KVTIWinningSequence> CreatePuzzlePieceAwardSequence(
        const KVTPuzzleUpdateResult& result) = 0;
    // Marks a puzzle deal in the deal's analytics: the won game's award, or
    // without one (a deal just starting) whether a piece may be won now.
    virtual void AddPuzzleDealParameters(std::map<std::string, std::string, std::less<>>& p,
                                         const KVTPuzzleUpdateResult* wonResult) const = 0;

    // The support link that completes the puzzles up to a number; the
    // manager checks the hash itself.
    virtual void AttemptPuzzleRestoreFromUrl(const std::string& puzzles,
                                             const std::string& hash) = 0;
    // The app came back to the foreground.
    virtual void OnAppResume() = 0;

protected:
    KVTIPuzzleManager() = default;
};

}  // namespace KVT::Common
