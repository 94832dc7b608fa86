/*
 * Puts glowing copies of cards over cards and piles, and sends such copies travelling to show a
 * move. A copy is fetched from the hint manager, parented and placed, its glow child is fitted
 * over it, and the manager then runs the fades and moves. Two maps remember which card or pile has
 * a glow, so that asking again does not stack a second one. The maps hold handles to copies the
 * manager takes back, so they have to be cleared when it cleans up, as the handler for a new table
 * layout does.
 */
#include "game/table/RummyHintGlows.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/KVTDeck.h"
#include "game/base/hints/KVTHintCard.h"
#include "game/base/hints/KVTHintCardGlow.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// A squared distance between two colours, so a match allows a difference of about 0.00001.
constexpr float RED_MATCH_SQUARED = 1e-10f;

float ZAngle(const Quaternion& rotation) {
    return rotation.ToEuler().z;
}

// The card's face quad in its own units (before the card's scale).
Engine::Vector2 UnscaledCardSize(const KVT::Common::KVTCard& card) {
    const Engine::MeshFilter* filter = card.cardComponents.filter();
    // A card without a mesh, or with a flat one, counts as 1 by 1, so the glow does not get a zero
    // scale.
    if (filter == nullptr || !filter->SharedMesh()) return {1.0f, 1.0f};
    const Engine::Vector3 size = filter->SharedMesh()->GetBounds().Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return {1.0f, 1.0f};
    return {size.x, size.y};
}

// The glow child covers the hint card's quad, placed with it and drawn in
// the layer of `layerOf`: its middle is clear, so only the band shows, over
// the card's own edge and shadow. Over a card it keeps the card's order and
// lies a little nearer than the card, less than the next card of a hand or
// meld, so that the card drawn over this one covers its glow as it covers
// the card; over a pile it is drawn above the pile's order.
void PlaceGlowChild(KVT::Hints::KVTHintCard& hintCard, const KVT::Common::KVTCard& sizeOf,
                    const Engine::MeshRenderer* layerOf,
                    const std::shared_ptr<Engine::Material>& material, bool overPile) {
    KVT::Hints::KVTHintCardGlow* glow = hintCard.hintGlow.Get();
    if (glow == nullptr) return;
    const Engine::Vector2 size = UnscaledCardSize(sizeOf);
    Engine::Transform& t = glow->GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale({size.x, size.y, 1.0f});
    // Set in world units after the local reset, so the parent's scale does not stretch the small
    // step; lower z is nearer.
    if (!overPile) t.SetPosition(t.Position() - Vector3{0.0f, 0.0f, RummyHintGlows::GLOW_NEARER});
    if (Engine::MeshRenderer* r = glow->glowRenderer.Get()) {
        // A null material leaves the renderer's own: ShowHintTweener passes null and sets its
        // choice afterwards.
        if (material) r->SetSharedMaterial(material);
        if (layerOf != nullptr) {
            r->SetSortingLayer(layerOf->SortingLayer());
            r->SetSortingOrder(layerOf->SortingOrder() + (overPile ? 1 : 0));
        }
    }
}

}  // namespace

RummyHintGlows::RummyHintGlows(RummyPlayfield& table, KVT::Hints::KVTHintManager& hints,
                               RummyHintGlowArt art)
    : table_(table), hints_(hints), art_(std::move(art)) {
    // The handler stays on the event when this object goes. alive_ is destroyed with the object,
    // so the weak pointer expires and the captured this is not used again.
    std::weak_ptr<bool> alive = alive_;
    table_.onLaidOut += [this, alive] {
        if (!alive.expired()) OnTableLaidOut();
    };
}

RummyHintGlows::~RummyHintGlows() = default;

void RummyHintGlows::OnTableLaidOut() {
    if (cachedHintTweeners_.empty() && cachedHintStackTweeners_.empty() &&
        hints_.activeHints().empty())
        return;
    // The copies lie where the cards were: they go back to the pool (the
    // text of a hint stays).
    hints_.CleanupHintsObjects();
    // Handles left in the maps would make ShowHintTweener take a returned copy for a glow still on
    // its card and make no new one.
    ForgetGlows();
}

