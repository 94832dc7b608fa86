#pragma once
// The round input of the turn model: the seed of everything random in the
// round, the dealer, and the round's ordinal within its game.
#include "game/model/turn/TBXIModelRoundInput.h"

namespace TBX::Model {

class TBXBaseModelRoundInput : public TBXIModelRoundInput {
public:
    // copy must be a TBXBaseModelRoundInput (else TBXModelInvalidCastError,
    // with this object unchanged); copies seed, dealer and ordinal.
    void PopulateWithData(const TBXIModelRoundInput& copy) override;
    int GetSeed() const override { return seed; }
    int GetDealerIndex() const override { return dealerIndex; }
    int GetNumberOfRounds() const override { return numberOfRounds; }
    void SetDealerIndex(int argDealerIndex) { dealerIndex = argDealerIndex; }
    void SetNumberOfRounds(int argNumberOfRounds) { numberOfRounds = argNumberOfRounds; }

    int seed = 0;
    int dealerIndex = 0;
    // Rounds started in the game, this one included: 1 for the first round.
    int numberOfRounds = 0;
};

}  // namespace TBX::Model
