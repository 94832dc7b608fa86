#pragma once
// The durations of the controller's card animations and bot delays, in
// seconds (a data asset of the scene; these are a new asset's values).
#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationCurve.h"

namespace Rummy::Controller {

struct RummyGameplayTimingParameters {
    float userCardMoveTime = 0.25f;
    float userLastCardMoveTime = 0.25f;
    // The person's last card, played by a tap: its curve offsets (rotation,
    // scale and travel); it flies above the UI.
    std::array<float, 3> userLastCardTravelCurve{};
    std::array<float, 3> userLastCardRotationCurve{};
    std::array<float, 3> userLastCardScaleCurve{};
    // The person's last card, played by a tap: the keyframed curves that map
    // the flight's eased progress (0 to 1) along its path and through its
    // change of size; none keeps the plain easing.
    std::shared_ptr<const Engine::Anim::AnimationCurve> userLastCardPositionAnimation;
    std::shared_ptr<const Engine::Anim::AnimationCurve> userLastCardScaleAnimation;
    float opponentCardMoveTime = 0.25f;
    float opponentAdditionalCardDelayMoveTime = 0.25f;
    float userAdditionalCardDelayMoveTime = 0.25f;
    float botDrawDelay = 0.25f;
    float botPlayDelay = 0.25f;
    float botDrawFTUE = 0.25f;
    float botPlayFTUE = 0.25f;
    float botDrawRandom = 0.25f;
    float botPlayRandom = 0.25f;
    float cardScaleTweenDuration = 0.25f;
    // The meld bars under the person's hand cards: how long one takes to
    // show, recolour or hide, and its easing (a tweener easing's number;
    // 21 eases in and out).
    float cardMeldBarTweenDuration = 0.25f;
    std::int32_t cardMeldBarTweenType = 21;
    float handScrunchTime = 0.25f;
    // A raise or lower of a hand card; 0 takes handScrunchTime.
    float discardRaiseLowerDurationOverride = 0.0f;
    float undoTweenDuration = 1.0f;
    // The person's swapped joker: rise, hold and landing, and its size at
    // the top. The game's own values (a new asset has 3, 1, 3 and 3), short
    // enough not to hold up the turn.
    float jokerSwapUpDuration = 0.4f;
    float jokerSwapHoldDuration = 0.3f;
    float jokerSwapDownDuration = 0.4f;
    float jokerSwapScale = 1.5f;
    // How long the flash on the swapped joker's landing in the hand lasts.
    float jokerSwapLandVFXLifetime = 1.5f;
    // A meld that a play makes a set of four without jokers is first shown
    // spread; it closes up after this wait, over this time. A set the
    // person opens by a touch closes again after the manual wait.
    float fourOfAKindCollapseAutoDelay = 0.5f;
    float fourOfAKindCollapseManualDelay = 1.0f;
    float fourOfAKindCollapseDuration = 0.25f;
    // The settings menu's scroll to the automatic-sorting entry when the
    // sorting prompt opens it: its time and its easing (a tweener easing's
    // number; 15 eases in and out by the square).
    float settingsMenuScrollAnimationTime = 3.0f;
    std::int32_t settingMenuScrollAnimationTweenEasing = 15;
};

}  // namespace Rummy::Controller
