/*
 * Swaps a border piece's sprite when its edge type changes, asking the callback the piece was
 * given for the new one.
 */
#include "events/royalgarden/KVTRoyalGardenBorderTileView.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenBorderTileView::SetBorderEdgeType(KVTRoyalGardenGridBorderEdgeType type) {
    if (type == borderEdgeType) return;
    borderEdgeType = type;
    if (!borderSpriteRenderer) return;
    auto sprite = spriteForType ? spriteForType(type) : std::nullopt;
    // Taken before the move, after which the sprite should not be read.
    const bool shown = sprite.has_value();
    borderSpriteRenderer->SetSprite(std::move(sprite));
    borderSpriteRenderer->GetObject().SetActive(shown);
}

}  // namespace KVT::Events::RoyalGarden
