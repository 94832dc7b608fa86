#pragma once
// One badge of the garden header per flower shape of the current garden: the
// shape's picture with a stacked copy behind it per extra piece, how many of
// that shape's pieces are fully revealed out of how many, and a checkmark
// with a small burst once all are. A tap explains the seed packets (or that
// the cans have run out) in the garden's tooltip.
//
// Fields: "progressLabel" (Label id), "progressViewButton" (KVTButton id),
// "shapeImage" (Image id), "backgroundShapeImages" (Image ids),
// "pieceProgressCompleteParticleBurst" (object id),
// "completionCheckmarkRectTransform" (RectTransform id),
// "completionCheckmarkCanvasRenderer" (CanvasGroup id: the checkmark's alpha).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace KVT::UI {
class KVTButton;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenBoardPieceProgressView : public Engine::Component {
public:
    static constexpr const char* OUT_OF_CANS_KEY = "ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS";
    static constexpr const char* SEED_PACKET_KEY = "ROYAL_GARDEN_TOOLTIP_SEED_PACKET_TAPPED";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenBoardPieceProgressView>& t);

    // The shape shown (-1 for none); the button's listeners are replaced.
    void Init(std::int32_t shapeIndex);
    // Hidden without pieces of the shape in the active garden; else the
    // picture, the stacked copies, "revealed/total" or the checkmark.
    void SyncState();
    void OnProgressViewButtonPressed();
    std::int32_t GetPieceShapeIndex() const { return pieceShapeIndex; }
    // The checkmark shrinks into place while it fades in; the burst plays.
    void PlayFullyRevealedTween();

    Engine::Handle<Engine::UI::Label> progressLabel;
    Engine::Handle<KVT::UI::KVTButton> progressViewButton;
    Engine::Handle<Engine::UI::Image> shapeImage;
    std::vector<Engine::Handle<Engine::UI::Image>> backgroundShapeImages;
    Engine::Handle<Engine::Object> pieceProgressCompleteParticleBurst;
    Engine::Handle<Engine::UI::RectTransform> completionCheckmarkRectTransform;
    Engine::Handle<Engine::UI::CanvasGroup> completionCheckmarkCanvasRenderer;
    std::int32_t pieceShapeIndex = -1;

private:
    KVT::UI::KVTTweenSequenceController revealSequence;
};

}  // namespace KVT::Events::RoyalGarden
