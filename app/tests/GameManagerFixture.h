#pragma once
// A Rummy game manager over a fresh data folder and the save store, with
// analytics recorded; subclasses add their wiring in SetUp after Start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerTestFolder.h"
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
