#pragma once
// The data asset holding one parameter set, with the weights the leagues use
// to pick and seat it.
#include "game/bots/data/RummyBotParameters.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"

namespace Rummy::Bots {

class RummyBotParametersObject : public TBX::Bots::TBXBotParametersScriptableObject {
public:
    const TBX::Bots::TBXIBotParameters* GetBotParameters() const override { return &parameters; }

    RummyBotParameters parameters;
};

}  // namespace Rummy::Bots
