/*
 * Runs catalogue texts held in string literals through the reader and checks the values, the
 * generated output and the wording of the faults. A substitute hasher forces the clashes that real
 * hashes would hardly produce.
 */
#include <gtest/gtest.h>

#include <map>

#include "KeyCatalogue.h"

namespace {

using namespace LocKeygen;

std::vector<std::string> Errors(std::string_view csv, const KeyHasher& hash = HashKey) {
    std::vector<std::string> errors;
    ReadCatalogue(csv, errors, hash);
    return errors;
}

TEST(KeyCatalogue, ValuesFollowTheKeyRule) {
    // Fixed values pin the hash rule, once with an empty prefix and once with "Game" in front of
    // the name.
    EXPECT_EQ(HashKey(KeySet::KVT, "JANUARY"), 545137756);
    EXPECT_EQ(HashKey(KeySet::Game, "JOKER"), 185030701);
    std::vector<std::string> errors;
    const auto entries = ReadCatalogue(
        "set,name,english\nKVT,JANUARY,January\nGame,JOKER,\"Joker, wild\"\n", errors);
    ASSERT_TRUE(errors.empty());
    // Stops the test before entries[1] is read from a list that is too short.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].english, "Joker, wild");
    EXPECT_NE(KeysHeader(entries).find("JOKER = 185030701,"), std::string::npos);
    EXPECT_NE(EnglishTable(entries).find("\"Joker, wild\""), std::string::npos);
}

TEST(KeyCatalogue, FaultsNameBothKeys) {
    const auto dup = Errors("set,name,english\nKVT,OK,Okay\nTBX,OK,Fine\nKVT,OK,Again\n");
    // One message only: TBX.OK may share its name with KVT.OK, and the repeated KVT.OK is not
    // reported again as a collision.
    ASSERT_EQ(dup.size(), 1u);
    EXPECT_EQ(dup[0], "duplicate key name: KVT.OK (line 2) and KVT.OK (line 4)");

    // A hasher that makes two names meet, and one name zero.
    const KeyHasher fake = [](KeySet, std::string_view name) -> std::int32_t {
        static const std::map<std::string_view, std::int32_t> values = {
            {"A", 7}, {"B", 7}, {"Z", 0}};
        return values.at(name);
    };
    const auto clash = Errors("set,name,english\nKVT,A,a\nGame,B,b\nTBX,Z,z\n", fake);
    ASSERT_EQ(clash.size(), 2u);
    EXPECT_EQ(
        clash[0],
        "hash collision: KVT.A (line 2) and Game.B (line 3) both have the value 7: rename one");
    EXPECT_EQ(clash[1], "key TBX.Z (line 4) hashes to 0, the value of INVALID_KEY: rename it");
}

TEST(KeyCatalogue, BadRowsAreReported) {
    EXPECT_EQ(Errors("name,set\n").size(), 1u);
    const auto bad = Errors(
        "set,name,english\nXYZ,A,a\nKVT,lower,a\nKVT,INVALID_KEY,a\nKVT,A\n\nKVT,\"B\",\"x\ny\"\n");
    ASSERT_EQ(bad.size(), 4u);
    EXPECT_NE(bad[0].find("unknown key set 'XYZ'"), std::string::npos);
    EXPECT_NE(bad[1].find("'lower' is not a key name"), std::string::npos);
    EXPECT_NE(bad[2].find("'INVALID_KEY' is not a key name"), std::string::npos);
    EXPECT_NE(bad[3].find("line 5: expected 3 fields"), std::string::npos);
}

}  // namespace
