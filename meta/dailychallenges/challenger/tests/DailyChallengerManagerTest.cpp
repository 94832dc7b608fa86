// The daily challenger through a test subclass with a fixed ladder: the
// month's challengers drawn from the month's seed (Saturdays from the past
// special opponents), the refill when candidates run out, difficulties and
// bot parameters, reveals from the archive, the hub's badge and toast,
// storage, the reminder and the texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTSubtractiveRandom.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"

namespace {

using DailyChallengesTest::DailyChallengesFixture;
using KVT::System::DateTime;
using TBX::DailyChallenges::TBXDailyChallengerManager;
using D = TBX::DailyChallenges::TBXDailyChallengerDifficulty;
using Status = KVT::Common::KVTDailyChallengeStatus;
using Participant = TBX::Leagues::TBXLeaguesParticipantDefinition;

// Each participant gets the number 100 + i and the name prefix + i, so Ladder("rival", 5) runs
// from 100 "rival0" to 104 "rival4". Two ladders share numbers, which is why the tests tell rivals
// and special opponents apart by name.
TBXDailyChallengerManager::ParticipantList Ladder(const std::string& prefix, int count) {
    TBXDailyChallengerManager::ParticipantList list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<Participant>(100 + i, prefix + std::to_string(i)));
    return list;
}

// Makes the manager concrete with inert answers for the deal side and records what the challenger
// side asks for. The ladders are plain members read at each call, so a test can swap them between
// two draws.
class TestChallenger : public TBXDailyChallengerManager {
public:
    std::string GetWinningDealsKey() const override { return "DCDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DCDealCount"; }
    DealPtr CreateGameDeal() override { return nullptr; }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVT::Common::KVTDealBase&) const override {
        return 0;
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        // Every rank is -1, so no leaderboard place is ever reported through this stub.
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult&,
                                       DateTime) override {
        return nullptr;
    }
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo&) override {
        return std::nullopt;
    }
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }

    ParticipantList GetLeaguesParticipantDefinitions() const override { return rivals; }
    ParticipantList GetPastSpecialOpponentsForMonth(DateTime month) const override {
        // Written from a const override, hence the mutable vector. Its length tells the tests how
        // often special opponents were looked up, which shows whether a month was drawn again.
        monthsAsked.push_back(month);
        return specials;
    }
    TBX::DailyChallenges::TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t offset) override {
        // Offsets are appended in call order, so after the first month is drawn index 0 belongs to
        // the 1st, index 1 to the 2nd and so on. Later draws only add behind them.
        offsets.push_back(offset);
        // An empty list plays the failed lookup. The normal answer holds two null entries, enough
        // for a test that looks only at the size.
        if (!giveBots) return {};
        return {nullptr, nullptr};
    }

    // A month has at most 27 days that are not Saturdays when it has 31 days, so 40 rivals last
    // without a refill.
    ParticipantList rivals = Ladder("rival", 40);
    // No month has more than five Saturdays, so six special opponents last as well.
    ParticipantList specials = Ladder("special", 6);
    bool giveBots = true;
    std::vector<std::int32_t> offsets;
    mutable std::vector<DateTime> monthsAsked;
};

// A day without a challenger becomes "-", so months can be compared as lists of names even though
// each draw may build new challenger objects.
std::vector<std::string> Names(const TBXDailyChallengerManager::MonthChallengers& month) {
    std::vector<std::string> names;
    for (const auto& c : month) names.push_back(c ? c->participantDefinition->GetName() : "-");
    return names;
}

class DailyChallenger : public DailyChallengesFixture {
protected:
    TestChallenger dc;
};

