#include <gtest/gtest.h>

#include "competition/timedevents/KVTCommunityEventManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::TimedEvents {
namespace {

using Popup = KVTCommunityEventPopupType;
using Status = KVTTimedEventStatus;
using System::DateTime;

std::shared_ptr<KVTCommunityEventDefinition> Definition(const std::string& id, int startInDays,
                                                        int minVersion = 1) {
    auto d = std::make_shared<KVTCommunityEventDefinition>();
    d->eventId = id;
    const DateTime today = Common::KVTDateTime::Now().Date();
    d->startDate = today.AddDays(startInDays);
    d->endDate = d->startDate.AddDays(7);
    d->minimumVersionCode = minVersion;
    d->tierRequirements = {KVTCommunityEventTierRequirements(10),
                           KVTCommunityEventTierRequirements(20),
                           KVTCommunityEventTierRequirements(30)};
    d->helperThresholdPerDay = {2};
    d->helperRankingTiers = {100, 10};
    auto variants = std::make_shared<std::vector<KVTCommunityEventVariant>>();
    KVTCommunityEventVariant red{"red", "Red", {}};
    for (int tier = 0; tier < 3; ++tier) red.tierRewards.push_back({{{tier, "", {}, {}}}, {}});
    variants->push_back(red);
    d->variants = variants;
    return d;
}

struct Community : ::testing::Test {
    KVTCommunityEventManager manager;
    std::vector<Popup> shown;
    std::vector<std::int32_t> unlocked;
    Common::KVTDictionaryStorage store;
    void SetUp() override {
        manager.showPopup = [this](Popup p) {
            shown.push_back(p);
            return true;
        };
        manager.unlockReward = [this](const KVTCommunityEventTierReward& r) {
            unlocked.push_back(r.rewardID);
        };
    }
    void Load(std::vector<std::shared_ptr<KVTCommunityEventDefinition>> definitions) {
        for (auto& d : definitions)
            manager.communityEventLibrary.eventDefinitionScriptableObjects.push_back(
                {"", "", false, *d});
        manager.LoadMyData(store);
    }
    KVTCommunityEventData& active() { return *manager.activeEvent; }
};

TEST_F(Community, TheFirstEligibleEventInOrderBecomesActive) {
    Load({Definition("old", -30), Definition("future", 5), Definition("v2", 0, 2),
          Definition("now", 0), Definition("also", 0)});
    ASSERT_TRUE(manager.AttemptToActivateEvent());
    EXPECT_EQ(active().eventDefinition->eventId, "now");
    EXPECT_EQ(active().currentEventStatus, Status::Playable);
    // The second waits while the first is active.
    EXPECT_FALSE(manager.AttemptToDeactivateEvent());
    EXPECT_EQ(manager.AttemptToActivateEvent(), manager.activeEvent.get());
}

TEST_F(Community, ThePopupQueueShowsChoiceUntilAVariantIsPicked) {
    Load({Definition("soon", 1)});
    manager.AttemptToActivateEvent();
    ASSERT_EQ(active().currentEventStatus, Status::BeforePlayable);
    EXPECT_TRUE(manager.ShowStartupPrompts());
    EXPECT_TRUE(manager.ShowAfterGamePrompts());
    EXPECT_EQ(shown, (std::vector<Popup>{Popup::Choice, Popup::Choice}));
    manager.OnVariantChosen("red");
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
    active().serverData.cachedCommunityProgress = 20;
    manager.OnVariantChosen("red");
    EXPECT_EQ(active().GetTierForNextUnlockPopup(), -1);
    EXPECT_TRUE(manager.GetToolbarMessageText().has_value());  // the intro
    EXPECT_FALSE(manager.GetToolbarMessageText().has_value());
    active().serverData.cachedCommunityProgress = 31;  // past the last tier
    EXPECT_EQ(active().GetTierForNextUnlockPopup(), 2);
    EXPECT_FALSE(manager.GetToolbarMessageText().has_value());  // the last tier has no message
    EXPECT_TRUE(active().hasShownPlayfieldMessage_Expiring);
    // Every tier reached: the end popup comes next, and seeing it unlocks every reward.
    active().hasShownEventStartPopup = true;
    EXPECT_TRUE(manager.ShowAfterGamePrompts());
    EXPECT_EQ(shown.back(), Popup::End);
    manager.MarkDidSeeEventEndPopupForEvent(active());
    EXPECT_EQ(active().currentEventStatus, Status::AfterPlayable);
    EXPECT_EQ(unlocked, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(Community, ProgressAndHelperStandingFollowTheCommunityValue) {
    Load({Definition("now", 0)});
    manager.AttemptToActivateEvent();
    auto& event = active();
    event.serverData.cachedCommunityProgress = 15;
    EXPECT_EQ(event.GetNumberOfTiersCompleted(), 1);
    EXPECT_EQ(event.GetInProgressTierIndex(false), 1);
    EXPECT_DOUBLE_EQ(event.GetProgressTowardsNextTierPercentageValue(false), 0.5);
    event.playerWins = 1;
    EXPECT_FLOAT_EQ(event.GetHelperPercentage(false), 0.5f);
    event.playerWins = 5;
    EXPECT_FLOAT_EQ(event.GetHelperPercentage(true), 1.0f);
    EXPECT_EQ(event.GetHelperRankingTopPlayersNumberText(true), "10");
}

TEST_F(Community, FlagArraysFollowANewDefinitionAndSaveAsText) {
    Load({Definition("now", 0)});
    manager.AttemptToActivateEvent();
    auto& event = active();
    KVTCommunityEventData::SetFlag(event.hasShownUnlockedPopupForTier, 1);
    auto bigger = Definition("now", 0);
    bigger->tierRequirements.emplace_back(40);
    event.SetTimedEventDefinition(bigger);
    ASSERT_EQ(event.hasShownUnlockedPopupForTier.size(), 4u);
    EXPECT_FALSE(KVTCommunityEventData::Flag(event.hasShownUnlockedPopupForTier, 3));
    EXPECT_FALSE(KVTCommunityEventData::Flag(event.hasShownUnlockedPopupForTier, 99));
    KVTCommunityEventData::SetFlag(event.hasShownUnlockedPopupForTier, 99);  // dropped, no crash
    manager.SaveMyData(store);
    EXPECT_EQ(store.GetString("CommunityEvent_now_HasShownUnlockedTier-Array", "").value(), "0100");
    EXPECT_TRUE(store.GetBool("CommunityEvent_now_IsActive", false));
}

}  // namespace
}  // namespace KVT::TimedEvents
