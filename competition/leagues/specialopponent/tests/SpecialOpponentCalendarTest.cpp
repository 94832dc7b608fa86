// The feature's calendar: cycle months, leave dates, the yearly rotation,
// the recent opponent and tooltips.
#include <unistd.h>

#include <filesystem>

#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/assets/tests/TestImages.h"
#include "player/emotes/TBXEmoteManager.h"

namespace SpecialOpponentTest {
namespace {

using Config = TBXSpecialOpponentSystemConfiguration;

struct Calendar : SpecialOpponentFixture {};

// A cycle is named after the month in which it starts. Days 1 to 14 therefore still count to the
// month before, and month and year have to step back together: 1 January 2026 gives month 12 of
// 2025, not 12 of 2026.
TEST_F(Calendar, TheCycleStartsOnTheFifteenthAndJanuaryBelongsToDecember) {
    struct Case {
        DateTime now;
        int month, year;
    } cases[] = {
        {DateTime(2026, 3, 14, 23, 59, 59), 2, 2026}, {DateTime(2026, 3, 15, 0, 0, 0), 3, 2026},
        {DateTime(2026, 1, 1, 8, 0, 0), 12, 2025},    {DateTime(2026, 1, 14, 8, 0, 0), 12, 2025},
        {DateTime(2026, 1, 15, 0, 0, 0), 1, 2026},    {DateTime(2026, 12, 31, 8, 0, 0), 12, 2026},
    };
    // Both functions take only the start day, 15, and no date, so the moment under test reaches
    // them through the clock source that SetNow replaces.
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(Config::GetMonthOfConfiguredAppearanceWithCurrentTime(15), c.month);
        EXPECT_EQ(Config::GetYearOfConfiguredAppearanceWithCurrentTime(15), c.year);
    }
}

TEST_F(Calendar, AnOpponentLeavesAtTheStartOfTheFifteenthOfTheNextMonth) {
    const auto december = Opponent(100001, 12, 2025, "Dec");
    // Asked from either side of the new year, the December opponent gives the same date. The year
    // of the result has to follow the cycle and not simply the year of the moment passed in.
    EXPECT_EQ(december->CalculateLeaveDate(DateTime(2026, 1, 10, 9, 0, 0)), DateTime(2026, 1, 15));
    EXPECT_EQ(december->CalculateLeaveDate(DateTime(2025, 12, 20, 9, 0, 0)), DateTime(2026, 1, 15));
    const auto march = Opponent(100002, 3, 2026, "Mar");
    // On 10 April the March cycle is still running, so the answer is the 15th of that same April
    // and not of May.
    EXPECT_EQ(march->CalculateLeaveDate(DateTime(2026, 4, 10, 9, 0, 0)), DateTime(2026, 4, 15));
    // Unset, the feature clock's moment counts.
    SetNow(DateTime(2026, 3, 20, 9, 0, 0));
    EXPECT_EQ(march->CalculateLeaveDate(DateTime()), DateTime(2026, 4, 15));
}

TEST_F(Calendar, PastOpponentsOfAMonthTakeTurnsAndTheIndexWrapsAtTheNextRead) {
    auto a = Opponent(100001, 3, 2024, "A");
    auto b = Opponent(100002, 3, 2025, "B");
    // The April opponent is there to be passed over. If it counted in March there would be three
    // candidates, and 2029 would give "April" instead of "A".
    config->specialOpponentConfigurations = {a, b, Opponent(100003, 4, 2024, "April")};
    // There is one slot for each month, found by the month less one, so March is slot 2. The
    // braces set every slot to zero, from which the sequence below starts.
    Config::RepeatIndexes indexes{};
    std::vector<std::string> chosen;
    std::vector<int> stored;
    for (int year : {2027, 2028, 2029}) {
        // None of these years is an authored one, so the choice falls to the rotation. 2027 reads
        // 0, takes A and stores 1; 2028 reads 1, takes B and stores 2; 2029 reads 2, which is past
        // the end, wraps to 0, takes A and stores 1. The stored value may thus equal the number of
        // candidates, and a reader must wrap it before using it.
        SetNow(DateTime(year, 3, 20));
        chosen.push_back(
            config->FindSpecialOpponentConfigurationForCurrentTime(true, indexes)->Name());
        stored.push_back(indexes[2]);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 1}));
    // Looking without updating leaves the index alone.
    config->FindSpecialOpponentConfigurationForCurrentTime(false, indexes);
    EXPECT_EQ(indexes[2], 1);
}

