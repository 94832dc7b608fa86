#include "game/table/RummyHandCardStack.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;

int RummyHandCardStack::GetMeldIndexForCard(const KVTCard& card) const {
    if (handModel_ == nullptr || playfield == nullptr) return -1;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    if (modelCard && IsShownAsDeadwoodForDrag(*modelCard)) return -1;
    return modelCard ? handModel_->GetMeldIndexForCard(*modelCard) : -1;
}

bool RummyHandCardStack::IsShownAsDeadwoodForDrag(const Model::RummyCard& card) const {
    return std::find(viewDeadwood_.begin(), viewDeadwood_.end(), card) != viewDeadwood_.end();
}

void RummyHandCardStack::TakeCardOutOfMeldForDrag(const KVTCard& card) {
    if (!IsInManualSortMode() || !handModel_->melds() || playfield == nullptr) return;
    const std::optional<Model::RummyCard> modelCard = playfield->GetModelCard(card);
    if (!modelCard) return;
    for (const Model::RummyCardList& meld : *handModel_->melds()) {
        if (std::find(meld.begin(), meld.end(), *modelCard) == meld.end()) continue;
        Model::RummyCardList rest;
        for (const auto& c : meld)
            if (!(c == *modelCard) && !IsShownAsDeadwoodForDrag(c)) rest.push_back(c);
        if (Model::RummyUtil::IsMeldRun(rest) || Model::RummyUtil::IsMeldSet(rest)) {
            viewDeadwood_.push_back(*modelCard);
        } else {
            viewDeadwood_.insert(viewDeadwood_.end(), meld.begin(), meld.end());
        }
        UpdateMeldBars(true);
        return;
    }
}

void RummyHandCardStack::ClearCardList() {
    while (!IsEmpty()) RemoveAlways(GetTopCard(), false);
    viewOrder_.clear();
    viewDeadwood_.clear();
}

int RummyHandCardStack::SortHand(bool sortOnlyMelds, bool sortBotHands,
                                 bool countNumCardsChangedPlaces, bool ignoreMeldedCards) {
    if (!IsHumanPlayer() && !sortBotHands) return 0;
    // A sort replaces the person's dragged arrangement.
    viewOrder_.clear();
    viewDeadwood_.clear();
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
    // The person's dragged arrangement: the cards it holds keep their order
    // in the places such cards take; newer cards stay where the model put them.
    if (!viewOrder_.empty()) {
        std::vector<KVTCard*> arranged;
        for (const Model::RummyCard& c : viewOrder_) {
            KVTCard* card = playfield->GetCardObject(c);
            if (card && std::find(order.begin(), order.end(), card) != order.end())
                arranged.push_back(card);
        }
        std::size_t next = 0;
        for (KVTCard*& slot : order) {
            if (std::find(arranged.begin(), arranged.end(), slot) != arranged.end())
                slot = arranged[next++];
        }
    }
    ReorderCards(order);
}

bool RummyHandCardStack::IsInManualSortMode() const {
    return IsHumanPlayer() && handModel_ && handModel_->sortingOverrideEnabled();
}

float RummyHandCardStack::SlotX(int index) const {
    const int n = Count();
    if (n == 0) {
        KVT::Common::KVTLogger::LogError("No cards available to extrapolate position data from.");
        return 0.0f;
    }
    const float width = playfield ? playfield->CardSize().x : 0.0f;
    if (index < 0) return GetPositionForCardIndex(0).x - width * static_cast<float>(-index);
    if (index >= n)
        return GetPositionForCardIndex(n - 1).x + width * static_cast<float>(index - n + 1);
    return GetPositionForCardIndex(index).x;
}

