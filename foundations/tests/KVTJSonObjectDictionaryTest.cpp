/*
 * Checks the reader that wraps a parsed JSON object: which texts yield one, how typed lookups
 * choose between value, default and error, and how nested readers, dates and lists behave. The
 * tests parse a literal through Read and then query the reader. The flag passed to a lookup
 * decides whether a failure throws or gives back the default, and ThrownMessage turns the throw
 * into a string that can be compared. A LogCapture set up around a call shows what that call
 * logged.
 */
#include "foundations/json/KVTJSonObjectDictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVTUtil = KVT::Common::KVTUtil;
using KVT::Testing::LogCapture;
using Reader = KVTUtil::JSonObjectDictionary;
using KVT::System::DateTime;

namespace {

// The message of the error a call throws, or "" when it throws none.
template <typename F>
std::string ThrownMessage(F&& f) {
    // Only std::runtime_error and types derived from it are caught; an exception of another kind
    // passes through and fails the calling test.
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Reports a failed parse as a non-fatal failure with the text attached, then hands back a default
// reader, so the test runs on instead of dereferencing an empty optional.
Reader Read(const char* json) {
    auto reader = KVTUtil::DeserializeJSonStringToDictionary(json);
    EXPECT_TRUE(reader.has_value()) << json;
    return reader ? *reader : Reader();
}

}  // namespace

TEST(KVTJSonObjectDictionary, DeserializeGivesAReaderOnlyForAnObject) {
    LogCapture log;
    EXPECT_FALSE(KVTUtil::DeserializeJSonStringToDictionary(""));
    EXPECT_TRUE(log.errors.empty());
    // Valid JSON that is not an object, such as [1,2] or 5, is refused just like text that does
    // not parse. {'a':1} is of the second kind, since JSON strings need double quotes.
    for (const char* notAnObject : {"[1,2]", "5", "null", "{\"a\":", "{'a':1}", "nonsense"}) {
        // A fresh capture per text starts without errors, so the check below judges this parse
        // alone.
        LogCapture one;
        EXPECT_FALSE(KVTUtil::DeserializeJSonStringToDictionary(notAnObject)) << notAnObject;
        EXPECT_TRUE(one.errors.empty()) << notAnObject;  // none, with nothing logged
    }
    const Reader r = Read(R"({"z":1,"a":{"b":2},"m":[true]})");
    // Sorted keys would come out as a, m, z.
    EXPECT_EQ(r.GetKeys(), (std::vector<std::string>{"z", "a", "m"}));  // the object's order
    ASSERT_EQ(r.GetValues().size(), 3u);
    EXPECT_TRUE(r.GetValues()[2]->is_array());
}

TEST(KVTJSonObjectDictionary, TypedLookupsDefaultOrThrow) {
    const Reader r = Read(R"({"n":5,"f":5.0,"big":4294967297,"huge":18446744073709551615,
                              "neg":-3,"s":"txt","b":true,"z":null,"o":{"k":"v"}})");
    EXPECT_EQ(r.TryGetInt("n", true, -1), 5);
    EXPECT_EQ(r.TryGetInt("f", false, -1), -1);  // a float is not an integer
    // 4294967297 is 2^32 + 1, so narrowing to 32 bits leaves 1; a value beyond the int range is no
    // error here.
    EXPECT_EQ(r.TryGetInt("big", true, -1), 1);  // low 32 bits
    EXPECT_EQ(r.TryGetInt("neg", true, 0), -3);
    // 2^64 - 1 is above the signed 64-bit maximum, so it counts as a different type and is not
    // narrowed.
    EXPECT_EQ(r.TryGetInt("huge", false, -1), -1);
    EXPECT_EQ(r.TryGetValue<double>("f", true, 0.0), 5.0);
    // The type check works in both directions: the integer 5 is not widened to a double.
    EXPECT_EQ(r.TryGetValue<double>("n", false, 0.5), 0.5);
    EXPECT_EQ(r.TryGetString("s", true, ""), "txt");
    EXPECT_EQ(r.TryGetBool("b", true, false), true);
    EXPECT_EQ(r.TryGetInt("z", false, 9), 9);  // JSON null gives the default without throwing
    EXPECT_EQ(r.TryGetObject("o", true, nullptr)["k"], "v");
    EXPECT_TRUE(r.TryGetObject("z", false, nullptr).is_null());

    struct Case {
        const char* key;
        const char* message;
    };
    // TryGetInt names Int64 as the wanted type, in line with accepting 4294967297 above and only
    // then narrowing it.
    const Case cases[] = {
        {"", "Null or empty key used"},
        {"missing", "Key 'missing' is not in dictionary"},
        {"f", "Dictionary value for 'f' is of type 'Double', not of type 'Int64'"},
        {"s", "Dictionary value for 's' is of type 'String', not of type 'Int64'"},
        {"z", "Dictionary value for 'z' is of type 'null', not of type 'Int64'"},
        {"huge", "Dictionary value for 'huge' is of type 'UInt64', not of type 'Int64'"},
    };
    // Each key is tried with both flags: true must throw exactly this message, false must not
    // throw at all.
    for (const auto& c : cases) {
        EXPECT_EQ(ThrownMessage([&] { r.TryGetInt(c.key, true, 0); }), c.message);
        EXPECT_EQ(ThrownMessage([&] { r.TryGetInt(c.key, false, 0); }), "");
    }
}

