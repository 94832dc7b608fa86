#pragma once
// One recorded move of a card game: source and target pile by index, a card
// count (or another count the game defines), the game's move type (-1 none),
// whether it undoes an earlier move, and the gameplay time it was made at.
#include <cstdint>
#include <string>
#include <vector>

namespace KVT::Common {

class KVTMiniMoveData;

class KVTMoveData {
public:
    KVTMoveData() = default;
    KVTMoveData(std::int32_t argFromStackIdx, std::int32_t argToStackIdx, std::int32_t argNumCards,
                float argGameplayTimestamp, std::int32_t argType, bool argIsUndo)
        : fromStackIdx(argFromStackIdx),
          toStackIdx(argToStackIdx),
          numCards(argNumCards),
          type(argType),
          isUndo(argIsUndo),
          gameplayTimestamp(argGameplayTimestamp) {}
    // The four counts and the undo flag ('t'); the time stamp parsed from its
    // text (0 when it does not parse).
    explicit KVTMoveData(const KVTMiniMoveData& mini);

    bool operator==(const KVTMoveData&) const = default;

    // "[KVTMoveData: fromStackIdx=.., toStackIdx=.., numCards=.., type=.. timestamp=.. isUndo=..]"
    std::string ToString() const;

    static std::vector<KVTMiniMoveData> ToMiniMoveData(const std::vector<KVTMoveData>& moves);
    static std::vector<KVTMoveData> FromMiniMoveData(const std::vector<KVTMiniMoveData>& moves);

    std::int32_t fromStackIdx = 0;
    std::int32_t toStackIdx = 0;
    std::int32_t numCards = 0;
    std::int32_t type = -1;
    bool isUndo = false;
    float gameplayTimestamp = 0.0f;
};

}  // namespace KVT::Common
