#pragma once
// Every parameter asset of the game with a default, and the lookup by set
// name through which a saved bot finds its parameters again.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/bots/data/RummyBotParametersObject.h"

namespace Rummy::Bots {

class RummyBotParametersLookupObject {
public:
    // The asset whose set has that name, none when absent. The name table is
    // built on first use in array order, a later set replacing an earlier
    // one of the same name.
    std::shared_ptr<const RummyBotParametersObject> GetBotByName(std::string_view name) const;

    std::shared_ptr<const RummyBotParametersObject> defaultParameters;
    std::vector<std::shared_ptr<const RummyBotParametersObject>> allParameters;

private:
    mutable bool built_ = false;
    mutable std::map<std::string, std::shared_ptr<const RummyBotParametersObject>, std::less<>>
        parametersByName;
};

}  // namespace Rummy::Bots