TEST(KVTJSonObjectDictionary, NestedReadersShareTheDocument) {
    std::optional<Reader> inner;
    {
        const Reader outer = Read(R"({"o":{"deep":{"x":7}},"list":[{"a":1},{"a":2}],"s":"t"})");
        // The reader for "o" is a temporary that is gone after this statement, so the one for
        // "deep" must keep the parsed document alive by itself.
        inner = outer.TryGetObjectDictionary("o", true).TryGetObjectDictionary("deep", false);
        const auto items = outer.TryGetListOfDictionary("list", true);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[1].TryGetInt("a", true, 0), 2);
        // No object found: a reader that holds none and reads as empty.
        const Reader none = outer.TryGetObjectDictionary("s", false);
        EXPECT_EQ(none.GetObject(), nullptr);
        EXPECT_EQ(none.TryGetInt("x", false, 4), 4);
        EXPECT_EQ(ThrownMessage([&] { none.TryGetInt("x", true, 0); }),
                  "Key 'x' is not in dictionary");
        EXPECT_TRUE(outer.TryGetListOfDictionary("s", false).empty());
        EXPECT_TRUE(outer.TryGetListOfDictionary("missing", false).empty());
    }
    EXPECT_EQ(inner->TryGetInt("x", true, 0), 7);  // still alive after the outer reader
}

TEST(KVTJSonObjectDictionary, Dates) {
    const Reader r = Read(R"({"d":"3/7/2025","empty":"","bad":"13/1/2025","num":5})");
    const DateTime fallback(2000, 1, 2, 3, 4, 5);
    // The month comes first: this is 7 March, not 3 July.
    EXPECT_EQ(r.TryGetDate("d", true, fallback), DateTime(2025, 3, 7));
    EXPECT_EQ(r.TryGetDate("empty", false, fallback), fallback);
    EXPECT_EQ(r.TryGetDate("missing", false, fallback).Ticks(), fallback.Ticks());
    EXPECT_EQ(r.TryGetDate("num", false, fallback), fallback);
    EXPECT_EQ(ThrownMessage([&] { r.TryGetDate("empty", true, fallback); }),
              "Date string for 'empty' is empty or null");
    // The capture begins after the lookups above, so the two errors counted at the end belong to
    // the two reads of "bad". There is no month 13, and the parser logs each attempt, even the one
    // that quietly returns the fallback.
    LogCapture log;
    EXPECT_EQ(r.TryGetDate("bad", false, fallback), fallback);
    EXPECT_EQ(ThrownMessage([&] { r.TryGetDate("bad", true, fallback); }),
              "Date string not in correct format for key 'bad'");
    EXPECT_EQ(log.errors.size(), 2u);  // the date parser's own lines
}

TEST(KVTJSonObjectDictionary, Lists) {
    const Reader r = Read(R"({"ints":[1,2,4294967299],"mixed":[1,"x",3],"empty":[],"s":"t",
                              "texts":["a","b"]})");
    const std::vector<std::int64_t> def{9};
    EXPECT_EQ(r.TryGetList<std::int64_t>("ints", true, {}),
              (std::vector<std::int64_t>{1, 2, 4294967299}));
    // One item of the wrong type rejects the whole list: the result is the default {9}, not the
    // matching items 1 and 3.
    EXPECT_EQ(r.TryGetList<std::int64_t>("mixed", false, def), def);
    EXPECT_EQ(r.TryGetList<std::string>("texts", true, {}), (std::vector<std::string>{"a", "b"}));
    // An empty list counts as not found, so the default replaces it, and with the flag set it
    // throws.
    EXPECT_EQ(r.TryGetList<std::int64_t>("empty", false, def), def);
    EXPECT_EQ(r.TryGetList<std::int64_t>("s", false, def), def);
    EXPECT_EQ(ThrownMessage([&] { r.TryGetList<std::int64_t>("mixed", true, def); }),
              "List for 'mixed' has an item of an incorrect type");
    EXPECT_EQ(ThrownMessage([&] { r.TryGetList<std::int64_t>("empty", true, def); }),
              "List for 'empty' is empty or null");

    const std::vector<std::int32_t> defaults{5, 6};
    // 4294967299 is 2^32 + 3 and narrows to 3, the way TryGetInt narrows a single value. A null
    // default pointer stands for an empty list.
    EXPECT_EQ(r.TryGetListOfInt("ints", true, nullptr), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(r.TryGetListOfInt("missing", false, nullptr).empty());
    EXPECT_EQ(r.TryGetListOfInt("empty", false, &defaults), defaults);
    EXPECT_EQ(r.TryGetListOfInt("mixed", false, &defaults), defaults);
}
