/*
 * Covers the typed key-value store and the ordered dictionary beneath it. Values are written and
 * read through the current key prefix, and the tests look into the dictionary itself to see the
 * full keys that result. The fixture gathers logged errors, warnings and crash reports, so a test
 * can tell a silent default from a reported one. Nested prefixes must be taken off in reverse
 * order, also when a save or load throws.
 */
#include "foundations/storage/KVTDictionaryStorage.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "foundations/core/KVTISaveable.h"
#include "foundations/tests/StorageTestSupport.h"

using KVT::Common::KVTDictionaryStorage;
using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;
using KVT::Common::KVTStorageDictionary;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;

namespace {

class DictionaryStorage : public StorageTest::StorageEnvironment {};

TEST_F(DictionaryStorage, EveryKindIsReadOnlyAsItself) {
    KVTDictionaryStorage s;
    s.SetInt("a", 5);
    EXPECT_EQ(s.GetInt("a", 7), 5);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.GetLong("a", 7), 7);
    // ASSERT stops the test here if nothing was logged, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Exception while getting key=[a]"), std::string::npos);
    EXPECT_EQ(crash->reports.size(), 1u);  // reported as a non-fatal exception

    s.SetBool("b", true);
    s.SetFloat("f", 0.1f);
    s.SetUInt("u", 4000000000u);
    s.SetLong("l", -1234567890123ll);
    s.SetULong("ul", 18446744073709551615ull);
    s.SetString("s", "x");
    EXPECT_TRUE(s.GetBool("b", false));
    EXPECT_EQ(s.GetFloat("f", 0), 0.1f);
    EXPECT_EQ(s.GetUInt("u", 0), 4000000000u);
    EXPECT_EQ(s.GetLong("l", 0), -1234567890123ll);
    EXPECT_EQ(s.GetULong("ul", 0), 18446744073709551615ull);
    EXPECT_EQ(s.GetString("s", "d"), "x");
    EXPECT_EQ(s.GetString("b", "d"), "d");  // another kind: default after an error
    EXPECT_EQ(s.GetInt("missing", 3), 3);   // absent: default, silently
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(DictionaryStorage, NoTextStoresNothing) {
    KVTDictionaryStorage s;
    s.SetString("s", "x");
    // An entry without a value is refused with false, and the "x" stored before stays.
    EXPECT_FALSE(s.SetValue("s", std::monostate{}));
    s.SetString("s", std::nullopt);
    EXPECT_EQ(s.GetString("s", std::nullopt), "x");
    EXPECT_EQ(s.lastKeyWrittenTo(), "s");
    // An empty text is a text.
    s.SetString("e", "");
    EXPECT_EQ(s.GetString("e", "d"), "");
}

TEST_F(DictionaryStorage, PrefixesNestAndComeOffOnlyFromTheEnd) {
    KVTDictionaryStorage s;
    s.AddKeyPrefix("A");
    s.AddKeyPrefix("B");
    // The prefix is now "AB", which does not end in "A", so this removal changes nothing.
    s.RemoveKeyPrefix("A");
    EXPECT_EQ(s.GetKeyWithCurrPrefix("k"), "ABk");
    s.SetInt("k", 1);
    EXPECT_TRUE(s.HasKey("k"));
    EXPECT_EQ(s.lastKeyWrittenTo(), "ABk");
    s.RemoveKeyPrefix("B");
    EXPECT_EQ(s.GetKeyWithCurrPrefix("k"), "Ak");
    EXPECT_FALSE(s.HasKey("k"));
    // The prefix "A" and the key "Bk" join to "ABk", the same full key as "AB" and "k". Nothing
    // marks where a prefix ends, so different splits can meet in one entry.
    EXPECT_EQ(s.GetInt("Bk", 0), 1);
    // DeleteKey takes the key as given, without the prefix.
    s.DeleteKey("Bk");
    EXPECT_EQ(s.GetDictionary().Size(), 1u);
    s.DeleteKey("ABk");
    EXPECT_EQ(s.GetDictionary().Size(), 0u);
}

// Writes or reads one value and then throws, so the tests can see both what happened before the
// failure and whether the prefix was restored.
struct Thrower : KVT::Common::KVTISaveable {
    void SaveMyData(KVTIStorageWriter& w) override {
        w.SetInt("x", 1);
        throw std::runtime_error("save failed");
    }
    void LoadMyData(KVTIStorageReader& r) override {
        seen = r.GetInt("x", 0);
        throw std::runtime_error("load failed");
    }
    int seen = 0;
};

TEST_F(DictionaryStorage, ObjectsSaveUnderTheirPrefixAndAFailureRestoresIt) {
    KVTDictionaryStorage s;
    s.AddKeyPrefix("Outer.");
    Thrower t;
    EXPECT_THROW(s.SaveMyDataWithPrefix(t, "Id3."), std::runtime_error);
    EXPECT_EQ(s.GetKeyWithCurrPrefix(""), "Outer.");
    EXPECT_THROW(s.LoadMyDataWithPrefix(t, "Id3."), std::runtime_error);
    // The 1 written before the failed save is still there: an exception restores the prefix but
    // does not roll back entries already written.
    EXPECT_EQ(t.seen, 1);
    EXPECT_EQ(s.GetKeyWithCurrPrefix(""), "Outer.");
    EXPECT_TRUE(s.GetDictionary().Contains("Outer.Id3.x"));
    s.ExecuteWithPrefix("P_", [&] { s.SetBool("b", true); });
    EXPECT_TRUE(s.GetDictionary().Contains("Outer.P_b"));
    EXPECT_EQ(s.GetKeyWithCurrPrefix(""), "Outer.");
}

// A zone with an offset and daylight saving, so local dates are really moved.
struct ZoneScope {
    // Remembers the current zone and switches to tz. The zone belongs to the whole process, so the
    // destructor has to put it back for the tests that follow.
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (saved.empty()) {
            ::unsetenv("TZ");
        } else {
            ::setenv("TZ", saved.c_str(), 1);
        }
        ::tzset();
    }
    std::string saved;
};

