#pragma once
// The table's visual choices as the game logic handles them: the resource
// definitions of card faces, backs, shadows, backgrounds and card spots. A
// negative id is the player's own photo (custom back or background).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/KVTCardStackBackground.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

// The first definition with that id, or null.
template <typename Definition>
std::shared_ptr<Definition> FindDefinition(const std::vector<std::shared_ptr<Definition>>& list,
                                           std::int32_t id) {
    for (const auto& d : list)
        if (d && d->UniqueId() == id) return d;
    return nullptr;
}

}  // namespace KVT::Common
