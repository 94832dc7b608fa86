// The progression manager's level math, game awards, titles and restore link
// against a small table and a profile of its own.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/progression/RummyProgressionManager.h"
#include "meta/progression/tests/ProgressionTestProfile.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using namespace KVT::Progression;
using KVT::Common::KVTGameWonExpResult;
using BonusType = KVTGameWonExpResult::BonusType;

using ProgressionTest::Profile;

// Gives each test a new manager with a small level table, three titles and a profile at level 1.
// An entry of the table is the XP that leads to its level from the one before: 100 for level 1,
// 150 for level 2, and 150 again for the levels above. The profile is declared before the manager
// and so outlives the manager's pointer to it.
class Progression : public ::testing::Test {
protected:
    void SetUp() override {
        auto data = std::make_shared<KVTProgressionLevelData>();
        data->ClearLevelData(3);
        data->AddNewLevel(1, 100);
        data->AddNewLevel(2, 150);
        data->expEarnedOnGameWon = 30;
        manager.levelData = data;
        auto t = std::make_shared<KVTProgressionTitleData>();
        // Titles 1 and 2 have different female and male texts and so count as gendered; title 3
        // has one text for both and is neutral. Its level, 4, is the highest and sets the length
        // of the loop for the levels above.
        t->AddNewTitle(1, 1, "F1", "M1");
        t->AddNewTitle(2, 2, "F2", "M2");
        t->AddNewTitle(3, 4, "N3", "N3");
        manager.titles = t;
        manager.SetProgressionProfile(&profile);
    }
    // A test's clock may capture one of its locals by reference, so it has to be dropped before a
    // later test asks for the time.
    void TearDown() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }
    Profile profile;
    KVTProgressionManager manager;
};

TEST_F(Progression, LevelMathReusesTheLastEntryBeyondTheTable) {
    profile.exp = 80;
    const auto d = manager.AddExpToPlayer(200, true, true);
    // 80 + 200 = 280; level 2 takes 150 and leaves 130, short of the next 150. The delta holds the
    // award, the level and XP before it, and the level and XP after it.
    EXPECT_EQ(d, (KVT::Common::KVTProgressionDelta{200, 1, 80, 2, 130}));
    EXPECT_EQ(profile.level, 2u);
    EXPECT_EQ(profile.exp, 130u);
    EXPECT_EQ(manager.GetExpThresholdForLevel(7), 150u);
    EXPECT_EQ(manager.GetTotalExperiencePointsNeededForLevel(2), 250u);
    // Levels 1 and 2 cost 100 + 150, and levels 3, 4 and 5 take the last entry once each.
    EXPECT_EQ(manager.GetTotalExperiencePointsNeededForLevel(5), 250u + 3 * 150u);
    // Exactly filling a level levels up; the queue keeps the delta.
    manager.AddExpToPlayer(20, true, true);
    EXPECT_EQ(profile.level, 3u);
    EXPECT_EQ(profile.exp, 0u);
    ASSERT_EQ(manager.progressionDeltaQueue.size(), 2u);
    // These getters describe the oldest waiting delta, which started at level 1 with 80 XP,
    // although the profile already stands at level 3.
    EXPECT_TRUE(manager.GetDeltaWillLevel());
    EXPECT_EQ(manager.GetDeltaCurrentLevel(), 1u);
    EXPECT_EQ(manager.GetDeltaExpSinceLevel(), 80u);
}

TEST_F(Progression, ATableWithANonPositiveEntryIsRefused) {
    auto bad = std::make_shared<KVTProgressionLevelData>();
    // Makes room for levels 0 to 2 but fills level 1 alone, so level 2 is left without a positive
    // threshold. A level that costs nothing would let an award climb without using up XP.
    bad->ClearLevelData(3);
    bad->AddNewLevel(1, 100);
    manager.levelData = bad;
    // Assigning a table does not check it, so the manager still counts as initialized here.
    // DoFirstUpdate makes the check and turns the flag off.
    EXPECT_TRUE(KVT::Common::KVTIProgressionManager::IsInitialized());
    manager.DoFirstUpdate();
    EXPECT_FALSE(KVT::Common::KVTIProgressionManager::IsInitialized());
    // After the refusal an award changes nothing, though 1000 XP would be enough for several
    // levels: the delta comes back with an ending level of 0 and the profile stays where it was.
    const auto d = manager.AddExpToPlayer(1000, true, true);
    EXPECT_EQ(d.endingLevel, 0u);
    EXPECT_EQ(profile.level, 1u);
}

