// A past souvenir event's entry in the hub's reward collection: the set of
// its earned souvenirs shown (none for status 0, the third for status 3), and
// data of another kind refused with an error.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "events/travel/souvenir/KVTTravelSouvenirRewardCollectionReward.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::TravelSouvenir {
namespace {

// Holds one reward entry with three picture sets, numbered from 0. The set for a status is its
// number less one, so status 3 shows set 2.
class SouvenirRewardEntryTest : public ::testing::Test {
protected:
    SouvenirRewardEntryTest() {
        // The world owns the entry and the set objects; the fixture keeps only plain pointers,
        // valid as long as the world lives.
        auto& o = world.CreateObject("Entry");
        entry = &o.Add<KVTTravelSouvenirRewardCollectionReward>();
        for (int i = 0; i < 3; ++i)
            entry->rewardContainersList.push_back(
                {&world.CreateObject("Set" + std::to_string(i), o), {}});
        definition->_definitionId = 201;
    }
    void Show(KVTTravelSouvenirEventBadgeStatus s) {
        auto status = std::make_shared<KVTTravelSouvenirEventRewardsStatus>();
        status->badgeStatus = s;
        entry->Init(KVTEventsRewardCollectionData(definition, status, System::DateTime(2024, 1, 9),
                                                  System::DateTime(2024, 1, 12)));
    }
    bool Shown(int set) const {
        // Reads the set's own active flag, so the answer doesn't depend on whether its parent is
        // active.
        return entry->rewardContainersList[static_cast<std::size_t>(set)].root->IsActiveSelf();
    }

    // Declared before the world so that it is already capturing while the world is built and still
    // there when the world is destroyed.
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    Engine::World world;
    std::shared_ptr<KVTTravelSouvenirEventDefinition> definition =
        std::make_shared<KVTTravelSouvenirEventDefinition>();
    KVTTravelSouvenirRewardCollectionReward* entry = nullptr;
};

TEST_F(SouvenirRewardEntryTest, TheSetOfTheEarnedSouvenirsShows) {
    using S = KVTTravelSouvenirEventBadgeStatus;
    const struct {
        S status;
        bool sets[3];
    } cases[] = {{S::NONE, {false, false, false}},
                 {S::FirstBadge, {true, false, false}},
                 {S::ThirdBadge, {false, false, true}}};
    // The same entry is reused for all cases. Going from the first badge to the third also proves
    // that Init hides the set shown before: set 0 must switch off as set 2 switches on.
    for (const auto& c : cases) {
        Show(c.status);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), c.sets[i]) << static_cast<int>(c.status);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SouvenirRewardEntryTest, DataOfAnotherKindIsRefused) {
    // This is the plain base kind of data, without a definition or status. Init must log the error
    // and return without using either.
    KVTRewardCollectionData plain(nullptr, nullptr, {}, {});
    entry->Init(plain);
    EXPECT_TRUE(
        log.Contains("Provided reward data is not event reward data or even definition is null"));
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir
