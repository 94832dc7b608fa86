/*
 * Overwrites one Rummy round input with another's data, base part first and then the fields added
 * here.
 */
#include "game/model/rummy/RummyModelRoundInput.h"

#include "game/model/turn/TBXModelErrors.h"

namespace Rummy::Model {

void RummyModelRoundInput::PopulateWithData(const TBX::Model::TBXIModelRoundInput& copy) {
    // The cast is settled before the base copy writes anything; failing later would leave a
    // half-copied input.
    const auto* source = dynamic_cast<const RummyModelRoundInput*>(&copy);
    if (source == nullptr) {
        throw TBX::Model::TBXModelInvalidCastError("PopulateWithData needs a RummyModelRoundInput");
    }
    TBXCardModelRoundInput::PopulateWithData(copy);
    optionalPlayerOrderedHand = source->optionalPlayerOrderedHand;
    autoMakeMelds = source->autoMakeMelds;
    autoUseJokers = source->autoUseJokers;
}

}  // namespace Rummy::Model