TEST_F(DailyChallenger, AMonthAlwaysGivesTheSameChallengersFromItsSeed) {
    // Nothing in the test registers dc, yet the static accessor must already find it.
    EXPECT_EQ(TBXDailyChallengerManager::TBXInstance(), &dc);
    const auto march = dc.GetDailyChallengersForMonth(DateTime(2024, 3, 1));
    ASSERT_EQ(march.size(), 31u);
    // The day in the argument must not matter: the 1st and the 20th name the same month.
    EXPECT_EQ(Names(march), Names(dc.GetDailyChallengersForMonth(DateTime(2024, 3, 20))));
    // The same month a year earlier has the seed 2023 + 3 * 10,000 = 32023, one less, and must
    // give another line-up.
    EXPECT_NE(Names(march), Names(dc.GetDailyChallengersForMonth(DateTime(2023, 3, 1))));
    // The seed is year + month * 10,000; 1 March 2024 (a Friday) draws first
    // among the 40 rivals.
    EXPECT_EQ(TBXDailyChallengerManager::MonthSeed(DateTime(2024, 3, 1)), 32024);
    // A second generator with the same seed replays the first draw. The match holds only if the
    // manager spends no random number before day 1 and draws with the full candidate count, 40, as
    // its bound.
    KVT::Common::KVTSubtractiveRandom reference(32024);
    EXPECT_EQ(march[0]->participantDefinition->GetName(),
              "rival" + std::to_string(reference.Next(40)));
    // Saturdays (2, 9, 16, 23, 30 March) meet the special opponents; nobody
    // repeats within the month.
    std::set<std::string> seen;
    // The list is indexed by day minus one, so march[0] is the 1st.
    for (int d = 1; d <= 31; ++d) {
        const std::string name = march[d - 1]->participantDefinition->GetName();
        const bool saturday = DateTime(2024, 3, d).DayOfWeek() == KVT::System::DayOfWeek::Saturday;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must be true on Saturdays and false on the other days.
        EXPECT_EQ(name.rfind("special", 0) == 0, saturday) << d;
        // The insert reports false for a name already in the set, which is how a repeated
        // challenger shows up.
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    // Difficulties follow the default week: Sunday 3 March hard, Monday easy,
    // Tuesday medium, with the matching bot offsets.
    EXPECT_EQ(march[2]->difficulty, D::Hard);
    EXPECT_EQ(march[3]->difficulty, D::Easy);
    EXPECT_EQ(march[4]->difficulty, D::Medium);
    EXPECT_EQ(march[2]->botParameters.size(), 2u);
    // Index 2 is 3 March. Hard asks for offset 1, easy for -2 and medium for 0.
    EXPECT_EQ(dc.offsets[2], 1);
    EXPECT_EQ(dc.offsets[3], -2);
    EXPECT_EQ(dc.offsets[4], 0);
}

TEST_F(DailyChallenger, CandidatesThatRunOutStartAgainInTheirOrder) {
    dc.rivals = Ladder("rival", 5);
    // Five Saturdays against two special opponents force a refill of that list too, while 26 other
    // days use up the five rivals several times.
    dc.specials = Ladder("special", 2);
    const auto first = Names(dc.GetDailyChallengersForMonth(DateTime(2024, 3, 1)));
    // The draw must stay repeatable across refills, not just while the first set of candidates
    // lasts.
    EXPECT_EQ(first, Names(dc.GetDailyChallengersForMonth(DateTime(2024, 3, 1))));
    std::vector<std::string> ordinary;
    for (int d = 1; d <= 31; ++d) {
        if (DateTime(2024, 3, d).DayOfWeek() != KVT::System::DayOfWeek::Saturday)
            ordinary.push_back(first[d - 1]);
    }
    // Each round of five draws takes every rival once.
    for (std::size_t round = 0; round + 5 <= ordinary.size(); round += 5) {
        // The 26 ordinary days give rounds starting at 0, 5, 10, 15 and 20. The 26th day opens an
        // unfinished round and is not checked. Five distinct names in a group mean nobody returned
        // before the list was used up.
        const std::set<std::string> group(ordinary.begin() + round, ordinary.begin() + round + 5);
        EXPECT_EQ(group.size(), 5u) << round;
    }
    // Without special opponents Saturdays meet rivals; without anyone, nobody.
    dc.specials.clear();
    // With the special list empty, a Saturday must still get someone.
    for (const auto& c : dc.GetDailyChallengersForMonth(DateTime(2024, 3, 1)))
        ASSERT_NE(c, nullptr);
    dc.rivals.clear();
    for (const auto& c : dc.GetDailyChallengersForMonth(DateTime(2024, 3, 1)))
        EXPECT_EQ(c, nullptr);
}

TEST_F(DailyChallenger, TheDayAsksThisMonthOrTheOneBeforeAndTheMonthIsRedrawnWhenItChanges) {
    const auto today = dc.GetDailyChallengerForDay(DateTime(2024, 3, 15));
    ASSERT_NE(today, nullptr);
    // This compares pointers, not names: asking again must hand back the same stored challenger.
    EXPECT_EQ(dc.GetDailyChallengerForDay(DateTime(2024, 3, 15)), today);
    EXPECT_NE(dc.GetDailyChallengerForDay(DateTime(2024, 2, 29)), nullptr);
    // January lies two months back, so there is no answer. The next check has the right month in
    // the wrong year, so the year must count as well.
    EXPECT_EQ(dc.GetDailyChallengerForDay(DateTime(2024, 1, 31)), nullptr);
    EXPECT_EQ(dc.GetDailyChallengerForDay(DateTime(2023, 3, 15)), nullptr);
    // Five questions have led to only two lookups. The repeated day and the two refused days drew
    // nothing.
    EXPECT_EQ(dc.monthsAsked.size(), 2u);
    SetNow(DateTime(2024, 4, 2, 9, 0, 0));
    // March is now the month before. The challenger may be a new object, so the comparison with
    // the earlier one goes by name.
    const auto lastMonth = dc.GetDailyChallengerForDay(DateTime(2024, 3, 15));
    ASSERT_NE(lastMonth, nullptr);
    EXPECT_EQ(lastMonth->participantDefinition->GetName(), today->participantDefinition->GetName());
    // A single question after the change of month adds two lookups, so what was kept from before
    // is not reused.
    EXPECT_EQ(dc.monthsAsked.size(), 4u);
    // A challenger without bot parameters is kept, with the error logged.
    dc.giveBots = false;
    // The capture has to exist before the draw, since the error is logged while the month is being
    // built.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // Asking for a whole month is not limited to this month and the last: the clock stands in
    // April and May is still answered.
    const auto month = dc.GetDailyChallengersForMonth(DateTime(2024, 5, 1));
    EXPECT_TRUE(month[0]->botParameters.empty());
    EXPECT_TRUE(log.Contains("Failed to get bot parameters for daily challenger"));
}

TEST_F(DailyChallenger, ChallengersAreRevealedByAnAttemptAndTheHubNoticesComeOnceADay) {
    const DateTime day(2024, 3, 12);
    EXPECT_FALSE(dc.IsOpponentRevealedForDateFromArchive(day));
    dc.MarkChallengeAttempted(day);
    // The call both returns the answer and stores it in the member checked next.
    EXPECT_TRUE(dc.UpdateIsOpponentRevealedPreviouslyVariableForDateFromArchive(day));
    EXPECT_TRUE(dc.IsOpponentRevealedPreviously);
    dc.SetDataForDay(day, Status::CompletedLate, 1, 1, 1);
    EXPECT_EQ(dc.GetOpponentChallengerStateForDateFromArchive(day), Status::CompletedLate);

    EXPECT_TRUE(dc.ShouldBadgeFeature());
    EXPECT_TRUE(dc.ShouldShowLeaguesHubDailyChallengerToast());
    dc.MarkFeatureBadged();
    // Badge and toast each keep their own last-seen date, so both have to be set before both
    // notices go quiet.
    dc.SetLastSeenLeaguesHubBadgeDate();
    dc.SetLastSeenLeaguesHubToastDate();
    EXPECT_FALSE(dc.featureIsBadged);
    EXPECT_FALSE(dc.ShouldBadgeFeature());
    EXPECT_FALSE(dc.ShouldShowLeaguesHubDailyChallengerToast());
    // One minute past midnight on 16 March is enough to make the notices due again.
    SetNow(DateTime(2024, 3, 16, 0, 1, 0));
    EXPECT_TRUE(dc.ShouldShowDailyChallengerBadgeNotifications());
    EXPECT_TRUE(dc.ShouldShowLeaguesHubDailyChallengerToast());
}

TEST_F(DailyChallenger, SavesItsDatesAndScheduleAfterTheManagersKeys) {
    // Only the toast date is set. The badge date stays unset so that the load can show it comes
    // back as the minimum value.
    dc.SetLastSeenLeaguesHubToastDate();
    dc.config.firebaseUpdateDate = DateTime(2024, 3, 1);
    // An all-medium week differs from the default on Sundays, which makes it visible which
    // schedule is used for a date.
    dc.config.firebaseDifficultiesNew =
        TBX::DailyChallenges::TBXDailyChallengerConfiguration::ParseSchedule("M,M,M,M,M,M,M");
    dc.notificationsEnabled = true;
    KVT::Common::KVTDictionaryStorage store;
    dc.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("DailyChallengeNotificationsEnabled"));
    EXPECT_EQ(store.GetString("DC_Difficulties", "").value_or(""), "M,M,M,M,M,M,M");
    TestChallenger loaded;
    loaded.LoadMyData(store);
    // The stored value equals the server clock's current time exactly and survives the round trip.
    EXPECT_EQ(loaded.lastSeenLeaguesHubToastDate, serverTime.now);
    EXPECT_EQ(loaded.lastSeenLeaguesHubBadgeDate, DateTime::MinValue());
    EXPECT_TRUE(loaded.notificationsEnabled);
    // Both dates are Sundays. 3 March lies after the update date of 1 March and takes the new
    // medium. 25 February lies before it and keeps the default hard.
    EXPECT_EQ(loaded.config.GetDifficultyForDay(DateTime(2024, 3, 3)), D::Medium);
    EXPECT_EQ(loaded.config.GetDifficultyForDay(DateTime(2024, 2, 25)), D::Hard);
}

