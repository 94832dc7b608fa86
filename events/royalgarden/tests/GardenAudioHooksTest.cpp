// The can-landing sound choice.
#include <gtest/gtest.h>

#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

TEST(GardenAudioHooks, LandingSoundsBeyondTheArrayRepeatTheLast) {
    const KVTRoyalGardenAudioHooks hooks;
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(0),
              "royalGardenWateringCansEarnedHit0");
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(1),
              "royalGardenWateringCansEarnedHit1");
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(2),
              "royalGardenWateringCansEarnedHit2");
    // The lookup counts from 0 and has a name of its own for 0, 1 and 2. A larger index, here 19,
    // must fall back to the name for 2 and not read past the array.
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(19),
              "royalGardenWateringCansEarnedHit2");
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
