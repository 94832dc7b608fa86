#pragma once
// The play screen fixture: the world of PlayScreenWorld at 1280x720 over the
// storage environment's recorders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "foundations/tests/StorageTestSupport.h"
#include "game/base/KVTCard.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/tests/PlayScreenWorld.h"

namespace TableTest {

// Where a finger takes this card: left of its centre by a quarter of its
// drawn width. In a hand or a meld the next card lies over the card's right
// side, and its touch box (larger than the drawn card) reaches past its
// edge; the left side is the card's own.
inline Engine::Vector3 TouchPointOf(const KVT::Common::KVTCard& card) {
    const Engine::Mesh* mesh = card.cardComponents.mesh();
    const float halfWidth =
        mesh && !mesh->Vertices().empty() ? std::fabs(mesh->Vertices()[0].x) : 0.0f;
    return card.GetTransform().LocalToWorld().MultiplyPoint3x4({-halfWidth * 0.5f, 0.0f, 0.0f});
}

class PlayScreen : public StorageTest::StorageEnvironment, public PlayScreenWorld {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        Build(1280, 720, false);
    }
    void TearDown() override {
        Reset();
        StorageEnvironment::TearDown();
    }
};

// Takes three stock cards of one rank (no jokers, three suits) out of the
// round's stock; empty when the stock holds no such set.
inline Rummy::Model::RummyCardList TakeASetFromTheStock(Rummy::Model::RummyModelRound& round) {
    auto& stock = round.drawStack.allCards;
    for (const auto& first : stock) {
        if (first.IsJoker()) continue;
        Rummy::Model::RummyCardList set;
        for (const auto& c : stock)
            if (!c.IsJoker() && c.Rank() == first.Rank() &&
                std::none_of(set.begin(), set.end(),
                             [&](const auto& s) { return s.Suit() == c.Suit(); }))
                set.push_back(c);
        if (set.size() < 3) continue;
        set.resize(3);
        for (const auto& c : set) stock.erase(std::find(stock.begin(), stock.end(), c));
        return set;
    }
    return {};
}

// Moves such a set to the round's first table meld; empty without one.
inline Rummy::Model::RummyCardList MoveASetFromTheStockToTheFirstMeld(
    Rummy::Model::RummyModelRound& round) {
    Rummy::Model::RummyCardList set = TakeASetFromTheStock(round);
    if (!set.empty()) round.meldTable.melds[0].allCards = set;
    return set;
}

// Moves such a set into a seat's hand, where it is the hand's only meld;
// empty without one.
inline Rummy::Model::RummyCardList GiveASetFromTheStock(Rummy::Model::RummyModelRound& round,
                                                        int seat) {
    Rummy::Model::RummyCardList set = TakeASetFromTheStock(round);
    if (set.empty()) return set;
    auto& hand = round.hands[static_cast<std::size_t>(seat)];
    hand.AddCards(set, true);
    Rummy::Model::RummyCardList rest;
    for (const auto& c : hand.allCards)
        if (std::find(set.begin(), set.end(), c) == set.end()) rest.push_back(c);
    hand.SetArrangement(std::vector<Rummy::Model::RummyCardList>{set}, rest);
    return set;
}

}  // namespace TableTest
