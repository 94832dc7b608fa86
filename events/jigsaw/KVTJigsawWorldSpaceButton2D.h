#pragma once
// The button on every piece of the jigsaw board: it reacts as soon as a
// touch begins on its collider and names its puzzle and piece.
#include <cstdint>
#include <functional>

#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawWorldSpaceButton2D : public Common::KVTWorldSpaceButton2D {
public:
    using PressHandler = std::function<void(std::int32_t puzzle, std::int32_t piece)>;

    void Configure(std::int32_t puzzle, std::int32_t piece, PressHandler onPressed,
                   bool interactable);
    void SetInteractable(bool interactable) override;
    void OnPiecePressed(Engine::Vector2) {
        if (onPiecePressed) onPiecePressed(puzzleIndex, pieceIndex);
    }

    std::int32_t puzzleIndex = 0;
    std::int32_t pieceIndex = 0;
    PressHandler onPiecePressed;

private:
    bool listening_ = false;
};

}  // namespace KVT::Events::Jigsaw
