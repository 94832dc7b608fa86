/*
 * Pins the behaviour of the map helpers on ordered and unordered maps: reads with a default from
 * variant and JSON values, filtering by a key list, dropping null entries and the text form. Each
 * test builds its own small maps and shares nothing with the others. The default returned for a
 * refused value is checked as closely as a converted one, so a looser or stricter conversion shows
 * up as a failed case.
 */
#include "foundations/extensions/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace DE = KVT::Extensions;

TEST(DictionaryExtensions, SafeAddOverwrites) {
    std::unordered_map<std::string, int> d;
    DE::SafeAdd(d, "k", 1);
    DE::SafeAdd(d, "k", 2);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(d["k"], 2);
    EXPECT_EQ(DE::GetValue(d, "k", 9), 2);
    EXPECT_EQ(DE::GetValue(d, "missing", 9), 9);
}

TEST(DictionaryExtensions, IntAndStringReadsOfLooselyTypedValues) {
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string>;
    const std::map<std::string, Value> d{
        {"spaced", std::string(" 42 ")},  {"fraction", std::string("4.2")},
        {"letters", std::string("abc")},  {"absent", std::monostate{}},
        {"int", std::int32_t{7}},         {"long", std::int64_t{1234567890123}},
        {"longSmall", std::int64_t{-12}}, {"double", 3.5},
        {"number", std::int32_t{5}}};
    struct Case {
        const char* key;
        std::int32_t expected;
    };
    // Text may have spaces around the number, so " 42 " gives 42, but "4.2" is refused rather than
    // cut to 4. The 64-bit -12 fits in 32 bits and is returned, while 1234567890123 exceeds
    // 2147483647 and gives the default. A double is refused too.
    const Case cases[] = {{"spaced", 42},     {"fraction", -1}, {"letters", -1},
                          {"absent", -1},     {"int", 7},       {"long", -1},
                          {"longSmall", -12}, {"double", -1},   {"missing", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(DE::GetIntValue(d, std::string(c.key), -1), c.expected) << c.key;
    // A bare nullptr has no map type to deduce from, hence the cast. A null map reads like a
    // missing key.
    EXPECT_EQ(DE::GetIntValue(static_cast<const decltype(d)*>(nullptr), std::string("int"), -3),
              -3);

    EXPECT_EQ(DE::GetStringValue(d, std::string("number"), "def"), "5");
    EXPECT_EQ(DE::GetStringValue(d, std::string("missing"), "def"), "def");
    EXPECT_EQ(DE::GetStringValue(d, std::string("absent"), "def"), "def");

    // Server replies read as JSON objects behave alike.
    const auto reply = nlohmann::json::parse(R"({"n":" 42 ","f":3.5,"z":null,"s":"x","i":9})");
    const auto fields = reply.get<std::map<std::string, nlohmann::json>>();
    EXPECT_EQ(DE::GetIntValue(fields, std::string("n"), -1), 42);
    EXPECT_EQ(DE::GetIntValue(fields, std::string("f"), -1), -1);
    EXPECT_EQ(DE::GetIntValue(fields, std::string("z"), -1), -1);
    EXPECT_EQ(DE::GetIntValue(fields, std::string("i"), -1), 9);
    EXPECT_EQ(DE::GetStringValue(fields, std::string("s"), ""), "x");
}

TEST(DictionaryExtensions, AllowedKeysNullValuesAndText) {
    const std::map<std::string, int> src{{"a", 1}, {"b", 2}};
    const std::vector<std::string> allowed{"b", "zz"}, none{"q"}, twice{"a", "a"};
    EXPECT_EQ(*DE::DictionaryWithAllowedKeys(&src, &allowed),
              (std::map<std::string, int>{{"b", 2}}));
    EXPECT_TRUE(DE::DictionaryWithAllowedKeys(&src, &none)->empty());
    // A null key list allows nothing and gives an empty map, whereas a null source below gives a
    // null result.
    EXPECT_TRUE(
        DE::DictionaryWithAllowedKeys(&src, static_cast<const decltype(none)*>(nullptr))->empty());
    EXPECT_FALSE(
        DE::DictionaryWithAllowedKeys(static_cast<const decltype(src)*>(nullptr), &allowed));
    // The repeated "a" throws instead of being skipped, so a caller must pass each key once.
    EXPECT_THROW(DE::DictionaryWithAllowedKeys(&src, &twice), std::invalid_argument);

    std::map<std::string, std::shared_ptr<int>> withNull{{"a", std::make_shared<int>(1)},
                                                         {"b", nullptr}};
    EXPECT_EQ(DE::ToDetailedString(withNull), "dictionary: (a=1) (b=null)");
    DE::RemoveNullValues(withNull);
    EXPECT_EQ(DE::ToDetailedString(withNull), "dictionary: (a=1)");
    EXPECT_EQ(DE::ToDetailedString(std::map<int, int>{}), "dictionary:");
}
