// The sub-manager registry: look-ups by the exact type, a base or an
// interface; a second item of a type is ignored; a miss before the game has
// attached its items is asked again, after it is remembered.
#include <gtest/gtest.h>

#include "app/TBXSubManagers.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"

namespace {

using KVT::Common::KVTICloudSaveable;
using KVT::Common::KVTISaveable;
using KVT::Common::KVTIUpdatable;
using KVT::Common::TBXSubManagers;

struct Avatars : KVTISaveable, KVTICloudSaveable {
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override {}
};
struct ModernAvatars : Avatars {};
struct Ticker : KVTIUpdatable {
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
};

TEST(SubManagers, FoundByTypeBaseOrInterfaceAndDrivenByTheirContracts) {
    TBXSubManagers registry;
    ModernAvatars avatars;
    Ticker ticker;
    registry.Add(avatars);
    registry.Add(ticker);
    registry.attached = true;
    EXPECT_EQ(registry.Get<ModernAvatars>(), &avatars);
    EXPECT_EQ(registry.Get<Avatars>(), &avatars);
    EXPECT_EQ(registry.Get<KVTICloudSaveable>(), static_cast<KVTICloudSaveable*>(&avatars));
    EXPECT_EQ(registry.Get<KVTIUpdatable>(), static_cast<KVTIUpdatable*>(&ticker));
    // Asked twice: the cached answer.
    EXPECT_EQ(registry.Get<KVTICloudSaveable>(), static_cast<KVTICloudSaveable*>(&avatars));
    ASSERT_EQ(registry.entries().size(), 2u);
    EXPECT_TRUE(registry.entries()[0].saveable && registry.entries()[0].cloudSaveable);
    EXPECT_FALSE(registry.entries()[0].updatable || registry.entries()[0].resettable);
    EXPECT_TRUE(registry.entries()[1].updatable && !registry.entries()[1].saveable);
}

TEST(SubManagers, ASecondItemOfATypeLeavesTheFirst) {
    TBXSubManagers registry;
    Avatars first, second;
    registry.Add(first);
    registry.Add(second);
    EXPECT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.Get<Avatars>(), &first);
}

TEST(SubManagers, AMissIsRememberedOnlyOnceTheItemsAreAttached) {
    TBXSubManagers registry;
    Avatars avatars;
    EXPECT_EQ(registry.Get<Avatars>(), nullptr);  // asked before the first update
    registry.Add(avatars);
    registry.attached = true;
    EXPECT_EQ(registry.Get<Avatars>(), &avatars);
    EXPECT_EQ(registry.Get<Ticker>(), nullptr);
    // A type whose miss is remembered is not registered any more.
    Ticker late;
    registry.Add(late);
    EXPECT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.Get<Ticker>(), nullptr);
    // Taken out before it is destroyed, it is no longer found.
    registry.Remove(&avatars);
    EXPECT_EQ(registry.Get<Avatars>(), nullptr);
}

}  // namespace
