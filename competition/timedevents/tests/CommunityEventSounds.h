#pragma once
// An audio manager whose core hooks carry the community event's sound set,
// each of the six sounds a hook named after its field; every hook that
// starts is written to `played` by name. Without the set the core hooks
// have no community layer, as in this game's data.
#include <memory>
#include <string>
#include <vector>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "engine/audio/SilentAudioBackend.h"

namespace KVT::TimedEvents::Testing {

class CommunityEventSounds : public Audio::KVTAudioManager {
public:
    CommunityEventSounds(std::vector<std::string>& played, bool withCommunitySet = true)
        : KVTAudioManager(std::make_unique<Engine::Audio::SilentAudioBackend>()) {
        onHookStarted = [&played](const Audio::KVTAudioHook& hook) {
            played.push_back(hook.name());
        };
        std::string data = R"({"framework": {})";
        if (withCommunitySet) {
            data += R"(, "communityEvent": {)";
            const char* names[] = {"pickChoiceCheckboxOn",   "pickChoiceCheckboxOff",
                                   "pickChoiceConfirmation", "hubWindowIn",
                                   "endPopupWindowIn",       "endPopupCustomize"};
            for (const char* name : names)
                data += std::string(name == names[0] ? "" : ", ") + "\"" + name +
                        R"(": {"clips": ["button_1.wav"]})";
            data += "}";
        }
        data += "}";
        std::string error;
        hooks_.Load(data, std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx", error);
    }
    Audio::KVTCoreAudioHooks* coreAudioHooks() override { return &hooks_; }

private:
    Audio::KVTCoreAudioHooks hooks_;
};

}  // namespace KVT::TimedEvents::Testing