TEST_F(Progression, ATableWithNoLevelAfterLevelZeroIsRefused) {
    auto one = std::make_shared<KVTProgressionLevelData>();
    // The single entry belongs to level 0, so there is no threshold that the levels above could
    // reuse.
    one->ClearLevelData(1);
    manager.levelData = one;
    manager.DoFirstUpdate();
    EXPECT_FALSE(KVT::Common::KVTIProgressionManager::IsInitialized());
    EXPECT_EQ(manager.AddExpToPlayer(10, true, true).endingLevel, 0u);
}

// Crossing the levels one by one, as the XP award is defined: the reference
// for the award that jumps over them.
struct WalkedAward {
    std::uint32_t level = 0, exp = 0;
    std::int32_t title = 0;
    std::set<std::int32_t> newTitles;
};
// Spends the XP one level at a time and looks at the titles on both sides of each crossing. From
// level 1 with 80 XP, 200 more make 280; one crossing costs 150 and ends at level 2 with 130 left,
// records title 2 and moves a pick of title 1 to it. It reads the manager's tables and leaves the
// manager and the profile unchanged.
WalkedAward Walk(const KVTProgressionManager& m, std::uint32_t level, std::uint32_t exp,
                 std::int32_t title, std::uint64_t xp, bool moveTitle, bool recordTitles) {
    WalkedAward w{level, 0, title, {}};
    std::uint64_t levelXp = exp + xp;
    // Adding 1ull computes the next level in 64 bits, so it does not wrap to 0 at the highest
    // 32-bit level. The loop needs positive thresholds to come to an end.
    while (levelXp >= m.levelData->GetExperiencePointsNeededForLevel(w.level + 1ull)) {
        const KVTTitleData* oldT = m.GetNewestTitleForLevel(w.level);
        const KVTTitleData* newT = m.GetNewestTitleForLevel(w.level + 1);
        if (oldT != newT) {
            if (newT && recordTitles) w.newTitles.insert(newT->titleID);
            // The pick moves only while it is the newest title of the level being left. Another
            // pick stays until the loop makes its title the newest again.
            if (moveTitle && oldT && newT && w.title == oldT->titleID) w.title = newT->titleID;
        }
        levelXp -= m.levelData->GetExperiencePointsNeededForLevel(w.level + 1ull);
        ++w.level;
    }
    w.exp = static_cast<std::uint32_t>(levelXp);
    return w;
}

