#pragma once
// One sound file and whether its audio data is in memory. A file that cannot
// be read is reported once; after that the clip stays silent without trying
// again, so a missing sound never floods the log.
#include <string>

#include "engine/audio/AudioBackend.h"

namespace KVT::Audio {

class KVTAudioClip {
public:
    explicit KVTAudioClip(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool isLoaded() const { return id_ != Engine::Audio::kNoClip; }
    bool loadFailed() const { return failed_; }
    Engine::Audio::ClipId id() const { return id_; }
    double length() const { return length_; }

    // True when the data is in memory afterwards.
    bool Load(Engine::Audio::AudioBackend& backend);
    void Unload(Engine::Audio::AudioBackend& backend);

private:
    std::string path_;
    Engine::Audio::ClipId id_ = Engine::Audio::kNoClip;
    double length_ = 0.0;
    bool failed_ = false;
};

}  // namespace KVT::Audio
