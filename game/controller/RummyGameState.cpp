/*
 * Saves and restores a round as two JSON move lists and keeps no card positions, so the card slots
 * stay blank. Loading checks the text of both lists before the base class reads either one.
 */
#include "game/controller/RummyGameState.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace Rummy::Controller {

void RummyGameState::SaveUndoStack(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(MOVES_KEY, MovesList::Serialize(movesStack));
}

bool RummyGameState::LoadUndoStack(KVT::Common::KVTIStorageReader& reader) {
    movesStack =
        MovesList::Deserialize(reader.GetString(MOVES_KEY, std::string()).value_or(std::string()));
    return true;
}

// Empty text passes, because a missing key also reads as empty. Otherwise the count of moves read
// must equal the length of "moveData": an array of three entries that yields two moves is refused.
bool RummyGameState::IsMoveListText(std::string_view text) {
    if (text.empty()) return true;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    const auto it = j.find("moveData");
    return it != j.end() && it->is_array() && MovesList::Deserialize(text).size() == it->size();
}

bool RummyGameState::LoadGameMoves(KVT::Common::KVTIStorageReader& reader) {
    const std::string undo = reader.GetString(MOVES_KEY, std::string()).value_or(std::string());
    const std::string total =
        reader.GetString(TOTAL_MOVES_KEY, std::string()).value_or(std::string());
    if (!IsMoveListText(undo) || !IsMoveListText(total)) {
        SetLoadingError(true);
        return false;
    }
    return KVTGameState::LoadGameMoves(reader);
}

std::shared_ptr<RummyGameState> RummyGameState::GenerateFromCurrGame(
    const KVT::Common::KVTDealBase* deal, std::int32_t layoutId,
    const std::vector<KVT::Common::KVTMoveData>& movesStack,
    const std::vector<KVT::Common::KVTMoveData>& totalMovesStack) {
    if (deal == nullptr || layoutId == -1) return nullptr;
    // The stacks are kept oldest first, as the saved lists are.
    auto state = std::make_shared<RummyGameState>(std::vector<GameStateCard>(CARD_SLOTS),
                                                  movesStack, totalMovesStack);
    state->layoutId = layoutId;
    return state;
}

bool RummyGameState::LoadCardsFromCardTokens(KVT::Common::KVTIStorageReader&) {
    // Blank slots give the list its full size without reading anything from the storage.
    cards = std::vector<GameStateCard>(CARD_SLOTS);
    return true;
}

}  // namespace Rummy::Controller
