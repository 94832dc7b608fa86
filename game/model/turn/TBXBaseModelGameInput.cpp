/*
 * Fills one game input from another, testing the source's dynamic type before the first write.
 */
#include "game/model/turn/TBXBaseModelGameInput.h"

#include "game/model/turn/TBXModelErrors.h"

namespace TBX::Model {

void TBXBaseModelGameInput::PopulateWithData(const TBXIModelGameInput& data) {
    const auto* source = dynamic_cast<const TBXBaseModelGameInput*>(&data);
    if (source == nullptr) {
        throw TBXModelInvalidCastError("PopulateWithData needs a TBXBaseModelGameInput");
    }
    appUserIndex = source->appUserIndex;
    // A new rules object makes the round's GetRules redo its cached cast.
    if (source->rules) rules = source->rules->Copy();
    roundScoredIndex = source->roundScoredIndex;
}

}  // namespace TBX::Model
