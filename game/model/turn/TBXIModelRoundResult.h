#pragma once
// The result of a finished round.

namespace TBX::Model {

class TBXIModelGame;

class TBXIModelRoundResult {
public:
    virtual ~TBXIModelRoundResult() = default;
    // Fills the result from the game's current round.
    virtual void Calculate(TBXIModelGame& game) = 0;
};

}  // namespace TBX::Model
