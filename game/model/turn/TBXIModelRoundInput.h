#pragma once
// The description of one round.

namespace TBX::Model {

class TBXIModelRoundInput {
public:
    virtual ~TBXIModelRoundInput() = default;
    // Copies another round input's values into this one.
    virtual void PopulateWithData(const TBXIModelRoundInput& copy) = 0;
    virtual int GetSeed() const = 0;
    virtual int GetDealerIndex() const = 0;
    virtual int GetNumberOfRounds() const = 0;
};

}  // namespace TBX::Model
