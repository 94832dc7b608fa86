/*
 * Finds parameter sets by name through a table that the first call fills; entries added to the
 * array after that call are not found.
 */
#include "game/bots/data/RummyBotParametersLookupObject.h"

namespace Rummy::Bots {

std::shared_ptr<const RummyBotParametersObject> RummyBotParametersLookupObject::GetBotByName(
    std::string_view name) const {
    if (!built_) {
        for (const auto& object : allParameters) {
            if (object) parametersByName[object->parameters.botName] = object;
        }
        built_ = true;
    }
    auto it = parametersByName.find(name);
    return it == parametersByName.end() ? nullptr : it->second;
}

}  // namespace Rummy::Bots
