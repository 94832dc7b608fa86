#pragma once
// The move lists of the saved round: the undo stack under "GameStateUndos"
// and every move under "GameStateTotalMoves" (the base writes that one).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/data/KVTGameState.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace Rummy::Controller {

class RummyGameState : public KVT::Common::KVTGameState {
public:
    using KVTGameState::KVTGameState;
    void SaveUndoStack(KVT::Common::KVTIStorageWriter& writer) override;
    bool LoadUndoStack(KVT::Common::KVTIStorageReader& reader) override;
    // Rummy keeps no card positions: the round is rebuilt from its inputs.
    std::string CreateSaveDataCardsString() const override { return {}; }
    bool LoadCardsFromCardTokens(KVT::Common::KVTIStorageReader& reader) override;
    // The base's reading, then both move lists must be move-list JSON: a
    // damaged list is a loading error, never a shorter game.
    bool LoadGameMoves(KVT::Common::KVTIStorageReader& reader) override;
    static bool IsMoveListText(std::string_view text);
    static constexpr std::size_t CARD_SLOTS = 130;
    // The move lists of a game in progress on a laid-out table (layout id
    // not -1), oldest move first; none without a deal or a layout.
    static std::shared_ptr<RummyGameState> GenerateFromCurrGame(
        const KVT::Common::KVTDealBase* deal, std::int32_t layoutId,
        const std::vector<KVT::Common::KVTMoveData>& movesStack,
        const std::vector<KVT::Common::KVTMoveData>& totalMovesStack);
};

}  // namespace Rummy::Controller
