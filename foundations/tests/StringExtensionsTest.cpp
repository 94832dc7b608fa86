/*
 * Runs the string and string-builder helpers on small tables of inputs and compares the results
 * with answers written out by hand. The parsing tables pass -1 as the default and expect it back
 * for rejected text, so no accepted row may itself have the value -1. Two tests change settings
 * that outlive a single call, the C locale and the current culture, and set them again before they
 * end so that later tests do not inherit them.
 */
#include "foundations/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundations/extensions/StringBuilderExtensions.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTCulture.h"

namespace SE = KVT::Extensions;

TEST(StringExtensions, IntegerParsingWithADefault) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    // White space around the number and one leading sign are accepted; a fraction, a group comma,
    // a hex prefix or a trailing letter rejects the whole text instead of reading its first
    // digits. 2147483648 is one above the 32-bit maximum and gives the default, not a wrapped
    // value.
    const Case cases[] = {{" 12 ", 12},       {"-7", -7},
                          {"+7", 7},          {"\t42\n", 42},
                          {"12.5", -1},       {"", -1},
                          {"  ", -1},         {"1,000", -1},
                          {"0x10", -1},       {"+-3", -1},
                          {"12a", -1},        {"2147483647", 2147483647},
                          {"2147483648", -1}, {"-2147483648", -2147483648ll}};
    for (const auto& c : cases) EXPECT_EQ(SE::ToInt32(c.text, -1), c.expected) << c.text;
    EXPECT_EQ(SE::ToLong("9223372036854775807", 0), 9223372036854775807ll);
    // One above the 64-bit maximum also gives the default, here 5.
    EXPECT_EQ(SE::ToLong("9223372036854775808", 5), 5);
}

TEST(StringExtensions, FloatParsingIsTheSameInEveryLocale) {
    struct Case {
        const char* text;
        double expected;
    };
    // Commas count only as group marks before the decimal point: digits must come first and
    // exactly three must follow each comma. So "12,345,678" is read, while "1,5" (one digit),
    // "1,0000" (four), ",100" (none in front) and "1.5,0" (after the point) give the default.
    const Case cases[] = {{"1e3", 1000},
                          {" -2.5 ", -2.5},
                          {"+.5", 0.5},
                          {"1,000.25", 1000.25},
                          {"12,345,678", 12345678},
                          {"1,5", -1},
                          {"1,0000", -1},
                          {"1.5,0", -1},
                          {",100", -1},
                          {"1.2.3", -1},
                          {"abc", -1},
                          {"", -1},
                          {"0x1p3", -1},
                          {"1e", -1}};
    // A comma-decimal locale must not change what is read.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because the next setlocale call may overwrite the text the pointer refers to.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const auto& c : cases) {
        EXPECT_EQ(SE::ToDouble(c.text, -1), c.expected) << c.text;
        // The expected value is narrowed in the same way, so the comparison is exact; 12345678 is
        // below 2^24 and still fits a float without rounding.
        EXPECT_EQ(SE::ToFloat(c.text, -1.0f), static_cast<float>(c.expected)) << c.text;
    }
    std::setlocale(LC_ALL, saved.c_str());

    // Round-trip texts read back exactly; overflow and underflow narrow.
    for (double v : {0.1, 1.0 / 3.0, -1e-300, 123456789.125})
        EXPECT_EQ(SE::ToDouble(KVT::Common::RoundTripText(v), 0), v);
    EXPECT_EQ(SE::ToFloat(KVT::Common::RoundTripText(0.1f), 0), 0.1f);
    // The largest float is about 3.4e38, so 1e39 becomes infinity and does not count as a failed
    // parse.
    EXPECT_TRUE(std::isinf(SE::ToFloat("1e39", 0)));
    // Below the smallest float the result is zero. The default of 7 shows that the zero was parsed
    // and is not the fallback.
    EXPECT_EQ(SE::ToFloat("1e-50", 7), 0.0f);
    EXPECT_TRUE(std::isinf(SE::ToDouble(KVT::Common::RoundTripText(-INFINITY), 0)));
    EXPECT_TRUE(std::isnan(SE::ToDouble("nan", 0)));
}

TEST(StringExtensions, MembershipTests) {
    const std::vector<std::string> list{"a", "b"};
    EXPECT_TRUE(SE::MatchesAny("b", list));
    // Matching is case-sensitive, and an empty list matches nothing.
    EXPECT_FALSE(SE::MatchesAny("B", list));
    EXPECT_FALSE(SE::MatchesAny("a", {}));
    EXPECT_TRUE(SE::Contains(list, "a"));
}

// Only the code points go: the spaces on both sides of the grinning face stay, which leaves two in
// a row after "Hi".
TEST(StringExtensions, EmojiRemovalKeepsEverythingElse) {
    // U+1F600 grinning face, U+2764 heavy heart, U+00A9 copyright; U+FE0F
    // (variation selector) and U+1F3FB (skin tone) are not emoji of the set...
    const std::string text =
        "Hi \xF0\x9F\x98\x80 \xE2\x9D\xA4\xEF\xB8\x8F \xC2\xA9 caf\xC3\xA9 "
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBB!";
    // ...though U+1F3FB lies in U+1F3F7-U+1F3FF, so it goes too.
    EXPECT_EQ(SE::RemoveEmojis(text), "Hi  \xEF\xB8\x8F  caf\xC3\xA9 !");
    // Invalid bytes are kept as they are.
    EXPECT_EQ(SE::RemoveEmojis("a\xFF\xF0\x9F"), "a\xFF\xF0\x9F");
}

