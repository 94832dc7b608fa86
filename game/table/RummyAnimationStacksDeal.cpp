#include "game/table/RummyAnimationStacksDeal.h"

#include <algorithm>
#include <memory>

#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using KVT::Common::KVTCard;

void RummyAnimationStacksDeal::Animate(int dealerIndex, std::function<void()> onComplete) {
    table_.PositionAllCards();
    RummyDrawStack* stock = table_.drawStack();
    // The order of flight: one card to each seat in turn, from the dealer's left.
    std::vector<KVTCard*> order;
    int most = 0;
    int seats = 0;
    for (int s = 0; s < RummyPlayfield::HAND_STACK_COUNT; ++s) {
        if (RummyHandCardStack* h = table_.handStack(s); h && !h->IsEmpty()) {
            most = std::max(most, h->Count());
            seats = s + 1;
        }
    }
    for (int k = 0; k < most; ++k) {
        for (int step = 1; step <= seats; ++step) {
            const int seat = (dealerIndex + step) % std::max(seats, 1);
            RummyHandCardStack* hand = table_.handStack(seat);
            if (hand && k < hand->Count()) order.push_back(hand->Item(k));
        }
    }
    if (order.empty() || stock == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto pending = std::make_shared<int>(static_cast<int>(order.size()));
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    const Engine::Vector3 from = stock->GetTransform().LocalPosition();
    for (std::size_t i = 0; i < order.size(); ++i) {
        KVTCard* card = order[i];
        const Engine::Vector3 to = card->GetTransform().LocalPosition();
        card->GetTransform().SetLocalPosition(from);
        auto tween = KVT::UI::KVTPositionTweener::GetPooledTween(
            from, to, &card->GetObject(), false, cardFlightTime,
            delayBetweenCards * static_cast<float>(i),
            KVT::UI::KVTTweenerBase::TweenEasing::QuadOut, [pending, done] {
                if (--*pending == 0 && *done) {
                    auto call = std::move(*done);
                    *done = nullptr;
                    call();
                }
            });
        tween->Start();
    }
}

}  // namespace Rummy::Table