TEST_F(Progression, AnAwardOverManyLevelsMatchesCrossingThemOneByOne) {
    // Walk records titles without asking for a gender, while the manager can hold them back when
    // none is chosen, so one is set here to keep the two comparable.
    profile.gender = KVT::Profile::KVTGender::Male;
    struct Case {
        std::vector<std::pair<std::int32_t, std::uint32_t>> titles;  // id, level earned
        std::uint32_t level, exp;
        std::int32_t title;
        std::uint64_t xp;
    };
    const std::vector<Case> cases{
        {{{1, 1}, {2, 2}, {3, 4}}, 1, 80, 1, 200},
        {{{1, 1}, {2, 2}, {3, 4}}, 1, 0, 1, 150 * 40},   // well into the looping titles
        {{{1, 1}, {2, 2}, {3, 4}}, 3, 10, 2, 150 * 7},   // an older pick that comes round again
        {{{1, 1}, {2, 2}, {3, 4}}, 9, 0, 99, 150 * 30},  // a pick that never comes round
        {{{5, 0}, {1, 1}, {2, 3}, {3, 7}}, 0, 0, 5, 150 * 50},  // a title earned at level 0
        {{{1, 3}}, 1, 0, 1, 150 * 12},                          // one title
        {{{1, 0}}, 0, 0, 1, 150 * 5},                           // one title at level 0
        {{{1, 1}, {2, 2}, {3, 4}}, 2, 149, 2, 1},               // exactly one level
        {{{1, 1}, {2, 2}, {3, 4}}, 2, 0, 2, 10},                // no level
        {{{1, 1}, {2, 2}, {4, 2}, {3, 4}}, 1, 0, 2, 150 * 30},  // a pick that a tie hides
        {{{1, 1}, {2, 2}, {3, 4}}, 41, 0, 3, 150 * 9},          // the last title, come round
        {{{1, 2}, {2, 5}}, 0, 0, 1, 150 * 3},                   // from below the first title
    };
    for (bool recordTitles : {true, false})
        for (bool moveTitle : {false, true})
            for (const auto& c : cases) {
                auto t = std::make_shared<KVTProgressionTitleData>();
                for (const auto& [id, level] : c.titles) t->AddNewTitle(id, level, "N", "N");
                manager.titles = t;
                // One manager and one profile serve all the cases, so the recorded ids, level, XP
                // and pick are set anew each time; leftovers would show up in the comparison.
                manager.newTitleIDs.clear();
                profile.level = c.level;
                profile.exp = c.exp;
                profile.title = c.title;
                const WalkedAward want =
                    Walk(manager, c.level, c.exp, c.title, c.xp, moveTitle, recordTitles);
                // The second argument asks for the selected title to be kept, the opposite of
                // moveTitle, hence the negation.
                manager.AddExpToPlayer(c.xp, !moveTitle, recordTitles);
                SCOPED_TRACE(::testing::Message() << "from level " << c.level << " adding " << c.xp
                                                  << (moveTitle ? " moving the title" : "")
                                                  << (recordTitles ? "" : " recording no titles"));
                EXPECT_EQ(profile.level, want.level);
                EXPECT_EQ(profile.exp, want.exp);
                EXPECT_EQ(profile.title, want.title);
                EXPECT_EQ(manager.newTitleIDs, want.newTitles);
            }
}

TEST_F(Progression, AnAwardStopsAtTheHighestLevelTheProfileHolds) {
    profile.level = UINT32_MAX - 2;
    // Two levels of 150 reach the ceiling, and what remains of the award is far more than 32 bits
    // hold. The level stops without wrapping to 0, and the XP is held at its maximum and not cut
    // to its low bits.
    const auto d = manager.AddExpToPlayer(UINT64_MAX, true, true);
    EXPECT_EQ(d.endingLevel, UINT32_MAX);
    EXPECT_EQ(profile.exp, UINT32_MAX);
}

TEST_F(Progression, WinsOfTheDayEarnTheirBonusAndMidnightStartsAgain) {
    KVT::System::DateTime now(2026, 3, 10, 22, 0, 0);
    // The clock has to return UTC while now is a local time, hence the conversion. It holds now by
    // reference, so assigning now later in the test moves the clock.
    KVT::Common::KVTDateTime::SetUtcSourceForTests([&now] { return now.ToUniversalTime(); });
    std::vector<bool> bonus;
    for (int i = 1; i <= 11; ++i) {
        const auto r = manager.AddExpForGameWon(nullptr, {});
        bonus.push_back(r.HasExtraBonus());
        EXPECT_TRUE(r.HasBonusType(BonusType::FlatBonus));
    }
    // The extra bonus falls on wins 1, 5 and 10. The flat bonus comes with each win and does not
    // count as an extra one.
    EXPECT_EQ(bonus, (std::vector<bool>{true, false, false, false, true, false, false, false, false,
                                        true, false}));
    // Two hours and one second later it is the next local day, so this win counts as the first
    // again and not as the twelfth.
    now = KVT::System::DateTime(2026, 3, 11, 0, 0, 1);
    EXPECT_EQ(manager.AddExpForGameWon(nullptr, {}).GetPriorityBonusType(),
              BonusType::FirstWinOfTheDay);
    EXPECT_EQ(manager.numWinsForCurrentDay, 1);
}

