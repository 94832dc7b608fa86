#pragma once
// Where the online layer finds the key of the app user's avatar trophy, which
// it sends to the other players with the user's avatar. The store of rewards
// that run out lies above this layer: it registers itself as the source while
// it lives. Without a source, or without an unlocked trophy, the key is empty.
#include <string>

namespace TBX::Online {

class TBXOnlineAvatarRewardSource {
public:
    virtual ~TBXOnlineAvatarRewardSource() = default;
    virtual std::string GetAppUserAvatarRewardKey() = 0;

    static TBXOnlineAvatarRewardSource* Source() { return instance_; }
    static void SetSource(TBXOnlineAvatarRewardSource* source) { instance_ = source; }
    // The key to send; empty without a source.
    static std::string AppUserAvatarRewardKey() {
        return instance_ ? instance_->GetAppUserAvatarRewardKey() : std::string();
    }

private:
    inline static TBXOnlineAvatarRewardSource* instance_ = nullptr;
};

}  // namespace TBX::Online
