/*
 * Keeps a ranked list of players' results for one deal, holding at most one updated result per
 * player when entries come in through UpdateWithResults. The list is never sorted as a whole: each
 * new result is inserted at its place, which relies on the entries already following sortedValue
 * and sortedDir. Players are recognised by a list of aliases, the first of which becomes the name
 * on the board. Positions count from 0 inside the list and ranks from 1 outside, with -1 for
 * neither. Saving and loading keep the order of the entries and the sorting along with them.
 */
#include "game/base/data/services/KVTWinDealLeaderboard.h"

#include <algorithm>
#include <climits>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTGameWonResult.h"

namespace KVT::Common {

namespace {

// Far more than any leaderboard keeps (the server's slot counts among them).
constexpr std::int32_t MAX_STORED_ENTRIES = 1000;

// Picks the number that a board is ordered by; a value outside the enumerators, which a cast from
// storage can produce, counts as score.
std::int32_t ValueOf(std::int32_t score, std::int32_t time, std::int32_t moves,
                     KVTWinDealLeaderboard::SortedValue value) {
    switch (value) {
        case KVTWinDealLeaderboard::SortedValue::Time:
            return time;
        case KVTWinDealLeaderboard::SortedValue::Moves:
            return moves;
        default:
            return score;
    }
}

std::int32_t ValueOf(const KVTWinDealLeaderboardEntry& e, KVTWinDealLeaderboard::SortedValue v) {
    return ValueOf(e.score, e.time, e.moves, v);
}

bool IsAlias(const std::vector<std::string>& aliases, const std::string& name) {
    return std::find(aliases.begin(), aliases.end(), name) != aliases.end();
}

}  // namespace

KVTWinDealLeaderboard::KVTWinDealLeaderboard(LeaderboardType argType) : leaderboardType(argType) {
    // This sets aside capacity and is no limit; the list may grow beyond the ranked slots.
    entries.reserve(DEFAULT_NUM_SLOTS);
    if (argType == LeaderboardType::BestMoves)
        SetSorting(SortedValue::Moves, SortedDir::Ascending);
    else
        SetSorting(SortedValue::Score, SortedDir::Descending);
}

const KVTWinDealLeaderboardEntry* KVTWinDealLeaderboard::operator[](std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(entries.size())) return nullptr;
    return &entries[static_cast<std::size_t>(position)];
}

// Change the sorting while the board is empty or reorder the entries afterwards, since
// UpdateWithResults looks for the first entry that the new result beats and expects the rest to be
// no better.
void KVTWinDealLeaderboard::SetSorting(SortedValue value, SortedDir direction) {
    sortedValue = value;
    sortedDir = direction;
}

// One pass finds both the place of the new result and the player's own entry. On a board with
// scores 900, 700 and 500, a new player's 700 goes in at position 1, ahead of the equal score, and
// ranks 2. If the 500 is the player's own, it is removed and the same place results.
std::int32_t KVTWinDealLeaderboard::UpdateWithResults(const KVTGameWonResult& result,
                                                      const std::vector<std::string>& aliases) {
    // Without a usable name there is nothing to enter, and the board stays unchanged.
    if (aliases.empty() || (aliases.size() == 1 && aliases.front().empty())) return INVALID_RANK;
    const std::int32_t v = ValueOf(result.score, result.time, result.moves, sortedValue);
    const bool ascending = sortedDir == SortedDir::Ascending;
    const auto strictlyBetter = [&](std::int32_t other) {
        return ascending ? v < other : v > other;
    };
    const auto atLeastAsGood = [&](std::int32_t other) {
        return ascending ? v <= other : v >= other;
    };
    std::int32_t place = -1, own = -1;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries.size()); ++i) {
        const auto& entry = entries[static_cast<std::size_t>(i)];
        const bool mine = own == -1 && IsAlias(aliases, entry.name);
        if (mine) own = i;
        if (place == -1) {
            const std::int32_t other = ValueOf(entry, sortedValue);
            // A tie goes ahead of another player's entry but does not replace the player's own. If
            // the 700 above is the player's, another 700 passes it by, the place falls behind it
            // and the result is dropped.
            if (mine ? strictlyBetter(other) : atLeastAsGood(other)) place = i;
        }
        if (place != -1 && own != -1) break;
    }
    // Nothing on the board is beaten, so the result goes to the end; an empty board gives place 0.
    if (place == -1) place = static_cast<std::int32_t>(entries.size());
    // The player's earlier result above the place is at least as good.
    if (own != -1 && own < place) return INVALID_RANK;
    KVTWinDealLeaderboardEntry entry;
    if (own != -1) {
        // Copied out before the erase destroys it. The place is not behind the old entry here, so
        // the erase does not shift it.
        entry = entries[static_cast<std::size_t>(own)];
        entries.erase(entries.begin() + own);
    }
    entry.Update(aliases.front(), result.score, result.time, result.moves);
    place = std::min(place, static_cast<std::int32_t>(entries.size()));
    entries.insert(entries.begin() + place, std::move(entry));
    // The entry stays in the list even when it gets no rank. With 10 slots, place 9 is rank 10 and
    // place 10 returns -1.
    return place < numSlots ? place + 1 : INVALID_RANK;
}

