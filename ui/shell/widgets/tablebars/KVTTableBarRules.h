#pragma once
// Rules of the bars around the table that are kept apart from their scene
// objects: the deal-number strip's corner inset, the timed-event toolbar's
// slide and message bubble, and the toolbar's first-time overlay steps.
#include <functional>
#include <optional>

#include "engine/math/Vector2.h"

namespace KVT::UI {

// The deal-number label's left offset: phones in portrait, and phones in
// landscape wider than 1.8888888, move the text clear of rounded corners.
// None: the label is left alone.
std::optional<float> DealNumberLabelLeftOffset(bool isTablet, bool portrait, float screenWidth,
                                               float screenHeight);

// The visibility an element gets from SetToggleVisibility: an element made
// for any orientation takes both values in turn and keeps the landscape one.
bool DealNumberElementVisibility(bool matchesPortrait, bool matchesLandscape, bool portraitVisible,
                                 bool landscapeVisible, bool current);

// What a toolbar toggle does to the timed-event toolbar. The toggle is
// dropped during a running slide and nothing moves in landscape; in both
// cases the caller's completion still runs at once.
enum class KVTPlayfieldToggle { Dropped, NoMovement, Slide };
KVTPlayfieldToggle DecidePlayfieldToggle(bool slideRunning, bool portrait);

// Where the timed-event message bubble sits: right-hand play puts the button
// on the left and opens the bubble to the right.
struct KVTBubbleLayout {
    bool buttonOnLeft = false;
    Engine::Vector2 maskPivot;
    Engine::Vector2 containerAnchor;
    bool containerAtTargetWidth = false;  // container x = target width, else 0
    float maskX = 0.0f;
};
KVTBubbleLayout BubbleLayoutFor(bool rightHandMode);

// The bubble's width over time: opens in 0.6 s, stays 7 s, closes in 0.6 s.
// Easing is left to the tweens; this gives the phase boundaries.
struct KVTBubbleTimes {
    static constexpr float MAXIMIZE_DURATION = 0.6f;
    static constexpr float IDLE_DURATION = 7.0f;
    static constexpr float MINIMIZE_DURATION = 0.6f;
};

// The toolbar's first-time overlay: two taps, then it closes.
enum class KVTToolbarFTUEStep { Stage1, Stage2, Closed };
struct KVTToolbarFTUETap {
    KVTToolbarFTUEStep next = KVTToolbarFTUEStep::Closed;
    bool showToolbar = true;
    bool dismiss = false;
};
KVTToolbarFTUETap AdvanceToolbarFTUE(KVTToolbarFTUEStep step);

}  // namespace KVT::UI
