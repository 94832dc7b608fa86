/*
 * Lets tests drive the cloud client base by hand, without a network. A request made by the base is
 * parked as a pending callback until the test answers it, and the base then carries on with its
 * merge, files and notes as it would for a real backend. Merges arrive at the game manager, which
 * records what it was given. Both log in call order, so tests can check sequence as well as
 * outcome. The environment creates the game manager before a test uses a client and drops it
 * before the storage beneath it.
 */
#pragma once
// A scripted cloud backend and a game manager that records the merges it is
// handed, over a private data folder with a test cipher key.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/tests/StorageTestSupport.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "services/cloud/KVTCloudSaveClientBase.h"

namespace CloudTest {

using KVT::Common::KVTCloudLoadResult;
using KVT::Common::KVTCloudSaveClientBase;
using KVT::Common::KVTPlayerPrefs;
using CloudSaveType = KVT::Common::KVTGameManagerBase::CloudSaveType;

// The app's save chain: one value per save, and the merges handed over.
class GameManager : public KVT::Testing::RecordingGameManager, public KVT::Common::KVTISaveable {
public:
    explicit GameManager(std::string folder) : RecordingGameManager(std::move(folder)) {
        // Joins the manager's own list of saveables, so Coins is part of the app state that gets
        // saved and merged.
        AddSaveable(this);
    }
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        writer.SetInt("Coins", coins);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        coins = reader.GetInt("Coins", 0);
    }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& prevData) override {
        // The -1 fallback tells a copy without Coins from one holding 0. The flag is copied now
        // because it is false again once the merge is over.
        merges.push_back({newData.GetInt("Coins", -1), prevData.GetInt("Coins", -1),
                          isPrevCloudDataBeingMergedEmpty});
        // Runs after the record is stored, so a hook already finds this merge in the list.
        if (onMerge) onMerge();
    }
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        // A key of its own, so the reduced copy cannot be mistaken for a full save with Coins.
        writer.SetInt("FreeCoins", coins);
    }

    struct Merge {
        int cloudCoins;
        int prevCoins;
        bool prevWasEmpty;
    };
    int coins = 0;
    std::vector<Merge> merges;
    std::function<void()> onMerge;
};

// A backend whose requests wait until the test answers them.
class ScriptedClient : public KVTCloudSaveClientBase {
public:
    std::string GetLastConfirmedRemoteOnCloudFilename() const override { return "last.txt"; }
    std::string GetSubmittedDataSentToCloudFilename() const override { return "submitted.txt"; }
    std::string GetTestDiskAvailabilityFilename() const override { return "disktest.txt"; }
    std::string GetCloudLastDataMergedHashKey() const override { return "ScriptedHash"; }
    std::string GetClientAnalyticsName() const override { return "Scripted"; }
    bool usesCompressedData() const override { return true; }
    bool restrictCloudSaveDuringAds() const override { return restrictDuringAds; }
    bool CheckIfShouldBeDestroyed() const override { return shouldBeDestroyed; }

    MergeDecision DetermineWhetherNeedsToMergeData(const std::string&, KVTPlayerPrefs&) override {
        // Works on a copy so the scripted decision keeps its empty string and each read picks up
        // the latest confirmed data. After reads of 5 and then 7, the second merge gets 5 as its
        // previous copy; on the first read there is none and it stays empty.
        MergeDecision d = decision;
        if (d.merge && d.cachedDataString.empty()) d.cachedDataString = lastConfirmedRemoteOnCloud;
        return d;
    }
    std::string CreateSubmittedDataToBeSentToCloud() override {
        return BuildDataStringFromAppState();
    }
    void ReadDataFromCloudServer(OnReadDataCallback onRead) override {
        ++reads;
        announcements.emplace_back("read request");
        // There is one slot: a second request would replace the waiting callback, so the count in
        // reads shows whether the base let one through.
        pendingRead = std::move(onRead);
    }
    void WriteDataToCloudServer(const std::string& data, OnWriteDataCallback onWrite) override {
        writes.push_back(data);
        announcements.emplace_back("write request");
        pendingWrite = std::move(onWrite);
    }
    void MarkWillReadDataFromCloud() override {
        // Logged before the base runs, so anything the base sets off is listed after it. The other
        // three overrides keep the same order.
        announcements.emplace_back("will read");
        KVTCloudSaveClientBase::MarkWillReadDataFromCloud();
    }
    void MarkDidAttemptToReadFromCloud(bool error, KVTCloudLoadResult code,
                                       const std::string& info) override {
        readNotes.push_back({error, info});
        announcements.push_back(std::string(error ? "read failed " : "read ") +
                                CloudLoadResultName(code));
        KVTCloudSaveClientBase::MarkDidAttemptToReadFromCloud(error, code, info);
    }
    void MarkWillWriteDataToCloud() override {
        announcements.emplace_back("will write");
        KVTCloudSaveClientBase::MarkWillWriteDataToCloud();
    }
    void MarkDidAttemptToWriteToCloud(bool error, const std::string& info) override {
        writeNotes.push_back({error, info});
        announcements.emplace_back(error ? "write failed" : "written");
        KVTCloudSaveClientBase::MarkDidAttemptToWriteToCloud(error, info);
    }

    // Answers the waiting read.
    void AnswerRead(bool error, std::string data,
                    KVTCloudLoadResult code = KVTCloudLoadResult::DataLoadedSuccessfully,
                    std::string info = {}) {
        // The callback is moved out and the slot emptied before the call, because the answer may
        // start another request that fills the slot; clearing afterwards would lose it. A request
        // must be waiting, as calling an empty std::function throws.
        auto answer = std::move(pendingRead);
        pendingRead = nullptr;
        answer(error, std::move(data), code, std::move(info));
    }
    void AnswerWrite(bool error, std::string info = {}) {
        auto answer = std::move(pendingWrite);
        pendingWrite = nullptr;
        answer(error, std::move(info));
    }
    bool inFlight() const { return isThereAnInCompleteCloudCallbackThisSession; }

    struct Note {
        bool error;
        std::string text;
    };
    // Merges by default, with an empty cached string to be filled in from the confirmed copy.
    // Assigning {} instead gives a read that does not merge.
    MergeDecision decision{true, {}, true, false};
    bool restrictDuringAds = false;
    bool shouldBeDestroyed = false;
    int reads = 0;
    std::vector<std::string> writes;
    OnReadDataCallback pendingRead;
    OnWriteDataCallback pendingWrite;
    std::vector<Note> readNotes, writeNotes;
    // What reached the indicator, with the requests between, in order.
    std::vector<std::string> announcements;
};

// A compressed cloud copy holding the given coins.
inline std::string CloudCopy(int coins) {
    // Equal coins give equal strings, which lets tests compare a confirmed copy with a freshly
    // built one. The compression matches what usesCompressedData reports.
    KVTPlayerPrefs store;
    store.SetInt("Coins", coins);
    return store.SerializeAndCompress();
}

class CloudEnvironment : public StorageTest::StorageEnvironment {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        game = std::make_unique<GameManager>(folder);
    }
    void TearDown() override {
        // Dropped first, since the game manager was built over the folder that the storage
        // environment looks after.
        game.reset();
        StorageEnvironment::TearDown();
    }
    bool FileExists(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::path(folder) / name);
    }
    std::unique_ptr<GameManager> game;
};

}  // namespace CloudTest