TEST_F(DailyChallenger, RemindersAndPromptsSpeakOfChallengers) {
    // The body may be any one of these texts, so the test checks membership instead of one fixed
    // string.
    const std::set<std::string> bodies{
        "Today's challenger is waiting at the table.",
        "A new opponent wants a game. Are you up for it?",
        "Only a few challengers stand between you and this month's crown."};
    // The -1 must come back unchanged as the request code.
    const auto n = dc.ScheduleNotification(DateTime(2024, 3, 16, 20, 0, 0), -1, 1);
    EXPECT_TRUE(bodies.count(n.body)) << n.body;
    EXPECT_EQ(n.title, "A New Daily Challenge!");
    EXPECT_EQ(n.notificationChannelID, "DailyNotificationChannelID");
    EXPECT_EQ(n.requestCode, -1);
    // With the clock in March, the text names the month before and the month after.
    EXPECT_EQ(dc.GetDailyChallengeExpirationPromptBodyText(),
              "Challengers from February are leaving soon. Beat them before April arrives!");
    EXPECT_EQ(dc.GetDailyChallengeNonJeweledCrownBodyText(),
              "You beat every challenger this month and earned a jeweled crown!");
    // The challenger keeps no cache of server deals.
    dc.FillCache();
    EXPECT_FALSE(dc.HasCachedWinningDeals(0));
}

}  // namespace
