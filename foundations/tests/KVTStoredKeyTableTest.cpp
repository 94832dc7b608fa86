// A key table's entries: a "#" stands for a run of digits and nothing else,
// a "*" for any text,
// and a stored date outside its range is brought into it, the manager's
// "never" date kept as it is.
#include "foundations/util/KVTStoredKeyTable.h"

#include <gtest/gtest.h>

#include <string>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/DateTime.h"

namespace {

using KVT::Common::kEarliestStoredDateTicks;
using KVT::Common::kLatestStoredDateTicks;
using KVT::System::DateTime;

const KVT::Common::KVTStoredKeyTable kTable{
    "KVTStoredKeyTableTest",
    {{"Slot_#_Count", 0, 10},
     {"Stat.won*", 0, 10},
     {"Day", kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

TEST(StoredKeyTable, AHashStandsForARunOfDigitsOnlyAndAStarForAnyText) {
    struct Case {
        const char* key;
        bool listed;
    };
    for (const Case& c :
         {Case{"Slot_0_Count", true}, Case{"Slot_117_Count", true}, Case{"Slot__Count", false},
          Case{"Slot_1x_Count", false}, Case{"Slot_1_Count2", false}, Case{"Slot_1", false},
          Case{"Stat.won", true}, Case{"Stat.won_hard_mode", true}, Case{"Stat.wo", false},
          Case{"Stat.lost", false}}) {
        SCOPED_TRACE(c.key);
        KVT::Testing::LogCapture log;
        // An unlisted key is refused (its fallback used); a listed one clamped.
        EXPECT_EQ(kTable.Clamp(c.key, 50, -1), c.listed ? 10 : -1);
        EXPECT_NE(log.All().find(c.listed ? "Stored value \"" + std::string(c.key) + "\" of 50"
                                          : std::string("is not in the table")),
                  std::string::npos)
            << log.All();
    }
}

TEST(StoredKeyTable, ADateOutOfItsRangeIsBroughtInAndNeverIsKept) {
    const DateTime never;
    const DateTime today(2026, 3, 20);
    struct Case {
        DateTime stored;
        DateTime expected;
        bool line;
    };
    for (const Case& c :
         {Case{never, never, false}, Case{today, today, false},
          Case{DateTime(1999, 12, 31), DateTime(kEarliestStoredDateTicks), true},
          Case{DateTime(kLatestStoredDateTicks + 1), DateTime(kLatestStoredDateTicks), true}}) {
        SCOPED_TRACE(c.stored.Ticks());
        KVT::Testing::LogCapture log;
        EXPECT_EQ(kTable.ClampDate("Day", c.stored, never).Ticks(), c.expected.Ticks());
        EXPECT_EQ(log.All().find("Stored value \"Day\"") != std::string::npos, c.line) << log.All();
    }
}

}  // namespace
