// The stored and authored records: the tier text through a save and load
// and its refusals, the requirement lookups, the art lookups with their
// logged errors, the badge reward, the claim-badge card text and the hub
// card's interactivity of a completed event.
#include <gtest/gtest.h>

#include "events/braintraining/tests/BrainTrainingFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

using Common::KVTDictionaryStorage;
using Instance = KVTBrainTrainingEventInstance;

// Saves under a prefix and loads under the same one into an instance that was given only a lookup,
// not a definition. The loaded event can find its definition solely through the stored id, and any
// other id yields null. The lookup holds its own shared pointer to d, so it stays valid after this
// function returns.
std::shared_ptr<Instance> Reloaded(Instance& e,
                                   const std::shared_ptr<KVTBrainTrainingEventDefinition>& d) {
    KVTDictionaryStorage store;
    store.SaveMyDataWithPrefix(e, "E_");
    auto back = std::make_shared<Instance>(
        [d](std::int32_t id) { return id == d->definitionId() ? d : nullptr; });
    store.LoadMyDataWithPrefix(*back, "E_");
    return back;
}

TEST(BrainTrainingTierText, FourTiersSurviveASaveAndLoad) {
    auto d = Week(1);
    Instance e(d);
    e.SetBrainTrainingTiers(StandardTiers());
    // The values set here are set directly, so that a field lost on the way through the store
    // shows up in the comparisons below.
    e.currentTier = Tier::Third;
    e.cardGamePoints = 7;
    e.miniGamePendingInvalidPoints = 2;
    e.totalMiniGamesCompleted = 4;
    e.hasPendingBadgeAnimation = true;
    e.MarkEventPageSeen();
    // Each entry is tier, card points, mini-game points, closed by a semicolon: 2,10,6 asks for 10
    // card and 6 mini-game points in the second tier.
    EXPECT_EQ(e.CreateTierPointsConfigString(), "1,5,3;2,10,6;3,15,9;4,20,12;");
    auto back = Reloaded(e, d);
    EXPECT_EQ(back->CreateTierPointsConfigString(), "1,5,3;2,10,6;3,15,9;4,20,12;");
    EXPECT_EQ(back->GetBrainTrainingTiers(), StandardTiers());
    EXPECT_EQ(back->currentTier, Tier::Third);
    EXPECT_EQ(back->cardGamePoints, 7);
    EXPECT_EQ(back->miniGamePendingInvalidPoints, 2);
    EXPECT_EQ(back->totalMiniGamesCompleted, 4);
    EXPECT_TRUE(back->hasPendingBadgeAnimation);
    EXPECT_TRUE(back->hasSeenEventPage);
    // No own list: the empty text, and the definition's tiers apply.
    Instance plain(d);
    EXPECT_EQ(plain.CreateTierPointsConfigString(), "");
    // The absent list must survive the store as absent, so that the reloaded event still reads the
    // definition's tiers and not a copy of them.
    EXPECT_EQ(Reloaded(plain, d)->GetBrainTrainingTiers(), d->brainTrainingTiers);
}