TEST_F(DictionaryStorage, DatesKeepTheirMomentAndKind) {
    ZoneScope zone("America/New_York");
    KVTDictionaryStorage s;
    const DateTime utc(2024, 2, 29, 13, 45, 10, 123, DateTimeKind::Utc);
    // New York is four hours behind UTC in July, so 8:00 local is the 12:00 UTC expected below.
    const DateTime local(2023, 7, 1, 8, 0, 0, 0, DateTimeKind::Local);
    s.SetDateTime("u", utc);
    s.SetDateTime("l", local);
    EXPECT_EQ(s.GetDateTime("u", DateTime()), utc);
    EXPECT_EQ(s.GetDateTime("u", DateTime()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(s.GetDateTime("l", DateTime()), local);
    EXPECT_EQ(s.GetDateTime("l", DateTime()).Kind(), DateTimeKind::Local);
    // A date is stored as the 64-bit integer of its binary form, so it can also be read as a long.
    EXPECT_EQ(s.GetLong("u", 0), utc.ToBinary());
    // A local time is stored as its UTC moment.
    EXPECT_EQ(DateTime::FromBinary(s.GetLong("l", 0)).ToUniversalTime(),
              DateTime(2023, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc));

    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(s.GetDateTime("missing", fallback), fallback);
    // Ticks past 9999-12-31, or a value of another kind (never a date of year
    // 1): the default, with a log line each.
    s.SetLong("bad", DateTime::MaxTicks + 1);
    s.SetInt("int", 5);
    s.SetString("text", "2027-01-01");
    for (const char* key : {"bad", "int", "text"}) {
        // Cleared on each round so that the count below covers this key alone.
        warnings.clear();
        EXPECT_EQ(s.GetDateTime(key, fallback), fallback) << key;
        ASSERT_EQ(warnings.size(), 1u) << key;
        EXPECT_NE(warnings[0].find(std::string("\"") + key + "\" is not a valid date"),
                  std::string::npos)
            << warnings[0];
    }
    // A bad date is a warning only; it must not also be logged as an error of the wrong kind.
    EXPECT_TRUE(errors.empty());
}

TEST(StorageDictionary, KeepsInsertionOrderThroughReplaceRemoveAndCompaction) {
    KVTStorageDictionary d;
    for (int i = 0; i < 100; ++i) d.Set("k" + std::to_string(i), i);
    d.Set("k5", std::string("replaced"));  // keeps its place
    for (int i = 10; i < 90; ++i) ASSERT_TRUE(d.Remove("k" + std::to_string(i)));
    EXPECT_FALSE(d.Remove("k50"));
    // TryAdd leaves an existing key alone, so "replaced" is still found below.
    EXPECT_FALSE(d.TryAdd("k5", 1));
    d.Set("new", true);

    std::vector<std::string> keys;
    for (const auto& e : d) keys.push_back(e.key);
    // 100 entries less the 80 removed, plus "new", make 21. k0 to k9 keep positions 0 to 9, so k90
    // moves up to position 10.
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_EQ(keys[5], "k5");
    EXPECT_EQ(keys[10], "k90");
    EXPECT_EQ(keys.back(), "new");
    EXPECT_EQ(std::get<std::string>(*d.Find("k5")), "replaced");

    // The copy is made before the move. Both are then searched by key, which shows that each has a
    // working lookup of its own, independent of d.
    KVTStorageDictionary copy = d;
    KVTStorageDictionary moved = std::move(d);
    EXPECT_EQ(copy.Size(), 21u);
    EXPECT_EQ(std::get<std::int32_t>(*moved.Find("k99")), 99);
    EXPECT_EQ(std::get<std::int32_t>(*copy.Find("k99")), 99);
}

}  // namespace
