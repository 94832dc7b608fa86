#include "game/table/RummyAnimationStacksMove.h"

#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/table/RummyPlayfield.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using KVT::Common::KVTCard;

void RummyAnimationStacksMove::Snapshot(const RummyPlayfield& table) {
    places_.clear();
    const KVT::Common::KVTDeck* deck = table.deck();
    if (deck == nullptr) return;
    for (const KVTCard* card : deck->myCards())
        places_.push_back(card->GetTransform().LocalPosition());
}

Engine::Vector3 RummyAnimationStacksMove::SnapshotPlace(const RummyPlayfield& table,
                                                        const KVTCard& card) const {
    if (const KVT::Common::KVTDeck* deck = table.deck()) {
        const auto& cards = deck->myCards();
        for (std::size_t i = 0; i < cards.size() && i < places_.size(); ++i)
            if (cards[i] == &card) return places_[i];
    }
    return card.GetTransform().LocalPosition();
}

int RummyAnimationStacksMove::Animate(RummyPlayfield& table, float duration,
                                      std::function<void()> onComplete, const KVTCard* ignored) {
    const KVT::Common::KVTDeck* deck = table.deck();
    auto shared = std::make_shared<Shared>();
    shared->onComplete = std::move(onComplete);
    std::vector<std::pair<KVTCard*, Engine::Vector3>> moving;
    if (deck) {
        const auto& cards = deck->myCards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            KVTCard* card = cards[i];
            auto* stack = card->myStack.Get();
            if (stack == nullptr || card == ignored) continue;
            table.RestCard(*card, false);
            const Engine::Vector3 to = stack->GetPositionForCard(*card);
            const Engine::Vector3 from =
                i < places_.size() ? places_[i] : card->GetTransform().LocalPosition();
            if ((to - from).SqrMagnitude() < 1e-10f || duration <= 0.0f) {
                card->GetTransform().SetLocalPosition(to);
                continue;
            }
            moving.emplace_back(card, to);
            card->GetTransform().SetLocalPosition(from);
        }
    }
    places_.clear();
    shared->pending = static_cast<int>(moving.size());
    if (moving.empty()) {
        if (shared->onComplete) shared->onComplete();
        return 0;
    }
    for (auto& [card, to] : moving) {
        auto tween = KVT::UI::KVTPositionTweener::GetPooledTween(
            card->GetTransform().LocalPosition(), to, &card->GetObject(), false, duration, 0.0f,
            KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut, [shared] {
                if (--shared->pending == 0 && shared->onComplete) {
                    auto done = std::move(shared->onComplete);
                    shared->onComplete = nullptr;
                    done();
                }
            });
        tween->Start();
    }
    return static_cast<int>(moving.size());
}

}  // namespace Rummy::Table
