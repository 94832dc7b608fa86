/*
 * Builds four temporary card stacks, one per suit, and lays the model deck's cards on them from
 * ace to king. Build creates each stack as a world object under the deck's object and records it
 * with its position and cards; Destroy removes those objects again and empties the records.
 */
#include "game/base/winning/animations/KVTWinningAnimationSuitPiles.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"

namespace KVT::Common {

KVTWinningAnimationSuitPiles KVTWinningAnimationSuitPiles::Build(KVTDeck& deck, Engine::Rect s,
                                                                 Engine::Rect p, Engine::Rect c) {
    KVTWinningAnimationSuitPiles piles;
    const bool landscape = s.width > s.height;
    const std::vector<KVTCard*> model = deck.GetModelDeck();
    for (std::size_t i = 0; i < 4; ++i) {
        // k runs from -1 to 2, so the second pile sits on the axis: y = 0 in landscape, the
        // screen's middle x in portrait.
        const float k = static_cast<float>(i) - 1.0f;
        const Engine::Vector3 at =
            landscape ? Engine::Vector3{s.x + s.width - 1.5f * c.width, c.height * k, 0.0f}
                      : Engine::Vector3{s.x + s.width / 2.0f + c.width * k,
                                        p.y + p.height - c.height, 0.0f};
        piles.position[i] = at;
        Engine::Object& object = deck.GetWorld().CreateObject(
            std::string("FakeStack: ") + SUIT_NAMES[i], deck.GetObject());
        object.GetTransform().SetLocalPosition(at);
        KVTCardStack& stack = object.Add<KVTCardStack>();
        piles.stacks[i] = &stack;
        const auto suit = static_cast<KVTCard::Suit>(static_cast<int>(i) + 1);
        for (int rank = 1; rank <= 13; ++rank) {
            const auto index = static_cast<std::size_t>(
                KVTDeck::GetCardIndexForStandardDeck(static_cast<KVTCard::Rank>(rank), suit));
            // A card missing from the model deck leaves its pile shorter instead of stopping the
            // build.
            KVTCard* card = index < model.size() ? model[index] : nullptr;
            if (!card) continue;
            stack.AddAlwaysKeepingCardStack(card, true);
            piles.cards[i].push_back(card);
            // Placed after the add, so this position is the one that stands. Each rank lies 0.01
            // further along -z, from -0.01 for the ace to -0.13 for the king.
            card->GetTransform().SetLocalPosition({at.x, at.y, -0.01f * static_cast<float>(rank)});
        }
    }
    return piles;
}

void KVTWinningAnimationSuitPiles::Destroy() {
    for (auto& stack : stacks) {
        // A stack that no longer exists is skipped. The cards themselves are not destroyed here.
        if (KVTCardStack* s = stack.Get()) s->GetWorld().Destroy(s->GetObject());
        stack = {};
    }
    for (auto& pile : cards) pile.clear();
}

}  // namespace KVT::Common