// Returns the first entry whose name equals any of the aliases exactly, as a position from 0 and
// not as a rank.
std::int32_t KVTWinDealLeaderboard::GetPlayerEntryIndex(
    const std::vector<std::string>& aliases) const {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries.size()); ++i)
        if (IsAlias(aliases, entries[static_cast<std::size_t>(i)].name)) return i;
    return INVALID_RANK;
}

const KVTWinDealLeaderboardEntry* KVTWinDealLeaderboard::GetPlayerEntry(
    const std::vector<std::string>& aliases) const {
    // The -1 for an absent player is a position outside the list, which operator[] turns into a
    // null pointer. The pointer refers into `entries`, so inserting or erasing can invalidate it.
    return (*this)[GetPlayerEntryIndex(aliases)];
}

std::int32_t KVTWinDealLeaderboard::GetTimeRank(const std::vector<std::string>& aliases) const {
    // Sorts a copy, so the board keeps its own order. The stable sort leaves equal times in board
    // order, and the rank is not limited by numSlots.
    auto byTime = entries;
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < byTime.size(); ++i)
        if (IsAlias(aliases, byTime[i].name)) return static_cast<std::int32_t>(i) + 1;
    return INVALID_RANK;
}

std::int32_t KVTWinDealLeaderboard::GetBestValue(SortedValue value, SortedDir direction) const {
    if (direction == SortedDir::Ascending) {
        std::int32_t best = INT_MIN;
        for (const auto& e : entries) best = std::max(best, ValueOf(e, value));
        return best;
    }
    if (direction == SortedDir::Descending) {
        std::int32_t best = INT_MAX;
        for (const auto& e : entries) best = std::min(best, ValueOf(e, value));
        return best;
    }
    return INT_MIN;
}

// One name per entry in board order, duplicates included.
std::vector<std::string> KVTWinDealLeaderboard::GetAllUserAliases() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& e : entries)
        names.push_back(KVTWinDealLeaderboardEntry::GetSanitizedNicknameString(e.name));
    return names;
}

void KVTWinDealLeaderboard::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt("NumSlots", numSlots);
    writer.SetInt("SortedValue", static_cast<std::int32_t>(sortedValue));
    writer.SetInt("SortedDir", static_cast<std::int32_t>(sortedDir));
    writer.SetInt("LeaderboardType", static_cast<std::int32_t>(leaderboardType));
    writer.SetInt("NumEntries", static_cast<std::int32_t>(entries.size()));
    // Each entry gets its position as prefix, "0.", "1." and so on, which keeps the equal keys of
    // the entries apart; LoadMyData must build the same prefixes.
    for (std::size_t i = 0; i < entries.size(); ++i)
        writer.SaveMyDataWithPrefix(entries[i], std::to_string(i) + ".");
}

void KVTWinDealLeaderboard::LoadMyData(KVTIStorageReader& reader) {
    numSlots = StoredClamp("NumSlots", reader.GetInt("NumSlots", numSlots), 0, MAX_STORED_ENTRIES);
    sortedValue = static_cast<SortedValue>(
        reader.GetInt("SortedValue", static_cast<std::int32_t>(sortedValue)));
    sortedDir =
        static_cast<SortedDir>(reader.GetInt("SortedDir", static_cast<std::int32_t>(sortedDir)));
    leaderboardType = static_cast<LeaderboardType>(
        reader.GetInt("LeaderboardType", static_cast<std::int32_t>(leaderboardType)));
    // The count sizes the list: a damaged one never reads thousands of entries.
    const std::int32_t count =
        StoredClamp("NumEntries", reader.GetInt("NumEntries", 0), 0, MAX_STORED_ENTRIES);
    for (std::int32_t i = 0; i < count; ++i) {
        KVTWinDealLeaderboardEntry entry;
        reader.LoadMyDataWithPrefix(entry, std::to_string(i) + ".");
        // Entries are appended in stored order without sorting, so the stored order has to suit
        // the stored sorting.
        entries.push_back(std::move(entry));
    }
}

// Writes the sorting as its enum numbers, then one line per entry.
std::string KVTWinDealLeaderboard::ToString() const {
    const std::string args[] = {std::to_string(static_cast<std::int32_t>(sortedValue)),
                                std::to_string(static_cast<std::int32_t>(sortedDir)),
                                std::to_string(numSlots)};
    std::string text = FormatComposite(
        "<[Sorted Value]: {0} | [Sorted Direction]: {1} | [Num Slots]: {2}>\nEntries:\n", args);
    for (const auto& e : entries) text += e.ToString() + "\n";
    return text;
}

}  // namespace KVT::Common
