// The deal documents of the winning-deals service in both forms.
#include <gtest/gtest.h>

#include <string>

#include "events/winningdeals/KVTWinDealParser.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using KVT::WinningDeals::KVTWinDealParser;

// Besides the regular values, this holds a score entry with only two values and a tab inside its
// name, and a last integer with no key before it. None of these may make the parser reject the
// document.
constexpr const char* kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>id</key><integer>12345</integer>
  <key>deck</key><string>14T1</string>
  <key>layout</key><integer>3</integer>
  <key>solution</key><string>a1b2</string>
  <key>maxNumberOfScores</key><integer>25</integer>
  <key>scores</key>
  <array>
    <array><string>Ann</string><integer>900</integer><integer>40</integer><integer>125</integer></array>
    <array><string>Bo	b</string><integer>800</integer></array>
  </array>
  <key>bestmoves</key><array><array><string>Cy</string><integer>1</integer><integer>30</integer><integer>99</integer></array></array>
  <integer>7</integer>
</dict></plist>)";

TEST(WinDealParser, ThePropertyListFormGivesValuesAndEntriesInDocumentOrder) {
    // Must exist before the parse, so that the error logged for the short entry is captured.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    const auto result = KVTWinDealParser().ParseXml(kPropertyList);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, 12345);
    EXPECT_EQ(result->deck, "14T1");
    EXPECT_EQ(result->layout, 3);
    EXPECT_EQ(result->solution, "a1b2");
    // A key without a field of its own is kept as text in extraKeyValues, even when its value is
    // an integer.
    EXPECT_EQ(result->extraKeyValues.at("maxNumberOfScores"), "25");
    const auto& scores = result->scoreLeaderboard->entries;
    ASSERT_EQ(scores.size(), 2u);
    // Name, score, moves, time.
    EXPECT_EQ(scores[0].name, "Ann");
    EXPECT_EQ(scores[0].score, 900);
    EXPECT_EQ(scores[0].moves, 40);
    EXPECT_EQ(scores[0].time, 125);
    // A short entry is kept with what it had, its name sanitised.
    EXPECT_EQ(scores[1].name, "Bob");
    EXPECT_EQ(scores[1].score, 800);
    EXPECT_EQ(scores[1].time, 0);
    // Entries are read by position, so 30, the third number-or-name value, is the moves count.
    EXPECT_EQ(result->movesLeaderboard->entries.at(0).moves, 30);
    // The document has no first-play list, yet the leaderboard object exists and is merely empty.
    EXPECT_TRUE(result->firstPlayLeaderboard->entries.empty());
    EXPECT_TRUE(
        log.Contains("Winning deal document: a leaderboard entry with fewer than four values"))
        << log.All();
}

// Here the entry values are named elements, so their order does not matter; the deal element is
// also found inside an outer response element.
TEST(WinDealParser, TheDealElementFormReadsEntriesInAnyOrder) {
    const auto result = KVTWinDealParser().ParseXml(R"(
      <response><deal>
        <id>77</id><deck>14T1</deck><layout>2</layout><solution>xy</solution><extra>e</extra>
        <scores>
          <i><score>500</score><alias>Ann</alias><moves>61</moves></i>
          <i><alias>Bo</alias><score>4x</score><time>9</time><rank>1</rank></i>
        </scores>
        <firstplayscores><i><alias>Cy</alias><time>5</time><moves>8</moves><score>1</score></i></firstplayscores>
      </deal></response>)");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, 77);
    EXPECT_EQ(result->extraKeyValues.at("extra"), "e");
    const auto& scores = result->scoreLeaderboard->entries;
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].score, 500);
    EXPECT_EQ(scores[0].moves, 61);
    EXPECT_EQ(scores[0].time, 0);  // no time given
    EXPECT_EQ(scores[1].name, "Bo");
    // "4x" is not read as 4: the whole value falls back to 0.
    EXPECT_EQ(scores[1].score, 0);  // not a number
    // The unknown rank element beside it does not disturb the values that are known.
    EXPECT_EQ(scores[1].time, 9);
    EXPECT_EQ(result->firstPlayLeaderboard->entries.at(0).time, 5);
}

// Each rejected case lacks one required element, has the wrong outer element, breaks off early or
// is empty. The accepted one shows that the id must be present but need not be a number: "x" gives
// game id 0.
TEST(WinDealParser, ADocumentWithoutIdDeckOrSolutionIsRejected) {
    struct Case {
        const char* document;
        bool accepted;
    };
    for (const Case c :
         {Case{"<deal><id>x</id><deck>d</deck><solution>s</solution></deal>", true},
          Case{"<deal><deck>d</deck><solution>s</solution></deal>", false},
          Case{"<deal><id>1</id><solution>s</solution></deal>", false},
          Case{"<deal><id>1</id><deck>d</deck></deal>", false},
          Case{"<other><id>1</id><deck>d</deck><solution>s</solution></other>", false},
          Case{"<deal><id>1</id", false}, Case{"", false}}) {
        SCOPED_TRACE(c.document);
        const auto result = KVTWinDealParser().ParseXml(c.document);
        EXPECT_EQ(result != nullptr, c.accepted);
        if (result) {
            EXPECT_EQ(result->gameId, 0);
        }
    }
}

TEST(WinDealParser, OversizedAndDeeplyNestedDocumentsAreRefused) {
    const std::string valid = "<id>1</id><deck>d</deck><solution>s</solution>";
    // The chain sits inside the deal element, which takes up one level itself. A chain of
    // MAX_ELEMENT_DEPTH - 1 therefore just reaches the limit, and one more goes past it.
    const auto nested = [&](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<a>";
            close += "</a>";
        }
        return "<deal>" + valid + open + close + "</deal>";
    };
    struct Case {
        std::string document;
        bool accepted;
    };
    // The padding alone is as long as the limit, so the tags around it push the document over. It
    // is otherwise complete, which leaves its size as the reason for the refusal.
    const std::string padding(KVTWinDealParser::MAX_DOCUMENT_BYTES, 'x');
    for (const Case& c :
         {Case{nested(KVTWinDealParser::MAX_ELEMENT_DEPTH - 1), true},
          Case{nested(KVTWinDealParser::MAX_ELEMENT_DEPTH), false}, Case{nested(200000), false},
          Case{"<deal>" + valid + "<pad>" + padding + "</pad></deal>", false}}) {
        // The documents can be huge, so a failure message shows just the first 80 characters.
        SCOPED_TRACE(c.document.substr(0, 80));
        EXPECT_EQ(KVTWinDealParser().ParseXml(c.document) != nullptr, c.accepted);
    }
}

}  // namespace