KVT::Common::KVTCard* RummyHintGlows::TemplateCard(KVTCard& fallback) const {
    KVT::Common::KVTDeck* deck = table_.deck();
    // The deck's first card serves as the pattern for copies; without one, the card that is to
    // glow does.
    if (deck != nullptr && !deck->myCards().empty() && deck->myCards().front() != nullptr)
        return deck->myCards().front();
    return &fallback;
}

void RummyHintGlows::ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone,
                                      bool isLayoff, Engine::Color overrideColor,
                                      float positionXOffset) {
    for (const Model::RummyCard& c : cards) {
        if (KVTCard* card = table_.GetCardObject(c))
            ShowHintTweener(*card, hideWhenDone, overrideColor, positionXOffset, isLayoff);
    }
}

void RummyHintGlows::ShowHintTweener(KVTCard& card, bool hideWhenDone, Engine::Color overrideColor,
                                     float positionXOffset, bool isLayoff) {
    KVTHintCard* hintCard = nullptr;
    if (auto it = cachedHintTweeners_.find(&card); it != cachedHintTweeners_.end())
        hintCard = it->second.Get();
    // A handle that has gone null counts as no glow, so the entry is replaced by a new copy.
    const bool fresh = hintCard == nullptr;
    if (fresh) {
        hintCard = &hints_.FetchHintCard(*TemplateCard(card));
        cachedHintTweeners_[&card] = hintCard;
        if (auto* r = hintCard->cardComponents.renderer()) r->SetEnabled(false);
        if (auto* s = hintCard->shadowComponents.renderer()) s->SetEnabled(false);
        Engine::Object& object = hintCard->GetObject();
        object.SetParent(&card.GetObject(), false);
        Engine::Transform& t = object.GetTransform();
        // Only the z turn is copied, so a card lying face down does not flip its glow with it.
        t.SetRotation(Quaternion::Euler(0.0f, 0.0f, ZAngle(card.GetTransform().Rotation())));
        t.SetLocalScale(isLayoff ? Vector3{LAYOFF_X_SCALE, LAYOFF_Y_SCALE, 1.0f}
                                 : Vector3{RummyHintGlowArt::GLOW_X_SCALE,
                                           RummyHintGlowArt::GLOW_Y_SCALE, 1.0f});
        Vector3 p = card.GetTransform().Position();
        p.x += positionXOffset;
        // PlaceGlowChild brings the glow another 0.01 nearer. Over a card at z 5 a lay-off glow
        // shifted left ends at 5.01 - 0.01 = 5.00, and one shifted right or not at all at 4.99 -
        // 0.01 = 4.98.
        if (isLayoff) p.z += positionXOffset < 0.0f ? LAYOFF_Z_OFFSET : -LAYOFF_Z_OFFSET;
        t.SetPosition(p);
        PlaceGlowChild(*hintCard, card, card.cardComponents.renderer(), nullptr, false);
        hints_.FadeCardIn(FADE_IN_TIME, {hintCard});
        // A card in the stock lies face down under others: its glow stays hidden.
        const bool inStock =
            card.myStack.Get() != nullptr &&
            card.myStack.Get() == static_cast<KVT::Common::KVTCardStack*>(table_.drawStack());
        if (KVT::Hints::KVTHintCardGlow* glow = hintCard->hintGlow.Get()) {
            if (auto* r = glow->glowRenderer.Get(); r && inStock) r->SetEnabled(false);
        }
        // Fade-in 0.25 s plus wait 4 s: the fade-out starts at 4.25 s and ends at 4.5 s. It is set
        // only for a fresh copy, so hideWhenDone has no effect on a glow already there.
        if (hideWhenDone) hints_.FadeCardOut(FADE_OUT_TIME, FADE_IN_TIME + WAIT_TIME, {hintCard});
    }
    std::shared_ptr<Engine::Material> material = art_.hint;
    if (isLayoff) {
        const float dr = overrideColor.r - 1.0f, dg = overrideColor.g, db = overrideColor.b,
                    da = overrideColor.a - 1.0f;
        // Plain red (1, 0, 0, 1) gives 0 and picks the red material; white gives 0 + 1 + 1 + 0 = 2
        // and picks the ordinary lay-off one.
        const bool red = dr * dr + dg * dg + db * db + da * da < RED_MATCH_SQUARED;
        material = red ? art_.layoffRed : art_.layoff;
    }
    // Runs for old glows too, which is how one changes between the hint and lay-off looks; its
    // place and scale stay as first set.
    if (KVT::Hints::KVTHintCardGlow* glow = hintCard->hintGlow.Get())
        if (auto* r = glow->glowRenderer.Get()) r->SetSharedMaterial(material);
}

