// Definitions, the hub card theme and the rewards base as authored values
// leave them.
#include <gtest/gtest.h>

#include "events/framework/tests/EventTestKind.h"

namespace KVT::Events::Testing {
namespace {

TEST(EventDefinitionsTest, ANewThemeIsBlackSimpleAndUnscaled) {
    // No field is assigned after construction, so each expectation reads what an author gets by
    // leaving that field alone.
    KVTEventHubWidgetThemeDefinition theme;
    EXPECT_EQ(theme.headerColor, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(theme.footerColor, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(theme.backgroundImageSettings.backgroundImageType,
              KVTEventHubWidgetThemeDefinition::ImageType::Simple);
    EXPECT_FALSE(theme.backgroundImageSettings.preserveAspectRatio);
    EXPECT_FLOAT_EQ(theme.backgroundImageSettings.pixelsPerUnitMultiplier, 1.0f);
}

TEST(EventDefinitionsTest, TheRewardsBaseGivesNothing) {
    KVTEventRewards none;
    // Each has-query is paired with its getter: false must go with a null pointer, so a caller
    // that tests either one reaches the same answer on the plain base.
    EXPECT_FALSE(none.hasBadgeReward());
    EXPECT_EQ(none.badgeReward(), nullptr);
    EXPECT_FALSE(none.hasCardDecorationReward());
    EXPECT_EQ(none.cardDecorationReward(), nullptr);
    EXPECT_FALSE(none.hasCardBackReward());
    EXPECT_EQ(none.cardBackReward(), nullptr);
}

TEST(EventDefinitionsTest, TheCollectionGivesItsOwnListInAuthoredOrder) {
    auto d = MakeTestDefinitions();
    // Bound by reference on purpose: a copy made here would have its own address and fail the
    // comparison below.
    const auto& list = d->GetEventDefinitions();
    EXPECT_EQ(&list, &d->eventDefinitions);
    // Ids follow the authored order from 11, so index 2 carries id 13.
    EXPECT_EQ(list[2]->definitionId(), 13);
    EXPECT_EQ(list[1]->GetEventName().kvtKey, "Second");
}

}  // namespace
}  // namespace KVT::Events::Testing
