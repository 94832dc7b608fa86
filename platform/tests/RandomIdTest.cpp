// Random ids: the one-off draw and the generator give version-4 UUIDs in
// their lower-case hyphenated form, and the generator's ids do not repeat
// (within a run or between two generators).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/crypto/KVTRandomId.h"

namespace {

const std::regex kVersion4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

TEST(RandomId, BothSourcesGiveVersion4Uuids) {
    EXPECT_TRUE(std::regex_match(KVT::Platform::RandomUuid(), kVersion4));
    KVT::Platform::KVTUuidGenerator generator;
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(std::regex_match(generator.NextUuid(), kVersion4));
}

TEST(RandomId, TheGeneratorsIdsDoNotRepeat) {
    KVT::Platform::KVTUuidGenerator first, second;
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        EXPECT_TRUE(seen.insert(first.NextUuid()).second);
        EXPECT_TRUE(seen.insert(second.NextUuid()).second);
    }
}

}  // namespace
