#pragma once
// The hardest hands the free-mode meld finder meets in play: 12 cards from two
// decks with their four jokers (two per deck) and eight natural cards drawn
// from a narrow window of ranks and suits, kept only when at least six of
// them fit both a set and a run. Seeded, so the same list comes back every
// time; shared by the differential test and the benchmark.
#include <cstdint>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyMeldFinder.h"

namespace RummyMeldWorstHands {

inline constexpr int kMinDualUseCards = 6;

inline Rummy::Model::RummyCardList Next(KVT::Common::KVTRandom& rng) {
    using Rummy::Model::RummyCard;
    using Rummy::Model::RummyCardList;
    for (;;) {
        const int width = rng.Next(3, 5);
        const int lowRank = rng.Next(1, 16 - width);
        std::vector<int> suits{1, 2, 3, 4};
        KVT::Extensions::Shuffle(suits, rng.Next());
        const int suitCount = rng.Next(2, 5);
        RummyCardList pool;
        for (int deck = 0; deck < 2; ++deck) {
            for (int s = 0; s < suitCount; ++s) {
                for (int r = lowRank; r < lowRank + width; ++r) {
                    pool.push_back(
                        RummyCard(r == 14 ? 1 : r, suits[static_cast<std::size_t>(s)], deck));
                }
            }
        }
        KVT::Extensions::Shuffle(pool, rng.Next());
        RummyCardList hand;
        for (int j = 0; j < 4; ++j)
            hand.push_back(RummyCard(j / 2 + 1, RummyCard::SUIT_JOKERS, j % 2));
        for (int k = 0; k < 8; ++k) hand.push_back(pool[static_cast<std::size_t>(k)]);
        KVT::Extensions::Shuffle(hand, rng.Next());
        const auto dual =
            Rummy::Model::RummyUtil::GetCardsWhichCanBeUsedInSetsAndSequences(hand, 4, false);
        if (static_cast<int>(dual.size()) >= kMinDualUseCards) return hand;
    }
}

inline std::vector<Rummy::Model::RummyCardList> Make(int count, std::int32_t seed) {
    KVT::Common::KVTRandom rng(seed);
    std::vector<Rummy::Model::RummyCardList> hands;
    hands.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) hands.push_back(Next(rng));
    return hands;
}

}  // namespace RummyMeldWorstHands
