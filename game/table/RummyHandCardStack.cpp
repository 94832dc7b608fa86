#include "game/table/RummyHandCardStack.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;

int RummyHandCardStack::GetMeldIndexForCard(const KVTCard& card) const {
    if (handModel_ == nullptr || playfield == nullptr) return -1;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    return modelCard ? handModel_->GetMeldIndexForCard(*modelCard) : -1;
}

void RummyHandCardStack::ClearCardList() {
    while (!IsEmpty()) RemoveAlways(GetTopCard(), false);
}

int RummyHandCardStack::SortHand(bool sortOnlyMelds, bool sortBotHands,
                                 bool countNumCardsChangedPlaces, bool ignoreMeldedCards) {
    if (!IsHumanPlayer() && !sortBotHands) return 0;
    RummyHandSortOptions options;
    options.sortOnlyMelds = sortOnlyMelds;
    options.ignoreMeldedCards = ignoreMeldedCards;
    options.meldsToLeft = rightHandMode;
    if (playfield && playfield->gameLogic())
        options.bySuit = playfield->gameLogic()->userSettings().isSortingBySuit;
    sortScratch_.clear();
    for (int i = 0; i < Count(); ++i) {
        KVTCard* card = Item(i);
        const std::optional<Model::RummyCard> modelCard =
            playfield ? playfield->GetModelCard(*card) : std::nullopt;
        const RummyHandSortKey key = modelCard
                                         ? MakeRummyHandSortKey(*modelCard, i, handModel_, options)
                                         : RummyHandSortKey{0, 0, 0, 0, i};
        sortScratch_.emplace_back(key, card);
    }
    std::stable_sort(sortScratch_.begin(), sortScratch_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KVTCard*> order;
    order.reserve(sortScratch_.size());
    int moved = 0;
    for (std::size_t i = 0; i < sortScratch_.size(); ++i) {
        order.push_back(sortScratch_[i].second);
        if (sortScratch_[i].second != Item(static_cast<int>(i))) ++moved;
    }
    ReorderCards(order);
    return countNumCardsChangedPlaces ? moved : -1;
}

void RummyHandCardStack::ApplyModelOrder() {
    const Model::RummyCardList* ordered = handModel_ ? handModel_->TryGetOrderedHand() : nullptr;
    if (ordered == nullptr || playfield == nullptr) return;
    std::vector<KVTCard*> order;
    for (const Model::RummyCard& c : *ordered) {
        KVTCard* card = playfield->GetCardObject(c);
        if (card && GetCardIndex(*card) >= 0) order.push_back(card);
    }
    ReorderCards(order);
}

void RummyHandCardStack::UpdateHandOrder(bool /*preventUpdatingHandModel*/,
                                         bool /*preventVisualUpdates*/) {
    // The view follows the model's manual order; the view never writes the
    // model hand (drags work on the view's own order).
    if (handModel_ && handModel_->sortingOverrideEnabled()) ApplyModelOrder();
}

void RummyHandCardStack::UpdateMeldBars(bool shouldAnimate) {
    if (playfield == nullptr) return;
    for (KVTCard* card : cards())
        playfield->SetMeldBarOnCardForMeldIndex(card, GetMeldIndexForCard(*card), shouldAnimate);
}

void RummyHandCardStack::SyncAllCardsSideAndOrientation() {
    for (KVTCard* card : cards()) SyncCardSideAndOrientation(*card);
}

void RummyHandCardStack::SyncCardSideAndOrientation(KVTCard& card) {
    card.SetNormalRotationZ(RummyPlayfield::GetPlayerPositionRotationZ(playerPosition));
    card.SetSideShownDataOnly(defaultSide());
}

void RummyHandCardStack::ClearAllCardAnimationsAndAnimationData() {
    for (KVTCard* card : cards()) card->CancelAllAnimations(true, false);
}

bool RummyHandCardStack::CanRemove(const KVTCard& card) const {
    // Only the person's own hand is ever picked up by a touch.
    if (!IsHumanPlayer() || GetCardIndex(card) < 0 || playfield == nullptr) return false;
    if (handModel_ && handModel_->sortingOverrideEnabled()) return true;
    const Controller::RummyGameLogic* logic = playfield->gameLogic();
    return logic && logic->GetActivePlayer() == currentPlayer;
}

bool RummyHandCardStack::CanRemove(const KVT::Common::KVTTouchCardGroup& group) const {
    return group.cards.size() == 1 && group.cards.front() && CanRemove(*group.cards.front());
}

void RummyHandCardStack::HandleCardRemoved(KVTCard& card) {
    card.SetNormalRotationZ(0.0f);
    if (playfield) playfield->ClearMeldBarOnCard(&card, false);
    card.ResetScaleToNormal();
}

bool RummyHandCardStack::IsDeadwoodIndex(int index) const {
    if (index < 0 || index >= Count()) return true;
    return GetMeldIndexForCard(*Item(index)) < 0;
}

RummyHandCardStack::Fan RummyHandCardStack::CalculateCardSpread() const {
    Fan fan;
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (pos == nullptr || IsEmpty()) return fan;
    const RummyPlayfieldParameters& p = pos->playfieldParameters();
    const float W = pos->cardRect.width;
    const float Wm = p.meldsCardScale * W;
    const int n = Count();
    int m = 0;
    for (int i = 0; i < n; ++i) m += IsDeadwoodIndex(i) ? 0 : 1;
    const bool manual = handModel_ && handModel_->sortingOverrideEnabled();
    const float k =
        manual ? std::clamp(pos->Lerp(p.humanHandManualSortModeScaleMultiplier), 0.0f, 1.0f) : 1.0f;
    const bool overfull = n >= 11;
    const float minMeld = std::max(Wm * pos->Lerp(overfull ? p.humanHandOverfullMinMeldCardSpread
                                                           : p.humanHandMinMeldCardSpread),
                                   0.0f);
    const float maxMeld =
        std::max(minMeld, Wm * pos->Lerp(overfull ? p.humanHandOverfullMaxMeldCardSpread
                                                  : p.humanHandMaxMeldCardSpread));
    const float minDead = std::max(W * pos->Lerp(overfull ? p.humanHandOverfullMinDeadwoodCardSpread
                                                          : p.humanHandMinDeadwoodCardSpread),
                                   0.0f);
    const float maxDead =
        std::max(minDead, W * pos->Lerp(overfull ? p.humanHandOverfullMaxDeadwoodCardSpread
                                                 : p.humanHandMaxDeadwoodCardSpread));
    const bool lastDead = IsDeadwoodIndex(n - 1);
    const float lastW = lastDead ? W : Wm;
    float o = static_cast<float>(lastDead ? m : m - 1);
    float r = static_cast<float>(lastDead ? n - m - 1 : n - m);
    float T = lastW + maxMeld * o + maxDead * r;
    fan.meldSpread = maxMeld;
    fan.deadSpread = maxDead;
    if (maxRegionSize >= T) {
        fan.reference = T;
        fan.used = k * T;
        return fan;
    }
    fan.reference = maxRegionSize;
    fan.used = k * maxRegionSize;
    float B0 = lastW;
    if (p.bottomHandCanExtendOffscreen) {
        o = static_cast<float>(m);
        r = static_cast<float>(n - m);
        T = maxMeld * o + maxDead * r;
        B0 = 0.0f;
    }
    const float cMin = minDead * r + minMeld * o;
    const float cMax = maxDead * r + maxMeld * o;
    if (cMin == cMax || fan.used >= T) return fan;
    const float f = std::clamp((cMin - (fan.used - B0)) / (cMin - cMax), 0.0f, 1.0f);
    fan.meldSpread = minMeld + (maxMeld - minMeld) * f;
    fan.deadSpread = minDead + (maxDead - minDead) * f;
    const float B = B0 + fan.meldSpread * o + fan.deadSpread * r;
    if (fan.used + 1.0f < B && r + o > 0.0f) {
        fan.meldSpread = fan.deadSpread = (fan.used - B0) / (r + o);
    }
    return fan;
}

float RummyHandCardStack::FanX(int index) const {
    const RummyPlayfieldPositionerBase* pos = playfield->RummyPositioner();
    const float W = pos->cardRect.width;
    const float Wm = pos->playfieldParameters().meldsCardScale * W;
    const Fan fan = CalculateCardSpread();
    const bool manual = handModel_ && handModel_->sortingOverrideEnabled();
    float x = GetTransform().LocalPosition().x - fan.used / 2.0f;
    if (manual) x -= (fan.reference - fan.used) / 4.0f;
    const int n = Count();
    if (index > n) {
        KVT::Common::KVTLogger::LogErrorFormat(
            "Expected at least {0} cards in hand but only {1} were present.", index, n);
    } else {
        for (int i = 0; i < index; ++i) x += IsDeadwoodIndex(i) ? fan.deadSpread : fan.meldSpread;
    }
    return x + (IsDeadwoodIndex(index) ? W : Wm) / 2.0f;
}

float RummyHandCardStack::ArcT(float x) const {
    const RummyPlayfieldPositionerBase* pos = playfield->RummyPositioner();
    const float W = pos->cardRect.width;
    const float Wm = pos->playfieldParameters().meldsCardScale * W;
    bool anyMelded = false, anyDead = false;
    for (int i = 0; i < Count(); ++i) (IsDeadwoodIndex(i) ? anyDead : anyMelded) = true;
    const float c = (anyMelded ? Wm : W) / 2.0f;
    const float x0 = GetTransform().LocalPosition().x - maxRegionSize / 2.0f + c;
    float w = maxRegionSize - c - (anyDead ? W : Wm) / 2.0f;
    if (w <= 0.0f) w = 1.0f;
    return (x - x0) / w;
}

Vector3 RummyHandCardStack::GetPositionForCardIndex(int index) const {
    const Vector3 p = GetTransform().LocalPosition();
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (index < 0 || pos == nullptr) return p;
    const float W = pos->cardRect.width;
    const float H = pos->cardRect.height;
    const float z = p.z - 0.1f * static_cast<float>(index);
    if (UsesFan()) {
        const RummyPlayfieldParameters& params = pos->playfieldParameters();
        const float x = FanX(index);
        const float t = ArcT(x);
        const float h = H * std::max(pos->Lerp(params.bottomHandCurveControlHeight), 0.0f);
        float y = p.y + 2.0f * h * t * (1.0f - t);
        if (index < Count() && !IsDeadwoodIndex(index))
            y += H * pos->Lerp(params.meldsCardPositionRatioY);
        return {x, y, z};
    }
    const int n = Count();
    const float spread =
        n < 2 ? 0.0f : std::min((maxRegionSize - W) / static_cast<float>(n - 1), W);
    const float c = std::min(W * static_cast<float>(n), maxRegionSize) - W;
    const float along = spread * static_cast<float>(index);
    switch (playerPosition) {
        case Controller::PlayerPosition::Bottom:
            return {p.x - c / 2 + along, p.y, z};
        case Controller::PlayerPosition::Left:
            return {p.x, p.y - c / 2 + along, z};
        case Controller::PlayerPosition::Top:
            return {p.x + c / 2 - along, p.y, z};
        case Controller::PlayerPosition::Right:
            return {p.x, p.y + c / 2 - along, z};
    }
    return p;
}

Quaternion RummyHandCardStack::GetRotationForCardIndex(int index) const {
    const KVTCard* card = Item(index);
    if (card == nullptr) return Quaternion::Identity();
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    if (!UsesFan() || pos == nullptr) return card->GetNormalRotation();
    const float H = pos->cardRect.height;
    const float t = ArcT(FanX(index));
    const float h =
        H * std::max(pos->Lerp(pos->playfieldParameters().bottomHandCurveControlHeight), 0.0f);
    const RummyPlayfieldPositionerBase& ref = *pos;
    (void)ref;
    const float w = std::max(maxRegionSize, 1.0f);
    const float degrees = std::atan2(w, -2.0f * h * (1.0f - 2.0f * t)) * 57.29578f - 90.0f;
    return Quaternion::Euler(0.0f, 0.0f, degrees);
}

}  // namespace Rummy::Table
