/*
 * Packs a move's configuration and placement into one decimal number, reads them back, and picks
 * the target scores for a player count. The packer refuses values its digits cannot hold, while
 * the two readers answer 0 for a number too short to be a code.
 */
#include "game/model/rummy/RummyModelConsts.h"

#include <charconv>
#include <string>

#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {

std::vector<int> RummyModelConsts::GetAvailableWinScoresForPlayers(int numberOfPlayers) {
    if (numberOfPlayers == 2) return {TWO_WIN_SCORE_LOW, TWO_WIN_SCORE, TWO_WIN_SCORE_HIGH};
    if (numberOfPlayers == 4) return {FOUR_WIN_SCORE_LOW, FOUR_WIN_SCORE};
    return {THREE_WIN_SCORE_LOW, THREE_WIN_SCORE};
}

int RummyModelConsts::GetDefaultWinScoreForPlayers(int numberOfPlayers) {
    // Relies on each list being non-empty and in rising order, so the last entry is the highest.
    return GetAvailableWinScoresForPlayers(numberOfPlayers).back();
}

int RummyModelConsts::ConvertToMoveTypeForKVTMoveData(int configuration, int placement) {
    if (configuration < 0 || configuration > MAX_MOVE_CONFIGURATION || placement < 0 ||
        placement > MAX_MOVE_PLACEMENT) {
        RummyUtil::LogError(
            "Move type cannot hold configuration {0} with placement {1}; the record gets no type",
            configuration, placement);
        return MOVE_TYPE_NONE;
    }
    // The leading 1 keeps the code at four digits even when configuration and placement are 0
    // (1000), which the readers' length test needs.
    return 1000 + configuration * 100 + placement;
}

int RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(int moveType) {
    const std::string text = std::to_string(moveType);
    // MOVE_TYPE_NONE turns into "-1", two characters, and so stops here.
    if (static_cast<int>(text.size()) < MOVEDATA_TYPE_MIN_REQUIRED_LENGTH) return 0;
    const char c = text[1];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

int RummyModelConsts::GetPlacementIdxFromKVTMoveDataType(int moveType) {
    const std::string text = std::to_string(moveType);
    if (static_cast<int>(text.size()) < MOVEDATA_TYPE_MIN_REQUIRED_LENGTH) return 0;
    int value = 0;
    // For 1912 this points at "12"; for 1205 it points at "05", which reads as 5.
    const char* first = text.data() + text.size() - 2;
    auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace Rummy::Model
