/*
 * Builds deck orders and picks a 52-card model deck out of whatever cards a table holds. The pick
 * walks the standard places in order and removes each chosen card from the caller's list, so
 * earlier places limit what later ones can find.
 */
#include "game/base/data/KVTDeckOrder.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Card {

std::vector<KVTCardRankSuit> BuildDeckOrder(std::span<const KVTCardSuit> suits,
                                            std::span<const KVTCardRank> ranks) {
    std::vector<KVTCardRankSuit> order;
    order.reserve(suits.size() * ranks.size());
    for (KVTCardSuit suit : suits) {
        for (KVTCardRank rank : ranks) order.emplace_back(rank, suit);
    }
    return order;
}

KVTCardSuit GetSameColorOtherSuit(KVTCardSuit suit) {
    switch (suit) {
        case KVTCardSuit::Spades:
            return KVTCardSuit::Clubs;
        case KVTCardSuit::Clubs:
            return KVTCardSuit::Spades;
        case KVTCardSuit::Diamonds:
            return KVTCardSuit::Hearts;
        case KVTCardSuit::Hearts:
            return KVTCardSuit::Diamonds;
        default:
            return KVTCardSuit::None;
    }
}

namespace {

// Erasing the match is what keeps one card from filling two places; null entries are passed over.
template <typename Pred>
KVTICard* Take(std::vector<KVTICard*>& cards, Pred pred) {
    auto it = std::find_if(cards.begin(), cards.end(),
                           [&](const KVTICard* c) { return c != nullptr && pred(*c); });
    if (it == cards.end()) return nullptr;
    KVTICard* card = *it;
    cards.erase(it);
    return card;
}

}  // namespace

std::array<KVTICard*, 52> SelectModelDeck(std::vector<KVTICard*>& workingCards) {
    std::array<KVTICard*, 52> deck{};
    // Place 14 gives rank 14 % 13 + 1 = 2 and suit 14 / 13 + 1 = 2, the two of diamonds, matching
    // GetCardIndexForStandardDeck: 2 + 26 - 14 = 14.
    for (int i = 0; i < 52; ++i) {
        const auto rank = static_cast<KVTCardRank>(i % 13 + 1);
        const auto suit = static_cast<KVTCardSuit>(i / 13 + 1);
        KVTICard* card = Take(workingCards, [&](const KVTICard& c) {
            return c.GetRank() == rank && c.GetSuit() == suit;
        });
        if (card == nullptr) {
            const KVTCardSuit other = GetSameColorOtherSuit(suit);
            if (other != KVTCardSuit::None) {
                // A substitute may be a card that a later place would match exactly: if the ace of
                // clubs stands in for spades, the clubs place must look for another ace.
                card = Take(workingCards, [&](const KVTICard& c) {
                    return c.GetRank() == rank && c.GetSuit() == other;
                });
            }
        }
        if (card == nullptr) {
            card = Take(workingCards, [&](const KVTICard& c) { return c.GetRank() == rank; });
        }
        if (card == nullptr) {
            Common::KVTLogger::LogErrorFormat("Deck does not contain a card of {0} rank.",
                                              GetRankName(rank));
        }
        // A null is stored too, so later cards keep their standard index.
        deck[static_cast<std::size_t>(i)] = card;
    }
    return deck;
}

}  // namespace KVT::Card