TEST(ExpResult, TheFlatBonusAloneIsNoExtraBonusAndSumsSaturate) {
    KVTGameWonExpResult r(50);
    EXPECT_EQ(r.GetPriorityBonusType(), BonusType::None);
    r.AddBonus(BonusType::FlatBonus, 50);
    EXPECT_FALSE(r.HasExtraBonus());
    r.AddBonus(BonusType::FifthWinOfTheDay, 100);
    EXPECT_TRUE(r.HasExtraBonus());
    // 50 to start with, 50 flat and 100 for the fifth win.
    EXPECT_EQ(r.GetTotalExpApplied(), 200u);
    // In 32 bits, 200 + UINT32_MAX would wrap round to 199; the total stays at the maximum
    // instead.
    r.AddBonus(BonusType::XpBoost, UINT32_MAX);
    EXPECT_EQ(r.GetTotalExpApplied(), UINT32_MAX);
}

TEST_F(Progression, NewTitlesNeedAChosenGenderWhileTitlesAreGendered) {
    manager.AddExpToPlayer(150, false, true);  // level 2: title 2
    EXPECT_EQ(profile.level, 2u);
    // Title 2 was reached, but no gender is chosen yet, so it is not marked new.
    EXPECT_EQ(manager.GetNumNewTitles(), 0u);
    profile.gender = KVTGender::Female;
    manager.AddExpToPlayer(300, false, true);  // levels 3 and 4: title 3
    EXPECT_EQ(profile.level, 4u);
    // Choosing a gender does not bring back what was passed before: title 2 stays out and only
    // title 3, reached afterwards, is marked.
    EXPECT_EQ(manager.newTitleIDs, (std::set<std::int32_t>{3}));
}

TEST_F(Progression, ExperienceACloudMergeBringsMarksNoTitleNew) {
    KVT::Profile::KVTPlayerProfile player;
    player.ResetProgression();
    // With a gender chosen, the rule about an unset gender cannot be the reason for the zero count
    // below.
    player.SetSelectedProgressionTitleGender(KVTGender::Female);
    manager.SetProgressionProfile(&player);
    player.progressionTable = &manager.progressionTable();
    // Another device stands at level 4 (titles 2 and 3 reached there).
    KVT::Common::KVTDictionaryStorage cloud;
    cloud.SetUInt(KVT::Profile::KVTPlayerProfile::PROGRESSION_LEVEL_KEY, 4);
    cloud.SetUInt(KVT::Profile::KVTPlayerProfile::PROGRESSION_EXP_KEY, 0);
    player.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(player.GetPlayerProgressionLevel(), 4u);
    EXPECT_EQ(manager.GetNumNewTitles(), 0u);
    // The local player is gone before the fixture's manager is destroyed, so the manager goes back
    // to the profile that lives longer.
    manager.SetProgressionProfile(&profile);
}

TEST_F(Progression, TitlesLoopAboveTheLastTitleLevel) {
    std::vector<std::int32_t> all;
    for (const KVTTitleData* title : manager.GetAllTitles()) all.push_back(title->titleID);
    EXPECT_EQ(all, (std::vector<std::int32_t>{1, 2, 3})) << "every title of the table in use";
    // The second argument turns the loop on. No title belongs to level 3, so the exact lookup
    // finds none, while GetNewestTitleForLevel below goes back to title 2.
    EXPECT_EQ(manager.GetTitleForLevel(3, true), nullptr);
    EXPECT_EQ(manager.GetTitleForLevel(6, true)->titleID, 2);  // 6 % 4 = 2
    EXPECT_EQ(manager.GetTitleForLevel(8, true)->titleID, 3);  // 8 % 4 = 0: the last
    EXPECT_EQ(manager.GetTitleForLevel(6, false), nullptr);
    EXPECT_EQ(manager.GetNewestTitleForLevel(3)->titleID, 2);
    const KVTTitleData& second = *manager.GetTitleWithTitleID(2);
    // A title's level counts how often it has been reached. Title 2 comes at player levels 2, 6
    // and 10, so level 9 has met it twice and level 10 three times.
    EXPECT_EQ(manager.GetLevelForTitle(second, 9), 2u);   // 9 / 4, and 9 % 4 = 1 is below 2
    EXPECT_EQ(manager.GetLevelForTitle(second, 10), 3u);  // 10 % 4 = 2 reaches it
    EXPECT_EQ(manager.TitlesForLevelAreGenderNeutral(4), std::optional<bool>(true));
    // A level without a title gives no answer, which differs from the answer false for a gendered
    // title.
    EXPECT_EQ(manager.TitlesForLevelAreGenderNeutral(3), std::nullopt);
    // A selected title moves along with the level; an older pick stays.
    profile.title = 1;
    manager.AddExpToPlayer(150, false, true);
    EXPECT_EQ(profile.title, 2);
}

