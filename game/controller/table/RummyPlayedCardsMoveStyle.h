#pragma once
// The flight style of the cards of one play, as the controller asks the
// table for it.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"

#include "game/model/rummy/RummyCard.h"

namespace Rummy::Controller {

// How the cards of one play fly: the played cards leave one after another
// with the per-card delay and take the curve offsets (rotation, scale and
// travel, each three numbers) and, when given, the keyframed curves of their
// progress along the path and through the change of size, optionally drawn
// above the UI; every other card just flies to its place.
struct RummyPlayedCardsMoveStyle {
    std::vector<Model::RummyCard> playedCards;
    float perCardDelay = 0.0f;
    std::array<float, 3> rotationCurve{};
    std::array<float, 3> scaleCurve{};
    std::array<float, 3> travelCurve{};
    std::shared_ptr<const Engine::Anim::AnimationCurve> positionAnimation;
    std::shared_ptr<const Engine::Anim::AnimationCurve> scaleAnimation;
    bool aboveUI = false;
    // The person's hand spreads again as the cards fly, and every hand once
    // they have landed.
    bool updateAppUserHandScrunching = false;
    // Runs once the table holds the model's cards, before any card is placed
    // or starts to fly: the hands take the order the move ends in (the
    // cards fly from where they were to their slots in it).
    std::function<void()> arrangeCardsBeforeFlight;
};

}  // namespace Rummy::Controller
