/*
 * Runs the leagues' rebalance sounds on a silent backend, with a hook set loaded from a small JSON
 * text in the constructor. Starting a hook calls onHookStarted, which appends its name to the
 * caller's vector in playing order. That vector is held by reference, so it must outlive the
 * manager.
 */
#pragma once
// An audio manager holding the leagues' two rebalance sounds that writes the
// name of each hook that starts to `played`.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXCoreAudioHooks.h"
#include "engine/audio/SilentAudioBackend.h"

namespace LeaguesTest {

class RebalanceSounds : public KVT::Audio::KVTAudioManager {
public:
    explicit RebalanceSounds(std::vector<std::string>& played)
        : KVTAudioManager(std::make_unique<Engine::Audio::SilentAudioBackend>()) {
        onHookStarted = [&played](const KVT::Audio::KVTAudioHook& hook) {
            played.push_back(hook.name());
        };
        std::string error;
        hooks_.Load(R"({"framework": {}, "cardGame": {}, "leagues": {
            "rebalanceTiersPopupAppear": {"clips": ["chime_1.wav"]},
            "rebalanceTiersPopupDone": {"clips": ["chime_1.wav"]}}})",
                    std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx", error);
        // A text that fails to load fails the test here with its reason, and not later as a
        // missing sound.
        EXPECT_TRUE(error.empty()) << error;
    }
    KVT::Audio::KVTCoreAudioHooks* coreAudioHooks() override { return &hooks_; }

private:
    KVT::Audio::TBXCoreAudioHooks hooks_;
};

}  // namespace LeaguesTest
