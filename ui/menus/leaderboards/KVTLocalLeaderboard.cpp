/*
 * Keeps device-local high scores in sorted boards, one for each registered pair of game type and
 * time scope. A won game goes through the manager to the week, month and all-time boards of its
 * type, and each inserts it in order and reports its rank. Insertion does not trim;
 * ClearExtraEntries does that later, before saving or display. Boards must be registered before
 * loading, because saving and loading visit registered boards only. The boards read the time
 * through the manager's clock, so ages and new dates agree.
 */
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::UI {

using Common::KVTIStorageReader;
using Common::KVTIStorageWriter;
using TimeScope = KVTLocalLeaderboard::TimeScope;

namespace {
// A board's entries, up to what it keeps, and an entry's date, a real date.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTLocalLeaderboard",
    {{"NumEntries", 0, KVTLocalLeaderboard::MAX_STORED_ENTRIES},
     {"Date", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks, true}}};

// The date and time as "yyyy-MM-dd HH:mm:ss" (debug text, culture-free).
std::string DateText(System::DateTime d) {
    // The pattern needs 19 characters and a terminator; snprintf cuts off anything longer than the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.Year(), d.Month(), d.Day(),
                  d.Hour(), d.Minute(), d.Second());
    return text;
}
}  // namespace

std::string KVTLocalLeaderboardEntry::ToString() const {
    return "<[Date]: " + DateText(date) + " | [Score]: " + std::to_string(score) +
           " | [Time]: " + std::to_string(time) + " | [Moves]: " + std::to_string(moves) + ">";
}

void KVTLocalLeaderboardEntry::SaveMyData(KVTIStorageWriter& writer) {
    KVTLeaderboardEntry::SaveMyData(writer);
    writer.SetDateTime("Date", date);
}

void KVTLocalLeaderboardEntry::LoadMyData(KVTIStorageReader& reader) {
    KVTLeaderboardEntry::LoadMyData(reader);
    const System::DateTime none = System::DateTime::MinValue();
    // A missing date reads as the minimum date, which is also the fallback handed to the clamp.
    date = kStoredKeys.ClampDate("Date", reader.GetDateTime("Date", none), none);
}

// A negative result means this entry ranks ahead: the higher score first, then the newer date.
// Time and moves do not affect the order.
int KVTLocalLeaderboardEntry::CompareTo(const KVTLocalLeaderboardEntry& other) const {
    if (score != other.score) return score > other.score ? -1 : 1;
    if (date != other.date) return date > other.date ? -1 : 1;
    return 0;
}

std::int32_t KVTLocalLeaderboard::GetMaxDaysForTimeScope(TimeScope scope) {
    switch (scope) {
        case TimeScope::Week:
            return 7;
        case TimeScope::Month:
            return 30;
        default:
            // No practical age limit. ClearExtraEntries returns before asking for it on an
            // all-time board.
            return std::numeric_limits<std::int32_t>::max();
    }
}

System::DateTime KVTLocalLeaderboard::Now() const {
    return now ? now() : Common::KVTDateTime::Now();
}

