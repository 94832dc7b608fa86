#pragma once
// An event kind whose screens have music of their own. The kind and its view
// call these themselves; nothing calls them through this contract.
#include <optional>
#include <string>

namespace KVT::Events {

class KVTIEventAmbientMusic {
public:
    virtual ~KVTIEventAmbientMusic() = default;
    // The resource path of the active event's track; none without an active event.
    virtual std::optional<std::string> GetMusicTrack() const = 0;
    virtual void LoadMusicProviderIfAny() = 0;
    virtual void SetupAdditionalLogicForNextMusicTrack() = 0;
    virtual void HandlePlayMusic() = 0;
    virtual void HandleStopMusic() = 0;
    virtual void HandlePauseMusic() = 0;
};

}  // namespace KVT::Events
