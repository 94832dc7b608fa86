#pragma once
// One seat of a card game as the card-game features see it: its total score,
// whether the person plays it, its seat index and its bot's unique id.
#include <cstdint>

namespace TBX::Common {

class TBXIPlayer {
public:
    virtual ~TBXIPlayer() = default;
    virtual std::int32_t GetTotalScore() const = 0;
    virtual bool IsHumanPlayer() const = 0;
    // -1 while the player is not seated.
    virtual int GetPlayerIndex() const = 0;
    virtual std::int32_t GetUniqueID() const = 0;
};

}  // namespace TBX::Common
