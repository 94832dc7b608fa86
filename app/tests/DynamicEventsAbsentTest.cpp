// The dynamic events are dormant in this game: the app creates no
// collection, so every presence test answers absent, nothing is stored under
// the events' key prefix and no event analytics are logged.
#include <gtest/gtest.h>

#include "app/tests/GameManagerFixture.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"

namespace {

using TBX::DynamicEvent::TBXDynamicEventCollectionManager;

class DynamicEventsAbsentTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-dynamic-events-absent"); }
};

TEST_F(DynamicEventsAbsentTest, AStartedAndSavedGameHasNoCollectionAndStoresNoEventKey) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_EQ(TBXDynamicEventCollectionManager::instance(), nullptr);
    EXPECT_FALSE(TBXDynamicEventCollectionManager::isUserEligibleToExperienceAnyEventSystem());
    const auto* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    for (const auto& entry : saved->GetDictionary())
        EXPECT_NE(entry.key.rfind("TBXEVENT_", 0), 0u) << entry.key;
    for (const auto& event : analytics.events) EXPECT_NE(event.name, "EventDetailOpen");
}

}  // namespace