void RummyHandCardStack::GetManuallyReorderCardInHandValidPositions(
    const KVTCard& card, std::vector<int>& validCardSwapIndices,
    std::vector<float>& cardDropPositions) const {
    validCardSwapIndices.clear();
    cardDropPositions.clear();
    if (!IsInManualSortMode()) return;
    const int n = Count();
    const int at = GetCardIndex(card);
    const int last = at >= 0 ? n - 1 : n;
    for (int i = 0; i <= last; ++i) {
        validCardSwapIndices.push_back(i);
        if (at >= 0 && i != at) {
            const int neighbour = at < i ? i + 1 : i - 1;
            cardDropPositions.push_back((SlotX(i) + SlotX(neighbour)) / 2.0f);
        } else {
            cardDropPositions.push_back(SlotX(i));
        }
    }
    std::sort(cardDropPositions.begin(), cardDropPositions.end());
}

void RummyHandCardStack::SlideCardsToSlots(const KVTCard* except) {
    for (int i = 0; i < Count(); ++i) {
        KVTCard* c = Item(i);
        if (c == except) continue;
        const Vector3 to = GetPositionForCardIndex(i);
        const Vector3 from = c->GetTransform().LocalPosition();
        if ((to - from).SqrMagnitude() < 1e-8f) continue;
        c->CancelAllAnimations(false, false);
        KVT::UI::KVTPositionTweener::GetPooledTween(from, to, &c->GetObject(), false,
                                                    reorderSlideSeconds, 0.0f,
                                                    KVT::UI::KVTTweenerBase::TweenEasing::QuadOut)
            ->Start();
    }
}

void RummyHandCardStack::ApplyManualReorderingHandChange(KVTCard& card, int closestCardIndex,
                                                         bool isPreviewingChange) {
    const int at = GetCardIndex(card);
    if (at < 0 || !IsInManualSortMode()) return;
    std::vector<KVTCard*> order(cards().begin(), cards().end());
    const int to = std::clamp(closestCardIndex, 0, static_cast<int>(order.size()) - 1);
    order.erase(order.begin() + at);
    order.insert(order.begin() + to, &card);
    ReorderCards(order);
    if (!isPreviewingChange && playfield) {
        viewOrder_.clear();
        for (KVTCard* c : order)
            if (auto m = playfield->GetModelCard(*c)) viewOrder_.push_back(*m);
    }
    SlideCardsToSlots(isPreviewingChange ? &card : nullptr);
}

void RummyHandCardStack::RestoreOrder(const std::vector<KVTCard*>& order, const KVTCard* held) {
    if (order.size() != static_cast<std::size_t>(Count())) return;
    ReorderCards(order);
    SlideCardsToSlots(held);
}

Engine::Rect RummyHandCardStack::GetFanRect() const {
    const Engine::Vector2 size = playfield ? playfield->CardSize() : Engine::Vector2{};
    if (Count() == 0) {
        const Vector3 at = GetTransform().LocalPosition();
        return Engine::Rect(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
    }
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < Count(); ++i) {
        const Vector3 p = GetPositionForCardIndex(i);
        x0 = std::min(x0, p.x - size.x / 2);
        x1 = std::max(x1, p.x + size.x / 2);
        y0 = std::min(y0, p.y - size.y / 2);
        y1 = std::max(y1, p.y + size.y / 2);
    }
    return Engine::Rect::MinMax(x0, y0, x1, y1);
}

void RummyHandCardStack::UpdateHandOrder(bool preventUpdatingHandModel,
                                         bool /*preventVisualUpdates*/) {
    // The view follows the model's manual order; the view never writes the
    // model hand (drags work on the view's own order). A change of the hand
    // brings its melds back as the model has them.
    if (!preventUpdatingHandModel) viewDeadwood_.clear();
    if (handModel_ && handModel_->sortingOverrideEnabled()) ApplyModelOrder();
}

Model::RummyCardList RummyHandCardStack::GetAllRummyCards() const {
    Model::RummyCardList out;
    if (playfield == nullptr) return out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        if (auto card = playfield->GetModelCard(*Item(i))) out.push_back(*card);
    return out;
}

