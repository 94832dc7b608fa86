/*
 * Animates a spider from up to eight card lists, in which card 0 is a leg's root, card 1 a part of
 * the body and the rest the leg itself. Initialize builds the lists, then the leg curves, and
 * hides the deck. DoUpdate picks the phase from elapsedTime (form, grow, walk) and places the root
 * before UpdateLegs, which reads it back from the card's transform. A list and its leg share one
 * index throughout.
 */
#include "game/base/winning/animations/KVTWinningAnimationSpider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"

namespace KVT::Common {

KVTWinningAnimationSpider::KVTWinningAnimationSpider(KVTDeck* deck, Engine::Rect playfieldRect,
                                                     Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect) {
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSpider::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                           Engine::Rect screenRect, Engine::Rect cardRect) {
    Initialize(nullptr, deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSpider::Initialize(const std::vector<KVTCardStack*>* foundations,
                                           KVTDeck* deck, Engine::Rect playfieldRect,
                                           Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    // The table's card size and the camera's visible area.
    cardWidth = cardRect_.width, cardHeight = cardRect_.height;
    screenHeight = screenRect_.height, screenWidth = screenRect_.width;
    screenOffset = screenHeight * offsetFromTopMultiplier;
    // Both counters restart here, so initializing again plays the spider from its first phase.
    elapsedTime = 0.0f;
    distanceFromStartingYPosition = 0.0f;
    BuildCardList(foundations);
    // Needs the lists and the card size set above: it makes one curve per list and measures it in
    // card widths and heights.
    GenerateLegCurves();
    if (deck_) deck_->SetCardsVisiblity(false);
}

// Makes eight lists in any case. A foundation of exactly 13 cards is taken as it is; other slots
// are filled from cards_. Without foundations, 104 cards fill all eight lists, while 52 fill four
// and leave four empty.
void KVTWinningAnimationSpider::BuildCardList(const std::vector<KVTCardStack*>* foundations) {
    fullSuitCardLists.clear();
    std::vector<KVTCard*> used;
    // Shared by all slots, so each one goes on in cards_ where the one before it stopped.
    std::size_t next = 0;
    for (std::int32_t i = 0; i < SPIDER_SUPPORTED_FOUNDATIONS; ++i) {
        const auto si = static_cast<std::size_t>(i);
        KVTCardStack* stack =
            foundations && si < foundations->size() ? (*foundations)[si] : nullptr;
        if (stack && stack->Count() == NUM_CARDS_IN_SUIT) {
            std::vector<KVTCard*> list;
            for (int k = 0; k < stack->Count(); ++k) list.push_back(stack->Item(k));
            used.insert(used.end(), list.begin(), list.end());
            fullSuitCardLists.push_back(std::move(list));
            continue;
        }
        std::vector<KVTCard*> list;
        while (list.size() < static_cast<std::size_t>(NUM_CARDS_IN_SUIT) && next < cards_.size()) {
            KVTCard* card = cards_[next++];
            if (!card || std::find(used.begin(), used.end(), card) != used.end()) continue;
            list.push_back(card);
        }
        // Short and empty lists are added too, because the position in this vector selects the
        // leg's offsets and curve.
        fullSuitCardLists.push_back(std::move(list));
    }
}

// Leg 0 runs from (0.5 w, 0.5 h) over the middle point (1.5 w, 2 h) to (4 w, -1.75 h): up and
// outwards, then down. Odd legs mirror this to the left.
void KVTWinningAnimationSpider::GenerateLegCurves() {
    const float w = cardWidth, h = cardHeight;
    for (std::size_t i = 0; i < fullSuitCardLists.size() && i < spiderLegs.size(); ++i) {
        SpiderLeg& leg = spiderLegs[i];
        leg.xOffset = w * SPIDER_LEGS_ACE_X_OFFSETS[i];
        leg.yOffset = h * SPIDER_LEGS_ACE_Y_OFFSETS[i] + screenOffset;
        const float reach = w * SPIDER_LEGS_CURVE_WIDTH[i];
        leg.legCurve.emplace(Engine::Vector3{w / 2.0f, h / 2.0f, 1.0f},
                             Engine::Vector3{w / 2.0f - w * SPIDER_LEGS_PEAK_X_OFFSET[i],
                                             h / 2.0f - h * SPIDER_LEGS_PEAK_Y_OFFSET[i], 1.0f},
                             Engine::Vector3{i % 2 == 0 ? w / 2.0f + reach : w / 2.0f - reach,
                                             h / 2.0f - h * SPIDER_LEGS_CURVE_HEIGHT[i], 1.0f});
        // The cards wait one screen width to the right until their phase places them.
        for (KVTCard* card : fullSuitCardLists[i])
            card->GetTransform().SetPosition({w / 2.0f + screenWidth, h / 2.0f, 1.0f});
    }
}

// A triangle wave: the reach falls from 1 to 0.65 over 0.05 units of t and rises again over the
// next 0.05. For leg 6, which has no stagger, both t = 0.025 and t = 0.075 give 0.825. One unit is
// 5 seconds, so a full cycle takes half a second and each stagger step 0.05 seconds.
float KVTWinningAnimationSpider::GetLegPercentages(float t, std::size_t i) {
    const float u = std::max(t - static_cast<float>(SPIDER_LEG_RETRACT_STAGGER_ORDER[i % 8]) *
                                     SPIDER_LEG_RETRACT_STAGGER,
                             0.0f);
    const float f = SPIDER_LEG_RETRACT_DIFF_PATH_LENGTH * std::fmod(u, SPIDER_LEG_RETRACT_SPEED) /
                    SPIDER_LEG_RETRACT_SPEED;
    return std::fmod(u, 2.0f * SPIDER_LEG_RETRACT_SPEED) <= SPIDER_LEG_RETRACT_SPEED
               ? SPIDER_LEG_RETRACT_MAX_PATH_LENGTH - f
               : SPIDER_LEG_RETRACT_MIN_PATH_LENGTH + f;
}

// Scaling the final place by t, from 0 to 1, slides both cards out of the world origin. The list
// must hold at least two cards, which DoUpdate checks.
void KVTWinningAnimationSpider::FormSpider(float t, std::size_t i) {
    const auto& list = fullSuitCardLists[i];
    const float z = -0.1f * static_cast<float>(i) - 1.0f;
    list[0]->GetTransform().SetPosition({spiderLegs[i].xOffset * t, spiderLegs[i].yOffset * t, z});
    list[1]->GetTransform().SetPosition({SPIDER_BODY_OFFSET[i].x * cardWidth * t,
                                         (screenOffset + SPIDER_BODY_OFFSET[i].y * cardHeight) * t,
                                         z});
}

void KVTWinningAnimationSpider::UpdateLegs(float growth, float retract, std::size_t i) {
    const auto& list = fullSuitCardLists[i];
    const auto n = list.size();
    if (!spiderLegs[i].legCurve || n < 2) return;
    const auto& curve = *spiderLegs[i].legCurve;
    const Engine::Vector3 root = list[0]->GetTransform().Position();
    const float w = cardWidth, h = cardHeight;
    for (std::size_t k = 2; k < n; ++k) {
        // Spreads the cards over the grown part of the curve. With 13 cards, fully grown and
        // unretracted, card 2 sits at 1/12 and card 12 at 11/12; at growth 0 they all lie on the
        // root.
        const float tau = growth * retract * static_cast<float>(k - 1) / static_cast<float>(n - 1);
        const Engine::Vector3 p = curve[tau];
        const Engine::Vector3 d = curve.GetTangentAlongCurve(tau);
        // The curve starts at (w / 2, h / 2), so taking that off makes its points relative to the
        // root.
        list[k]->GetTransform().SetPosition(
            {root.x + p.x - w / 2.0f, root.y + p.y - h / 2.0f, -0.3f * static_cast<float>(k - 1)});
        // atan of the slope: a vertical tangent (d.x 0) stands at +-90 degrees.
        const float slope =
            d.x != 0.0f ? std::atan(d.y / d.x) : (d.y >= 0.0f ? 1.5707964f : -1.5707964f);
        // The slope lies within 90 degrees either way, so right legs turn between 0 and 180
        // degrees and left legs between -180 and 0.
        const float angle = (i % 2 == 0 ? 90.0f : -90.0f) + slope * 57.29578f;
        list[k]->SetRotation(Engine::Quaternion::AngleAxis(angle, {0, 0, 1}));
    }
}

void KVTWinningAnimationSpider::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    // Walking covers one screen height in 5 seconds. The body starts 0.4 heights above the origin
    // and is therefore about 0.6 below it when this holds.
    if (distanceFromStartingYPosition < -screenHeight) CancelSequence(true, true);
    const float dt = timeVals.deltaGameTime();
    elapsedTime += dt;
    float t = elapsedTime, growth = 0.0f;
    bool forming = false, walking = false;
    if (t < SPIDER_BODY_FORM_TIME) {
        forming = true;
        t /= SPIDER_BODY_FORM_TIME;
    } else if (t < SPIDER_BODY_FORM_TIME + SPIDER_LEG_GROWTH_TIME) {
        growth = (t - SPIDER_BODY_FORM_TIME) / SPIDER_LEG_GROWTH_TIME;
    } else {
        walking = true;
        // Counted from the start of the animation, not of the walk: the first walking value is
        // about 1.85 / 5 = 0.37.
        t = elapsedTime / SPIDER_LEG_WALKING_TIME;
        distanceFromStartingYPosition -= screenHeight * dt / SPIDER_LEG_WALKING_TIME;
        growth = 1.0f;
    }
    for (std::size_t i = 0; i < fullSuitCardLists.size(); ++i) {
        const auto& list = fullSuitCardLists[i];
        // Without a root and a body card there is nothing to hang a leg on.
        if (list.size() < 2) continue;
        if (forming) {
            // Ends the hiding done by Initialize once the first cards have a place to go to.
            if (deck_) deck_->SetCardsVisiblity(true);
            FlipAllCardsToFront();
            FormSpider(t, i);
            continue;
        }
        const float retract = walking ? GetLegPercentages(t, i) : 1.0f;
        list[0]->GetTransform().SetPosition({spiderLegs[i].xOffset,
                                             spiderLegs[i].yOffset + distanceFromStartingYPosition,
                                             0.5f * static_cast<float>(i)});
        list[1]->GetTransform().SetPosition(
            {SPIDER_BODY_OFFSET[i].x * cardWidth,
             distanceFromStartingYPosition + screenOffset + SPIDER_BODY_OFFSET[i].y * cardHeight,
             0.6f * static_cast<float>(i)});
        UpdateLegs(growth, retract, i);
    }
}

// Both ways of cancelling end at once, as the second argument is not used. isRunning is cleared
// first, so whatever Cleanup runs already finds the sequence stopped.
void KVTWinningAnimationSpider::CancelSequence(bool performCallback, bool) {
    isRunning = false;
    KVTWinningAnimationBase::Cleanup(performCallback);
}

}  // namespace KVT::Common