TEST_F(Calendar, TheAuthoredYearWinsAndAHiddenOneIsNeitherChosenNorACandidate) {
    auto past = Opponent(100001, 3, 2024, "Past");
    auto hidden = Opponent(100002, 3, 2026, "Hidden");
    hidden->isHidden = true;
    auto exact = Opponent(100003, 3, 2026, "Exact");
    // The hidden opponent has the same month and year as the exact one and stands before it, so a
    // search that overlooked isHidden would stop there and return "Hidden".
    config->specialOpponentConfigurations = {past, hidden, exact};
    Config::RepeatIndexes indexes{};
    SetNow(DateTime(2026, 3, 16));
    EXPECT_EQ(config->FindSpecialOpponentConfigurationForCurrentTime(true, indexes)->Name(),
              "Exact");
    // A match on the authored year does not use up a turn: the slot stays at 0 although the call
    // asked for an update.
    EXPECT_EQ(indexes[2], 0);
    TBXSpecialOpponentSystemConfiguration withoutExact;
    // With index 0 the first candidate is taken. "Past" stands second in the list, so it can come
    // first only if the hidden one is dropped before the index is applied.
    withoutExact.specialOpponentConfigurations = {hidden, past};
    EXPECT_EQ(withoutExact.ChooseSpecialOpponentForCurrentTime(indexes).definition->Name(), "Past");
}

TEST_F(Calendar, AMonthWithoutCandidatesFallsBackToTheFirstOpponent) {
    // The null entry at the front has to be passed over both in the search for the month and in
    // the fallback, so the first opponent here means the first entry that is not null.
    config->specialOpponentConfigurations = {nullptr, Opponent(100001, 5, 2024, "May"),
                                             Opponent(100002, 6, 2024, "June")};
    Config::RepeatIndexes indexes{};
    SetNow(DateTime(2026, 3, 16));
    EXPECT_EQ(config->FindSpecialOpponentConfigurationForCurrentTime(true, indexes)->Name(), "May");
    TBXSpecialOpponentSystemConfiguration none;
    // With no opponents at all there is nothing to fall back to and the result is null, so a
    // caller has to check it before use.
    EXPECT_EQ(none.FindSpecialOpponentConfigurationForCurrentTime(true, indexes), nullptr);
}

TEST_F(Calendar, TheRecentOpponentIsThisMonthsFromTheTwentySecond) {
    config->specialOpponentConfigurations = {Opponent(100001, 2, 2025, "Feb"),
                                             Opponent(100002, 3, 2025, "Mar")};
    // The March cycle has been running since the 15th, yet February's opponent is still the answer
    // on the 21st. The switch comes a week after the start of the cycle, at midnight of the 22nd.
    SetNow(DateTime(2026, 3, 21, 23, 0, 0));
    EXPECT_EQ(config->GetRecentSpecialOpponentWhichOtherLiveUsersMayHaveAchievedRewards()->Name(),
              "Feb");
    SetNow(DateTime(2026, 3, 22));
    EXPECT_EQ(config->GetRecentSpecialOpponentWhichOtherLiveUsersMayHaveAchievedRewards()->Name(),
              "Mar");
}

