/*
 * Pure placement arithmetic for the playfield button, free of engine state: the caller passes in
 * heights, flags and texts.
 */
#include "events/sagamap/layout/KVTPlayfieldButtonLayout.h"

namespace KVT::SagaMap {

KVTButtonContainer PlayfieldButtonContainer(bool rightHandMode) {
    return rightHandMode ? KVTButtonContainer::Left : KVTButtonContainer::Right;
}

float TargetHeightWithToolbar(bool toolbarShowing, float toolbarHeight, float bottomSafeInset,
                              float miniBottomBarHeight) {
    // A toolbar of 200 with an inset of 34 gives 166; the inset plays no part once the toolbar is
    // hidden.
    return toolbarShowing ? toolbarHeight - bottomSafeInset : miniBottomBarHeight;
}

float HeightAboveToolbar(bool matchesToolbarHeight, bool allowOverlap, float referenceHeight,
                         float referenceScaleY) {
    return matchesToolbarHeight && !allowOverlap ? referenceHeight * referenceScaleY : 0.0f;
}

bool IsTimerContainerShown(std::string_view timerText, std::string_view outOfTimeText) {
    return timerText != outOfTimeText;
}

}  // namespace KVT::SagaMap
