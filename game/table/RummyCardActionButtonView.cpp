/*
 * Drives one floating action button, from its look to its place and its click. SetAction stores
 * the action and its cards, picks icon and label, places the button and arms the click. From then
 * on DoUpdate calls Reposition while one of those cards moves or is dragged. Reposition gathers
 * the cards' table positions and leaves the geometry to the static PlaceFor, which works in
 * playfield units and converts to canvas space at the end. Placement needs hud to be set and does
 * nothing without it.
 */
#include "game/table/RummyCardActionButtonView.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

using KVT::Content::KVTLocalization;
using LocGame = KVT::Content::LocKey::Game;

void RummyCardActionButtonView::DescribeFields(Engine::FieldTable<RummyCardActionButtonView>& t) {
    using V = RummyCardActionButtonView;
    t.Field("label", &V::label)
        .Field("button", &V::button)
        .Field("backgroundImage", &V::backgroundImage)
        .Field("discardImage", &V::discardImage)
        .Field("swapImage", &V::swapImage)
        .Field("meldOneImage", &V::meldOneImage)
        .Field("meldTwoImage", &V::meldTwoImage)
        .Field("meldThreeImage", &V::meldThreeImage)
        .Field("layoffImage", &V::layoffImage);
}

// The references are stored first because the later steps read them: GetImageForAction uses
// referenceActionVariable, and Reposition uses the cards and the action.
void RummyCardActionButtonView::SetAction(CardActions action, int actionVariable,
                                          std::vector<Model::RummyCard> cards,
                                          std::function<void()> onClick, bool deactivate) {
    referenceAction = action;
    referenceCards = std::move(cards);
    referenceActionVariable = action == CardActions::Meld ? actionVariable : 0;
    if (auto* image = backgroundImage.Get()) {
        if (deactivate) {
            image->SetSprite(std::nullopt);
        } else if (const auto& icon = GetImageForAction(action)) {
            image->SetSprite(icon);
        }
    }
    if (auto* text = label.Get()) text->SetText(GetTextForAction(action));
    Reposition();
    SetButton(std::move(onClick));
}

const std::optional<Engine::Sprite>& RummyCardActionButtonView::GetImageForAction(
    CardActions action) const {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::optional<Engine::Sprite> none;
    switch (action) {
        case CardActions::Discard:
            return discardImage;
        case CardActions::Swap:
            return swapImage;
        case CardActions::Layoff:
            return layoffImage;
        case CardActions::Meld: {
            // The meld icons repeat in threes: 0 and 3 give the first, 1 and 4 the second, 2 and 5
            // the third. A negative remainder falls through to the first.
            const int r = referenceActionVariable % 3;
            if (r == 2) return meldThreeImage;
            if (r == 1) return meldTwoImage;
            return meldOneImage;
        }
        case CardActions::None:
            break;
    }
    return none;
}

// The text is looked up at the time of the call, and None gives an empty string.
std::string RummyCardActionButtonView::GetTextForAction(CardActions action) {
    switch (action) {
        case CardActions::Discard:
            return KVTLocalization::GetTranslatedValue(LocGame::CTA_BUTTON_DISCARD);
        case CardActions::Swap:
            return KVTLocalization::GetTranslatedValue(LocGame::CTA_BUTTON_SWAP);
        case CardActions::Meld:
            return KVTLocalization::GetTranslatedValue(LocGame::CTA_BUTTON_MELD);
        case CardActions::Layoff:
            return KVTLocalization::GetTranslatedValue(LocGame::CTA_BUTTON_LAYOFF);
        case CardActions::None:
            break;
    }
    return {};
}

// Listeners from an earlier action are dropped first, so a press can't run both. The handle is
// checked at press time because the button may be gone by then.
void RummyCardActionButtonView::SetButton(std::function<void()> onClick) {
    auto* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    Engine::Handle<Engine::UI::Button> handle(b);
    b->onClick.AddListener([handle, onClick = std::move(onClick)] {
        // Removed before the action runs, so a listener that the action itself adds is not wiped
        // afterwards.
        if (auto* pressed = handle.Get()) pressed->onClick.RemoveAllListeners();
        if (onClick) onClick();
    });
}

namespace {
// The felt left between a card action button and the person's seat.
constexpr float kSeatGapOfCardHeight = 0.03f;
}  // namespace

