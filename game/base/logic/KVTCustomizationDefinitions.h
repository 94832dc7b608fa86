#pragma once
// The table's visual choices as the game logic handles them: an id, a name and
// whether the choice is only lent for a while. A negative id is the player's
// own photo (custom back or background).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KVT::Common {

struct KVTVisualDefinition {
    std::int32_t uniqueId = 0;
    std::string name;
    bool isTemporaryUnlock = false;
};

struct KVTCardFaceDefinition : KVTVisualDefinition {};
struct KVTCardBackDefinition : KVTVisualDefinition {};
struct KVTCardShadowDefinition : KVTVisualDefinition {};
struct KVTBackgroundDefinition : KVTVisualDefinition {};
struct KVTCardStackBackgroundDefinition : KVTVisualDefinition {};

// The first definition with that id, or null.
template <typename Definition>
std::shared_ptr<Definition> FindDefinition(const std::vector<std::shared_ptr<Definition>>& list,
                                           std::int32_t id) {
    for (const auto& d : list)
        if (d && d->uniqueId == id) return d;
    return nullptr;
}

}  // namespace KVT::Common