void RummyHintGlows::ShowStackTweener(int stackIdx, bool hideWhenDone) {
    if (cachedHintStackTweeners_.contains(stackIdx) &&
        cachedHintStackTweeners_[stackIdx].Get() != nullptr)
        return;
    KVT::Common::KVTCardStack* stack = table_.GetCardStackAtIndex(stackIdx);
    KVT::Common::KVTDeck* deck = table_.deck();
    // Checked before fetching, so a failed call takes no copy from the pool. The deck's first card
    // gives size and layer, since the pile itself may be empty.
    if (stack == nullptr || deck == nullptr || deck->myCards().empty()) return;
    KVTCard& templateCard = *deck->myCards().front();
    KVTHintCard& hintCard = hints_.FetchHintCard(templateCard);
    cachedHintStackTweeners_[stackIdx] = &hintCard;
    if (auto* r = hintCard.cardComponents.renderer()) r->SetEnabled(false);
    if (auto* s = hintCard.shadowComponents.renderer()) s->SetEnabled(false);
    Engine::Object& object = hintCard.GetObject();
    object.SetParent(&stack->GetObject(), false);
    Engine::Transform& t = object.GetTransform();
    t.SetPosition(stack->GetTransform().Position());
    t.SetRotation(Quaternion::Euler(0.0f, 0.0f, ZAngle(stack->GetTransform().Rotation())));
    const RummyPlayfieldPositionerBase* positioner = table_.RummyPositioner();
    const float s = positioner ? positioner->GetCardScale(stackIdx) : 1.0f;
    t.SetLocalScale({s * RummyHintGlowArt::GLOW_X_SCALE, s * RummyHintGlowArt::GLOW_Y_SCALE, s});
    PlaceGlowChild(hintCard, templateCard, templateCard.cardComponents.renderer(), art_.hint, true);
    hints_.FadeCardIn(FADE_IN_TIME, {&hintCard});
    if (hideWhenDone) hints_.FadeCardOut(FADE_OUT_TIME, FADE_IN_TIME + MOVE_TIME, {&hintCard});
}

// Only an empty meld place is redirected. If place 3 is empty, 4 and 5 do not start a column and 6
// does, the result is first + 6. A place that holds cards, an index outside the melds, or no later
// column start gives the index back unchanged.
int RummyHintGlows::ResolveMoveDestination(int destinationStack) const {
    const int first = RummyMeldCardStack::FIRST_MELD_STACK_INDEX;
    const int meldIndex = destinationStack - first;
    if (meldIndex < 0 || meldIndex >= RummyPlayfield::MELD_STACK_COUNT) return destinationStack;
    const RummyMeldCardStack* meld = table_.meldStack(meldIndex);
    if (meld == nullptr || meld->Count() > 0) return destinationStack;
    for (int i = meldIndex + 1; i < RummyPlayfield::MELD_STACK_COUNT; ++i) {
        const RummyMeldCardStack* later = table_.meldStack(i);
        if (later != nullptr && later->spacingIsInLeftmostColumn) return first + i;
    }
    return destinationStack;
}

KVT::Hints::KVTHintCard& RummyHintGlows::GetHintCardToMove(KVTCard& card) {
    KVTHintCard& hintCard = hints_.FetchHintCard(card);
    Engine::Object& object = hintCard.GetObject();
    if (KVT::Common::KVTDeck* deck = table_.deck()) object.SetParent(&deck->GetObject(), true);
    hintCard.ResetScaleToNormal();
    Engine::Transform& t = object.GetTransform();
    t.SetPosition(card.GetTransform().Position());
    t.SetRotation(card.GetTransform().Rotation());
    PlaceGlowChild(hintCard, card, nullptr, art_.hint, false);
    if (KVT::Hints::KVTHintCardGlow* glow = hintCard.hintGlow.Get()) {
        glow->GetTransform().SetRotation(
            Quaternion::Euler(0.0f, 0.0f, ZAngle(card.GetTransform().Rotation())));
        // PlaceGlowChild got no renderer to take a layer from, so the order is set here, level
        // with the copy's own.
        if (auto* r = glow->glowRenderer.Get()) r->SetSortingOrder(MOVING_COPY_ORDER);
    }
    hintCard.OverrideOrderInLayer(MOVING_COPY_ORDER);
    return hintCard;
}