// Setting a title reports it with its level as the profile writes it: no
// numeral at title level 1, the level format from title level 2.
TEST_F(Progression, ASetTitleIsReportedWithItsLevelAsTheProfileWritesIt) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    profile.gender = KVT::Profile::KVTGender::Male;
    // Player level 9 puts title 2 at title level 2. The second round sets the id that is already
    // selected, and that is reported as well.
    for (const std::uint32_t level : {1u, 9u}) {
        SCOPED_TRACE(level);
        profile.level = level;
        analytics.events.clear();
        manager.SetSelectedTitleID(2);
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, "TitleSet");
        EXPECT_EQ(analytics.events[0].parameters.at("progression_currenttitle"),
                  manager.GetPlayerTitleWithLevel(true));
        EXPECT_EQ(analytics.events[0].parameters.at("progression_titlegender"), "Male");
    }
    // The recorder is a local of this test, so the global instance must not keep pointing to it.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
}

TEST_F(Progression, TheRestoreLinkChecksItsSaltedHashAndLevel) {
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVTProgressionManager::RESTORE_SALT_SETTING, "0123456789abcdef");
    KVT::Platform::KVTAppConfiguration::Install(config);
    // An empty hash stands for the right one, computed from the level text and the salt, so a call
    // with the level alone can be refused only for its level.
    auto link = [this](const std::string& level, std::string hash = "") {
        if (hash.empty()) hash = KVT::Common::KVTUtil::CalcMD5(level + "0123456789abcdef");
        manager.AttemptRestoreFromUrl(level, hash);
    };
    // An outside MD5 of "5" + salt.
    EXPECT_EQ(KVT::Common::KVTUtil::CalcMD5("50123456789abcdef"),
              "072174324991903e32cf94da3a19fd30");
    link("5", "0000");
    EXPECT_EQ(profile.level, 1u);
    link("0");
    // Twenty digits do not fit even 64 bits; the number has to be refused, not wrapped or cut to
    // some valid level.
    link("99999999999999999999");
    EXPECT_EQ(profile.level, 1u);
    // The hash covers the text as it came, with the space and the sign, and not the number read
    // from it.
    link(" +5");  // read as the framework reads an integer
    EXPECT_EQ(profile.level, 5u);
    EXPECT_EQ(profile.exp, 0u);
    // Titles 2 and 3 lie on the way from level 1 to 5, yet a restore marks neither as new.
    EXPECT_EQ(manager.GetNumNewTitles(), 0u);
    // A valid link can raise the level but does not lower it: 7 stays 7 when the link says 5.
    profile.level = 7;
    link("5");
    EXPECT_EQ(profile.level, 7u);
    // Levels above the bound are cut to it.
    manager.restoreMaxLevel = 20;
    link("1000000");
    EXPECT_EQ(profile.level, 20u);
    // The configuration is installed for the whole process, so the salt is taken out again for the
    // tests that follow.
    KVT::Platform::KVTAppConfiguration::Install({});
}

