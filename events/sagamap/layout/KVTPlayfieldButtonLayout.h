#pragma once
// Where the weekly event's in-game button sits: in the container opposite
// the playing hand, raised with the toolbar in layouts that follow it, and
// how much height it adds above the toolbar.
#include <string_view>

namespace KVT::SagaMap {

enum class KVTButtonContainer { Left, Right };

// In right-hand mode the button stays clear of the hand: the left container.
KVTButtonContainer PlayfieldButtonContainer(bool rightHandMode);
// With the toolbar showing: its height less the bottom safe-area inset;
// without it: the mini bottom bar's height.
float TargetHeightWithToolbar(bool toolbarShowing, float toolbarHeight, float bottomSafeInset,
                              float miniBottomBarHeight);
// Only a layout that follows the toolbar and may not overlap it adds height.
float HeightAboveToolbar(bool matchesToolbarHeight, bool allowOverlap, float referenceHeight,
                         float referenceScaleY);
// The timer hides once the time-left text reads as out of time.
bool IsTimerContainerShown(std::string_view timerText, std::string_view outOfTimeText);

}  // namespace KVT::SagaMap
