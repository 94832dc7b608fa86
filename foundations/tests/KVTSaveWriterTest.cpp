// Saves written off the main thread: the main thread only hands the text over,
// saves asked for while one runs coalesce into one more, reports arrive on the
// main thread, and deleting the save data leaves nothing to come back.
#include "foundations/storage/KVTSaveWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/tests/StorageTestSupport.h"

using KVT::Common::KVTPlayerPrefs;
using KVT::Common::KVTSaveWriter;

namespace fs = std::filesystem;

namespace {

// An engine preference store whose flush can be held at a gate, to keep the
// save writer busy inside a save.
class GatedPreferenceStore : public KVT::Platform::KVTPreferenceStore {
public:
    using KVTPreferenceStore::KVTPreferenceStore;
    bool Save() override {
        {
            std::unique_lock lock(mutex_);
            ++flushes;
            waiting_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
            waiting_ = false;
        }
        const bool saved = KVTPreferenceStore::Save();
        std::lock_guard lock(mutex_);
        ++finished_;
        return saved;
    }
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_; });
    }
    int Flushes() {
        std::lock_guard lock(mutex_);
        return flushes;
    }
    int FinishedFlushes() {
        std::lock_guard lock(mutex_);
        return finished_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    bool waiting_ = false;
    int flushes = 0;
    int finished_ = 0;
};

class SaveWriter : public StorageTest::StorageEnvironment {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        gate = std::make_shared<GatedPreferenceStore>(folder + "/engine_prefs.txt");
        KVT::Platform::KVTEnginePreferences::Install(gate);
    }
    std::shared_ptr<GatedPreferenceStore> gate;
};

TEST_F(SaveWriter, SavesAskedForWhileOneIsWrittenCoalesceIntoOneMore) {
    KVTPlayerPrefs store(folder);
    gate->Close();
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SavePrefs());
    gate->WaitUntilHeld();  // the writer is inside the first save
    for (int n = 2; n <= 4; ++n) {
        store.SetInt("n", n);
        // Handed over while the writer is held: the main thread does not wait.
        ASSERT_TRUE(store.SavePrefs());
    }
    EXPECT_FALSE(store.dictionaryChanged());
    gate->Open();
    EXPECT_TRUE(store.WaitForSaves());
    EXPECT_EQ(gate->Flushes(), 2);

    KVTPlayerPrefs back(folder);
    back.LoadPrefs();
    EXPECT_EQ(back.GetInt("n", 0), 4);
    EXPECT_TRUE(FailureTypes().empty());
}

TEST_F(SaveWriter, AStoreThatGoesAwayWaitsForItsLastSave) {
    std::thread opener;
    {
        KVTPlayerPrefs store(folder);
        gate->Close();
        store.SetInt("n", 7);
        ASSERT_TRUE(store.SavePrefs());
        gate->WaitUntilHeld();
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            gate->Open();
        });
    }  // as when the app quits: the save is complete once the store is gone
    EXPECT_EQ(gate->FinishedFlushes(), 1);
    opener.join();
    ReopenEnginePrefs();
    KVTPlayerPrefs back(folder);
    back.LoadPrefs();
    EXPECT_EQ(back.GetInt("n", 0), 7);
}

TEST_F(SaveWriter, ASaveThatReachesNoDiskFailsAndItsReportsArriveOnTheMainThread) {
    // The engine preferences in memory only, and no folder that can be written.
    KVT::Platform::KVTEnginePreferences::Install(nullptr);
    const std::string missing = folder + "/missing";
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(missing);
    std::vector<std::thread::id> errorThreads;
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&](const std::string&) { errorThreads.push_back(std::this_thread::get_id()); });

    KVTPlayerPrefs store(missing);
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SavePrefs());
    EXPECT_FALSE(store.WaitForSaves());
    EXPECT_TRUE(store.dictionaryChanged());
    const auto types = FailureTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "PlayerPrefsSaveException"), types.end());
    EXPECT_NE(AllLoggedText().find("All attempts to save has failed!"), std::string::npos);
    ASSERT_FALSE(errorThreads.empty());
    for (auto t : errorThreads) EXPECT_EQ(t, std::this_thread::get_id());
    KVT::Common::KVTLogger::RemoveErrorListener(id);

    // Nothing changed since, but the failed save is written again once it can be.
    fs::create_directory(missing);
    ASSERT_TRUE(store.SavePrefs());
    EXPECT_TRUE(store.WaitForSaves());  // the files reached the disk
    EXPECT_TRUE(fs::exists(missing + "/KVTPlayerPrefsA.txt"));
}

TEST_F(SaveWriter, DeletingTheSaveDataRemovesEveryFolderAndNoSaveWritesItBack) {
    const std::string d = folder + "/default", p = folder + "/persistent";
    fs::create_directory(d);
    fs::create_directory(p);
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(p);
    KVTPlayerPrefs store(d);
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SavePrefs());
    ASSERT_TRUE(store.WaitForSaves());
    ASSERT_TRUE(fs::exists(p + "/KVTPlayerPrefsA.txt"));

    // One save being written and one waiting when the data is deleted.
    gate->Close();
    store.SetInt("n", 2);
    ASSERT_TRUE(store.SavePrefs());
    gate->WaitUntilHeld();
    store.SetInt("n", 3);
    ASSERT_TRUE(store.SavePrefs());
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate->Open();
    });
    KVTPlayerPrefs::ClearAllPlayerPrefsSaveData(d);
    opener.join();
    KVTSaveWriter::WaitForAll();

    for (const std::string& f : {d, p}) {
        EXPECT_FALSE(fs::exists(f + "/KVTPlayerPrefsA.txt")) << f;
        EXPECT_FALSE(fs::exists(f + "/KVTPlayerPrefsB.txt")) << f;
    }
    ReopenEnginePrefs();
    EXPECT_FALSE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(d));
    KVTPlayerPrefs back(d);
    back.LoadPrefs();
    EXPECT_EQ(back.GetDictionary().Size(), 0u);
}

}  // namespace
