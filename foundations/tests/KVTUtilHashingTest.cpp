// KVTUtil hashing, request signatures, codecs and stored-array texts.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundations/json/KVTJson.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVTUtil = KVT::Common::KVTUtil;
using KVT::Testing::LogCapture;

namespace {

using Params = std::map<std::string, std::optional<std::string>>;

}  // namespace

TEST(KVTUtilHashing, Md5OfTextIsLowerHexOfItsAsciiForm) {
    EXPECT_EQ(KVTUtil::CalcMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digest of "37" serves again below as the signature of the pairs h=3 and v=7.
    EXPECT_EQ(KVTUtil::CalcMD5("37"), "a5bfc9e07964f8dddeb95fc584cd965d");
    // One '?' per 16-bit unit of each non-ASCII character: one for the basic
    // plane (and for a byte that starts no character), two beyond it.
    EXPECT_EQ(KVTUtil::CalcMD5("caf\xC3\xA9"), "333027b148fc48b3494f9b895f9c857a");
    // U+20AC takes three bytes in UTF-8 but one 16-bit unit, so it counts as one '?'. The literal
    // is split before the 1 because a hex escape takes every hex digit after it and would swallow
    // the 1.
    EXPECT_EQ(KVTUtil::CalcMD5("\xE2\x82\xAC"
                               "1"),
              KVTUtil::CalcMD5("?1"));
    // U+1F600 lies beyond the basic plane and needs two 16-bit units, hence two '?'.
    EXPECT_EQ(KVTUtil::CalcMD5("caf\xF0\x9F\x98\x80"
                               "x"),
              KVTUtil::CalcMD5("caf??x"));
    // 0xFF can't begin a UTF-8 character, so it is replaced on its own and the text still gets a
    // digest.
    EXPECT_EQ(KVTUtil::CalcMD5("caf\xFF"), KVTUtil::CalcMD5("caf?"));
}

TEST(KVTUtilHashing, Md5OfAFile) {
    const std::string path = ::testing::TempDir() + "kvtutil_md5.bin";
    {
        // The inner block closes the stream, which flushes the bytes to disk before the file is
        // hashed.
        std::ofstream out(path, std::ios::binary);
        std::string big(200000, 'x');
        // The zero byte shows that the hash covers the whole length: code that stopped at a
        // terminator would see only the first 100 bytes.
        big[100] = '\0';
        out << big;
    }
    std::string expected(200000, 'x');
    expected[100] = '\0';
    EXPECT_EQ(KVTUtil::CalcMD5FromFile(path), KVT::Platform::Md5Hex(expected));
    std::remove(path.c_str());
    // A file that no longer exists and an empty path both give an empty string, which no real
    // digest can be, as those have 32 hex digits.
    EXPECT_EQ(KVTUtil::CalcMD5FromFile(path), "");
    EXPECT_EQ(KVTUtil::CalcMD5FromFile(""), "");
}

TEST(KVTUtilHashing, SignatureValuesOnlyFormSortsKeysAndAddsTheSalt) {
    const Params p{{"v", "7"}, {"h", "3"}};
    // Only the values are joined, in key order: h comes before v, so 3 and 7 make "37", which is
    // then hashed.
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(p, false, std::nullopt),
              KVTUtil::CalcMD5("37"));
    // The salt goes after the last value. An empty salt, as below, gives the same result as none.
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(p, false, "pepper"),
              KVTUtil::CalcMD5("37pepper"));
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(p, false, ""), KVTUtil::CalcMD5("37"));

    // Byte order, the same in every language: "B" < "_" < "a" < "b". An unordered
    // map gives the same signature as an ordered one.
    const std::unordered_map<std::string, std::optional<std::string>> mixed{
        {"b", "1"}, {"B", "2"}, {"a", "3"}, {"_", "4"}, {"skip", std::nullopt}};
    LogCapture log;
    // In byte order the keys are B, _, a and b, so their values join to "2431". The key without a
    // value adds nothing to the text.
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(mixed, false, std::nullopt),
              KVTUtil::CalcMD5("2431"));
    EXPECT_TRUE(log.errors.empty());  // missing values are silent in this form
}

