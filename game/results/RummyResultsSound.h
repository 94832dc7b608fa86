#pragma once
// The sounds of the results side, played by hook name through the game's
// audio manager: a single hook, a random one of a hook array, or the entry
// of an array at an index (its last entry past the end). A played sound can
// be kept and stopped later; once it has ended, stopping it does nothing, so
// a kept sound never stops another that reuses its pooled request.
#include <functional>
#include <memory>
#include <string_view>

namespace KVT::Audio {
class KVTAudioRequest;
}

namespace Rummy::Results {

class RummyResultsSound {
public:
    RummyResultsSound() = default;
    // Stops the sound if it still plays (its completion is not called).
    void Stop();
    bool playing() const { return slot_ && *slot_ != nullptr; }

private:
    friend class RummyResultsSounds;
    std::shared_ptr<KVT::Audio::KVTAudioRequest*> slot_;
};

class RummyResultsSounds {
public:
    static constexpr int kSingleSound = -1;
    static constexpr int kRandomSound = -2;

    using Player = std::function<RummyResultsSound(std::string_view hook, int index)>;

    // The hook is looked up in the game's sets, then in the leagues' and the
    // special opponent's; nothing plays without the audio manager or the hook.
    static RummyResultsSound Play(std::string_view hook, int index = kSingleSound);
    // The player above, for screens that take one.
    static Player AudioManagerPlayer() { return &Play; }
};

}  // namespace Rummy::Results
