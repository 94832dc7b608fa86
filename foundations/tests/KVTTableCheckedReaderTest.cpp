// A reader over a copy the game did not write brings each number a key table
// lists into its range as it is read, with the line naming the key and the
// value: under the reader's prefix too, and in an object that loads through
// it. What an absent key gives, a value equal to the default and a date of
// no time are kept; a key no table lists is read as stored.
#include "foundations/util/KVTTableCheckedReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace {

using KVT::Common::KVTDictionaryStorage;
using KVT::Common::KVTTableCheckedReader;
using KVT::System::DateTime;

// The reader under test is given a store but no table, so it finds these entries by key alone; the
// common start of the names keeps them apart from the entries of other tables in the process. The
// "#" matches digits, so Slot_0Level and Slot_2Level both fall under the range 1 to 5.
const KVT::Common::KVTStoredKeyTable kTable{
    "KVTTableCheckedReaderTest",
    {{"CheckedReaderTest.Count", 0, 10},
     {"CheckedReaderTest.Slot_#Level", 1, 5},
     {"CheckedReaderTest.Day", KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};

// An object that reads one count of its own, under the prefix it loads with.
struct Slot final : KVT::Common::KVTISaveable {
    // Starts at 0, which is neither the read's default of 3 nor the clamped 1 expected below, so a
    // load that never ran would be noticed.
    std::int32_t level = 0;
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        // The bare "Level" is in no table. It is found only when the reader's current prefix is
        // put in front, as in "CheckedReaderTest.Slot_0Level".
        level = reader.GetInt("Level", 3);
    }
};

TEST(TableCheckedReader, AListedNumberOutOfItsRangeIsBroughtInWithItsLine) {
    struct Case {
        const char* what;
        // Writes straight to the plain store, so a value gets in whatever its range; the check
        // comes with the read.
        std::function<void(KVTDictionaryStorage&)> store;
        // Results of every number type are brought to a 64-bit integer, so that one expected
        // column serves all rows.
        std::function<std::int64_t(KVTTableCheckedReader&)> read;
        std::int64_t expected;
        // The line's text, none when no line is due.
        std::string line;
    };
    const std::int64_t earliest = KVT::Common::kEarliestStoredDateTicks;
    // Count has the range 0 to 10: 50 gives 10 and -4 gives 0, each with a line, while 7 passes
    // silently. The default matters as well: -1 lies outside the range, yet it comes back
    // unchanged both when the key is absent and when the stored value equals it.
    const Case cases[] = {
        {"an int above", [](auto& s) { s.SetInt("CheckedReaderTest.Count", 50); },
         [](auto& r) { return r.GetInt("CheckedReaderTest.Count", 0); }, 10,
         "Stored value \"CheckedReaderTest.Count\" of 50"},
        {"an int below", [](auto& s) { s.SetInt("CheckedReaderTest.Count", -4); },
         [](auto& r) { return r.GetInt("CheckedReaderTest.Count", 1); }, 0,
         "Stored value \"CheckedReaderTest.Count\" of -4"},
        {"an int in range", [](auto& s) { s.SetInt("CheckedReaderTest.Count", 7); },
         [](auto& r) { return r.GetInt("CheckedReaderTest.Count", 0); }, 7, ""},
        {"an absent key gives its default", [](auto&) {},
         [](auto& r) { return r.GetInt("CheckedReaderTest.Count", -1); }, -1, ""},
        {"a value equal to the default", [](auto& s) { s.SetInt("CheckedReaderTest.Count", -1); },
         [](auto& r) { return r.GetInt("CheckedReaderTest.Count", -1); }, -1, ""},
        {"an unlisted key", [](auto& s) { s.SetInt("CheckedReaderTest.Other", -9); },
         [](auto& r) { return r.GetInt("CheckedReaderTest.Other", 0); }, -9, ""},
        {"a long", [](auto& s) { s.SetLong("CheckedReaderTest.Count", 1LL << 40); },
         [](auto& r) { return r.GetLong("CheckedReaderTest.Count", 0); }, 10,
         "Stored value \"CheckedReaderTest.Count\" of 1099511627776"},
        {"an unsigned int", [](auto& s) { s.SetUInt("CheckedReaderTest.Count", 4000000000u); },
         [](auto& r) { return r.GetUInt("CheckedReaderTest.Count", 0); }, 10,
         "Stored value \"CheckedReaderTest.Count\" of 4000000000"},
        {"an unsigned long past the signed range",
         [](auto& s) {
             // Turned into a signed 64-bit number before the check, this value would be -1 and end
             // at 0. The expected 10 shows that it is treated as too large.
             s.SetULong("CheckedReaderTest.Count", std::numeric_limits<std::uint64_t>::max());
         },
         [](auto& r) {
             // The cast comes after the clamp, when the value is 10 at most, so it loses nothing.
             return static_cast<std::int64_t>(r.GetULong("CheckedReaderTest.Count", 0));
         },
         10, "Stored value \"CheckedReaderTest.Count\""},
        {"a float", [](auto& s) { s.SetFloat("CheckedReaderTest.Count", -2.5f); },
         [](auto& r) {
             // -2.5 is raised to 0 before the cast. Unchecked it would be cut to -2, and a key
             // that was not found would give the default 1.
             return static_cast<std::int64_t>(r.GetFloat("CheckedReaderTest.Count", 1));
         },
         0, "Stored value \"CheckedReaderTest.Count\""},
        {"a key under the reader's prefix",
         [](auto& s) { s.SetInt("CheckedReaderTest.Slot_2Level", 9); },
         [](auto& r) {
             // Prefix and short key join to "CheckedReaderTest.Slot_2Level", whose stored 9 is
             // above the upper bound 5. The line has to name the joined key, not just "Level".
             r.AddKeyPrefix("CheckedReaderTest.Slot_2");
             const std::int64_t level = r.GetInt("Level", 3);
             r.RemoveKeyPrefix("CheckedReaderTest.Slot_2");
             return level;
         },
         5, "Stored value \"CheckedReaderTest.Slot_2Level\" of 9"},
        {"an object loading through the reader",
         [](auto& s) { s.SetInt("CheckedReaderTest.Slot_0Level", 0); },
         [](auto& r) {
             Slot slot;
             r.LoadMyDataWithPrefix(slot, "CheckedReaderTest.Slot_0");
             return static_cast<std::int64_t>(slot.level);
         },
         1, "Stored value \"CheckedReaderTest.Slot_0Level\" of 0"},
        {"a date before the earliest",
         [](auto& s) { s.SetDateTime("CheckedReaderTest.Day", DateTime(1990, 1, 1)); },
         [](auto& r) {
             // The stored day differs from the default, so the exception for values equal to the
             // default does not apply and the date is raised to the bound.
             return r.GetDateTime("CheckedReaderTest.Day", DateTime(2020, 1, 1)).Ticks();
         },
         earliest, "Stored value \"CheckedReaderTest.Day\""},
        {"a date of no time", [](auto& s) { s.SetDateTime("CheckedReaderTest.Day", DateTime()); },
         [](auto& r) {
             // A default-constructed DateTime has 0 ticks, far below the earliest bound. It is
             // kept, since clamping would turn "no date" into a real day.
             return r.GetDateTime("CheckedReaderTest.Day", DateTime(2020, 1, 1)).Ticks();
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Many rows use the same key, so each gets a new store and cannot see the value of another
        // row.
        KVTDictionaryStorage store;
        c.store(store);
        KVTTableCheckedReader reader(store);
        // Opened after the value was stored and before it is read, so a line found in it comes
        // from the read.
        KVT::Testing::LogCapture log;
        EXPECT_EQ(c.read(reader), c.expected);
        // Searching for an empty text succeeds in any string, so a row without a line needs the
        // opposite check: no clamp reported for any key.
        if (c.line.empty())
            EXPECT_EQ(log.All().find("Stored value"), std::string::npos) << log.All();
        else
            EXPECT_NE(log.All().find(c.line), std::string::npos) << log.All();
    }
}

}  // namespace
