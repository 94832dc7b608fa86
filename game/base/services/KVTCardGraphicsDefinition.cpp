/*
 * Picks card proportions by layout; the order of the records decides, since the first match wins
 * and the last record is the fallback.
 */
#include "game/base/services/KVTCardGraphicsDefinition.h"

namespace KVT::Common {

const KVTCardDimensionsDefinition* KVTCardGraphicsDefinition::GetCardDimensionsForLayout(
    const UI::KVTLayout* layout) const {
    if (cardDimensionDefinitions.empty()) return nullptr;
    for (const auto& d : cardDimensionDefinitions)
        if (UI::KVTLayout::IsMatch(&d.targetLayout, layout)) return &d;
    return &cardDimensionDefinitions.back();
}

}  // namespace KVT::Common
