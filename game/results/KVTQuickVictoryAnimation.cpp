/*
 * Fits the animation to the screen by moving the top edges of two rects. A size change first
 * lowers this object's own rect by the unsafe band, then gives canvasSquare the top offset of the
 * reference rect chosen by device and orientation. Each original offset is stored on first use, so
 * repeated changes start from the layout's value and do not add up.
 */
#include "game/results/KVTQuickVictoryAnimation.h"

#include "engine/core/Object.h"

namespace KVT::UI {

void KVTQuickVictoryAnimation::DescribeFields(Engine::FieldTable<KVTQuickVictoryAnimation>& t) {
    KVTVictoryAnimation::DescribeFields(t.As<KVTVictoryAnimation>());
    using V = KVTQuickVictoryAnimation;
    t.Field("particleSpawnPos", &V::particleSpawnPos)
        .Field("phonePortraitPosition", &V::phonePortraitPosition)
        .Field("phoneLandscapePosition", &V::phoneLandscapePosition)
        .Field("tabletPortraitPosition", &V::tabletPortraitPosition)
        .Field("tabletLandscapePosition", &V::tabletLandscapePosition)
        .Field("headerRootRectTransform", &V::headerRootRectTransform)
        .Field("outroTimerDuration", &V::outroTimerDuration)
        .Field("introDuration", &V::introDuration)
        .Field("outroDuration", &V::outroDuration);
}

void KVTQuickVictoryAnimation::SetHeaderActive(bool active) {
    if (auto* root = headerRootRectTransform.Get()) root->GetObject().SetActive(active);
}

void KVTQuickVictoryAnimation::UpdateSizesForSafeArea(float unsafeTopBand) {
    auto* rect = GetObject().Find<Engine::UI::RectTransform>();
    if (!rect) return;
    // Must be read before the first write. With an original of 0 and a band of 40, each call gives
    // -40; rereading the moved rect would give -80 on the second.
    if (!storedOriginalOffset) {
        originalElementsOffsetYMax = rect->OffsetMax().y;
        storedOriginalOffset = true;
    }
    Engine::Vector2 offset = rect->OffsetMax();
    offset.y = originalElementsOffsetYMax - unsafeTopBand;
    rect->SetOffsetMax(offset);
}

void KVTQuickVictoryAnimation::HandleScreenSizeChanged(bool isTablet, bool isPortrait,
                                                       float unsafeTopBand) {
    // Comes before the square is looked up, so the safe area is applied even in a layout without
    // one.
    UpdateSizesForSafeArea(unsafeTopBand);
    auto* square = canvasSquare.Get();
    if (!square) return;
    if (!storedOriginalSquareYMax) {
        originalSquareYMax = square->OffsetMax().y;
        storedOriginalSquareYMax = true;
    }
    const Engine::UI::RectTransform* reference =
        isTablet ? (isPortrait ? tabletPortraitPosition.Get() : tabletLandscapePosition.Get())
                 : (isPortrait ? phonePortraitPosition.Get() : phoneLandscapePosition.Get());
    Engine::Vector2 offset = square->OffsetMax();
    // Without a reference the square returns to its original offset and does not keep the one from
    // the previous orientation. Only y is taken, so x stays as it is.
    offset.y = reference ? reference->OffsetMax().y : originalSquareYMax;
    square->SetOffsetMax(offset);
}

}  // namespace KVT::UI
