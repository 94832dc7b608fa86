#pragma once
// The play screen fixture: the world of PlayScreenWorld at 1280x720 over the
// storage environment's recorders.
#include <algorithm>

#include "foundations/tests/StorageTestSupport.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/tests/PlayScreenWorld.h"

namespace TableTest {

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

// Moves three stock cards of one rank (no jokers, three suits) to the
// round's first table meld; empty when the stock holds no such set.
inline Rummy::Model::RummyCardList MoveASetFromTheStockToTheFirstMeld(
    Rummy::Model::RummyModelRound& round) {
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
        round.meldTable.melds[0].allCards = set;
        return set;
    }
    return {};
}

}  // namespace TableTest
