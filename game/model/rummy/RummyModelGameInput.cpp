/*
 * Builds a fresh input from rules and copies one input into another. Score records are cloned on a
 * copy, so two games can keep score apart from each other.
 */
#include "game/model/rummy/RummyModelGameInput.h"

#include "game/model/turn/TBXModelErrors.h"

namespace Rummy::Model {

std::shared_ptr<RummyModelGameInput> RummyModelGameInput::CreateWithRules(
    std::shared_ptr<RummyModelRules> rules) {
    auto input = std::make_shared<RummyModelGameInput>();
    if (!rules) rules = std::make_shared<RummyModelRules>();
    input->appUserIndex = 0;
    // Reads the rules before they are moved into the input below; after that move the local
    // pointer is empty.
    for (int i = 0; i < rules->numberOfPlayers; ++i) {
        input->playerScores.push_back(std::make_shared<RummyModelPlayerScore>());
    }
    input->rules = std::move(rules);
    input->alwaysStartDealAtFirstPlayer = true;
    return input;
}

void RummyModelGameInput::PopulateWithData(const TBX::Model::TBXIModelGameInput& data) {
    const auto* source = dynamic_cast<const RummyModelGameInput*>(&data);
    if (source == nullptr) {
        throw TBX::Model::TBXModelInvalidCastError("PopulateWithData needs a RummyModelGameInput");
    }
    TBXCardModelGameInput::PopulateWithData(data);
    alwaysStartDealAtFirstPlayer = source->alwaysStartDealAtFirstPlayer;
    // A source without records leaves the records already here in place instead of clearing them.
    if (!source->playerScores.empty()) {
        std::vector<std::shared_ptr<RummyModelPlayerScore>> copies(source->playerScores.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // An absent record stays an empty entry at the same index, so later seats keep their
            // numbers.
            if (source->playerScores[i]) copies[i] = source->playerScores[i]->Copy();
        }
        playerScores = std::move(copies);
    }
}

RummyModelRules* RummyModelGameInput::rummyRules() const {
    // Also gives null when the rules are of another class.
    return dynamic_cast<RummyModelRules*>(rules.get());
}

}  // namespace Rummy::Model
