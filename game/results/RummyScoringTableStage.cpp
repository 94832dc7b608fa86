#include "game/results/RummyScoringTableStage.h"

#include "engine/core/Object.h"
#include "game/base/KVTCard.h"
#include "game/controller/table/RummyPlayfield.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

using KVT::Common::KVTCard;
using KVT::UI::KVTGenericTweener;

RummyScoringTableStage::RummyScoringTableStage(Controller::RummyPlayfield& playfield,
                                               Controller::RummyHUDManager* hud,
                                               RummyScoringStage& view)
    : playfield_(playfield), hud_(hud), view_(view) {}

void RummyScoringTableStage::FadeOut(KVTCard& card, Sequence& sequence, float duration,
                                     float delay) {
    Engine::Handle<KVTCard> handle(&card);
    card.SetVertexColor({1, 1, 1, 1});
    card.SetShadowVertColor({1, 1, 1, 1});
    sequence.AddTweener(std::make_shared<KVTGenericTweener>(
        [handle](float f, bool) {
            if (auto* c = handle.Get()) {
                c->SetVertexColor({1, 1, 1, 1 - f});
                c->SetShadowVertColor({1, 1, 1, 1 - f});
            }
        },
        duration, delay, Easing::IOSEaseInOut));
}

void RummyScoringTableStage::Slide(KVTCard& card, Sequence& sequence, float toX, float duration,
                                   Easing easing) {
    Engine::Handle<KVTCard> handle(&card);
    card.GetObject().SetActive(true);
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
    if (auto* hand = playfield_.GetCardStackAtIndex(seat))
        for (KVTCard* card : hand->cards())
            if (card) FadeOut(*card, sequence, duration, delay);
    view_.FadeOutTableHand(place, seat, sequence, duration, delay);
}

void RummyScoringTableStage::SlideTableAway(Sequence& sequence, float duration, float delay,
                                            Easing easing) {
    // Off the sides: a card's width beyond the camera's edges.
    const Engine::Rect camera = playfield_.GetCameraRect();
    const float width = playfield_.GetCurrentCardRect().width;
    const float right = camera.x + camera.width + width;
    const float left = camera.x - width;
    const float middle = camera.x + camera.width / 2;
    bool soundPlayed = false;
    for (int index = 0; index <= kLastMeld; ++index) {
        auto* stack = playfield_.GetCardStackAtIndex(index);
        if (!stack) continue;
        const bool pile = index == kDrawPile || index == kDiscardPile;
        const bool meld = index >= kFirstMeld;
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
                if (!soundPlayed) {
                    PlaySound("cardsSlideAwaySounds", kRandomSound);
                    soundPlayed = true;
                }
            }
        }
    }
    view_.SlideTableAway(sequence, duration, delay, easing);
}

void RummyScoringTableStage::HideTable() {
    playfield_.SetCardVisibility(false);
    if (hud_) hud_->SetVisibilityOfInGameplayHUDs(false, false);
    view_.HideTable();
}

void RummyScoringTableStage::CleanUp(bool cancelled) {
    view_.CleanUp(cancelled);
    playfield_.CancelAllCardAnimations(false);
    for (int index = 0; index <= kLastMeld; ++index)
        if (auto* stack = playfield_.GetCardStackAtIndex(index))
            for (KVTCard* card : stack->cards())
                if (card) {
                    card->SetVertexColor({1, 1, 1, 1});
                    card->SetShadowVertColor({1, 1, 1, 1});
                }
    playfield_.PositionAllCards();
    playfield_.SetCardVisibility(false);
    if (hud_) {
        hud_->RefreshPlayerScores();
        if (cancelled) hud_->SetVisibilityOfInGameplayHUDs(false, false);
    }
}

}  // namespace Rummy::Results
