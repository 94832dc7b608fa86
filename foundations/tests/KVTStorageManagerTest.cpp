/*
 * Takes a storage manager through saving, reloading, a cloud copy and deletion, and checks which
 * entries its store holds after each step. Readers, writers and blobs all work on one store, which
 * exists only once a reader or writer has been asked for. The folder outlives the manager objects,
 * so a later manager can load what an earlier one wrote.
 */
#include "foundations/storage/KVTStorageManager.h"

#include <gtest/gtest.h>

#include "foundations/core/KVTISaveable.h"
#include "foundations/tests/StorageTestSupport.h"

using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;
using KVT::Common::KVTPlayerPrefs;
using KVT::Common::KVTStorageManager;

namespace {

class StorageManager : public StorageTest::StorageEnvironment {};

struct Counter : KVT::Common::KVTISaveable {
    // Uses the bare key in both directions; the prefix given by the caller makes it "Stats.games"
    // in the store.
    void SaveMyData(KVTIStorageWriter& w) override { w.SetInt("games", games); }
    void LoadMyData(KVTIStorageReader& r) override { games = r.GetInt("games", 0); }
    int games = 0;
};

TEST_F(StorageManager, SavesAndLoadsTheOneStoreAsTheGameManagerDoes) {
    Counter counter;
    {
        KVTStorageManager manager;
        ASSERT_EQ(KVTStorageManager::instance(), &manager);
        EXPECT_EQ(manager.thePlayerPrefs(), nullptr);
        // A first save: a fresh writer, every manager writes, the store is written.
        KVTIStorageWriter& w = manager.GetAndResetStorageWriter(folder);
        // Written only to be dropped: the next reset hands back the same writer with its entries
        // removed, so nothing of an earlier save gets into a new one.
        w.SetString("stale", "x");
        KVTIStorageWriter& again = manager.GetAndResetStorageWriter(folder + "/elsewhere");
        EXPECT_EQ(&again, &w);  // the first folder stays
        EXPECT_EQ(manager.thePlayerPrefs()->defaultDirectory(), folder);
        counter.games = 7;
        again.SaveMyDataWithPrefix(counter, "Stats.");
        ASSERT_TRUE(manager.WriteStorageValues(folder));
        EXPECT_FALSE(manager.GetStorageReader(folder).HasKey("stale"));
    }
    EXPECT_EQ(KVTStorageManager::instance(), nullptr);

    KVTStorageManager manager;
    // The first manager is destroyed by now, so the 7 has to come from what it wrote to the
    // folder.
    KVTIStorageReader& r = manager.GetAndReloadStorageReader(folder);
    Counter loaded;
    r.LoadMyDataWithPrefix(loaded, "Stats.");
    EXPECT_EQ(loaded.games, 7);

    // The cloud copy is the compressed form of the same store.
    KVTPlayerPrefs cloud;
    ASSERT_TRUE(cloud.DecompressAndDeserialize(manager.GetSerializedAndCompressedPlayerPrefs()));
    EXPECT_EQ(cloud.GetInt("Stats.games", 0), 7);

    manager.ClearAndDeleteCurrPlayerPrefs();
    EXPECT_EQ(manager.thePlayerPrefs(), nullptr);
    EXPECT_EQ(manager.GetBlobFromStorageWriter(), "");
    // A reader can still be asked for after the deletion, and it comes back without the old
    // entries.
    EXPECT_FALSE(manager.GetStorageReader(folder).HasKey("Stats.games"));
}

TEST_F(StorageManager, AStoreFromABlobReplacesTheEntriesOnlyWhenTheBlobReads) {
    KVTStorageManager manager;
    manager.GetStorageWriter(folder).SetInt("mine", 1);
    KVTPlayerPrefs other;
    other.SetInt("theirs", 2);
    const std::string blob = other.SerializeAndEncrypt();

    // A damaged blob leaves the player's entries in place.
    KVTIStorageReader& kept =
        manager.GetStorageReaderFromBlob(folder, blob.substr(0, blob.size() - 4));
    EXPECT_EQ(kept.GetInt("mine", 0), 1);
    EXPECT_FALSE(errors.empty());

    KVTIStorageReader& r = manager.GetStorageReaderFromBlob(folder, blob);
    EXPECT_FALSE(r.HasKey("mine"));
    EXPECT_EQ(r.GetInt("theirs", 0), 2);
    // Writing the store out again gives the very text it was read from, so a blob can go in and
    // out unchanged.
    EXPECT_EQ(manager.GetBlobFromStorageWriter(), blob);

    // An empty blob is an empty store.
    EXPECT_FALSE(manager.GetStorageReaderFromBlob(folder, "").HasKey("theirs"));
}

}  // namespace