void RummyHandCardStack::ReplaceCards(const std::vector<KVT::Card::KVTICard*>& cards) {
    std::vector<KVTCard*> order;
    order.reserve(cards.size());
    for (KVT::Card::KVTICard* c : cards)
        if (auto* card = dynamic_cast<KVTCard*>(c)) order.push_back(card);
    if (!ReorderCards(order)) return;
    viewOrder_.clear();
    viewDeadwood_.clear();
}

void RummyHandCardStack::AnimateHandCompacting() {
    SlideCardsToSlots(nullptr);
    UpdateMeldBars(true);
}

void RummyHandCardStack::SetCardRaised(KVTCard& card, bool isRaising, int reasonKey) {
    if (GetCardIndex(card) < 0) return;
    const bool was = ShouldCardBeRaised(card);
    raisedCardsDict_[&card].UpdateReasonKey(isRaising, reasonKey);
    if (!raisedCardsDict_[&card].AnyReason()) raisedCardsDict_.erase(&card);
    if (was != ShouldCardBeRaised(card)) SlideCardsToSlots(nullptr);
}

bool RummyHandCardStack::ShouldCardBeRaised(const KVTCard& card) const {
    const auto it = raisedCardsDict_.find(&card);
    return it != raisedCardsDict_.end() && it->second.AnyReason();
}

void RummyHandCardStack::UpdateAllToReasonType(bool isRaising, int reasonKey,
                                                const std::function<void(KVTCard&)>& onCardUpdate) {
    std::vector<KVTCard*> changed;
    for (auto it = raisedCardsDict_.begin(); it != raisedCardsDict_.end();) {
        const bool had = it->second.HasReasonType(reasonKey);
        it->second.UpdateReasonKey(isRaising, reasonKey);
        if (had != it->second.HasReasonType(reasonKey))
            changed.push_back(const_cast<KVTCard*>(it->first));
        it = it->second.AnyReason() ? std::next(it) : raisedCardsDict_.erase(it);
    }
    if (changed.empty()) return;
    if (!onCardUpdate) {
        SlideCardsToSlots(nullptr);
        return;
    }
    for (KVTCard* card : changed) onCardUpdate(*card);
}

float RummyHandCardStack::GetRaisedCardYOffset() const {
    const RummyPlayfieldPositionerBase* pos = playfield ? playfield->RummyPositioner() : nullptr;
    return pos ? pos->cardRect.height * pos->playfieldParameters().cardRaisedRatioY : 0.0f;
}

void RummyHandCardStack::SetRaisedSelectedCard(KVTCard* card, int reasonToRaiseUp) {
    if (card != nullptr && raisedSelectedCards_.size() == 1 && raisedSelectedCards_[0] == card)
        return;
    const std::vector<KVTCard*> old = std::move(raisedSelectedCards_);
    raisedSelectedCards_.clear();
    for (KVTCard* c : old) SetCardRaised(*c, false, RummyCardRaisedReasoning::OVERRIDE_REASON_KEY);
    if (card == nullptr || GetCardIndex(*card) < 0) return;
    raisedSelectedCards_.push_back(card);
    SetCardRaised(*card, true, reasonToRaiseUp);
}

void RummyHandCardStack::SetRaisedSelectedCards(const std::vector<KVTCard*>& cards,
                                                int reasonToRaiseUp) {
    if (cards == raisedSelectedCards_) return;
    SetRaisedSelectedCard(nullptr, reasonToRaiseUp);
    for (KVTCard* card : cards) {
        if (card == nullptr || GetCardIndex(*card) < 0) continue;
        raisedSelectedCards_.push_back(card);
        SetCardRaised(*card, true, reasonToRaiseUp);
    }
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
    raisedCardsDict_.erase(&card);
    std::erase(raisedSelectedCards_, &card);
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
        if (index < Count() && ShouldCardBeRaised(*Item(index))) y += GetRaisedCardYOffset();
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
