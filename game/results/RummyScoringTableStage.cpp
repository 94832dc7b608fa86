/*
 * Carries out the table's share of the scoring presentation and hands each call on to the wrapped
 * view. SetUpLoserHand moves a loser's cards into a scoring row and records place and seat in
 * seats_; PositionLoser, RevealLoser and ExitView then find the row through that map, and CleanUp
 * empties it. Timed effects are tweens added to the caller's sequence, and they reach cards
 * through handles, so a card that has gone is skipped. CleanUp also undoes the colours, scales and
 * positions that the other steps leave on the cards.
 */
#include "game/results/RummyScoringTableStage.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/base/KVTCard.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/RummySortPanelController.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::Results {

using KVT::Common::KVTCard;
using KVT::UI::KVTGenericTweener;

RummyScoringTableStage::RummyScoringTableStage(Table::RummyPlayfield& playfield,
                                               Table::RummyHUDManager* hud, RummyScoringStage& view)
    : playfield_(playfield), hud_(hud), view_(view) {}

void RummyScoringTableStage::GetFadeTweener(KVTCard& card, Sequence& sequence, float duration,
                                            float delay, bool fadeIn) {
    // The tween runs after this call returns, so it keeps a handle and looks the card up at every
    // update.
    Engine::Handle<KVTCard> handle(&card);
    const float from = fadeIn ? 0.0f : 1.0f;
    // The start colour is set now, not when the tween starts, so a card fading in stays
    // transparent through the delay, and one fading out starts fully opaque whatever its alpha
    // was.
    card.SetVertexColor({1, 1, 1, from});
    card.SetShadowVertColor({1, 1, 1, from});
    sequence.AddTweener(std::make_shared<KVTGenericTweener>(
        [handle, fadeIn](float f, bool) {
            if (auto* c = handle.Get()) {
                // At f = 0.25 a fade-in has alpha 0.25 and a fade-out 0.75.
                const float a = fadeIn ? f : 1 - f;
                c->SetVertexColor({1, 1, 1, a});
                c->SetShadowVertColor({1, 1, 1, a});
            }
        },
        duration, delay, Easing::IOSEaseInOut));
}

float RummyScoringTableStage::GetOffscreenHorizontalScreenSpaceXPosition(bool rightSide) const {
    // Off the sides: a card's width beyond the camera's edges.
    const Engine::Rect camera = playfield_.GetCameraRect();
    // For a camera rect from -5 to 5 and a card 1 wide, reach is 6 and the results are 6 and -6.
    const float reach = camera.width / 2 + playfield_.GetCurrentCardRect().width;
    const float middle = camera.x + camera.width / 2;
    return rightSide ? middle + reach : middle - reach;
}

// Null for a place that SetUpLoserHand did not record, so callers must test the result before
// using it.
Table::RummyScoringHandCardStack* RummyScoringTableStage::ScoringHandAt(int place) const {
    const auto it = seats_.find(place);
    return it == seats_.end() ? nullptr : playfield_.scoringHandStack(it->second);
}

float RummyScoringTableStage::SetUpLoserHand(int place, int seat) {
    const float viewScale = view_.SetUpLoserHand(place, seat);
    Table::RummyHandCardStack* hand = playfield_.handStack(seat);
    Table::RummyScoringHandCardStack* row = playfield_.scoringHandStack(seat);
    const Engine::Camera* camera = playfield_.gameCamera();
    LoserHandPlace where;
    // If anything needed for the row is lacking, the view's own scale stands and the place is not
    // recorded, so the later steps leave the table's row alone and only the view acts.
    if (!hand || !row || !camera || !view_.TryGetLoserHandPlace(place, where)) return viewScale;
    seats_[place] = seat;
    row->SetPlayer(hand->currentPlayer);
    // Sorting has to come before the cards are appended to the row. A human player's hand is left
    // in the order it has.
    if (!hand->IsHumanPlayer()) hand->SortHand(false, true, false, false);
    // Appending adds to what the row holds, so cards from an earlier use must go first.
    row->ClearShownCards();
    row->AppendShownCards(hand->cards());

    // The view's screen points on the table, in the row's parent space.
    auto onTable = [&](float x, float y) {
        // The row is placed by its local position, so the world point is converted into its
        // parent's space; without a parent the world point serves as it is.
        Engine::Vector3 p = camera->ScreenToWorldPoint({x, y, 1.0f});
        if (const Engine::Object* parent = row->GetObject().Parent())
            p = parent->GetTransform().InverseTransformPoint(p);
        return p;
    };
    const Engine::Vector3 start = onTable(where.start.x, where.start.y);
    // Uses the height of the start point, since only the horizontal distance between the two
    // points matters.
    const Engine::Vector3 end = onTable(where.roomEnd, where.start.y);
    row->GetTransform().SetLocalPosition({start.x, start.y, 0.0f});
    row->overrideScale = where.maxCardScale;
    row->overridePercentageCardVisible = where.percentageOverlap;
    // The cards and both overrides are in place before the width is first measured. With start.x
    // at 2 and end.x at 5 the row has 3 units of room.
    row->maxRegionSize = end.x - start.x;
    // From 0.75 the scale goes to 0.70, 0.65 and so on until the row fits. std::max makes the last
    // step land exactly on minCardScale, which ends the loop even if the row is still too wide
    // there.
    while (row->GetWidth() > row->maxRegionSize && row->overrideScale > where.minCardScale)
        row->overrideScale = std::max(where.minCardScale, row->overrideScale - kScaleStep);
    return row->overrideScale;
}

