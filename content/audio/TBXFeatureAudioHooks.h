#pragma once
// A feature's own set of sound hooks inside the card-game hook data: one
// layer of the data, named by the feature, read with the rest of the data
// and handed out by the card-game set's GetSubHooks.
#include <string_view>
#include <vector>

#include "content/audio/KVTCoreAudioHooks.h"

namespace KVT::Audio {

class TBXFeatureAudioHooks : public KVTCoreAudioHooks {
public:
    // The name of the feature's layer in the hook data.
    std::string_view layer() const { return layer_; }

protected:
    explicit TBXFeatureAudioHooks(std::string_view layer) : layer_(layer) {}
    std::vector<std::string_view> Layers() const override { return {layer_}; }

private:
    std::string_view layer_;
};

}  // namespace KVT::Audio