TEST_F(Calendar, TheNonRepeatingPastOpponentsLeaveOutThisMonthAndTheLastOne) {
    // Seen from March 2026, "Mar" is this month and "Feb" the last one, and "June26" is still
    // ahead; the other three stay in the order of the configuration. The date's calendar month is
    // taken as it stands: 1 March counts as March, although the cycle of that day is still
    // February's.
    config->specialOpponentConfigurations = {
        Opponent(100001, 1, 2025, "Jan"),    Opponent(100002, 2, 2025, "Feb"),
        Opponent(100003, 3, 2025, "Mar"),    Opponent(100004, 6, 2026, "June26"),
        Opponent(100005, 6, 2025, "June25"), Opponent(100006, 12, 2025, "Dec")};
    std::vector<std::string> names;
    for (const auto& d :
         config->GetNonRepeatingPastSpecialOpponentDefinitionsFromMonth(DateTime(2026, 3, 1)))
        names.push_back(d->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Jan", "June25", "Dec"}));
    names.clear();
    for (const auto& d :
         config->GetNonRepeatingPastSpecialOpponentDefinitionsFromMonth(DateTime(2026, 1, 1)))
        names.push_back(d->Name());
    // December is not taken for January's previous month: the test does not wrap.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Dec"), 1);
}

TEST_F(Calendar, TheEmoteIsItsOwnOrTheFirstEmoteRewardsAndTheTooltipNamesTheWins) {
    auto d = Opponent(100001, 3, 2025, "Emotes");
    // Zero stands for no emote: neither the opponent's own id nor a reward supplies one yet.
    EXPECT_EQ(d->GetEmoteId(), 0);
    // The hat comes first and is skipped, since the search wants the first emote reward and not
    // the first reward. The opponent's own id, set below, then takes precedence over 1444.
    d->specialOpponentRewards = {Hat("hat", 1), Emote("emote", 2, 1444)};
    EXPECT_EQ(d->GetEmoteId(), 1444);
    d->emoteAssetID = 1200;
    EXPECT_EQ(d->GetEmoteId(), 1200);
    EXPECT_EQ(d->GetDefaultHat(), d->specialOpponentRewards[0]);

    config->doubleXpRewardTooltipText = "Double XP";
    const auto boost = Boost(3);
    // The 3 in the text is the boost's own number of required wins; the second argument is 1 and
    // does not show in it.
    EXPECT_EQ(config->GetTooltipTextForReward(boost.get(), 1), "Double XP: win 3 games");
    EXPECT_EQ(config->GetTooltipTextForReward(nullptr, 1), "");
}

// A concrete emote manager with fixed answers for the user and the number of players. The opponent
// is never given a reference to it: that one exists is enough for GetEmoteSprite to find it.
struct Emotes : TBX::Emotes::TBXEmoteManager {
    using TBXEmoteManager::TBXEmoteManager;
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
};

// The emote's picture is the emote manager's sprite of the opponent's emote,
// its own id included when no reward carries it; none without the manager.
TEST_F(Calendar, TheEmotePictureIsTheEmoteManagersSpriteOfTheOpponentsEmote) {
    // The process id keeps test runs that share the temporary folder apart.
    const auto root = std::filesystem::temp_directory_path() /
                      ("so-emote-sprite-" + std::to_string(::getpid())) / "streaming";
    // Only emote 1200 gets a picture, and it is 6 pixels wide. The width check below therefore
    // shows that the sprite came from this file, by the opponent's own id and not by the reward's
    // 1444.
    KVT::Assets::TestImages::WritePng(
        root / "AssetBundles" / "Android" / "emotes_classic.bundle" / "img_emote_1200.png", 6);
    // The streaming path is static and shared by the whole process, so the old value is kept and
    // put back at the end for the tests that follow.
    const auto streaming = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    TBX::Assets::TBXAssetBundleAssetManager assets;
    auto d = Opponent(100001, 3, 2025, "Emotes");
    d->specialOpponentRewards = {Emote("emote", 1, 1444)};
    d->emoteAssetID = 1200;
    EXPECT_FALSE(d->GetEmoteSprite());
    {
        // The manager lives only inside this block. Its construction is the one thing that changes
        // between the failed lookup above and the successful one below.
        Emotes emotes(std::make_shared<TBX::Emotes::TBXEmoteConfiguration>());
        const auto sprite = d->GetEmoteSprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture()->Width(), 6);
    }
    // What was loaded is released first, while the path and the files it came from are still in
    // place.
    assets.UnloadAllLoadedAssets();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(streaming);
    // The root ends in "streaming", so its parent is the folder made for this process, and
    // removing that leaves nothing behind.
    std::filesystem::remove_all(root.parent_path());
}

TEST_F(Calendar, ANamedTrackIsChosenExactlyElseTheDefaultTrack) {
    auto d = Opponent(100001, 3, 2025, "Tracks");
    d->specialOpponentRewards = {Emote("default", 1)};
    d->specialOpponentRewardsTracks = {{"B", {Hat("b", 1)}}};
    EXPECT_EQ(d->GetSpecialOpponentRewardsTrack("B")[0]->customizationOption->rewardKey(), "b");
    // Track names are compared with their case. The lower-case "b" matches no track and gets the
    // default rewards, just as the empty name does, so a misspelt track shows up as default
    // rewards and not as an empty list.
    EXPECT_EQ(d->GetSpecialOpponentRewardsTrack("b")[0]->customizationOption->rewardKey(),
              "default");
    EXPECT_EQ(d->GetSpecialOpponentRewardsTrack("")[0]->customizationOption->rewardKey(),
              "default");
}

}  // namespace
}  // namespace SpecialOpponentTest