void RummyScoringTableStage::PositionLoser(int place, int seat, float scale,
                                           const std::string& points) {
    view_.PositionLoser(place, seat, scale, points);
    Table::RummyScoringHandCardStack* row = ScoringHandAt(place);
    if (!row) return;
    // The scale passed in replaces the one SetUpLoserHand found, and it must be set before the
    // card scale and positions are asked of the row.
    row->overrideScale = scale;
    const std::vector<KVTCard*> cards = row->ShownCards();
    const float cardScale = row->GetScale();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        KVTCard& card = *cards[i];
        // The cards are hidden by visibility while their colour is set back to opaque below,
        // because the fade on the table may have left them transparent. RevealLoser makes them
        // visible again.
        card.SetVisibility(false, true);
        // Running animations are cancelled before the new position, side and rotation are set, so
        // that they do not override them.
        card.CancelAllAnimations(false, false);
        card.GetObject().GetTransform().SetLocalPosition(
            row->GetPositionForCardIndex(static_cast<int>(i)));
        card.FlipToSide(KVTCard::Side::Front, false);
        card.SetNormalRotationZ(0.0f);
        card.ResetRotation();
        card.UpdateNormalScale(cardScale);
        card.SetVertexColor({1, 1, 1, 1});
        card.SetShadowVertColor({1, 1, 1, 1});
    }
}

void RummyScoringTableStage::RevealLoser(int place, Sequence& sequence, float duration,
                                         float delay) {
    view_.RevealLoser(place, sequence, duration, delay);
    Table::RummyScoringHandCardStack* row = ScoringHandAt(place);
    if (!row) return;
    // The row's background fades in as its cards begin to.
    Engine::Handle<Table::RummyScoringHandCardStack> rowHandle(row);
    // This tween has no work of its own per update; it is there for its start callback and shares
    // the cards' duration and delay.
    auto background = std::make_shared<KVTGenericTweener>(KVTGenericTweener::PerformTweenFunction{},
                                                          duration, delay, Easing::Linear);
    background->startCallbacks.Add([rowHandle] {
        if (const auto* r = rowHandle.Get()) UI::RummyUIManager::FadeCardStack(*r, true);
    });
    sequence.AddTweener(background);
    for (KVTCard* card : row->ShownCards()) {
        // Visibility can go on before the delay has passed, because GetFadeTweener sets the alpha
        // to 0 straight away.
        card->SetVisibility(true, false);
        GetFadeTweener(*card, sequence, duration, delay, true);
    }
}

void RummyScoringTableStage::ExitView(Sequence& sequence, float fadeDuration, float fadeDelay) {
    view_.ExitView(sequence, fadeDuration, fadeDelay);
    for (const auto& [place, seat] : seats_)
        if (auto* row = playfield_.scoringHandStack(seat)) {
            // The background starts to fade at once, outside the sequence, while the cards wait
            // for fadeDelay. The seats stay recorded, as CleanUp still needs them to empty the
            // rows.
            UI::RummyUIManager::FadeCardStack(*row, false);
            for (KVTCard* card : row->ShownCards())
                FadeOut(*card, sequence, fadeDuration, fadeDelay);
        }
}

void RummyScoringTableStage::Slide(KVTCard& card, Sequence& sequence, float toX, float duration,
                                   Easing easing) {
    Engine::Handle<KVTCard> handle(&card);
    card.GetObject().SetActive(true);
    // The start is taken now, so the card should not be moved between this call and the tween.
    // Only x changes: from 2 to 6 it stands at 4 when f is 0.5.
    const Engine::Vector3 from = card.GetObject().GetTransform().LocalPosition();
    sequence.AddTweener(std::make_shared<KVTGenericTweener>(
        [handle, from, toX](float f, bool) {
            if (auto* c = handle.Get())
                c->GetObject().GetTransform().SetLocalPosition(
                    {from.x + (toX - from.x) * f, from.y, from.z});
        },
        duration, 0.0f, easing));
}

