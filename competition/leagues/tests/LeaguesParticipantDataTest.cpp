// The leaderboard rows: points that never fall below zero, the leaderboard
// order and its ties, the promotion test, undoing a replacement, the stored
// keys, and the history archive's record and JSON form.
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/leagues/TBXLeaguesHistoryArchive.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using TBX::Leagues::TBXLeaguesHistoryArchive;
using TBX::Leagues::TBXLeaguesParticipantData;
using TBX::Leagues::TBXLeaguesParticipantDefinition;

// Each call allocates a new definition, so two Def(7) results share the id 7 and the name "P7" but
// are different pointers.
std::shared_ptr<TBXLeaguesParticipantDefinition> Def(int id) {
    return std::make_shared<TBXLeaguesParticipantDefinition>(id, "P" + std::to_string(id));
}

// Id 1 stands for the user throughout these tests, and any other id makes a bot row. Tests that
// leave previousRank out get 0.
TBXLeaguesParticipantData Row(int id, int points, int previousRank = 0) {
    TBXLeaguesParticipantData row(id == 1, points, Def(id));
    row.previousRankInTier = previousRank;
    return row;
}

// A negative result means a is listed above b, as in a three-way compare. A result of 0 therefore
// gives false in both directions.
bool Before(const TBXLeaguesParticipantData& a, const TBXLeaguesParticipantData& b) {
    return TBXLeaguesParticipantData::ComparisonCurrentPoints(a, b) < 0;
}

// At 5 points each the user goes above the bot, but at 0 points each the bot goes first. The zero
// case is checked both ways round, because a lone false could also mean that the two rows compare
// equal.
TEST(LeaguesParticipantData, TheUserWinsTiesExceptAtZeroPoints) {
    EXPECT_TRUE(Before(Row(1, 5), Row(7, 5)));
    EXPECT_FALSE(Before(Row(1, 0), Row(7, 0)));
    EXPECT_TRUE(Before(Row(7, 0), Row(1, 0)));
    // Bots tied on points keep the order of their previous ranks.
    EXPECT_TRUE(Before(Row(8, 5, 2), Row(7, 5, 4)));
    // Points decide before previous ranks do: 9 points beat 5 even though the previous ranks, 9
    // against 1, would say the reverse.
    EXPECT_TRUE(Before(Row(7, 9, 9), Row(8, 5, 1)));
    const auto row = Row(7, 3);
    EXPECT_EQ(TBXLeaguesParticipantData::ComparisonCurrentPoints(row, row), 0);
}

TEST(LeaguesParticipantData, OnlyTheUsersGainsCountForTheirHighestPoints) {
    // The rows are never handed this manager, yet AddPoints changes its total, so it has to exist
    // before points are added.
    LeaguesTest::FakeLeaguesManager<> leagues;
    TBXLeaguesParticipantData user(true, 4, Def(1));
    // The loss must leave the total at 0. If it were counted as -10, the gain of 30 below would
    // end at 20 instead of 30.
    user.AddPoints(-10, true, -10);
    EXPECT_EQ(leagues.totalTierPoints, 0);
    user.AddPoints(30, true, 30);
    EXPECT_EQ(leagues.totalTierPoints, 30);
    // A rival's gain never counts for the user's highest points.
    TBXLeaguesParticipantData rival(false, 0, Def(9));
    // Had this gain counted, the total would read 80.
    rival.AddPoints(50, true, 50);
    EXPECT_EQ(leagues.totalTierPoints, 30);
}

TEST(LeaguesParticipantData, PromotesAtTheTiersThresholdUnlessItCannot) {
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.requiredPoints = 100;
    // The threshold is inclusive: with 100 required, 99 stays and 100 promotes.
    EXPECT_FALSE(Row(7, 99).ShouldPromote());
    EXPECT_TRUE(Row(7, 100).ShouldPromote());
    // 500 points are well over the threshold, so only the null definition can hold this row back.
    TBXLeaguesParticipantData none(false, 500, nullptr);
    EXPECT_FALSE(none.ShouldPromote());
}

TEST(LeaguesParticipantData, UndoingAReplacementFallsBackToAnUnusedBot) {
    LeaguesTest::FakeLeaguesManager<> leagues;
    // The ladder includes id 502, which lets the reset below find the original definition again
    // from its recorded id.
    leagues.SetLadder(3);
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    TBXLeaguesParticipantData row(Def(502));
    row.OverrideParticipantWithReplacementDefinition(Def(9000));
    // The override records the id it replaces. Restoring puts the field back to -1, which means
    // nothing is recorded, so the next reset has to take the fallback path.
    EXPECT_EQ(row.uniqueIdBeforeReplacementOverride, 502);
    ASSERT_TRUE(row.ResetParticipantToOriginalDefinition());
    EXPECT_EQ(row.UniqueId(), 502);
    EXPECT_EQ(row.uniqueIdBeforeReplacementOverride, -1);

    // Nothing recorded: logged, then any unused bot; none left: false.
    leagues.unusedBot = Def(777);
    EXPECT_TRUE(row.ResetParticipantToOriginalDefinition());
    EXPECT_EQ(row.UniqueId(), 777);
    leagues.unusedBot = nullptr;
    // A failed reset leaves the row as it was, still holding 777, rather than without a
    // participant.
    EXPECT_FALSE(row.ResetParticipantToOriginalDefinition());
    EXPECT_EQ(row.UniqueId(), 777);
    EXPECT_TRUE(log.Contains("Cannot find original nor replacement participant after override."));
}