TEST(KVTUtilHashing, SignatureKeyValueFormEncodesValues) {
    const Params p{{"b", "x y"}, {"a", "1"}};
    // Pairs are joined with '&' in key order, and a space in a value becomes %20, not '+'.
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(p, true, std::nullopt),
              KVTUtil::CalcMD5("a=1&b=x%20y"));
    // The '&' inside the value becomes %26, so it can't be taken for the separator between two
    // pairs. The two bytes of the u with umlaut are escaped one by one.
    const Params utf8{{"name", "J\xC3\xBCrgen & co"}};
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(utf8, true, std::nullopt),
              KVTUtil::CalcMD5("name=J%C3%BCrgen%20%26%20co"));

    // A missing first value: one error line, and the text starts with '&'.
    LogCapture log;
    const Params missingFirst{{"a", std::nullopt}, {"b", "2"}};
    EXPECT_EQ(KVTUtil::CalcServerSignatureFromDictionary(missingFirst, true, std::nullopt),
              "9d526ae043798b27b9d0fdb620a238cc");
    // This has to be an ASSERT: it ends the test before errors[0] is read from an empty list.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("The following dictionary value for the Server Signature is "
                                 "null and cannot be encoded: a"),
              std::string::npos);
}

TEST(KVTUtilHashing, EscapingWorksOnWholeCharacters) {
    EXPECT_EQ(KVT::Common::UrlEncode(""), "");
    // Letters, digits and the four marks - _ . ~ pass unchanged. Everything else here is escaped,
    // including '+' and '/'.
    EXPECT_EQ(KVT::Common::UrlEncode("A-z_0.9~ +/?"), "A-z_0.9~%20%2B%2F%3F");
    // A text longer than one 2000-character piece, with a multi-byte character
    // across the piece boundary, escapes as the sum of its characters.
    std::string text(1999, 'a');
    // After 1999 single bytes the three-byte character fills offsets 1999 to 2001, so a cut at
    // byte 2000 would fall inside it. The four-byte character follows at once.
    text += "\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The tail brings the text to 4506 bytes, so more than two pieces are needed.
    text += std::string(2500, 'b');
    const std::string expected =
        std::string(1999, 'a') + "%E2%82%AC%F0%9F%98%80" + std::string(2500, 'b');
    EXPECT_EQ(KVTUtil::EscapeLongDataString(text), expected);
    // A literal '+' must become %2B, or a reader that takes '+' for a space would change the text.
    EXPECT_EQ(KVTUtil::EscapeStringForEmail("Hi there+you"), "Hi%20there%2Byou");
}