void RummyScoringTableStage::FadeOutTableHand(int place, int seat, Sequence& sequence,
                                              float duration, float delay) {
    // The seat serves as the stack index because the hands are stacks 0 to 3.
    if (auto* hand = playfield_.GetCardStackAtIndex(seat))
        for (KVTCard* card : hand->cards())
            if (card) FadeOut(*card, sequence, duration, delay);
    view_.FadeOutTableHand(place, seat, sequence, duration, delay);
}

void RummyScoringTableStage::SlideTableAway(Sequence& sequence, float duration, float delay,
                                            Easing easing) {
    const Engine::Rect camera = playfield_.GetCameraRect();
    const float right = GetOffscreenHorizontalScreenSpaceXPosition(true);
    const float left = GetOffscreenHorizontalScreenSpaceXPosition(false);
    const float middle = camera.x + camera.width / 2;
    bool soundPlayed = false;
    // Covers hands, piles and melds in one pass. Hands only fade; piles and melds also slide. The
    // delay holds back the fades alone, since Slide starts without one.
    for (int index = 0; index <= kLastMeld; ++index) {
        auto* stack = playfield_.GetCardStackAtIndex(index);
        if (!stack) continue;
        const bool pile = index == kDrawPile || index == kDiscardPile;
        const bool meld = index >= kFirstMeld;
        // The hands, piles and melds go with their backgrounds.
        UI::RummyUIManager::FadeCardStack(*stack, false);
        bool rightSide = false;
        for (KVTCard* card : stack->cards()) {
            if (!card) continue;
            FadeOut(*card, sequence, duration, delay);
            if (pile) {
                Slide(*card, sequence, right, duration, easing);
            } else if (meld) {
                // A meld leaves on the side of its first card right of the middle.
                rightSide = rightSide || card->GetObject().GetTransform().Position().x > middle;
                Slide(*card, sequence, rightSide ? right : left, duration, easing);
                // One sound serves all the melds, and a table without melds plays none.
                if (!soundPlayed) {
                    PlaySound("cardsSlideAwaySounds", kRandomSound);
                    soundPlayed = true;
                }
            }
        }
    }
    // The stock's counter goes with the stock.
    if (hud_) hud_->SlideDrawCounterAway(sequence, right, duration, easing);
    view_.SlideTableAway(sequence, duration, delay, easing);
}

void RummyScoringTableStage::HideTable() {
    playfield_.SetCardVisibility(false);
    if (hud_) hud_->SetVisibilityOfInGameplayHUDs(false, false);
    view_.HideTable();
}

void RummyScoringTableStage::CleanUp(bool cancelled) {
    view_.CleanUp(cancelled);
    if (auto* sort = hud_ ? hud_->sortPanel.Get() : nullptr) sort->GetObject().SetActive(false);
    if (Engine::Object* panel = hud_ ? hud_->decksBackground.Get() : nullptr)
        panel->SetActive(false);
    // Animations stop before the cards are laid out again, or they could carry cards away from
    // their places.
    playfield_.CancelAllCardAnimations(false);
    for (const auto& [place, seat] : seats_)
        if (auto* row = playfield_.scoringHandStack(seat)) row->ClearShownCards();
    // Cleared only after the loop above has used it to find the rows. When no loser was set up,
    // both do nothing.
    seats_.clear();
    // The piles' and melds' backgrounds come back for the next round; the
    // hands' come back with the HUD.
    for (int index = kDrawPile; index <= kLastMeld; ++index)
        if (auto* stack = playfield_.GetCardStackAtIndex(index))
            UI::RummyUIManager::FadeCardStack(*stack, true);
    // Must run while the stacks still hold their cards, hence before ClearAllStacks.
    playfield_.PositionAllCards();
    // The finished round's cards leave their stacks: a later layout of the
    // table (a new window size while the round results show) would otherwise
    // lay them out and show them again. The next deal loads its own.
    playfield_.ClearAllStacks();
    // Every card of the deck, wherever the round left it (a meld's smaller
    // scale, a loser's scoring row), is back at the table's card scale, white
    // and opaque.
    const auto* positioner = playfield_.RummyPositioner();
    // Goes through the deck because the stacks are empty by now. Without a positioner the cards
    // keep their scale, but their colour is still reset.
    if (const auto* deck = playfield_.deck())
        for (KVTCard* card : deck->myCards()) {
            if (!card) continue;
            if (positioner) card->UpdateNormalScale(positioner->cardScale);
            card->SetVertexColor({1, 1, 1, 1});
            card->SetShadowVertColor({1, 1, 1, 1});
        }
    playfield_.SetCardVisibility(false);
    if (hud_) {
        // The scores are refreshed after a cancelled presentation too; only then is the HUD hidden
        // here.
        hud_->RefreshPlayerScores();
        if (cancelled) hud_->SetVisibilityOfInGameplayHUDs(false, false);
    }
}

}  // namespace Rummy::Results
