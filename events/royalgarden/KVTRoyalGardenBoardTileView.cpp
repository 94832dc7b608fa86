/*
 * Passes a sprite, or none, on to the tile's renderer and does nothing while no renderer is set.
 */
#include "events/royalgarden/KVTRoyalGardenBoardTileView.h"

#include "engine/render/SpriteRenderer.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenBoardTileView::SetTileSprite(std::optional<Engine::Sprite> sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

}  // namespace KVT::Events::RoyalGarden