void RummyHintGlows::ShowMoveHintTweeners(const Model::RummyCardList& cards, int destinationStack,
                                          const std::vector<int>& destinationIndeces) {
    const int destinationIdx = ResolveMoveDestination(destinationStack);
    auto* destination = dynamic_cast<RummyStack*>(table_.GetCardStackAtIndex(destinationIdx));
    std::vector<KVTHintCard*> copies;
    for (const Model::RummyCard& c : cards) {
        if (KVTCard* card = table_.GetCardObject(c)) copies.push_back(&GetHintCardToMove(*card));
    }
    hints_.FadeCardIn(FADE_IN_TIME, copies);
    // Cards without an object on the table made no copy, so the sizes can differ; slots can then
    // not be matched to copies, and none moves.
    if (destination != nullptr && destinationIndeces.size() == copies.size()) {
        const RummyPlayfieldPositionerBase* positioner = table_.RummyPositioner();
        const float s = positioner ? positioner->GetCardScale(destinationIdx) : 1.0f;
        const bool toHand =
            destinationIdx >= 0 && destinationIdx < RummyPlayfield::HAND_STACK_COUNT;
        const Engine::Object* stackParent = destination->GetObject().Parent();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            KVTHintCard& copy = *copies[i];
            const int slot = destinationIndeces[i];
            Vector3 world = destination->GetPositionForCardIndex(slot);
            // Slot positions are relative to the stack's parent, but the copies hang under the
            // deck: each position goes through world space into the space of the copy's parent.
            if (stackParent != nullptr) world = stackParent->GetTransform().TransformPoint(world);
            const Engine::Object* copyParent = copy.GetObject().Parent();
            const Vector3 local =
                copyParent ? copyParent->GetTransform().InverseTransformPoint(world) : world;
            const bool back = copy.GetSideShown() == KVTCard::Side::Back;
            float z = toHand ? ZAngle(destination->GetRotationForCardIndex(slot)) : 0.0f;
            // Turned by 180 degrees about y, a card shows its tilt mirrored, so a fan angle of 10
            // has to be given as -10.
            if (back) z = -z;
            hints_.MoveCardToDestinationWithRotationAndScale(
                MOVE_TIME, FADE_IN_TIME, copy, local, {0.0f, back ? 180.0f : 0.0f, z}, {s, s, 1.0f},
                static_cast<float>(i) * KVT::Hints::KVTHintManager::HINT_CARDS_Z_ORDER_OFFSET);
        }
    }
    // The moves start at 0.25 s and take 0.575 s, so the copies fade once they have arrived, at
    // 0.825 s. Without a destination they do so in place.
    hints_.FadeCardOut(FADE_OUT_TIME, FADE_IN_TIME + MOVE_TIME, copies);
}

void RummyHintGlows::LowerHintRaisedHandCards() {
    RummyHandCardStack* hand = table_.handStack(0);
    if (hand == nullptr) return;
    // The cards that came down slide back to their slots (one that is still
    // raised for another reason stays up).
    hand->UpdateAllToReasonType(false, RummyCardRaisedReasoning::RAISE_HINT_CARD_REASON_KEY);
}

// Drops the bookkeeping alone; the copies themselves go back through the manager's cleanup, which
// should come first.
void RummyHintGlows::ForgetGlows() {
    cachedHintTweeners_.clear();
    cachedHintStackTweeners_.clear();
}

const KVT::Hints::KVTHintCard* RummyHintGlows::CardGlow(const KVTCard& card) const {
    const auto it = cachedHintTweeners_.find(&card);
    return it == cachedHintTweeners_.end() ? nullptr : it->second.Get();
}

const KVT::Hints::KVTHintCard* RummyHintGlows::StackGlow(int stackIdx) const {
    const auto it = cachedHintStackTweeners_.find(stackIdx);
    return it == cachedHintStackTweeners_.end() ? nullptr : it->second.Get();
}

}  // namespace Rummy::Table
