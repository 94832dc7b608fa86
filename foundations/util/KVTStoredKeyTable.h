#pragma once
// The stored numbers a manager's load reads, with the range each is brought
// into, in one table of the manager's own file. Every table registers itself
// in one list, so a test can feed each listed key out of its range through a
// whole load and see the stored-value line that names it: a key whose load
// skips its check fails there.
//
//   const KVTStoredKeyTable kStoredKeys{"KVTDailyStreakManager",
//                                      {{HIGHEST_WIN_STREAK_KEY, 0, 100000}}};
//   highestWinStreak = kStoredKeys.Clamp(HIGHEST_WIN_STREAK_KEY,
//                                        reader.GetInt(HIGHEST_WIN_STREAK_KEY, 0));
//
// A value that cannot be brought into a range (the players of a game in
// progress) is refused with InRange, and its record is not used.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace KVT::System {
class DateTime;
}

namespace KVT::Common {

// The ticks of the dates a save of this game can hold: no build ran before
// 2000, and 9999-12-31 is the last whole day the date type holds.
inline constexpr std::int64_t kEarliestStoredDateTicks = 630822816000000000;  // 2000-01-01
inline constexpr std::int64_t kLatestStoredDateTicks = 3155378112000000000;   // 9999-12-31

struct KVTStoredKeyRange {
    // The stored key; a "#" stands for a run of digits, so one entry holds
    // the keys of every slot or month ("RepeatIndex_#"), and a "*" for any
    // text, none included ("Stat.gamesWon*": the record of every mode).
    std::string_view key;
    std::int64_t min;
    std::int64_t max;
    // The key holds a date, stored as its binary form; `min` and `max` are
    // the ticks of the earliest and the latest date taken.
    bool isDate = false;
    // The key holds a float (a share of a whole); its value is brought into
    // [`min`, `max`] as a float.
    bool isFloat = false;
};

class KVTStoredKeyTable {
public:
    // Made once, at the start of the program, by the file of the manager.
    KVTStoredKeyTable(std::string_view owner, std::initializer_list<KVTStoredKeyRange> keys);
    KVTStoredKeyTable(const KVTStoredKeyTable&) = delete;
    KVTStoredKeyTable& operator=(const KVTStoredKeyTable&) = delete;

    // The value read for `key` in its range; a value outside is logged with
    // the key and the value and the nearer bound used. A key missing from
    // the table is a fault of the caller: logged, and the value refused
    // (`fallback` used).
    std::int32_t Clamp(std::string_view key, std::int32_t value, std::int32_t fallback = 0) const;
    std::int64_t Clamp(std::string_view key, std::int64_t value, std::int64_t fallback = 0) const;
    float Clamp(std::string_view key, float value, float fallback = 0.0f) const;
    // Whether the value read for `key` lies in its range; a value outside
    // (or a key missing from the table) is logged, with the key and the
    // value, as refused.
    bool InRange(std::string_view key, std::int64_t value) const;
    // The date read for `key` (an entry with `isDate`) in its range of
    // ticks. `never` (what the manager saves before the first time, a date
    // outside any range) is kept; any other date outside is logged with its
    // ticks and the nearer bound used.
    System::DateTime ClampDate(std::string_view key, const System::DateTime& value,
                               const System::DateTime& never) const;
    // Whether the value read for `key` is `notSet`, the mark the manager
    // stores for "none yet" (a date of 0 ticks, a record's unset mark): a
    // value the key's range need not hold, taken as the check of the key.
    bool IsNotSet(std::string_view key, std::int64_t value, std::int64_t notSet) const;

    // Whether an entry of the table is the key's.
    bool Lists(std::string_view key) const;
    // The key's entry, none when the table does not list it (no line).
    const KVTStoredKeyRange* Entry(std::string_view key) const;

    std::string_view owner() const { return owner_; }
    const std::vector<KVTStoredKeyRange>& keys() const { return keys_; }

    // Every table of the program.
    static const std::vector<const KVTStoredKeyTable*>& All();
    // The first table of the program that lists the key; none without one.
    static const KVTStoredKeyTable* Listing(std::string_view key);

private:
    const KVTStoredKeyRange* Find(std::string_view key) const;

    std::string_view owner_;
    std::vector<KVTStoredKeyRange> keys_;
};

}  // namespace KVT::Common