TEST(LeaguesParticipantData, SavesAndLoadsItsKeysAndDropsUnknownIds) {
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.SetLadder(3);
    KVT::Common::KVTDictionaryStorage store;
    // The row takes the ladder's own definition instead of a new Def(502), because the load is
    // checked by pointer below: it must find the manager's object by id, not build an equal one.
    TBXLeaguesParticipantData row(false, 40, leagues.Row(2).participantDefinition);
    row.previousPoints = 25;
    row.previousRankInTier = 3;
    row.currentRankInTier = 2;
    row.uniqueIdBeforeReplacementOverride = 88;
    // The prefix is joined to each key with no separator, giving names such as
    // CurrentTierParticipantData_4ParticipantID. It has to come off again before the full names
    // are read, or it would be applied twice.
    store.AddKeyPrefix("CurrentTierParticipantData_4");
    row.SaveMyData(store);
    store.RemoveKeyPrefix("CurrentTierParticipantData_4");
    EXPECT_EQ(store.GetInt("CurrentTierParticipantData_4ParticipantID", 0), 502);
    EXPECT_EQ(store.GetInt("CurrentTierParticipantData_4UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE", 0),
              88);

    TBXLeaguesParticipantData loaded;
    store.AddKeyPrefix("CurrentTierParticipantData_4");
    loaded.LoadMyData(store);
    store.RemoveKeyPrefix("CurrentTierParticipantData_4");
    EXPECT_EQ(loaded.participantDefinition, leagues.Row(2).participantDefinition);
    EXPECT_EQ(loaded.currentPoints, 40);
    EXPECT_EQ(loaded.previousPoints, 25);
    EXPECT_EQ(loaded.previousRankInTier, 3);
    EXPECT_EQ(loaded.currentRankInTier, 2);
    EXPECT_EQ(loaded.uniqueIdBeforeReplacementOverride, 88);

    KVT::Common::KVTDictionaryStorage unknown;
    unknown.SetInt("ParticipantID", 4242);
    // The row still holds the definition from the load above, so null shows that an unknown id
    // clears the old participant instead of keeping it.
    loaded.LoadMyData(unknown);
    EXPECT_EQ(loaded.participantDefinition, nullptr);
    // With the human flag stored, id 1 resolves to the user, whose name comes out as "YOU"
    // although no name was stored here.
    unknown.SetBool("IsHumanPlayer", true);
    unknown.SetInt("ParticipantID", 1);
    loaded.LoadMyData(unknown);
    ASSERT_NE(loaded.participantDefinition, nullptr);
    EXPECT_TRUE(loaded.participantDefinition->IsHumanPlayer());
    EXPECT_EQ(loaded.participantDefinition->GetName(), "YOU");
}

TEST(LeaguesHistoryArchive, LooksUpCreatesAndRoundTrips) {
    TBXLeaguesHistoryArchive archive;
    // With false the lookup only searches, and a miss must not add a record. Passing true creates
    // the missing one.
    EXPECT_EQ(archive.GetParticipantData(101, false), nullptr);
    EXPECT_TRUE(archive.data.participants.empty());
    auto* record = archive.GetParticipantData(101, true);
    ASSERT_NE(record, nullptr);
    record->ttoW = 2;
    record->ttoL = 1;
    // The same pointer comes back, so the edits made through record went into the archive itself
    // and are what gets saved below.
    EXPECT_EQ(archive.GetParticipantData(101, false), record);

    KVT::Common::KVTDictionaryStorage store;
    archive.SaveMyData(store);
    // The whole text is compared, so a change in key order or spacing fails here even if it would
    // still load. A missing key becomes an empty string and fails too.
    EXPECT_EQ(store.GetString("DATA", std::string()).value_or(""),
              R"({"participants":[{"id":101,"ttoL":1,"ttoW":2}]})");
    TBXLeaguesHistoryArchive loaded;
    loaded.LoadMyData(store);
    ASSERT_NE(loaded.GetParticipantData(101, false), nullptr);
    EXPECT_EQ(loaded.GetParticipantData(101, false)->ttoW, 2);
}

// The four texts are malformed JSON, a number where the list belongs, an array at the top level,
// and a text one character over the limit.
TEST(LeaguesHistoryArchive, BadOrOversizedTextGivesAnEmptyArchive) {
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    for (const std::string& text :
         {std::string("{not json"), std::string(R"({"participants": 5})"), std::string(R"([1, 2])"),
          std::string(TBXLeaguesHistoryArchive::MAX_STORED_TEXT_LENGTH + 1, ' ')}) {
        TBXLeaguesHistoryArchive archive;
        // The archive starts with a record, so ending empty proves that a failed load discards old
        // data and does not merely add nothing.
        archive.data.participants.push_back({1, 1, 1});
        KVT::Common::KVTDictionaryStorage store;
        store.SetString("DATA", text);
        archive.LoadMyData(store);
        EXPECT_TRUE(archive.data.participants.empty());
    }
    // The capture spans the whole loop, so one matching message from any of the texts satisfies
    // this.
    EXPECT_TRUE(log.Contains("Leagues history archive"));
    // Members of the wrong type read as 0.
    const auto parsed =
        TBXLeaguesHistoryArchive::Deserialize(R"({"participants":[{"id":"x","ttoW":3}]})");
    // The record with the bad id is kept, not dropped: "x" reads as 0 while its ttoW of 3
    // survives. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(parsed.participants.size(), 1u);
    EXPECT_EQ(parsed.participants[0].id, 0);
    EXPECT_EQ(parsed.participants[0].ttoW, 3);
}

}  // namespace
