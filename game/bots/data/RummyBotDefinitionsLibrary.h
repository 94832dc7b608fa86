#pragma once
// The bot assets the game controller holds: every parameter set with its
// lookup, the hint bot definition of the person's seat and the opponent
// definitions of each difficulty (at least three each, as the controller
// seats three opponents without repeating one).
#include <memory>
#include <vector>

#include "game/bots/data/RummyBotDefinition.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"

namespace Rummy::Bots {

struct RummyBotDefinitionsLibrary {
    static constexpr std::size_t MIN_DEFINITIONS_PER_DIFFICULTY = 3;

    std::shared_ptr<const RummyBotParametersLookupObject> allBotParametersLookup;
    std::shared_ptr<const RummyBotDefinition> playerHintsDefinition;
    std::vector<std::shared_ptr<const RummyBotDefinition>> normalBotDefinitions;
    std::vector<std::shared_ptr<const RummyBotDefinition>> hardBotDefinitions;
};

}  // namespace Rummy::Bots
