// A library member of the wrong type falls back with one warning naming it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTLibraryJsonValue.h"

namespace {

// The fallback also fixes the expected type: "name" holds the number 7 but a string is asked for,
// so "x" comes back with a warning. A missing member is ordinary and stays silent.
TEST(LibraryJsonValue, AMissingOrWrongTypedMemberFallsBackAndOnlyTheWrongTypeWarns) {
    const auto j = nlohmann::json::parse(R"({"target": 5, "name": 7})");
    std::vector<std::string> warnings;
    const auto id = KVT::Common::KVTLogger::AddWarningListener(
        [&](const std::string& text) { warnings.push_back(text); });
    EXPECT_EQ(KVT::Goals::LibraryJsonValue(j, "target", 1, "Goal"), 5);
    EXPECT_EQ(KVT::Goals::LibraryJsonValue(j, "missing", 1, "Goal"), 1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(KVT::Goals::LibraryJsonValue(j, "name", std::string("x"), "Achievement"), "x");
    // Removed before the assertion below, which may leave the test early while the listener still
    // refers to the local vector.
    KVT::Common::KVTLogger::RemoveWarningListener(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Achievement data: \"name\" has the wrong type"), std::string::npos)
        << warnings[0];
}

}  // namespace
