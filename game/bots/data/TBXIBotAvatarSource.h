#pragma once
// Where a computer player's avatar picture comes from. The bot definitions
// know only the picture's sprite id; the avatar layer above registers the
// source that turns it into a picture (the relaxed avatar style). Without a
// registered source a definition has no picture.
#include <cstdint>
#include <memory>

namespace Engine {
class Sprite;
}

namespace TBX::Bots {

class TBXIBotAvatarSource {
public:
    virtual ~TBXIBotAvatarSource() = default;
    // The relaxed avatar picture with this sprite id; none when it is missing.
    virtual std::shared_ptr<Engine::Sprite> GetRelaxedBotAvatar(std::int32_t spriteId) const = 0;

    static const TBXIBotAvatarSource* Instance() { return instance_; }
    static void SetInstance(const TBXIBotAvatarSource* source) { instance_ = source; }

private:
    static inline const TBXIBotAvatarSource* instance_ = nullptr;
};

}  // namespace TBX::Bots
