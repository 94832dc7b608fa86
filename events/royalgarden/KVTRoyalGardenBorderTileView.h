#pragma once
// A hedge piece at one corner point of the board, drawn for its edge type
// (the mask of the playable cells around the point). It keeps its type and
// sprite while it waits in its pool, so a rebuild that gives it the same type
// again changes nothing.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "events/royalgarden/KVTRoyalGardenBoardViewDefinitions.h"

namespace Engine {
class SpriteRenderer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenBorderTileView : public Engine::Component {
public:
    using SpriteForType =
        std::function<std::optional<Engine::Sprite>(KVTRoyalGardenGridBorderEdgeType)>;

    // Nothing for the stored type; otherwise stores it and shows its sprite,
    // the renderer's object active exactly when there is one.
    void SetBorderEdgeType(KVTRoyalGardenGridBorderEdgeType type);

    // On a child of the piece, so that showing no sprite hides only it.
    Engine::SpriteRenderer* borderSpriteRenderer = nullptr;
    KVTRoyalGardenGridBorderEdgeType borderEdgeType = KVTRoyalGardenGridBorderEdgeType::None;
    // The board definitions' sprite for a type.
    SpriteForType spriteForType;
};

}  // namespace KVT::Events::RoyalGarden