// Gives no place when the table, its positioner or the card positions are missing; the empty check
// also keeps the average below from dividing by zero.
std::optional<RummyCardActionButtonView::Place> RummyCardActionButtonView::PlaceFor(
    const RummyHUDManager& hud, const std::vector<Engine::Vector3>& cardPositions, bool raised,
    CardActions action, bool inHand) {
    const RummyPlayfield* table = hud.table();
    const RummyPlayfieldPositionerBase* positioner = table ? table->RummyPositioner() : nullptr;
    if (!positioner || cardPositions.empty()) return std::nullopt;
    const auto& p = positioner->playfieldParameters();
    const float W = positioner->cardRect.width, H = positioner->cardRect.height;
    Engine::Vector3 sum;
    for (const auto& at : cardPositions) sum = sum + at;
    const Engine::Vector3 average = sum * (1.0f / static_cast<float>(cardPositions.size()));
    // A single card and a group have their own offset multipliers on both axes.
    const bool single = cardPositions.size() == 1;
    float y = average.y + H * positioner->Lerp(single ? p.cardActionOffsetYMultiplier
                                                      : p.cardActionMeldOffsetYMultiplier);
    // Over a raised hand card the button sits a quarter of the raise higher.
    if (raised) y += H * p.cardRaisedRatioY * 0.25f;
    // The centre lies left of the cards' average by half a card plus the offset: with W = 1 and a
    // multiplier of 0.2 that is 0.7.
    const float x =
        average.x - (W * 0.5f + W * positioner->Lerp(single ? p.cardActionOffsetXMultiplier
                                                            : p.cardActionMeldOffsetXMultiplier));
    const auto* logic = table->gameLogic();
    const bool confirms = logic && logic->userSettings().confirmLayoffsAndSwaps;
    // The auto-button width applies to actions other than a meld while confirmation is off;
    // missing game logic counts as off.
    const float width = W * positioner->Lerp(!confirms && action != CardActions::Meld
                                                 ? p.cardActionAutoButtonsSizePercentageOfCardWith
                                                 : p.cardActionSizePercentageOfCardWidth);
    const float height = H * positioner->Lerp(p.cardActionSizePercentageOfCardHeight);
    Place place{
        hud.ConvertFromPlayfieldToUISpace({x, y, average.z}),
        {hud.ConvertPlayfieldScalarToUISpace(width), hud.ConvertPlayfieldScalarToUISpace(height)}};
    // Over a raised card the button can reach the person's seat just above
    // the hand: it drops until it clears the seat and the name under it.
    if (const auto seat = inHand ? hud.SeatFootprint(0) : std::nullopt) {
        const Engine::Vector2 half = place.size * 0.5f;
        const float gap = hud.ConvertPlayfieldScalarToUISpace(H) * kSeatGapOfCardHeight;
        // True when the button overlaps the seat sideways and its lower edge is below the seat's
        // top. A button wholly above the seat stays where it is.
        const bool across = place.center.x + half.x > seat->XMin() &&
                            place.center.x - half.x < seat->XMax() &&
                            place.center.y - half.y < seat->YMax();
        // The minimum only ever lowers the button. With the seat's bottom at 100, a gap of 3 and a
        // half height of 20 the centre ends at 77 or lower, so its top is at most 97.
        if (across) place.center.y = std::min(place.center.y, seat->YMin() - gap - half.y);
    }
    return place;
}

// Cards without an object on the table are skipped; if none has one, PlaceFor returns nothing and
// the button keeps its place.
void RummyCardActionButtonView::Reposition() {
    if (referenceCards.empty() || !hud) return;
    RummyPlayfield* table = hud->table();
    if (!table) return;
    std::vector<Engine::Vector3> positions;
    for (const auto& card : referenceCards)
        if (const auto* object = table->GetCardObject(card))
            positions.push_back(object->GetTransform().Position());
    bool raised = false, inHand = false;
    // The first card alone decides whether the button counts as raised and whether its cards are
    // in the hand.
    if (const auto* first = table->GetCardObject(referenceCards.front())) {
        const auto* hand = dynamic_cast<const RummyHandCardStack*>(first->myStack.Get());
        raised = hand && hand->ShouldCardBeRaised(*first);
        inHand = hand != nullptr;
    }
    // One dragged card is enough to lift the seat rule for the whole group, whichever stack the
    // first card belongs to.
    for (const auto& card : referenceCards)
        if (isCardDragged && isCardDragged(card)) inHand = false;
    const auto place = PlaceFor(*hud, positions, raised, referenceAction, inHand);
    if (!place) return;
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(place->center);
        rect->SetSizeDelta(place->size);
    }
}

// One moving card triggers a full Reposition, so the loop can stop there. While the cards rest
// nothing is recomputed, so a layout change that moves none of them needs its own Reposition call.
void RummyCardActionButtonView::DoUpdate() {
    if (!hud || !hud->table()) return;
    for (const auto& card : referenceCards) {
        const auto* object = hud->table()->GetCardObject(card);
        if ((object && object->IsMoving()) || (isCardDragged && isCardDragged(card))) {
            Reposition();
            return;
        }
    }
}

bool RummyCardActionButtonView::BlocksScreenPoint(Engine::Vector2 screenPoint) const {
    const auto* rect = Engine::UI::RectTransform::Of(GetObject());
    // A hidden button must not swallow presses meant for the table.
    if (!rect || !GetObject().IsActiveInHierarchy()) return false;
    const auto* c = hud ? hud->canvas.Get() : nullptr;
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screenPoint, c ? c->WorldCamera() : nullptr);
}

// Without cards DoUpdate and Reposition have nothing to follow. Icon, label and referenceAction
// stay until the next SetAction, and the object is not hidden here.
void RummyCardActionButtonView::Clear() {
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    referenceCards.clear();
}

}  // namespace Rummy::Table
