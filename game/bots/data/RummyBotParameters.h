#pragma once
// A named parameter set of a Rummy computer player: the name it is stored and
// looked up under and its rule table. The table is shared with the asset it
// came from and never written at run time.
#include <memory>
#include <string>

#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/data/TBXIBotParameters.h"

namespace Rummy::Bots {

class RummyBotParameters : public TBX::Bots::TBXIBotParameters {
public:
    RummyBotParameters() = default;
    explicit RummyBotParameters(std::string name) : botName(std::move(name)) {}

    // The other's name and the same rule table (not a copy).
    void CopyFrom(const RummyBotParameters& other) {
        botName = other.botName;
        rules = other.rules;
    }
    // The empty name and a new default rule table.
    void ResetToDefaultValues() {
        botName.clear();
        rules = std::make_shared<const RummyBotRulesData>();
    }

    std::string botName;
    std::shared_ptr<const RummyBotRulesData> rules = std::make_shared<const RummyBotRulesData>();
};

}  // namespace Rummy::Bots
