/*
 * Keeps recent meld search answers in a fixed ring of entries, each holding the input cards and
 * the melds as positions into them. Begin picks and resets an entry, AddMeld then fills it meld by
 * meld, and Find rebuilds the melds from the caller's own cards. Begin must come first, because
 * AddMeld writes to the entry it selected.
 */
#include "game/model/meldsearch/RummyRecentArrangements.h"

#include <algorithm>

namespace Rummy::Model {

RummyRecentArrangements::RummyRecentArrangements() {
    for (Entry& e : entries_) {
        e.input.reserve(32);
        e.positions.reserve(32);
        e.lengths.reserve(16);
    }
}

bool RummyRecentArrangements::Find(const RummyCardList& input, bool ignoreJokers,
                                   std::vector<RummyCardList>& result) {
    for (const Entry& e : entries_) {
        // The order of the cards counts too, since the kept positions only fit an input in the
        // same order.
        if (!e.used || e.ignoreJokers != ignoreJokers || e.input.size() != input.size() ||
            !std::equal(e.input.begin(), e.input.end(), input.begin()))
            continue;
        result.resize(e.lengths.size());
        // Runs on across the melds: with lengths 3 and 4, the second meld reads entries 3 to 6 of
        // the positions.
        std::size_t at = 0;
        for (std::size_t m = 0; m < e.lengths.size(); ++m) {
            RummyCardList& meld = result[m];
            meld.clear();
            for (int k = 0; k < e.lengths[m]; ++k) meld.push_back(input[e.positions[at++]]);
        }
        return true;
    }
    return false;
}

void RummyRecentArrangements::Begin(const RummyCardList& input, bool ignoreJokers) {
    current_ = next_;
    next_ = (next_ + 1) % kEntries;
    Entry& e = entries_[static_cast<std::size_t>(current_)];
    // Find can match the entry from here on, so asking before the last AddMeld would give only
    // part of the melds.
    e.used = true;
    e.ignoreJokers = ignoreJokers;
    e.input.assign(input.begin(), input.end());
    e.positions.clear();
    e.lengths.clear();
}

void RummyRecentArrangements::AddMeld(const std::uint8_t* positions, int count) {
    Entry& e = entries_[static_cast<std::size_t>(current_)];
    e.positions.insert(e.positions.end(), positions, positions + count);
    e.lengths.push_back(static_cast<std::uint8_t>(count));
}

void RummyRecentArrangements::Clear() {
    for (Entry& e : entries_) e.used = false;
}

}  // namespace Rummy::Model
