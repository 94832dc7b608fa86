#pragma once
// What the deal replayer asks of the game logic that owns it: whether the deal
// animation is over, the entry point of the next deal, dealing the replayed
// deal, the special-event playfield UI and performing one move. The game logic
// implements it and hands itself to the replayer.
#include <functional>
#include <memory>
#include <string>

namespace KVT::Common {

class KVTDealBase;
class KVTMoveData;

class KVTIDealReplayerHost {
public:
    // Called when a handed-over move has finished playing out on the table.
    using OnMoveAttempted = std::function<void()>;

    virtual ~KVTIDealReplayerHost() = default;

    // True while the game logic's state is Normal (no deal being dealt).
    virtual bool IsGameStateNormal() const = 0;
    // The entry point the next deal takes over.
    virtual void SetLastKnownEntryPoint(std::string entryPoint) = 0;
    virtual void DealGame(std::shared_ptr<KVTDealBase> deal, bool isReplay) = 0;
    virtual void ShowSpecialEventPlayfieldUI(bool show) = 0;
    // Takes and performs a move, counted as a move; `callback` runs once it
    // has played out.
    virtual void HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback) = 0;
};

}  // namespace KVT::Common
