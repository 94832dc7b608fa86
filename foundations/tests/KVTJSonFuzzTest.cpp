// Bounded random-input test of the JSON reader: mangled and random texts must
// never crash it, and every lookup must give a value or a std::runtime_error.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "foundations/json/KVTJSonObjectDictionary.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTRandom.h"

using KVT::Common::KVTRandom;
namespace KVTUtil = KVT::Common::KVTUtil;
using Reader = KVTUtil::JSonObjectDictionary;

namespace {

// Valid objects to mutate. The third holds an empty key, empty and nested containers, and integers
// at the signed minimum and unsigned maximum of 64 bits.
const char* const kSeeds[] = {
    R"({"n":5,"s":"3/7/2025","l":[1,2,3],"o":{"k":[{"a":true}]},"f":1.5e3,"z":null})",
    R"({"date":"12/31/1999","list":[{"x":1},{"y":"2"}],"u":"\u00e9\ud83d\ude00"})",
    R"({"":1,"a":[],"b":{},"c":[[[]]],"d":-9223372036854775808,"e":18446744073709551615})",
};
// An array, not a pointer, so that sizeof gives its length. The draws use sizeof minus 1 as an
// exclusive bound, which leaves out the terminating null.
const char kTokens[] = "{}[]\":,0123456789-+.eEtrufalsn\\/ \nxy\x01\xff";
// The empty key exists in the third seed and "n" in the first; "missing" is in none of them.
const char* const kKeys[] = {"", "missing", "n"};

std::string Mutate(KVTRandom& g, std::string text) {
    const int edits = 1 + g.Next(0, 3);
    // An erase can empty the text, and then no valid position is left to draw, so the loop stops
    // early.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const auto at = static_cast<std::size_t>(g.Next(0, static_cast<int>(text.size())));
        const char c = kTokens[g.Next(0, sizeof kTokens - 1)];
        switch (g.Next(0, 4)) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            case 2:
                // Removes one to four characters; erase stops at the end of the text when fewer
                // remain.
                text.erase(at, 1 + static_cast<std::size_t>(g.Next(0, 4)));
                break;
            default:
                // Repeats up to 15 characters in place. substr returns a copy, so the text can be
                // inserted into itself.
                text.insert(at, text.substr(at, static_cast<std::size_t>(g.Next(0, 16))));
                break;
        }
    }
    return text;
}

std::string RandomText(KVTRandom& g) {
    std::string text;
    const int n = g.Next(0, 64);
    for (int i = 0; i < n; ++i) text += kTokens[g.Next(0, sizeof kTokens - 1)];
    // About one text in eight gets up to 2999 opening brackets in front, to reach the nesting
    // check.
    if (g.Next(0, 8) == 0)
        text = std::string(static_cast<std::size_t>(g.Next(1, 3000)), '[') + text;
    return text;
}

// Every lookup, in both modes, on the object's own keys and a few others;
// errors must be the reader's own.
void Exercise(const Reader& r, int depth) {
    std::vector<std::string> keys = r.GetKeys();
    for (const char* key : kKeys) keys.emplace_back(key);
    for (const std::string& key : keys) {
        for (bool raise : {false, true}) {
            try {
                r.TryGetInt(key, raise, 0);
                r.TryGetBool(key, raise, false);
                r.TryGetString(key, raise, "");
                r.TryGetObject(key, raise, nullptr);
                r.TryGetDate(key, raise, KVT::System::DateTime());
                r.TryGetList<std::string>(key, raise, {});
                r.TryGetList<double>(key, raise, {});
                r.TryGetListOfInt(key, raise, nullptr);
                const auto items = r.TryGetListOfDictionary(key, raise);
                const Reader child = r.TryGetObjectDictionary(key, raise);
                // The root is depth 0, so objects down to depth 2 are exercised and none below.
                // Descending only in the non-raising pass avoids repeating each subtree.
                if (depth < 2 && !raise) {
                    for (const auto& item : items) Exercise(item, depth + 1);
                    if (child.GetObject()) Exercise(child, depth + 1);
                }
            } catch (const std::runtime_error&) {
                // A lookup that was told not to raise must not throw at all. Other exception types
                // are not caught here and fail the test.
                ASSERT_TRUE(raise);
            }
        }
    }
}

}  // namespace

TEST(KVTJSonFuzz, RandomAndMangledTextsNeverCrashTheReader) {
    // Parse failures log errors; keep them off the console.
    KVT::Testing::LogCapture log;
    // The fixed seed repeats the same sequence of texts on each run; only how far it gets depends
    // on the machine's speed.
    KVTRandom g(20240607);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    int runs = 0, objects = 0;
    while (std::chrono::steady_clock::now() < deadline && runs < 200000) {
        const std::string text =
            g.Next(0, 4) == 0 ? RandomText(g) : Mutate(g, kSeeds[g.Next(0, std::size(kSeeds))]);
        // A refused text gives no reader and is a normal outcome; it still counts as a run.
        if (auto reader = KVTUtil::DeserializeJSonStringToDictionary(text)) {
            ++objects;
            Exercise(*reader, 0);
        }
        ++runs;
    }
    std::printf("json fuzz: %d texts, %d objects\n", runs, objects);
    EXPECT_GT(runs, 100);
    EXPECT_GT(objects, 10);  // the mutations still reach the lookups
}

TEST(KVTJSonFuzz, DeepNestingIsRefusedNotRecursed) {
    KVT::Testing::LogCapture log;
    // The brackets balance, so the refusal comes from the depth and not from a syntax error.
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_FALSE(KVTUtil::DeserializeJSonStringToDictionary(deep));
    // Brackets inside strings do not count.
    const std::string quoted = "{\"a\":\"" + std::string(5000, '[') + "\"}";
    EXPECT_TRUE(KVTUtil::DeserializeJSonStringToDictionary(quoted));
    // With the outer object this is 401 levels, which the depth limit must still admit.
    const std::string allowed = "{\"a\":" + std::string(400, '[') + std::string(400, ']') + "}";
    EXPECT_TRUE(KVTUtil::DeserializeJSonStringToDictionary(allowed));
}
