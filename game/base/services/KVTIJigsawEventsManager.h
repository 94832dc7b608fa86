#pragma once
// The jigsaw event kind as the game logic, the results screen, analytics and
// the shell see it: its win step, results block, toast, board and analytics
// parameters. The jigsaw events manager implements it and registers as its
// instance; without one every caller's presence test answers "absent".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/base/services/KVTEventManagerKind.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

class KVTIWinningSequence;

class KVTIJigsawEventsManager : public KVTEventManagerKind<KVTIJigsawEventsManager> {
public:
    virtual bool ShouldShowJigsawWinningSequence(bool isResultsScreen) const = 0;
    virtual std::map<std::string, std::string, std::less<>> CreateJigsawAnalyticsParams() const = 0;
    virtual bool ShouldShowJigsawToast() const = 0;
    // Shows the jigsaw board, opened from the given place.
    virtual void ShowPuzzleView(std::string_view entryPoint) = 0;
    virtual void ShowPlayfieldButtonToast() = 0;
    // The end-of-game step that shows the pieces just earned.
    virtual std::shared_ptr<KVTIWinningSequence> CreateJigsawEarnedSequence() = 0;
    // The results block: the current puzzle's icon, the pieces not yet
    // placed, and the forgetting of the last win's pieces once shown.
    virtual std::shared_ptr<Engine::Texture> GetCurrentPuzzleEventIcon() = 0;
    virtual int GetNumPiecesNotPlaced() const = 0;
    virtual void ClearPendingAwardedPiece() = 0;
    // The results button's extra-pieces prompt: whether it is wanted, the
    // pieces it gives and whether a rewarded video is offered for them.
    virtual bool ShouldShowExtraPiecesPopup() const = 0;
    virtual std::int32_t GetNumExtraPiecesToAward() const = 0;
    virtual bool ShouldShowRVForExtraPieces() const = 0;

protected:
    KVTIJigsawEventsManager() = default;
};

}  // namespace KVT::Common
