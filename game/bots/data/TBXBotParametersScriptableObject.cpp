/*
 * Writes the seat weights as text; the comma goes before every pair but the first, so none trails.
 */
#include "game/bots/data/TBXBotParametersScriptableObject.h"

namespace TBX::Bots {

std::string TBXBotParametersScriptableObject::GetSeatWeightString() const {
    std::string text;
    for (const auto& pair : seatWeights) {
        if (!text.empty()) text += ',';
        text += std::to_string(pair.seat);
        text += ':';
        text += std::to_string(pair._weight);
    }
    return text;
}

}  // namespace TBX::Bots
