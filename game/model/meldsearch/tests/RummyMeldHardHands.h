#pragma once
// The hands that make the free-mode meld finder work hardest: cards from two
// decks in a narrow window of ranks and suits, so that many of them fit both
// a set and a run, and few jokers (each joker widens the window in which a
// card counts as fitting a run, but many jokers make the best arrangement
// easy to reach). Seeded, so the same hands come back every time; shared by
// the differential test and the benchmark.
//
// Make (size, jokers, count, seed) gives count hands of that many cards with
// that many jokers. Each hand is the one with the most dual-use cards among
// a few random draws, so the cells hold as many dual-use cards as their size
// allows. HardFixtures are the slowest hands found so far.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyCardList.h"

namespace RummyMeldHardHands {

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;

inline constexpr int kDrawsPerHand = 24;

// One draw: naturals from a window of 3 to 5 ranks (14 stands for the ace
// above the king) and 2 to 4 suits, both decks, then the jokers.
inline RummyCardList Draw(KVT::Common::KVTRandom& rng, int size, int jokers) {
    const int naturals = size - jokers;
    RummyCardList pool;
    while (static_cast<int>(pool.size()) < naturals) {
        const int width = rng.Next(3, 6);
        const int lowRank = rng.Next(1, 16 - width);
        std::vector<int> suits{1, 2, 3, 4};
        KVT::Extensions::Shuffle(suits, rng.Next());
        const int suitCount = rng.Next(2, 5);
        pool.clear();
        for (int deck = 0; deck < 2; ++deck) {
            for (int s = 0; s < suitCount; ++s) {
                for (int r = lowRank; r < lowRank + width; ++r) {
                    pool.push_back(
                        RummyCard(r == 14 ? 1 : r, suits[static_cast<std::size_t>(s)], deck));
                }
            }
        }
    }
    KVT::Extensions::Shuffle(pool, rng.Next());
    RummyCardList hand;
    // Jokers are numbered within their deck; with two decks they alternate.
    for (int j = 0; j < jokers; ++j)
        hand.push_back(RummyCard(j / 2 + 1, RummyCard::SUIT_JOKERS, j % 2));
    for (int k = 0; k < naturals; ++k) hand.push_back(pool[static_cast<std::size_t>(k)]);
    KVT::Extensions::Shuffle(hand, rng.Next());
    return hand;
}

inline int DualUseCount(const RummyCardList& hand, int jokers) {
    return static_cast<int>(
        Rummy::Model::RummyUtil::GetCardsWhichCanBeUsedInSetsAndSequences(hand, jokers, false)
            .size());
}

inline RummyCardList Next(KVT::Common::KVTRandom& rng, int size, int jokers) {
    RummyCardList best = Draw(rng, size, jokers);
    int bestDual = DualUseCount(best, jokers);
    for (int d = 1; d < kDrawsPerHand && bestDual < size - jokers; ++d) {
        RummyCardList hand = Draw(rng, size, jokers);
        const int dual = DualUseCount(hand, jokers);
        if (dual > bestDual) {
            best = std::move(hand);
            bestDual = dual;
        }
    }
    return best;
}

inline std::vector<RummyCardList> Make(int size, int jokers, int count, std::int32_t seed) {
    KVT::Common::KVTRandom rng(seed + 1000 * size + 100 * jokers);
    std::vector<RummyCardList> hands;
    hands.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) hands.push_back(Next(rng, size, jokers));
    return hands;
}

// A hand from its text: short card texts separated by spaces, either with
// their deck number ("Jc0", "At1" a joker, as ToStringWithDeck writes them)
// or with a trailing ' marking the second deck and "Jk" a joker (numbered in
// order, alternating decks).
inline RummyCardList Parse(const std::string& text) {
    RummyCardList hand;
    int jokers = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string token = text.substr(i, end - i);
        i = end;
        if (token.size() == 3 && token[2] >= '0' && token[2] <= '9') {
            RummyCard card;
            card.SetFromStringWithDeck(token);
            hand.push_back(card);
            continue;
        }
        int deck = 0;
        if (!token.empty() && token.back() == '\'') {
            deck = 1;
            token.pop_back();
        }
        if (token == "Jk") {
            hand.push_back(RummyCard(jokers / 2 + 1, RummyCard::SUIT_JOKERS, jokers % 2));
            ++jokers;
            continue;
        }
        RummyCard card;
        card.SetFromString(token);
        card.deck = deck;
        hand.push_back(card);
    }
    return hand;
}

// The slowest hands found so far, by size and jokers.
inline const std::vector<std::string>& HardFixtures() {
    static const std::vector<std::string> fixtures = {
        "4c 4d 4h Jk 5h 6d 6d' 6c 4s' 5h' 4s 5s 4d'",
        "Jc0 Js1 9c1 Qs0 9s0 9c0 At0 9s1 Qs1 Qc1 8c1 8s1",
        "5h1 5h0 6c0 4c1 5s1 4h1 6s1 6c1 At0 4c0 5s0 At1",
    };
    return fixtures;
}

}  // namespace RummyMeldHardHands
