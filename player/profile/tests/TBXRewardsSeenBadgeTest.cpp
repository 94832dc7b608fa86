// The "new" badge test over the permanent rewards' marks: only while the
// profile screen is offered and a store exists.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "player/profile/TBXIRewardsSeenStore.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace {

using TBX::Profile::HasDefinitionsNeededToBeBadged;
using TBX::Profile::TBXPlayerProfileManager;

// In-memory store that holds just the ids still unseen; an id that was never added counts as seen.
struct FakeStore : TBX::Profile::TBXIRewardsSeenStore {
    std::set<std::int32_t> unseen;
    bool DoesDefinitionNeedToBeSeen(std::int32_t id) const override { return unseen.count(id) > 0; }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t id, bool needs) override {
        if (needs)
            unseen.insert(id);
        else
            unseen.erase(id);
    }
};

// Opens the conditions step by step over the same store, so that a refusal has a single cause: no
// manager, a page not offered, no store, or no unseen id in the list.
TEST(TBXRewardsSeenBadge, OnlyWhileTheProfileIsOfferedAndAStoreHasUnseenOptions) {
    FakeStore store;
    store.unseen = {57};
    const std::vector<std::int32_t> ids = {12, 57};
    EXPECT_FALSE(HasDefinitionsNeededToBeBadged(&store, ids)) << "no profile manager";
    auto profile = TBXPlayerProfileManager::Create({});
    EXPECT_FALSE(HasDefinitionsNeededToBeBadged(&store, ids)) << "the page is not offered";
    profile->LoadFirebaseRemoteCallback([](std::string_view, bool) { return true; });
    EXPECT_TRUE(HasDefinitionsNeededToBeBadged(&store, ids));
    EXPECT_FALSE(HasDefinitionsNeededToBeBadged(nullptr, ids)) << "no store: nothing is new";
    // 57 is still unseen in the store, but this list holds only 12, so the answer depends on the
    // ids passed in.
    EXPECT_FALSE(HasDefinitionsNeededToBeBadged(&store, std::vector<std::int32_t>{12}));
    store.UpdateRewardNeedsToBeSeenStatus(57, false);
    EXPECT_FALSE(HasDefinitionsNeededToBeBadged(&store, ids)) << "seen";

    // The profile's badge composes the tests over the same store.
    store.UpdateRewardNeedsToBeSeenStatus(12, true);
    // The first two tests are left empty and count as nothing new, so the third alone decides. It
    // refers to `store` and `ids`, which are declared before `profile` and so outlive it.
    profile->SetCosmeticBadgeTests(
        {{}, {}, [&store, &ids] { return HasDefinitionsNeededToBeBadged(&store, ids); }});
    EXPECT_TRUE(profile->HasNewlyUnlockedCosmetics());
    EXPECT_TRUE(profile->ShouldBadgePlayerProfile());
    store.UpdateRewardNeedsToBeSeenStatus(12, false);
    EXPECT_FALSE(profile->HasNewlyUnlockedCosmetics());
}

}  // namespace
