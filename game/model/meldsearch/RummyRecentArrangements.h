#pragma once
// The meld search's answers to its last few inputs. A round asks for the same
// hand again unchanged (a draw's checks and then the hand's own update, the
// discard checks and the next recalculation); the search depends on nothing
// but its input, so the answer is given again from the melds' places in the
// input. Only answers of searches that succeeded (and logged nothing) are
// kept. Plain storage reused from call to call: once grown, neither a hit nor
// a store allocates beyond the caller's result.
#include <array>
#include <cstdint>
#include <vector>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {

class RummyRecentArrangements {
public:
    static constexpr int kEntries = 8;

    // Room for hands of up to 32 cards, so that keeping them allocates nothing.
    RummyRecentArrangements();

    // Writes the kept answer for this input into `result` (whose lists keep
    // their storage); false when there is none.
    bool Find(const RummyCardList& input, bool ignoreJokers, std::vector<RummyCardList>& result);

    // Starts keeping an answer for this input, replacing the oldest; then
    // AddMeld for each meld in order, with the input positions of its cards.
    void Begin(const RummyCardList& input, bool ignoreJokers);
    void AddMeld(const std::uint8_t* positions, int count);
    // Forgets every kept answer; the storage stays.
    void Clear();

private:
    struct Entry {
        bool used = false;
        bool ignoreJokers = false;
        std::vector<RummyCard> input;
        // The melds' card positions, one after another, and each meld's length.
        std::vector<std::uint8_t> positions;
        std::vector<std::uint8_t> lengths;
    };
    std::array<Entry, kEntries> entries_;
    int next_ = 0;
    int current_ = -1;
};

}  // namespace Rummy::Model
