#pragma once
// Installs recording fakes of the plug-in and of Android's classes for one
// test, with fresh device-fact caches and the logger's output captured.
#include <gtest/gtest.h>

#include <memory>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"

namespace EngineBoundTest {

class AndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        KVT::Common::KVTUtil::ResetPlatformCaches();
        Install();
    }
    void TearDown() override {
        KVT::Platform::Android::KVTAndroidBridge::Uninstall();
        KVT::Common::KVTUtil::ResetPlatformCaches();
    }
    void Install() { KVT::Platform::Android::KVTAndroidBridge::Install(plugin, system); }

    std::shared_ptr<KVT::Platform::Android::RecordingAndroidPlugin> plugin =
        std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>();
    std::shared_ptr<KVT::Platform::Android::RecordingAndroidSystem> system =
        std::make_shared<KVT::Platform::Android::RecordingAndroidSystem>();
    KVT::Testing::LogCapture log;
};

}  // namespace EngineBoundTest