TEST(StringExtensions, ReverseKeepsCharactersWhole) {
    EXPECT_EQ(SE::Reverse("abc"), "cba");
    EXPECT_EQ(SE::Reverse(""), "");
    // The expected text is split before the last "a" because a hex escape takes in every hex digit
    // that follows, so "\xA9a" would be read as one escape.
    EXPECT_EQ(SE::Reverse("a\xC3\xA9\xF0\x9F\x98\x80z"),
              "z\xF0\x9F\x98\x80\xC3\xA9"
              "a");
    // Reversing twice must restore the text even with a three-byte character and an invalid byte
    // in it.
    EXPECT_EQ(SE::Reverse(SE::Reverse("x\xE2\x82\xAC\xFFy")), "x\xE2\x82\xAC\xFFy");
}

TEST(StringExtensions, IndicesAndTruncation) {
    // Matches do not overlap: after the one at 0 the search goes on at 2, so index 1 is not
    // reported.
    EXPECT_EQ(SE::AllIndicesOf("xxxx", "xx"), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(SE::AllIndicesOf("abcabc", "c"), (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(SE::AllIndicesOf("abc", "").empty());

    // The limit includes the suffix: 5 less the 3 dots leaves "ab". It counts characters, not
    // bytes, so each two-byte letter in the last check counts as one.
    EXPECT_EQ(SE::Truncate("abcdefgh", 5, "..."), "ab...");
    EXPECT_EQ(SE::Truncate("abcdefgh", 8, "..."), "abcdefgh");
    EXPECT_EQ(SE::Truncate("abcdefgh", 3, ""), "abc");
    // Empty text stays empty although the suffix would not fit in 0 characters.
    EXPECT_EQ(SE::Truncate("", 0, "..."), "");
    // Characters are never cut in half.
    EXPECT_EQ(SE::Truncate("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "."), "\xC3\xA9\xC3\xA9.");
}

TEST(StringExtensions, SafeFormatReportsABadFormatAndReturnsIt) {
    KVT::Testing::LogCapture log;
    // A reference, so reports made by the later calls show up in it.
    auto& reports = log.exceptions;
    EXPECT_EQ(SE::SafeFormat("{0} and {1}", 5, "x"), "5 and x");
    EXPECT_TRUE(reports.empty());
    // {1} has no argument, so the format comes back unfilled and one report is made.
    EXPECT_EQ(SE::SafeFormat("{0} and {1}", 5), "{0} and {1}");
    EXPECT_EQ(SE::SafeFormat(""), "");
    // Stops the test here if the count is wrong, since the next line reads the first entry. A
    // count of 1 also shows that the empty format reported nothing.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(": {0} and {1} with args (5)"), std::string::npos) << reports[0];
}

// A plural part takes the current culture's form for the number: English
// has one and other, Polish also few and many; a form the text lacks falls
// back to other.
TEST(StringExtensions, SafeFormatTakesThePluralFormOfTheCulture) {
    using KVT::Common::KVTCulture;
    const char* days = "Your longest streak is {0:plural:one=# day|other=# days}.";
    EXPECT_EQ(SE::SafeFormat(days, 1), "Your longest streak is 1 day.");
    EXPECT_EQ(SE::SafeFormat(days, 0), "Your longest streak is 0 days.");
    // A text argument is inserted as written, comma included.
    EXPECT_EQ(SE::SafeFormat(days, "1,000"), "Your longest streak is 1,000 days.");
    // English ignores the few and many parts, so 5 takes other.
    EXPECT_EQ(SE::SafeFormat("{0:plural:one=a|few=b|many=c|other=d} {1}", 5, "x"), "d x");
    // From here 3 takes few and 5 takes many; the text without a many part falls back to "d".
    KVTCulture::SetCurrent(KVTCulture("pl-PL"));
    EXPECT_EQ(SE::SafeFormat("{0:plural:one=a|few=b|many=c|other=d}", 3), "b");
    EXPECT_EQ(SE::SafeFormat("{0:plural:one=a|few=b|many=c|other=d}", 5), "c");
    EXPECT_EQ(SE::SafeFormat("{0:plural:one=a|other=d}", 5), "d");
    KVTCulture::SetCurrent(KVTCulture("en-US"));
}

TEST(StringBuilderExtensions, AppendAndSearch) {
    std::string sb;
    // Append returns the builder it was given, so the calls nest and both write to sb. The empty
    // piece adds nothing.
    SE::AppendLine(SE::Append(sb, {"a", "", "b"}), {"c"});
    EXPECT_EQ(sb, "abc\n");

    struct Case {
        const char* text;
        const char* find;
        int start;
        bool ignoreCase;
        int expected;
    };
    // "xxy" in "xxxy" needs a fresh try at index 1 after a partial match at 0. An empty search
    // text, a start at the end of the text and a search text longer than the text all give -1.
    const Case cases[] = {{"hello", "lo", 0, false, 3}, {"xxxy", "xxy", 0, false, 1},
                          {"abc", "cd", 0, false, -1},  {"hello", "lo", 4, false, -1},
                          {"hello", "LL", 0, true, 2},  {"hello", "LL", 0, false, -1},
                          {"", "a", 0, false, -1},      {"abc", "", 0, false, -1},
                          {"abc", "c", 3, false, -1},   {"ab", "abc", 0, false, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SE::IndexOf(c.text, c.find, c.start, c.ignoreCase), c.expected)
            << c.text << " / " << c.find;
    }
}