// The binary search relies on the entries being sorted by CompareTo, so additions have to come
// through here. Inserting a newer 700 into 900, 700, 500 gives index 1, ahead of the older 700.
std::size_t KVTLocalLeaderboard::InsertNewEntry(const KVTLocalLeaderboardEntry& entry) {
    const auto at =
        std::lower_bound(entries.begin(), entries.end(), entry,
                         [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    const std::size_t index = static_cast<std::size_t>(at - entries.begin());
    entries.insert(at, entry);
    return index;
}

std::int32_t KVTLocalLeaderboard::OnGameWon(const Common::KVTGameWonResult* result) {
    if (!result) return INVALID_RANK;
    const std::size_t index =
        InsertNewEntry(KVTLocalLeaderboardEntry(Now(), result->score, result->time, result->moves));
    // Indexes start at 0 and ranks at 1, so index 3 is rank 4. An entry beyond the ranks stays on
    // the board although its rank is reported as invalid.
    return index < static_cast<std::size_t>(NUM_LEADERBOARD_RANKS)
               ? static_cast<std::int32_t>(index) + 1
               : INVALID_RANK;
}

void KVTLocalLeaderboard::ClearExtraEntries() {
    const auto ranks = static_cast<std::size_t>(NUM_LEADERBOARD_RANKS);
    // An all-time entry never expires, so one below the ranks can never move up and is cut at
    // once. The list is sorted, which makes the cut drop the lowest.
    if (timeScope != TimeScope::Week && timeScope != TimeScope::Month) {
        if (entries.size() > ranks) entries.resize(ranks);
        return;
    }
    const System::DateTime current = Now();
    const double maxDays = GetMaxDaysForTimeScope(timeScope);
    // The limit itself is already too old: on a week board an entry aged 6.9 days stays and one
    // aged 7.0 goes. Erasing keeps the order of the rest.
    std::erase_if(entries, [&](const KVTLocalLeaderboardEntry& e) {
        return (current - e.date).TotalDays() >= maxDays;
    });
    if (entries.size() < ranks) return;
    // Entries below the ranks may still move up once a ranked one expires, so only hopeless ones
    // go. An entry older than every ranked one expires before any of them and can never replace
    // one. If the oldest ranked entry is from day 3, a lower entry from day 2 is dropped and one
    // from day 5 is kept.
    System::DateTime oldest = entries.front().date;
    for (std::size_t i = 0; i < ranks; ++i) oldest = std::min(oldest, entries[i].date);
    std::erase_if(entries, [&](const KVTLocalLeaderboardEntry& e) { return e.date < oldest; });
}

const KVTLocalLeaderboardEntry* KVTLocalLeaderboard::operator[](std::int64_t index) const {
    // The negative test comes first, since the cast would turn a negative index into a large one.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

std::string KVTLocalLeaderboard::ToString() const {
    std::string out =
        "<[Time Scope]: " + std::to_string(static_cast<int>(timeScope)) + ">\nEntries:\n";
    for (const auto& e : entries) out += e.ToString() + "\n";
    return out;
}

void KVTLocalLeaderboard::SaveMyData(KVTIStorageWriter& writer) {
    // Saving changes the board: trimming must come before the count is written, so that the count
    // matches the entries stored under the prefixes "0.", "1." and so on.
    ClearExtraEntries();
    writer.SetInt("NumEntries", static_cast<std::int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        writer.SaveMyDataWithPrefix(entries[i], std::to_string(i) + ".");
}

void KVTLocalLeaderboard::LoadMyData(KVTIStorageReader& reader) {
    const std::int32_t count = kStoredKeys.Clamp("NumEntries", reader.GetInt("NumEntries", 0));
    for (std::int32_t i = 0; i < count; ++i) {
        // Each field missing from the store reads as its default (0, the minimum date).
        KVTLocalLeaderboardEntry entry;
        reader.LoadMyDataWithPrefix(entry, std::to_string(i) + ".");
        // Loading adds to the entries already held instead of replacing them, so an entry equal to
        // one present is skipped. This lets the same data be loaded twice without doubling it, and
        // the sorted insert makes the stored order irrelevant.
        const bool present = std::any_of(entries.begin(), entries.end(),
                                         [&](const auto& e) { return e.Equals(entry); });
        if (!present) InsertNewEntry(entry);
    }
}

// ---- manager ----

void KVTLocalLeaderboardsManager::RegisterLeaderboard(std::int32_t type) {
    for (TimeScope s : {TimeScope::Week, TimeScope::Month, TimeScope::AllTime})
        RegisterLeaderboard(type, s);
}

void KVTLocalLeaderboardsManager::RegisterLeaderboard(std::int32_t type, TimeScope scope) {
    auto& board = leaderboards[{type, scope}];
    // Registering the same pair again leaves the existing board and its entries alone.
    if (board) return;
    board = std::make_unique<KVTLocalLeaderboard>(scope);
    // The clock is looked up at each call, so a clock set on the manager later also reaches boards
    // made earlier. The lambda holds this manager's address, which must stay valid as long as the
    // board is used.
    board->now = [this] { return now ? now() : Common::KVTDateTime::Now(); };
}

KVTLocalLeaderboard* KVTLocalLeaderboardsManager::GetLeaderboard(std::int32_t type,
                                                                 TimeScope scope) {
    // Using find avoids creating an empty slot for an unknown pair; the loops over the map
    // dereference every board without a null test.
    auto it = leaderboards.find({type, scope});
    return it == leaderboards.end() ? nullptr : it->second.get();
}

std::vector<KVTLocalLeaderboardResult>
KVTLocalLeaderboardsManager::UpdateLeaderboardsForGameWonResult(
    std::int32_t type, const Common::KVTGameWonResult* result) {
    std::vector<KVTLocalLeaderboardResult> out;
    if (!result) return out;
    for (TimeScope s : {TimeScope::Week, TimeScope::Month, TimeScope::AllTime}) {
        KVTLocalLeaderboard* board = GetLeaderboard(type, s);
        if (!board) continue;
        // The count is taken before the win is inserted, because only a board that already had all
        // its ranks filled reports news. With 10 ranks, a win that comes first among 9 earlier
        // entries is recorded silently, while one that comes fourth among 10 is reported and sets
        // the unviewed flag.
        const std::size_t before = board->Count();
        const std::int32_t rank = board->OnGameWon(result);
        if (before >= static_cast<std::size_t>(KVTLocalLeaderboard::NUM_LEADERBOARD_RANKS) &&
            rank != KVTLocalLeaderboard::INVALID_RANK) {
            hasUnviewedEntries = true;
            out.push_back({rank, type, s});
        }
    }
    return out;
}

void KVTLocalLeaderboardsManager::ClearAllEntries() {
    for (auto& [key, board] : leaderboards) board->ClearAllEntries();
}

std::string KVTLocalLeaderboardsManager::GetSerializationKeyPrefix(std::int32_t type,
                                                                   TimeScope scope) {
    // These names are storage keys, so changing one would leave boards saved under it unread. Type
    // 2 on the week scope gives "WeeklyLeaderboard_2_".
    const char* name = scope == TimeScope::Week    ? "WeeklyLeaderboard_"
                       : scope == TimeScope::Month ? "MonthlyLeaderboard_"
                                                   : "AllTimeLeaderboard_";
    return name + std::to_string(type) + "_";
}

void KVTLocalLeaderboardsManager::SaveMyData(KVTIStorageWriter& writer) {
    for (auto& [key, board] : leaderboards)
        writer.SaveMyDataWithPrefix(*board, GetSerializationKeyPrefix(key.first, key.second));
    writer.SetBool("HasUnviewedLocalLeaderboardEntries", hasUnviewedEntries);
}

void KVTLocalLeaderboardsManager::LoadMyData(KVTIStorageReader& reader) {
    for (auto& [key, board] : leaderboards)
        reader.LoadMyDataWithPrefix(*board, GetSerializationKeyPrefix(key.first, key.second));
    hasUnviewedEntries = reader.GetBool("HasUnviewedLocalLeaderboardEntries", false);
}

void KVTLocalLeaderboardsManager::MergeNewDataFromCloud(KVTIStorageReader& newData,
                                                        KVTIStorageReader&) {
    // Loading already merges entries and skips duplicates, so local wins survive and the second
    // reader is not needed. The unviewed flag is not merged: it takes the new data's value, or
    // false when that has none.
    LoadMyData(newData);
}

}  // namespace KVT::UI
