/*
 * Takes the community event manager through activation, popups, counted wins, tier rewards, helper
 * standing and saving. Definitions are built in code with dates relative to today, and the fixture
 * puts them in the manager's library and loads an empty store before a test activates an event.
 * Tests then change the active event's data directly, call the manager, and read which popups were
 * asked for and which rewards were unlocked from two recording lists. Activation has to succeed
 * before the active event is touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventResources.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"

namespace KVT::TimedEvents {
namespace {

using Popup = KVTCommunityEventPopupType;
using Status = KVTTimedEventStatus;
using System::DateTime;

// Builds an event that runs for seven days from today plus startInDays: -30 gives one that ended
// 23 days ago, and 1 gives one that starts tomorrow. There are three tiers, at 10, 20 and 30, and
// one variant, "red", with three matching reward tiers.
std::shared_ptr<KVTCommunityEventDefinition> Definition(const std::string& id, int startInDays,
                                                        int minVersion = 1) {
    auto d = std::make_shared<KVTCommunityEventDefinition>();
    d->eventId = id;
    // Counting from midnight means an offset of 0 has already begun, whatever the hour the test
    // runs.
    const DateTime today = Common::KVTDateTime::Now().Date();
    d->startDate = today.AddDays(startInDays);
    d->endDate = d->startDate.AddDays(7);
    d->minimumVersionCode = minVersion;
    d->tierRequirements = {KVTCommunityEventTierRequirements(10),
                           KVTCommunityEventTierRequirements(20),
                           KVTCommunityEventTierRequirements(30)};
    // The single threshold of 2 wins is what the helper percentages in the progress test are
    // worked out from.
    d->helperThresholdPerDay = {2};
    d->helperRankingTiers = {100, 10};
    auto variants = std::make_shared<std::vector<KVTCommunityEventVariant>>();
    KVTCommunityEventVariant red{"red", "Red", {}};
    // The reward ID equals the tier index, so a list of unlocked IDs can be read as a list of
    // tiers.
    for (int tier = 0; tier < 3; ++tier) red.tierRewards.push_back({{{tier, "", {}, {}}}, {}});
    variants->push_back(red);
    d->variants = variants;
    return d;
}

// The manager with its popups written down by type instead of opened.
struct PopupRecordingManager : KVTCommunityEventManager {
    std::vector<Popup> shown;
    // Records the request and changes nothing on the event. A test that needs the result of a
    // popup calls the manager itself, for example OnVariantChosen.
    void ShowPopup(Popup type) override { shown.push_back(type); }
};

// The store of unlockable visual rewards, writing down the id of each
// dynamic reward unlocked.
struct RecordingUnlocks : Common::KVTIVisualCustomizationUnlockableRewards {
    std::vector<std::int32_t> unlocked;
    using KVTIVisualCustomizationUnlockableRewards::DoesDefinitionNeedToBeSeen;
    using KVTIVisualCustomizationUnlockableRewards::UpdateRewardNeedsToBeSeenStatus;
    // Nothing is reported as unlocked, so a caller that asks first is not led to skip a reward.
    bool IsRewardUnlocked(const std::string&) const override { return false; }
    bool UnlockRewardWithKey(const std::string&) override { return false; }
    bool DoesDefinitionNeedToBeSeen(std::int32_t) const override { return false; }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t, bool) override {}
    void AttemptToUnlockDynamicReward(Common::KVTVisualCustomizationRewardType,
                                      const std::string& resourceId) override {
        // The ID arrives as text; std::stoi throws if it is not a number, which would fail the
        // test.
        unlocked.push_back(std::stoi(resourceId));
    }
    bool AttemptToUnlockCardBackReward(const std::string&, bool) override { return false; }
    bool AttemptRewardRestoreAFromUrl(const std::string&, const std::string&) override {
        return false;
    }
};

struct Community : ::testing::Test {
    PopupRecordingManager manager;
    // A reference into the manager, so it must stay declared after it. The list of unlocked
    // rewards below follows the same rule.
    std::vector<Popup>& shown = manager.shown;
    RecordingUnlocks rewards;
    std::vector<std::int32_t>& unlocked = rewards.unlocked;
    // The card backs the rewards name (ids 0 to 2).
    Common::KVTCustomizationOptions options{std::filesystem::temp_directory_path()};
    Common::KVTDictionaryStorage store;
    void SetUp() override {
        // IDs 0 to 2 cover the rewards made by Definition. The test that adds a reward with ID 9
        // depends on there being no such card back.
        for (std::int32_t id = 0; id < 3; ++id) {
            auto back = std::make_shared<Common::KVTCardBackDefinition>();
            back->_uniqueId = id;
            options.runTimeCardBacks.push_back(back);
        }
        // The provider is static and captures this fixture, so it would outlive the fixture and
        // point to a destroyed object if TearDown did not clear it.
        KVTCommunityEventCustomizationLookup::provider = [this] { return &options; };
    }
    void TearDown() override { KVTCommunityEventCustomizationLookup::provider = nullptr; }
    // The order of the list matters, because the first eligible event is the one activated.
    // Definitions have to be finished before they are passed in.
    void Load(std::vector<std::shared_ptr<KVTCommunityEventDefinition>> definitions) {
        for (auto& d : definitions)
            manager.communityEventLibrary.eventDefinitionScriptableObjects.push_back(
                {"", "", false, *d});
        manager.LoadMyData(store);
    }
    // Dereferences the active event, so it may be used only after an activation that succeeded.
    KVTCommunityEventData& active() { return *manager.activeEvent; }
};

TEST_F(Community, TheFirstEligibleEventInOrderBecomesActive) {
    // Three events are passed over: "old" has ended, "future" is still five days off, and "v2"
    // differs from "now" in its dates not at all but asks for version code 2. "now" and "also" are
    // equally eligible, so position decides between them.
    Load({Definition("old", -30), Definition("future", 5), Definition("v2", 0, 2),
          Definition("now", 0), Definition("also", 0)});
    ASSERT_TRUE(manager.AttemptToActivateEvent());
    EXPECT_EQ(active().eventDefinition->eventId, "now");
    EXPECT_EQ(active().currentEventStatus, Status::Playable);
    // The second waits while the first is active.
    EXPECT_FALSE(manager.AttemptToDeactivateEvent());
    // Activating again returns the running event instead of choosing another.
    EXPECT_EQ(manager.AttemptToActivateEvent(), manager.activeEvent.get());
}

TEST_F(Community, ThePopupQueueShowsChoiceUntilAVariantIsPicked) {
    Load({Definition("soon", 1)});
    manager.AttemptToActivateEvent();
    ASSERT_EQ(active().currentEventStatus, Status::BeforePlayable);
    // Asking at start-up does not use the choice up: it is still due after the next game, because
    // no variant has been picked.
    EXPECT_TRUE(manager.ShowStartupPrompts());
    EXPECT_TRUE(manager.ShowAfterGamePrompts());
    EXPECT_EQ(shown, (std::vector<Popup>{Popup::Choice, Popup::Choice}));
    manager.OnVariantChosen("red");
    // Picking a variant moves the queue on to the starting-soon popup, which is offered once; the
    // next call finds nothing to show.
    EXPECT_TRUE(manager.ShowAfterGamePrompts());
    EXPECT_FALSE(manager.ShowAfterGamePrompts());
    EXPECT_EQ(shown.back(), Popup::StartingSoon);
    // Wins before the event is playable are not counted.
    manager.OnGameWon();
    EXPECT_EQ(active().playerWins, 0);
    // The toolbar opens the starting-soon popup again.
    EXPECT_TRUE(manager.HandleToolbarButtonClicked());
    EXPECT_EQ(shown.back(), Popup::StartingSoon);
}

TEST_F(Community, TiersReachedBeforeJoiningAreNotAnnouncedAndJumpsGiveOneMessage) {
    Load({Definition("now", 0)});
    manager.AttemptToActivateEvent();
    // This must be set before the variant is chosen. A progress of 20 meets the tiers at 10 and 20
    // exactly, and choosing then treats both as old news, so no tier is pending (-1).
    active().serverData.cachedCommunityProgress = 20;
    manager.OnVariantChosen("red");
    EXPECT_EQ(active().GetTierForNextUnlockPopup(), -1);
    EXPECT_TRUE(manager.GetToolbarMessageText().has_value());  // the intro
    EXPECT_FALSE(manager.GetToolbarMessageText().has_value());
    active().serverData.cachedCommunityProgress = 31;  // past the last tier
    // 31 passes the requirement of 30, so the third tier, index 2, is pending.
    EXPECT_EQ(active().GetTierForNextUnlockPopup(), 2);
    EXPECT_FALSE(manager.GetToolbarMessageText().has_value());  // the last tier has no message
    EXPECT_TRUE(active().hasShownPlayfieldMessage_Expiring);
    // Every tier reached: the end popup comes next, and seeing it unlocks every reward.
    active().hasShownEventStartPopup = true;
    EXPECT_TRUE(manager.ShowAfterGamePrompts());
    EXPECT_EQ(shown.back(), Popup::End);
    // The event started today and has seven days left, so the move to AfterPlayable comes from
    // this call and not from the calendar. The rewards include those of the two tiers reached
    // before joining.
    manager.MarkDidSeeEventEndPopupForEvent(active());
    EXPECT_EQ(active().currentEventStatus, Status::AfterPlayable);
    EXPECT_EQ(unlocked, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(Community, AReachedTierUnlocksTheRewardsOfItsOptionsOnly) {
    auto definition = Definition("now", 0);
    // Tier 1's second reward names a card back the game does not have.
    auto variants = *definition->variants;
    // The variants are changed in a copy, which then replaces the shared vector in the definition.
    variants[0].tierRewards[0].tierRewards.push_back({9, "", {}, {}});
    definition->variants =
        std::make_shared<const std::vector<KVTCommunityEventVariant>>(std::move(variants));
    Load({definition});
    manager.AttemptToActivateEvent();
    manager.OnVariantChosen("red");
    // Exactly the first requirement, so the tiers at 20 and 30 stay locked.
    active().serverData.cachedCommunityProgress = 10;
    KVT::Testing::LogCapture log;
    manager.UnlockRewardsIfNeeded(active());
    // The unknown ID 9 is logged and left out, and it does not stop reward 0 of the same tier from
    // being unlocked.
    EXPECT_EQ(unlocked, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(log.Contains("Unable to find Card Back with ID: 9"));
}

TEST_F(Community, ProgressAndHelperStandingFollowTheCommunityValue) {
    Load({Definition("now", 0)});
    manager.AttemptToActivateEvent();
    auto& event = active();
    // 15 lies between the requirements 10 and 20: one tier is complete, the tier at index 1 is in
    // progress, and progress towards it is (15 - 10) / (20 - 10) = 0.5.
    event.serverData.cachedCommunityProgress = 15;
    EXPECT_EQ(event.GetNumberOfTiersCompleted(), 1);
    EXPECT_EQ(event.GetInProgressTierIndex(false), 1);
    EXPECT_DOUBLE_EQ(event.GetProgressTowardsNextTierPercentageValue(false), 0.5);
    // One win against the threshold of 2 gives 0.5. Five wins would give 2.5, but the value is
    // capped at 1.
    event.playerWins = 1;
    EXPECT_FLOAT_EQ(event.GetHelperPercentage(false), 0.5f);
    event.playerWins = 5;
    EXPECT_FLOAT_EQ(event.GetHelperPercentage(true), 1.0f);
    // With the threshold passed, the text names the last of the ranking tiers {100, 10}.
    EXPECT_EQ(event.GetHelperRankingTopPlayersNumberText(true), "10");
}

TEST_F(Community, FlagArraysFollowANewDefinitionAndSaveAsText) {
    Load({Definition("now", 0)});
    manager.AttemptToActivateEvent();
    auto& event = active();
    // Set before the definition changes, to show that growing the array keeps earlier flags.
    KVTCommunityEventData::SetFlag(event.hasShownUnlockedPopupForTier, 1);
    auto bigger = Definition("now", 0);
    bigger->tierRequirements.emplace_back(40);
    // The array follows the new number of tiers, from three to four, and the added flag starts as
    // false. Reading index 99 gives false instead of running past the end.
    event.SetTimedEventDefinition(bigger);
    ASSERT_EQ(event.hasShownUnlockedPopupForTier.size(), 4u);
    EXPECT_FALSE(KVTCommunityEventData::Flag(event.hasShownUnlockedPopupForTier, 3));
    EXPECT_FALSE(KVTCommunityEventData::Flag(event.hasShownUnlockedPopupForTier, 99));
    KVTCommunityEventData::SetFlag(event.hasShownUnlockedPopupForTier, 99);  // dropped, no crash
    manager.SaveMyData(store);
    // One character per tier, in order: the flag at index 1 gives "0100". The event ID is part of
    // the key, which keeps the saved values of different events apart.
    EXPECT_EQ(store.GetString("CommunityEvent_now_HasShownUnlockedTier-Array", "").value(), "0100");
    EXPECT_TRUE(store.GetBool("CommunityEvent_now_IsActive", false));
}

}  // namespace
}  // namespace KVT::TimedEvents
