#pragma once
// Online play as the avatar manager sees it: whether an online game is played
// or awaited, the composed avatar a seat's online player brought, and the
// start of an online game from a menu. The online layer registers as the
// instance; this game has none, so every test below answers "no online play".
#include <optional>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "player/avatars/TBXOnlineAvatarData.h"

namespace TBX::Online {

class TBXOnlineGameManager : public KVT::Common::KVTSingletonBehaviour<TBXOnlineGameManager> {
public:
    virtual bool IsPlayingAnOnlineGame() const = 0;
    virtual bool IsWaitingForAnOnlineGame() const = 0;
    // The composed avatar of the online player at the seat; none when the
    // seat has no online player or the player sent none.
    virtual std::optional<Avatars::TBXOnlineAvatarData> GetSeatOnlineAvatarData(int seat) const = 0;
    // The player asked for an online game from the menu location.
    virtual void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) = 0;

    // An online game is played or awaited, so seats show composed avatars.
    static bool IsOnlineSeatingActive() {
        const auto* m = instance();
        return m && (m->IsPlayingAnOnlineGame() || m->IsWaitingForAnOnlineGame());
    }

protected:
    TBXOnlineGameManager() = default;
};

}  // namespace TBX::Online