TEST_F(Progression, SavedNewTitlesDropWhatDoesNotRead) {
    KVT::Common::KVTDictionaryStorage store;
    // Of the entries, x is no number, one is empty and 99999999999 is too large for a 32-bit id.
    // They are skipped one by one, and the 7 after them is still read.
    store.SetString("PROGRESSION_NEW_TITLES", "3,x,,7,99999999999,");
    manager.LoadMyData(store);
    EXPECT_EQ(manager.newTitleIDs, (std::set<std::int32_t>{3, 7}));
    KVT::Common::KVTDictionaryStorage out;
    manager.SaveMyData(out);
    // The ids come from an ordered set, so they are written in ascending order, with a comma after
    // the last one too.
    EXPECT_EQ(out.GetString("PROGRESSION_NEW_TITLES", std::nullopt), "3,7,");
}

// The authored titles: a profile that never picked one starts on the first
// title (id 0, the profile's default) and so follows every new title; a
// saved pick of an id the list no longer has shows the first title.
TEST(AuthoredTitles, AProfileThatNeverPickedATitleFollowsEachNewOne) {
    // Uses the data files in the source tree and not the fixture's small table, so a change to the
    // authored levels or titles can make this test fail.
    Rummy::Progression::RummyProgressionManager manager;
    ASSERT_TRUE(Rummy::Progression::LoadRummyProgressionData(
        manager, std::string(RUMMY_SOURCE_DIR) + "/assets/progression"));
    Profile profile;
    manager.SetProgressionProfile(&profile);
    const auto titleKey = [&] {
        const KVTTitleData* t = manager.GetTitleWithTitleID(profile.title);
        return t ? t->maleTitleID : std::string();
    };
    ASSERT_NE(manager.GetTitleWithTitleID(0), nullptr);
    EXPECT_EQ(manager.GetNewestTitleForLevel(1)->titleID, 0);
    EXPECT_EQ(titleKey(), "RMY_PROGRESSION_TITLE_NEWCOMER");
    for (const auto& [level, key] : std::vector<std::pair<std::uint32_t, std::string>>{
             {2, "RMY_PROGRESSION_TITLE_DEALER"}, {5, "RMY_PROGRESSION_TITLE_SHUFFLER"}}) {
        while (profile.level < level) manager.AddExpToPlayer(10, false, true);
        // The XP goes in 10 at a time so that the loop stops on the wanted level; this check would
        // catch a step that jumped past it.
        EXPECT_EQ(profile.level, level);
        EXPECT_EQ(titleKey(), key) << "at level " << level;
    }
    // No authored title has id 1, and the lookup answers with the first title where it could have
    // answered with null.
    profile.title = 1;
    EXPECT_EQ(titleKey(), "RMY_PROGRESSION_TITLE_NEWCOMER");
}

}  // namespace

namespace {

// A profile that records every level it is given.
struct LevelRecordingProfile : ProgressionTest::Profile {
    std::vector<std::uint32_t> levelsSet;
    // Passes the level on to the base before noting it, so the profile works as usual and the list
    // shows the order of the calls, which the final level alone would not.
    void SetPlayerProgressionLevel(std::uint32_t l) override {
        Profile::SetPlayerProgressionLevel(l);
        levelsSet.push_back(l);
    }
};

TEST_F(Progression, AnAwardCrossingSeveralLevelsSetsEachOfThemInTurn) {
    LevelRecordingProfile recording;
    recording.level = 1;
    recording.exp = 90;
    manager.SetProgressionProfile(&recording);
    // 90 + 400 XP: 10 to level 2, then 150 each for levels 3 and 4, 90 left.
    const auto d = manager.AddExpToPlayer(400, true, true);
    EXPECT_EQ(d.endingLevel, 4u);
    // An award may compute its final level in one go, but the profile must still be told of the
    // levels between, in ascending order and without repeats.
    EXPECT_EQ(recording.levelsSet, (std::vector<std::uint32_t>{2, 3, 4}));
    // An award within the level sets no level.
    recording.levelsSet.clear();
    // The first award left 490 - 3 * 150 = 40 XP, so 10 more stay below the next 150 and the level
    // setter must not be called, not even with the same level.
    manager.AddExpToPlayer(10, true, true);
    EXPECT_TRUE(recording.levelsSet.empty());
}

}  // namespace