TEST(KVTUtilHashing, UrlParameterLookup) {
    // The optional result keeps two outcomes apart: a parameter that is present but empty gives
    // "", and one that is not found gives nullopt.
    struct Case {
        const char* name;
        const char* url;
        std::optional<std::string> expected;
    };
    // The name matches in any letter case, so "id" finds ID=42. The value comes back as written,
    // without unescaping: 4%202 stays 4%202. A fragment after the value spoils the match, so
    // 42#top gives nothing.
    const Case cases[] = {
        {"id", "https://x.test/p?ID=42", "42"},
        {"id", "https://x.test/p?id=42#top", std::nullopt},
        {"id", "https://x.test/p?a=1&id=4%202&b=2", "4%202"},
        {"id", "https://x.test/p?id=42/", "42/"},  // the value class takes the '/' too
        {"id", "https://x.test/p?id=", ""},
        {"code", "https://x.test/p?id=42", std::nullopt},
        {"i.", "https://x.test/p?ix=5", "5"},  // the name is a regular expression
    };
    for (const auto& c : cases)
        EXPECT_EQ(KVTUtil::GetUrlParamByName(c.name, c.url), c.expected) << c.url;

    LogCapture log;
    // A lone parenthesis is not a valid regular expression. The failure is logged and the caller
    // gets nullopt, not an exception.
    EXPECT_EQ(KVTUtil::GetUrlParamByName("(", "https://x.test/?a=1"), std::nullopt);
    // A value of 100,000 digits also ends in nullopt and a log line, although the parameter is
    // there.
    const std::string huge = "https://x.test/?id=" + std::string(100000, '7');
    EXPECT_EQ(KVTUtil::GetUrlParamByName("id", huge), std::nullopt);
    // One error for the bad pattern and one for the oversized value.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(KVTUtilHashing, PluginBase64) {
    // The accented letter is two bytes in UTF-8, so six bytes are encoded, which gives eight
    // characters and no padding.
    EXPECT_EQ(KVTUtil::EncodeStringForAndroidJava("h\xC3\xA9llo"), "aMOpbGxv");
    EXPECT_EQ(KVTUtil::DecodeStringFromAndroidJava("aMOpbGxv"), "h\xC3\xA9llo");
    // Bytes that are not UTF-8 come back as replacement characters.
    EXPECT_EQ(KVTUtil::DecodeStringFromAndroidJava("/w=="), "\xEF\xBF\xBD");

    LogCapture log;
    EXPECT_EQ(KVTUtil::DecodeStringFromAndroidJava("not base64!"), std::nullopt);
    // An absent text is passed on as absent, but it is logged as an error too, in both directions.
    EXPECT_EQ(KVTUtil::EncodeStringForAndroidJava(std::nullopt), std::nullopt);
    EXPECT_EQ(KVTUtil::DecodeStringFromAndroidJava(std::nullopt), std::nullopt);
    // Each of the three calls above logs exactly one error.
    ASSERT_EQ(log.errors.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Whatever follows the first line of the message is left open.
    EXPECT_EQ(log.errors[0].rfind(
                  "[QVError] Exception while attempting to decode string: not base64!\n", 0),
              0u)
        << log.errors[0];
}

TEST(KVTUtilHashing, WebTokens) {
    const std::string token = KVTUtil::GenerateRandomJwt("a@b.c");
    // The token is read back by the matching function, so the checks below cover both the writing
    // and the reading of the payload.
    const auto payload = KVTUtil::GetJsonWebTokenPayloadDictionary(token);
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ((*payload)["sub"], "a@b.c");
    EXPECT_EQ((*payload)["name"], "a@b.c");
    EXPECT_TRUE((*payload)["iat"].is_number_integer());
    // The random part lies in [0, 10000).
    const auto random = (*payload)["random"].get<int>();
    EXPECT_GE(random, 0);
    EXPECT_LT(random, 10000);
    // The text before the first dot is the header, which does not depend on the argument and can
    // be compared with a fixed string.
    EXPECT_EQ(token.substr(0, token.find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");

    // A payload that is JSON but not an object gives none, silently.
    const std::string arrayPayload = "h." + KVT::Platform::Base64UrlEncode("[1,2]") + ".s";
    LogCapture quiet;
    // Compare with the loop below: a readable payload of the wrong kind gives nullopt, while an
    // unreadable one gives an empty object.
    EXPECT_EQ(KVTUtil::GetJsonWebTokenPayloadDictionary(arrayPayload), std::nullopt);
    EXPECT_TRUE(quiet.errors.empty());

    // Unreadable payloads give an empty object and a report that never shows the token.
    const char* broken[] = {"onlyonepart", "h.abcde.s", "h.!!!!.s",
                            "h.bm90IGpzb24.s" /* "not json" */, "h..s"};
    // In order, the tokens have no second part, a length that Base64 can't have (5 leaves a
    // remainder of 1 when divided by 4), characters outside the alphabet, bytes that are not JSON,
    // and an empty payload.
    for (const char* t : broken) {
        // A new capture for each token keeps the count of one exception report per token exact.
        LogCapture log;
        const auto result = KVTUtil::GetJsonWebTokenPayloadDictionary(t);
        ASSERT_TRUE(result.has_value()) << t;
        EXPECT_TRUE(result->is_object() && result->empty()) << t;
        EXPECT_FALSE(log.errors.empty()) << t;
        EXPECT_EQ(log.exceptions.size(), 1u) << t;
        // The whole captured text is searched, so the token may not turn up in an error or in an
        // exception report.
        EXPECT_EQ(log.All().find(t), std::string::npos) << t;
    }
}

TEST(KVTUtilCodecs, StoredArrayTexts) {
    const std::vector<std::int32_t> ints{1, -2, 30};
    // A space follows every number, the last one included, and the reader below accepts that
    // trailing space.
    EXPECT_EQ(KVTUtil::SerializeIntArrayToString(ints), "1 -2 30 ");
    EXPECT_EQ(KVTUtil::SerializeIntArrayToString({}), "");
    // Runs of spaces make no extra elements.
    EXPECT_EQ(KVTUtil::DeserializeStringToIntArray("  4   5 "), (std::vector<std::int32_t>{4, 5}));
    // A piece that is not a number becomes 0, so the elements after it keep their positions.
    EXPECT_EQ(KVTUtil::DeserializeStringToIntArray("1 x 3"), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(KVTUtil::DeserializeStringToIntArray(KVTUtil::SerializeIntArrayToString(ints)), ints);

    const bool bools[] = {true, false, true};
    EXPECT_EQ(KVTUtil::SerializeBoolArrayToString(bools), "101");
    // The result has one element per character, and the unknown 'x' reads as false.
    EXPECT_EQ(KVTUtil::DeserializeStringToBoolArray("10x1"),
              (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(KVTUtil::DeserializeStringToBoolArray("").empty());

    const std::vector<std::string> texts{"a", "", "b"};
    // The separator follows each text, so the empty one shows up as two separators in a row.
    EXPECT_EQ(KVTUtil::SerializeStringArrayToSingleString(texts, ","), "a,,b,");
    // Reading drops empty pieces, so this pair of functions does not restore empty texts: three
    // went in and two come back.
    EXPECT_EQ(KVTUtil::DeserializeStringToStringArray("a,,b,", ","),
              (std::vector<std::string>{"a", "b"}));
    const std::string sep(KVTUtil::STRING_DATA_SPLIT_LEVEL1);
    EXPECT_EQ(KVTUtil::DeserializeStringToStringArray("k1" + sep + "k2" + sep, sep),
              (std::vector<std::string>{"k1", "k2"}));

    // Empty pieces are skipped, while "x" counts as 0. The last number does not fit in 32 bits, so
    // the values must be 64 bits wide.
    EXPECT_EQ(KVTUtil::ParseListOfLongsFromString(",5,,x,9000000000", ','),
              (std::vector<std::int64_t>{5, 0, 9000000000}));
    EXPECT_TRUE(KVTUtil::ParseListOfLongsFromString("", ',').empty());
}

TEST(KVTUtilCodecs, ListOfIntArrays) {
    using Groups = std::vector<std::vector<std::int32_t>>;
    // Five numbers can't be split into pairs, so the whole input is refused; the complete groups 1
    // 2 and 3 4 are not returned either.
    EXPECT_EQ(KVTUtil::ParseListOfIntArraysFromString("1 2 3 4 5", 2, ' '), Groups{});
    EXPECT_EQ(KVTUtil::ParseListOfIntArraysFromString("1 2 3 4 5", 5, ' '),
              (Groups{{1, 2, 3, 4, 5}}));
    // An unreadable number becomes 0 and keeps its place, so the grouping does not shift.
    EXPECT_EQ(KVTUtil::ParseListOfIntArraysFromString("1 x 3 4", 2, ' '), (Groups{{1, 0}, {3, 4}}));
    EXPECT_EQ(KVTUtil::ParseListOfIntArraysFromString("", 2, ' '), Groups{});
    LogCapture log;
    // A group size of 0 gives an empty list and one logged error.
    EXPECT_EQ(KVTUtil::ParseListOfIntArraysFromString("1 2", 0, ' '), Groups{});
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(KVTUtilCodecs, DictionaryAndXml) {
    const std::map<std::string, std::string> d{{"b", "2"}, {"a", "1"}};
    // The map already holds its keys sorted, so "a" comes first although "b" was written first.
    EXPECT_EQ(KVTUtil::ConvertDictFromStringToObject(&d).dump(), R"({"a":"1","b":"2"})");
    // A null map gives an empty object, so the caller needs no check of its own.
    EXPECT_TRUE(KVTUtil::ConvertDictFromStringToObject(nullptr).empty());

    const auto doc = KVTUtil::LoadDocumentFromXmlString("<layouts><layout name=\"a\"/></layouts>");
    // In pugixml a missing node or attribute reads as an empty text, so a wrong tree fails the
    // comparison and does not crash.
    EXPECT_STREQ(doc->child("layouts").child("layout").attribute("name").value(), "a");
    // Tags that don't match are an error for the caller to catch; no half-read document is
    // returned.
    EXPECT_THROW(KVTUtil::LoadDocumentFromXmlString("<a><b></a>"), std::runtime_error);
    // External entities are never fetched or expanded.
    const auto ext = KVTUtil::LoadDocumentFromXmlString(
        "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>");
    // Had the entity been expanded, the text of the element would hold the account file, where
    // "root" normally appears.
    EXPECT_EQ(std::string(ext->child("a").text().get()).find("root"), std::string::npos);
}
