#pragma once
// The fresh data folder of a game-manager test, named after the running test,
// with the app configuration's save key installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/config/KVTAppConfiguration.h"

namespace AppTest {

inline std::filesystem::path MakeGameManagerTestFolder(const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, "0123456789abcdef");
    KVT::Platform::KVTAppConfiguration::Install(config);
    return folder;
}

}  // namespace AppTest
