/*
 * Decisions for the bars around the table, as functions that take plain values and return an
 * answer for the caller to apply. No state is kept between calls, so the overlay's progress lives
 * with the caller, who passes the returned step back in on the next tap.
 */
#include "ui/shell/widgets/tablebars/KVTTableBarRules.h"

namespace KVT::UI {

std::optional<float> DealNumberLabelLeftOffset(bool isTablet, bool portrait, float screenWidth,
                                               float screenHeight) {
    constexpr float WIDE_PHONE_RATIO = 1.8888888f;
    constexpr float CORNER_INSET = 100.0f;
    if (isTablet) return std::nullopt;
    if (portrait) return CORNER_INSET;
    // 2400 by 1080 gives 2.22 and is inset; 1920 by 1080 gives 1.78 and is not. Without the height
    // check a height of 0 would divide to infinity and pass as wide.
    if (screenHeight > 0.0f && screenWidth / screenHeight > WIDE_PHONE_RATIO) return CORNER_INSET;
    return std::nullopt;
}

bool DealNumberElementVisibility(bool matchesPortrait, bool matchesLandscape, bool portraitVisible,
                                 bool landscapeVisible, bool current) {
    if (matchesPortrait) current = portraitVisible;
    if (matchesLandscape) current = landscapeVisible;
    return current;
}

KVTPlayfieldToggle DecidePlayfieldToggle(bool slideRunning, bool portrait) {
    // Tested before the orientation, so a running slide gives Dropped in landscape too.
    if (slideRunning) return KVTPlayfieldToggle::Dropped;
    return portrait ? KVTPlayfieldToggle::Slide : KVTPlayfieldToggle::NoMovement;
}

KVTBubbleLayout BubbleLayoutFor(bool rightHandMode) {
    const Engine::Vector2 slideRight{0.0f, 0.5f};
    const Engine::Vector2 slideLeft{1.0f, 0.5f};
    constexpr float SLIDE_RIGHT_OFFSET = -150.0f;
    KVTBubbleLayout l;
    l.buttonOnLeft = rightHandMode;
    // The mask's pivot and the container's anchor sit at opposite ends, x 0 against x 1, and swap
    // together with the hand.
    l.maskPivot = rightHandMode ? slideRight : slideLeft;
    l.containerAnchor = rightHandMode ? slideLeft : slideRight;
    l.containerAtTargetWidth = !rightHandMode;
    l.maskX = rightHandMode ? 0.0f : SLIDE_RIGHT_OFFSET;
    return l;
}

KVTToolbarFTUETap AdvanceToolbarFTUE(KVTToolbarFTUEStep step) {
    switch (step) {
        case KVTToolbarFTUEStep::Stage1:
            return {KVTToolbarFTUEStep::Stage2, false, false};
        case KVTToolbarFTUEStep::Stage2:
            return {KVTToolbarFTUEStep::Closed, true, true};
        case KVTToolbarFTUEStep::Closed:
            break;
    }
    // A tap after closing still asks for the toolbar but doesn't dismiss a second time.
    return {KVTToolbarFTUEStep::Closed, true, false};
}

}  // namespace KVT::UI
