#pragma once
// The card art drawn by tools/card_art: three face sets, three backs and a
// shadow, each with its 1x, 2x and 3x folders, as the definitions the
// customization options list.
#include <memory>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

struct KVTStandardCardArt {
    std::vector<std::shared_ptr<KVTCardFaceDefinition>> faces;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> backs;
    std::vector<std::shared_ptr<KVTCardShadowDefinition>> shadows;

    // Ids: faces 1 to 3, backs 1 to 3, shadow 1; the first of each is the default.
    static KVTStandardCardArt Make();
};

}  // namespace KVT::Common
