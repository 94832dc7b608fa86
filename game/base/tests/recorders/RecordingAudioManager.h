#pragma once
// Sound hooks with the clip lengths set here; a hook "plays" at once.
#include <map>
#include <string>
#include <vector>

#include "game/base/services/KVTIAudioManager.h"

namespace KVT::Testing {

class RecordingAudioManager : public Common::KVTIAudioManager {
public:
    float GetHookClipLength(std::string_view hook) const override {
        auto it = clipLengths.find(hook);
        return it == clipLengths.end() ? 0.0f : it->second;
    }
    void PlayCoreSound(std::string_view hook, const std::function<void()>& onComplete, float,
                       float) override {
        played.emplace_back(hook);
        if (onComplete) onComplete();
    }
    std::map<std::string, float, std::less<>> clipLengths;
    std::vector<std::string> played;
};

}  // namespace KVT::Testing
