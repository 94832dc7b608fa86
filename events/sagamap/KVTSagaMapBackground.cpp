/*
 * Keeps the background's size, depth and texture offset as plain values; resizing needs
 * InitBackground first, while scrolling adds to whatever offset is there.
 */
#include "events/sagamap/KVTSagaMapBackground.h"

namespace KVT::SagaMap {

void KVTSagaMapBackground::InitBackground(KVTMapPoint startingOffset) {
    if (initialized_) return;
    initialized_ = true;
    depth_ = BACKGROUND_Z_DEPTH;
    textureOffset_ = startingOffset;
}

void KVTSagaMapBackground::ResizeWithRect(float width, float height) {
    if (!initialized_) return;
    width_ = width;
    height_ = height;
}

void KVTSagaMapBackground::UpdateMaterialOffset(float offset) {
    // The texture moves against the offset: 10 at a scrollSpeed of 0.1 changes y by -1.
    textureOffset_.y += -1.0f * offset * scrollSpeed;
}

}  // namespace KVT::SagaMap
