// The table's deck built for two decks with thirteen jokers each (suits
// spades, diamonds, clubs, hearts, jokers, twice) lists its cards in the
// order of the model's full deck, so one seed deals the same cards on the
// table and in the model.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/World.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTDeck.h"
#include "game/base/data/KVTDealBase.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"

namespace {

using KVT::Card::KVTCardSuit;
using KVT::Common::KVTDeck;
using Rummy::Model::RummyCard;

constexpr std::array<KVTCardSuit, 10> kTableSuits = {
    KVTCardSuit::Spades, KVTCardSuit::Diamonds, KVTCardSuit::Clubs,    KVTCardSuit::Hearts,
    KVTCardSuit::Total,  KVTCardSuit::Spades,   KVTCardSuit::Diamonds, KVTCardSuit::Clubs,
    KVTCardSuit::Hearts, KVTCardSuit::Total};

class TableDeal : public KVT::Common::KVTDealBase {
public:
    explicit TableDeal(const KVT::Card::KVTIDeck* d) : KVTDealBase(Type::Random, {}), deck(d) {}
    std::string GetAnalyticsNameForLayout() const override { return ""; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return deck; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
    const KVT::Card::KVTIDeck* deck;
};

struct TableDeck {
    TableDeck() : deck(&world.CreateObject("Deck").Add<KVTDeck>()) {
        deck->RebuildDeck(kTableSuits);
    }
    KVT::Testing::LogCapture log;
    Engine::World world;
    KVTDeck* deck;
};

}  // namespace

TEST(CrossLayerDeck, TableDeckOrderIsTheModelsFullDeck) {
    TableDeck table;
    const auto full = RummyCard::GetFullDeck();
    const auto& cards = table.deck->myCards();
    ASSERT_EQ(cards.size(), full.size());
    std::vector<KVT::Card::KVTICard*> tableCards(cards.begin(), cards.end());
    RummyCard::BuildCardMaps(&tableCards);
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(static_cast<int>(cards[i]->rank), full[i].rank) << i;
        EXPECT_EQ(static_cast<int>(cards[i]->suit), full[i].suit) << i;
        // The model numbers the second copy of a card as deck 1, in table order.
        EXPECT_EQ(RummyCard::ConvertFromKVTCard(cards[i]), full[i]) << i;
    }
    RummyCard::SetKVTCardToRummyCardMap(std::nullopt);
    RummyCard::SetRummyCardToKVTCardMap(std::nullopt);
}

TEST(CrossLayerDeck, OneSeedDealsTheSameCards) {
    TableDeck table;
    TableDeal deal(table.deck);
    for (std::int32_t seed : {1, 2, 77, -5, 123456}) {
        deal.CreateRandomShuffle(seed);
        auto model = RummyCard::GetFullDeck();
        KVT::Extensions::Shuffle(model, seed);
        ASSERT_EQ(deal.cardOrderList.size(), model.size());
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(static_cast<int>(deal.cardOrderList[i].rank), model[i].rank) << seed;
            ASSERT_EQ(static_cast<int>(deal.cardOrderList[i].suit), model[i].suit) << seed;
        }
    }
}