TEST(BrainTrainingTierText, MalformedTextsLoadEmptyWithTheHandledException) {
    // Empty entries between semicolons are skipped, so the first text still counts four tiers. The
    // number of entries must be exactly four: both three and five are refused. Each entry needs
    // exactly three numbers, the tier number included in the range check.
    struct Case {
        const char* text;
        const char* message;  // none: accepted
    } cases[] = {
        {"1,5,3;;2,10,6;3,15,9;;4,20,12;", nullptr},
        {"1,5,3;2,10,6;3,15,9", "matching number of tiers Fourth"},
        {"1,5,3;2,10,6;3,15,9;4,20,12;5,1,1;", "matching number of tiers Fourth"},
        {"1,5,3;2,0,6;3,15,9;4,20,12", "invalid tier points data"},
        {"1,5,x;2,10,6;3,15,9;4,20,12", "invalid tier points data"},
        {"1,5;2,10,6;3,15,9;4,20,12", "does not contain 3 entries!"},
        {"1,5,3,1;2,10,6;3,15,9;4,20,12", "does not contain 3 entries!"},
        // Requirements below 1 could never be met as asked: refused as 0 is.
        {"1,-5,3;2,10,6;3,15,9;4,20,12", "invalid tier points data"},
        {"0,5,3;2,10,6;3,15,9;4,20,12", "invalid tier points data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each text keeps the count of exceptions below to that text alone.
        KVT::Testing::LogCapture log;
        const auto tiers = Instance::ParseTierPointsConfigString(c.text);
        if (c.message == nullptr) {
            EXPECT_EQ(tiers.size(), 4u);
            EXPECT_TRUE(log.exceptions.empty());
            continue;
        }
        // One bad entry empties the whole result, even when the other three are valid, and exactly
        // one exception is logged for it.
        EXPECT_TRUE(tiers.empty());
        ASSERT_EQ(log.exceptions.size(), 1u);
        EXPECT_NE(log.exceptions[0].find(c.message), std::string::npos) << log.exceptions[0];
    }
}

TEST(BrainTrainingRequirements, OwnListFirstThenTheDefinitionLogged) {
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    auto d = Week(1);
    Instance e(d);
    // Without an own list the definition answers: 10 card points for the second tier.
    EXPECT_EQ(e.GetTierPointsConfig(Tier::Second)->cardGamePointsRequired(), 10);
    // An own list of four without a Second entry falls back to the definition.
    e.SetBrainTrainingTiers(
        {{Tier::First, 1, 1}, {Tier::Third, 3, 3}, {Tier::Fourth, 4, 4}, {Tier::Fourth, 9, 9}});
    // The first tier is found in the own list, so its 1 wins over the definition's 5. The second
    // is missing there and comes from the definition as 10, with a log line. The repeated Fourth
    // entry only brings the list to four.
    EXPECT_EQ(e.GetTierPointsConfig(Tier::First)->cardGamePointsRequired(), 1);
    EXPECT_EQ(e.GetTierPointsConfig(Tier::Second)->cardGamePointsRequired(), 10);
    EXPECT_TRUE(
        log.Contains("Unable to find KVTBrainTrainingEventTierPointsConfig for tier: "
                     "Second, returning default tier instead"));
    // The event shares this definition, so removing its last tier is visible through e at once.
    // Clearing the own list as well leaves no source for the fourth tier, and the lookup returns
    // null, which callers have to check.
    d->brainTrainingTiers.pop_back();
    e.SetBrainTrainingTiers({});
    EXPECT_EQ(e.GetTierPointsConfig(Tier::Fourth), nullptr);
    EXPECT_TRUE(
        log.Contains("Unable to find KVTBrainTrainingEventTierPointsConfig for tier: Fourth"));
    // A tier nobody describes asks for nothing.
    e.currentTier = Tier::Fourth;
    // The null requirement is turned into 0 levels here rather than being dereferenced.
    EXPECT_EQ(e.GetNumberOfLevelsInEvent(), 0);
}

TEST(BrainTrainingAssets, BarIconsClampAndBadgesFallBackToBlank) {
    KVTBrainTrainingEventAssets art;
    // With an empty list there is no index to clamp to, so the empty string comes back.
    EXPECT_EQ(art.GetEventHubBarIcon(0), "");
    art.eventHubIconBarIconsList = {{"a"}, {"b"}, {"c"}};
    // Indices are clamped to the list: 7 becomes 2, the last icon, and -1 becomes 0, the first.
    EXPECT_EQ(art.GetEventHubBarIcon(7), "c");
    EXPECT_EQ(art.GetEventHubBarIcon(-1), "a");
    EXPECT_EQ(art.GetEventHubBarIcon(1), "b");
    art._eventHubIconShadow = "shadow";
    // The locked overlay has no value of its own in this check; it gives the shadow's.
    EXPECT_EQ(art.eventHubLockedOverlay(), art.eventHubIconShadow());

    art.blankBadgeResource = "blank";
    // Only the first tier has a badge config, so the cases below cover a hit, no tier at all and a
    // tier whose config is missing.
    art.brainTrainingEventsBadgeConfigs = {{Tier::First, "one"}};
    // NONE goes straight to the blank sprite and logs just that. A real tier without a config logs
    // the missing config as well as the blank sprite, hence 1 and 1 for Second.
    struct Case {
        Tier tier;
        const char* sprite;
        int configErrors, blankErrors;
    } cases[] = {
        {Tier::First, "one", 0, 0},
        {Tier::NONE, "blank", 0, 1},
        {Tier::Second, "blank", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TierName(c.tier));
        KVT::Testing::LogCapture log;
        EXPECT_EQ(art.GetBadgeSpriteForTier(c.tier), c.sprite);
        int config = 0, blank = 0;
        // Each comparison adds 1 for a matching line and 0 otherwise, so a message logged twice
        // would fail the expected count.
        for (const auto& line : log.errors) {
            config += line.find("Badge Config could not be found for badge tier: " +
                                TierName(c.tier)) != std::string::npos;
            blank += line.find("Returning blank sprite") != std::string::npos;
        }
        EXPECT_EQ(config, c.configErrors);
        EXPECT_EQ(blank, c.blankErrors);
    }
}

TEST(BrainTrainingBadgeReward, SpriteOfTheHighestTierOnlyForThisKind) {
    auto d = Week(1);
    KVTBrainTrainingEventRewardsStatus status;
    status.highestCompletedBadgeTier = Tier::Third;
    const auto& badge = d->brainTrainingEventRewards().brainTrainingEventBadgeReward();
    EXPECT_EQ(badge.GetBadgeSprite(d.get(), &status), "brain/badge_3");
    // A null definition gives an empty sprite, not an error.
    EXPECT_EQ(badge.GetBadgeSprite(nullptr, &status), "");
    // The definition's kind decides, not its id or the status: a definition of another kind yields
    // no sprite although the status holds a completed third tier.
    Events::Testing::TestDefinition other(1, "Other");
    EXPECT_EQ(badge.GetBadgeSprite(&other, &status), "");
    EXPECT_EQ(badge.GetBadgeIconAspectRatioMode(), KVTBadgeAspectMode::HeightControlsWidth);
    // 1.75 has an exact binary representation, so plain equality is enough for this float.
    EXPECT_EQ(badge.GetBadgeBorderRectTransformScale().x, 1.75f);
    EXPECT_TRUE(d->rewards()->hasBadgeReward());
    EXPECT_EQ(KVTBrainTrainingEventDefinition::BrainTrainingEventGameType::GetPointsToDisplay(3, 5),
              "3/5");
}

// The events below are built by hand, without a manager, but their answers depend on the time,
// which the fixture's clock supplies.
class BrainTrainingHubCard : public BrainTrainingFixture {};

TEST_F(BrainTrainingHubCard, CompletedEventStaysTappableUntilThePageShowedItsEnd) {
    Instance e(Week(1));
    e.SetEventStartTime(DateTime(2024, 1, 9, 0, 0, 0));
    e.SetEventEndTime(DateTime(2024, 1, 12, 0, 0, 0));
    EXPECT_TRUE(e.IsEventCardInteractable());
    e.currentTier = Tier::Fourth;
    e.cardGamePoints = 20;
    e.miniGamePoints = 12;
    e.rewardsStatus()->highestCompletedBadgeTier = Tier::Fourth;
    // Everything after this compares a completed event, so the test stops here if the hand-set
    // fields do not add up to one.
    ASSERT_TRUE(e.IsEventCompleted());
    EXPECT_TRUE(e.IsEventCardInteractable());
    // The card half has been shown up to its 20 points, but the mini-game half has not reached 12,
    // so the page still has something to show and the card stays tappable.
    e.cardGameAnimationStartPoints = 20;
    EXPECT_TRUE(e.IsEventCardInteractable());
    // Both start points now equal the earned points, 20 and 12, and the completed event no longer
    // reacts to a tap.
    e.miniGameAnimationStartPoints = 12;
    EXPECT_FALSE(e.IsEventCardInteractable());
    clock.Set(DateTime(2024, 1, 13, 0, 0, 0));
    // Setting this back to 0 would make the card tappable again within the event, as 0 differs
    // from 20. The clock is past the end, though, and an ended event is not tappable whatever is
    // left to show.
    e.cardGameAnimationStartPoints = 0;
    EXPECT_FALSE(e.IsEventCardInteractable());
}

TEST_F(BrainTrainingHubCard, PendingBadgeShowsTheClaimText) {
    Instance e(Week(1));
    // Read before the flag is set, so the two texts differ only because of the pending badge.
    const std::string usual = e.GetEventCardButtonText();
    e.hasPendingBadgeAnimation = true;
    EXPECT_NE(e.GetEventCardButtonText(), usual);
    EXPECT_NE(e.GetEventCardButtonText().find("BRAIN_TRAIN_EVENT_HUB_CLAIM_BADGE"),
              std::string::npos);
    EXPECT_EQ(e.GetMaxNumberOfIconsToDisplayInEventsHub(), 4);
    EXPECT_TRUE(e.ShouldShowCompletedIconInEventsHub());
}

// A damaged save's tier beyond the badge tiers loads as the nearest one, with
// a log line.
TEST(BrainTrainingRewardsStatus, AStoredTierBeyondTheTiersLoadsAsTheNearestWithALogLine) {
    // The largest 32-bit value checks that the clamp holds at the limit of the type. NONE is the
    // lower bound here, since having completed no tier is a valid state.
    const struct {
        std::int32_t stored;
        Tier loaded;
    } cases[] = {{5, Tier::Fourth}, {2147483647, Tier::Fourth}, {-100, Tier::NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        KVTDictionaryStorage store;
        store.SetInt(KVTBrainTrainingEventRewardsStatus::HIGHEST_TIER_KEY, c.stored);
        KVT::Testing::LogCapture log;
        KVTBrainTrainingEventRewardsStatus loaded;
        loaded.LoadMyData(store);
        EXPECT_EQ(loaded.highestCompletedBadgeTier, c.loaded);
        // The log line has to contain the key, so that the damaged field can be recognised from
        // the log.
        EXPECT_NE(log.All().find(KVTBrainTrainingEventRewardsStatus::HIGHEST_TIER_KEY),
                  std::string::npos)
            << log.All();
    }
}

// A damaged save's current tier outside the badge tiers loads as the nearest
// one, with a log line, so the event goes on asking for that tier's points.
TEST(BrainTrainingTierText, AStoredCurrentTierOutsideTheTiersLoadsAsTheNearest) {
    auto d = Week(1);
    // Unlike the highest completed tier, the current tier has First as its lower bound: an event
    // must always be on a tier with requirements, so 0 is out of range too.
    const struct {
        std::int32_t stored;
        Tier loaded;
    } cases[] = {{9, Tier::Fourth}, {0, Tier::First}, {-3, Tier::First}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Instance e(d);
        KVTDictionaryStorage store;
        // A complete, valid event is stored first and then only its current tier is overwritten,
        // so nothing else in the store can cause the log line.
        store.SaveMyDataWithPrefix(e, "E_");
        store.SetInt(std::string("E_") + Instance::CURRENT_TIER_KEY, c.stored);
        // Created after the save, so it captures only what loading logs.
        KVT::Testing::LogCapture log;
        Instance back([d](std::int32_t id) { return id == d->definitionId() ? d : nullptr; });
        store.LoadMyDataWithPrefix(back, "E_");
        EXPECT_EQ(back.currentTier, c.loaded);
        EXPECT_NE(log.All().find(Instance::CURRENT_TIER_KEY), std::string::npos) << log.All();
        EXPECT_NE(back.GetCurrentTierPointsConfig(), nullptr);
    }
}

TEST(BrainTrainingArchive, KeepsMiniGamesAndTheTierAcrossASave) {
    Instance e(Week(1));
    e.SetEventStartTime(DateTime(2024, 1, 9, 0, 0, 0));
    e.SetEventEndTime(DateTime(2024, 1, 12, 0, 0, 0));
    e.totalMiniGamesCompleted = 3;
    e.rewardsStatus()->highestCompletedBadgeTier = Tier::Second;
    KVTBrainTrainingEventArchiveCollection archives("BrainTrainingEvents");
    auto a = archives.CreatEventArchive();
    a->SetDataTyped(e);
    archives.AddOrUpdateEventArchive(a);
    auto b = archives.CreatEventArchive();
    b->SetMiniGamesCompleted(2);
    b->SetDataTyped(e);
    // Both archives hold the same event and the same tier. The higher number of mini games does
    // not make this one better, so the count of 3 from the first archive is what gets stored.
    b->SetMiniGamesCompleted(5);
    archives.AddOrUpdateEventArchive(b);  // same event, not better: kept out
    KVTDictionaryStorage store;
    archives.SaveMyData(store);
    EXPECT_EQ(store.GetInt("BrainTrainingEventsNumArchives", 0), 1);
    // Keys are built from the collection's name, the archive's index and the field, and the reward
    // fields carry a further Rewards_ prefix. The tier is stored as its number, 2 for Second.
    EXPECT_EQ(store.GetInt("BrainTrainingEventsArchive_0MiniGamesCompleted", 0), 3);
    EXPECT_EQ(store.GetInt("BrainTrainingEventsArchive_0Rewards_HighestCompletedBadgeTier", 0), 2);
    KVTBrainTrainingEventArchiveCollection loaded("BrainTrainingEvents");
    loaded.LoadMyData(store);
    // Stops the test if nothing was loaded, because the next line reads the first element.
    ASSERT_EQ(loaded.GetEventArchivesTyped().size(), 1u);
    EXPECT_EQ(loaded.GetEventArchivesTyped()[0]->highestBadgeTierCompleted(), Tier::Second);
    EXPECT_EQ(loaded.GetNumMiniGamesCompleted(), 3);
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
