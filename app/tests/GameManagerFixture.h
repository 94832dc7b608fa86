#pragma once
// A Rummy game manager over a fresh data folder and the save store, with
// analytics recorded; subclasses add their wiring in SetUp after Start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerTestFolder.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace AppTest {

class GameManagerFixture : public ::testing::Test {
protected:
    void Start(const std::string& folderPrefix) {
        folder = MakeGameManagerTestFolder(folderPrefix);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
    }
    // Saves the preferences (no cloud save), waits for the writer and reads
    // the folder back: what a later start of the app would load. Null, with
    // a failure recorded, when the save or the read-back fails or is empty.
    const KVT::Common::KVTDictionaryStorage* SaveAndReadBack() {
        if (!manager->SavePreferences(true, false,
                                      KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave)) {
            ADD_FAILURE() << "the preferences were not saved";
            return nullptr;
        }
        KVT::Common::KVTSaveWriter::WaitForAll();
        const auto* saved = dynamic_cast<const KVT::Common::KVTDictionaryStorage*>(
            &storage.GetAndReloadStorageReader(folder.string()));
        if (saved == nullptr || saved->GetDictionary().Empty()) {
            ADD_FAILURE() << "nothing was read back from " << folder;
            return nullptr;
        }
        return saved;
    }
    void TearDown() override {
        KVT::Common::KVTSaveWriter::WaitForAll();
        manager.reset();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    KVT::Common::KVTStorageManager storage;
    KVT::Platform::RecordingAnalyticsManager analytics;
    std::unique_ptr<Rummy::App::RummyGameManager> manager;
};

}  // namespace AppTest
