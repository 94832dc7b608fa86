#pragma once
// The manager of online play, found as its instance; without one (as in
// this game) no online game is ever being played.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/data/services/TBXOnlineAppAttachment.h"

namespace TBX::Online {

class TBXOnlineGameManager : public KVT::Common::KVTSingletonBehaviour<TBXOnlineGameManager> {
public:
    virtual bool IsOnlinePlayAvailable() const = 0;
    // The network handler's room is open for messages.
    virtual bool IsGameRoomActive() const = 0;
    // None while no online session is attached.
    virtual TBXOnlineAppAttachment* appAttachment() const = 0;

    static bool IsPlayingAnOnlineGame() {
        const TBXOnlineGameManager* manager = instance();
        TBXOnlineAppAttachment* attachment = manager ? manager->appAttachment() : nullptr;
        return manager && manager->IsOnlinePlayAvailable() && attachment &&
               attachment->IsPlayingGame();
    }
    static bool IsPlayingAnOnlineGameInAnActiveGameRoom() {
        return IsPlayingAnOnlineGame() && instance()->IsGameRoomActive();
    }

protected:
    TBXOnlineGameManager() = default;
};

}  // namespace TBX::Online
