#pragma once
// The online session's side of a game at the table: whether it plays a game
// now, the messages the table sends to the other players, and what the
// online manager asks of it. This game has no online play; an online layer
// implements it.
#include <cstdint>
#include <string>

namespace TBX::Model {
class TBXIModelInput;
}

namespace TBX::Online {

class TBXIOnlineAppAttachment {
public:
    virtual ~TBXIOnlineAppAttachment() = default;
    virtual bool IsPlayingGame() const = 0;
    // Sends the room message "emote": the seat (as the server numbers it),
    // the emote or line id and its cross-compatible name.
    virtual void SendEmoteRequest(int seat, std::int32_t id) = 0;
    // The app's seat of a seat as the server numbers it.
    virtual int GetAppSeatForServerSeat(int serverSeat) const { return serverSeat; }
    // The app's seat made this move; the server checks it and sends the
    // table the resulting action. False when no move was asked for or the
    // move could not be handed on.
    virtual bool SendInputToOnline(const TBX::Model::TBXIModelInput& /*input*/) { return false; }
    // The table is ready for the server's next action.
    virtual void AppTriggerNextRequest() {}
    // The app's seat is ready for the next round.
    virtual void SendReadyForRoundToOnline() {}
    // The table asks the server to deal the round.
    virtual void SendDealToOnline() {}
    // The game came back from the background: the move and round timers
    // restart from the server's clock.
    virtual void RefreshActiveTimers() {}
    // The user's turns played automatically since the round began.
    virtual std::int32_t GetCurrentExpiredTurnTimers() const { return 0; }
    // The user's composed avatar (its JSON text), kept for online games.
    virtual void SetAppUserAvatar(const std::string& /*avatar*/) {}
};

}  // namespace TBX::Online
