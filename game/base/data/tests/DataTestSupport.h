#pragma once
// Plain decks and deals for the data tests: cards that are only a rank and a
// suit, a deck over a list of them, and a deal class over such a deck.
#include <memory>
#include <vector>

#include "game/base/data/KVTCardTypes.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDeckOrder.h"

namespace KVT::Testing {

class PlainCard final : public Card::KVTICard {
public:
    PlainCard(Card::KVTCardRank r, Card::KVTCardSuit s) : rank(r), suit(s) {}
    Card::KVTCardRank GetRank() const override { return rank; }
    Card::KVTCardSuit GetSuit() const override { return suit; }
    Card::KVTCardRank rank;
    Card::KVTCardSuit suit;
};

class PlainDeck final : public Card::KVTIDeck {
public:
    // The creation order of a deck built from the suits (repeated per deck) and
    // all ranks.
    explicit PlainDeck(int numDecks = 1) {
        for (int d = 0; d < numDecks; ++d) {
            for (const auto& e : Card::BuildDeckOrder(Card::standardSuits, Card::allRanks)) {
                cards.push_back(std::make_unique<PlainCard>(e.rank, e.suit));
            }
        }
    }
    void AppendCardOrder(std::vector<Card::KVTCardRankSuit>& order) const override {
        for (const auto& c : cards) order.emplace_back(c->rank, c->suit);
    }
    Card::KVTICard* FindCard(Card::KVTCardRank r, Card::KVTCardSuit s) const override {
        for (const auto& c : cards)
            if (c->rank == r && c->suit == s) return c.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<PlainCard>> cards;
};

class PlainDeal : public Common::KVTDealBase {
public:
    explicit PlainDeal(Type t = Type::Random, const Card::KVTIDeck* d = nullptr,
                       System::DateTime when = System::DateTime(2024, 3, 5))
        : KVTDealBase(t, when), deck(d) {}
    std::string GetAnalyticsNameForLayout() const override { return "plain"; }
    const Card::KVTIDeck* GetDeck() const override { return deck; }
    std::vector<Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
    const Card::KVTIDeck* deck;
};

}  // namespace KVT::Testing
