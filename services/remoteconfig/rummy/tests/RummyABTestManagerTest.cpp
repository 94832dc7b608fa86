// The friendly-banter test from the shipped asset: bucket 1 turns banter on.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTRandom.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/remoteconfig/rummy/RummyABTestManager.h"

namespace {

TEST(RummyABTestManager, TheBanterFollowsTheForcedBucket) {
    struct Case {
        const char* bucket;
        bool banter;
    };
    for (const auto& c : {Case{"banter_on", true}, Case{"BANTER_OFF", false}}) {
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        KVT::Common::KVTDictionaryStorage store;
        KVT::Common::KVTRandom random(3);
        Rummy::RummyABTestManager manager;
        // The forced bucket has to decide the outcome in both rounds, whatever this seed would
        // have drawn.
        manager.random = &random;
        manager.scriptableObjectConfigs = KVT::Common::KVTABTestScriptableObject::LoadFolder(
            std::string(RUMMY_SOURCE_DIR) + "/assets/abtests");
        // Nothing here registers the manager explicitly: constructing it is enough for
        // gameInstance to find it.
        EXPECT_EQ(Rummy::RummyABTestManager::gameInstance(), &manager);
        // The test has not been loaded or placed yet, so the link must be kept and applied by the
        // steps that follow. "banter_on" then has to end in bucket 1, and "BANTER_OFF" in a bucket
        // that leaves banter off.
        manager.HandleLaunchUrl("ab_FriendlyBanter", c.bucket);  // before the load: pending
        manager.LoadMyData(store);
        manager.InitializeTests(true);
        EXPECT_EQ(manager.IsFriendlyBanterEnabled(), c.banter) << c.bucket;
    }
    KVT::Platform::KVTEnginePreferences::Install(nullptr);
}

TEST(RummyABTestManager, WithoutTheTestBanterIsOff) {
    // No configurations are assigned, so the lookup by name has nothing to find.
    Rummy::RummyABTestManager manager;
    KVT::Common::KVTDictionaryStorage store;
    manager.LoadMyData(store);
    manager.InitializeTests(true);
    EXPECT_FALSE(manager.IsFriendlyBanterEnabled());
    EXPECT_FALSE(Rummy::RummyABTestManager::IsInTestAndBucket(nullptr, 1));
}

}  // namespace
