#pragma once
// A background tile under one cell of the board: its sprite is the
// template's unless set.
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenBoardTileView : public Engine::Component {
public:
    void SetTileSprite(std::optional<Engine::Sprite> sprite);

    Engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace KVT::Events::RoyalGarden
