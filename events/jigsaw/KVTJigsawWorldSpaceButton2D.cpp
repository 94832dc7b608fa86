/*
 * Passes a pointer-down on a piece's button to the handler given to Configure, with that piece's
 * indices.
 */
#include "events/jigsaw/KVTJigsawWorldSpaceButton2D.h"

#include "engine/physics2d/BoxCollider2D.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawWorldSpaceButton2D::Configure(std::int32_t puzzle, std::int32_t piece,
                                            PressHandler onPressed, bool interactable) {
    puzzleIndex = puzzle;
    pieceIndex = piece;
    onPiecePressed = std::move(onPressed);
    // Configure can run again: the one listener reads the fields at press time, and a second would
    // report each press twice.
    if (!listening_) {
        AddOnPointerDownListener([this](Engine::Vector2 at) { OnPiecePressed(at); });
        listening_ = true;
    }
    SetInteractable(interactable);
}

void KVTJigsawWorldSpaceButton2D::SetInteractable(bool interactable) {
    KVTWorldSpaceButton2D::SetInteractable(interactable);
    if (auto* collider = buttonCollider()) collider->SetEnabled(interactable);
}

}  // namespace KVT::Events::Jigsaw
