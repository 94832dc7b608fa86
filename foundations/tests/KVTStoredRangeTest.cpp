// The range check of stored numbers: values inside pass silently, values
// outside are clamped or refused with one log line that names them.
#include "foundations/util/KVTStoredRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"

namespace {

using KVT::Common::KVTLogger;
using KVT::Common::StoredClamp;
using KVT::Common::StoredInRange;

struct Errors {
    Errors()
        : id(KVTLogger::AddErrorListener([this](const std::string& t) { lines.push_back(t); })) {}
    ~Errors() { KVTLogger::RemoveErrorListener(id); }
    std::vector<std::string> lines;
    KVTLogger::ListenerId id;
};

TEST(StoredRange, ValuesOutsideTheirRangeAreClampedOrRefusedWithALogLine) {
    Errors w;
    EXPECT_EQ(StoredClamp("level", 5, 1, 100), 5);
    EXPECT_TRUE(StoredInRange("index", 0, 0, 3));
    EXPECT_TRUE(w.lines.empty());

    const std::int32_t big = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(StoredClamp("PlayerLevel", big, 1, 100), 100);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find(
                  "Stored value \"PlayerLevel\" of 2147483647 is outside [1, 100]; 100 is used"),
              std::string::npos)
        << w.lines[0];
    EXPECT_EQ(StoredClamp("freezes", -100, 0, 5), 0);
    EXPECT_EQ(StoredClamp<std::int64_t>("xp", std::numeric_limits<std::int64_t>::min(), 0, 10), 0);
    EXPECT_FALSE(StoredInRange("NumEntries", -1, 0, 50));
    EXPECT_NE(w.lines.back().find("\"NumEntries\" of -1 is outside [0, 50]; it is refused"),
              std::string::npos)
        << w.lines.back();
    // A NaN lies in no range: the lower bound, or refused.
    EXPECT_EQ(StoredClamp("timer", std::nanf(""), 0.0f, 60.0f), 0.0f);
    EXPECT_FALSE(StoredInRange("timer", std::nan(""), 0.0, 60.0));
    EXPECT_EQ(StoredClamp("timer", 1e30f, 0.0f, 60.0f), 60.0f);
    EXPECT_EQ(w.lines.size(), 7u);
}

}  // namespace
