#pragma once
// The move lists of the saved round: the undo stack under "GameStateUndos"
// and every move under "GameStateTotalMoves" (the base writes that one).
#include <string>

#include "game/base/data/KVTGameState.h"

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
};

}  // namespace Rummy::Controller
