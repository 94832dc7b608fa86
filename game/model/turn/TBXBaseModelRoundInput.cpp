/*
 * Overwrites a round input's three plain values once a cast has proved the source's class.
 */
#include "game/model/turn/TBXBaseModelRoundInput.h"

#include "game/model/turn/TBXModelErrors.h"

namespace TBX::Model {

void TBXBaseModelRoundInput::PopulateWithData(const TBXIModelRoundInput& copy) {
    // A derived source passes too, but only the fields declared here are copied.
    const auto* source = dynamic_cast<const TBXBaseModelRoundInput*>(&copy);
    if (source == nullptr) {
        throw TBXModelInvalidCastError("PopulateWithData needs a TBXBaseModelRoundInput");
    }
    seed = source->seed;
    dealerIndex = source->dealerIndex;
    numberOfRounds = source->numberOfRounds;
}

}  // namespace TBX::Model
