#pragma once
// Drives an online game over the game room: keeps the server model of its
// room state in step with what the service relays, decides which seats this
// client plays (its own, and on the host the bot seats), gets moves from the
// user through the app attachment or makes them when a timer runs out,
// verifies other clients' moves on the host, answers the service's next-turn
// questions, ready-ups after rounds, ends the game, and recovers from any
// disagreement by asking the service for the whole state. A concrete game
// supplies its bot play and its timer estimate.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/protocol/TBXOnlineNetworkGameRoomState.h"

namespace TBX::Bots {
class TBXIBotDefinition;
}

namespace TBX::Online::Network {

class TBXOnlineNetworkHandler;
class TBXOnlineNetworkGameRoom;
class TBXIOnlineNetworkAppAttachment;

class TBXOnlineNetworkGameRunner {
public:
    explicit TBXOnlineNetworkGameRunner(std::unique_ptr<TBXOnlineNetworkGameRoomState> state);
    virtual ~TBXOnlineNetworkGameRunner();
    TBXOnlineNetworkGameRunner(const TBXOnlineNetworkGameRunner&) = delete;
    TBXOnlineNetworkGameRunner& operator=(const TBXOnlineNetworkGameRunner&) = delete;

    TBXOnlineNetworkHandler* networkHandler = nullptr;
    TBXOnlineNetworkGameRoomState& serverState() { return *serverState_; }
    const TBXOnlineNetworkGameRoomState& serverState() const { return *serverState_; }
    // Avatar texts already looked at while making bots, so each is read once.
    std::map<std::string, std::string> cachedAvatarDataLookup;

    TBXOnlineNetworkGameRoom* gameRoom() const;
    TBXIOnlineNetworkAppAttachment* appAttachment() const;

    // Registers a handler for every incoming message with the room.
    void RegisterMessages();

    // --- Called by the app attachment and the room ----------------------
    void SendNextTurnReadyToServer(int moveIndex);
    void SendRoundReadyUpToServer(const std::string& sourceType);
    void SendRequestStatus(bool alwaysSendState, int code);
    TBXOnlineNetworkTimer GetCurrentTimer();
    std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData> GenerateAppUserAppData();
    // Random app data of a bot, unlike the existing entries.
    std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData> GenerateRandomAppData(
        const std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>>* existing);

    bool IsOnlineGameInAnActiveGameRoom() const { return serverState_->HasServerModel(); }
    bool IsControllingGivenServerIndex(int seat) const;
    std::shared_ptr<TBX::Model::TBXIModelInput> PickNextMove();
    // The user's (or the automated timer's) move for a seat: sent now when
    // the service waits for it, else kept until it asks.
    bool CaptureLocalInput(const std::shared_ptr<TBX::Model::TBXIModelInput>& input, int seat,
                           int moveIndex, const std::string& sourceType);

protected:
    virtual void OnStartGameMessageReceived(
        const std::shared_ptr<TBXOnlineNetworkMessageStartGameIn>& message);
    virtual int CalculateBotDelayMs(float moveDurationMs);
    virtual void RequestPlayerInput(int seat);
    virtual void OnExternalInputIsNotYetAvailable();
    virtual void OnVerifiedInputProcessed(
        const std::shared_ptr<TBXOnlineNetworkMessageVerifiedMoveIn>& message);
    virtual std::shared_ptr<TBX::Model::TBXIModelInput> PickMoveWithBotDefinition(
        const TBX::Bots::TBXIBotDefinition* definition) = 0;
    virtual float GetExpectedCurrentTimerDurationFromModel() = 0;

    void Log(const std::string& text);
    void LogWarning(const std::string& text);
    void LogError(const std::string& text);
    void SendToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message);

private:
    using Action = std::function<void()>;

    std::vector<Action> RunModel();
    static void Perform(const std::vector<Action>& actions);
    void HandleControlledMoveRequest(TBXOnlineNetworkMessageRequestMoveIn& request);
    void OnAutomatedMove();
    bool SendLocalInput(const std::shared_ptr<TBX::Model::TBXIModelInput>& input, int seat,
                        int moveIndex, const std::string& sourceType, bool skipServerMessage);
    void SendMove(const std::shared_ptr<TBXOnlineNetworkComponentMove>& move, bool verified);
    // "verifiedMove" for a move the host verified, else "sendMove".
    static std::shared_ptr<TBXOnlineNetworkMessageMoveOut> MoveMessage(
        const std::shared_ptr<TBXOnlineNetworkComponentMove>& move, bool verified);
    void QueueReceivedInput(const std::shared_ptr<TBX::Model::TBXIModelInput>& input, int seat,
                            int moveIndex);
    void KeepServerSetup(const std::shared_ptr<TBXOnlineNetworkComponentServerSetup>& setup);
    void EndInactivityAfterOwnSeatSeen();
    void AnswerNextTurn(const TBXOnlineNetworkMessageRequestNextTurnIn* message);
    TBX::Model::TBXIModelRound* CurrentRound() const;

    void OnStartRound(const std::shared_ptr<TBXOnlinNetworkMessageStartRoundIn>& message);
    void OnPrepareGame(const std::shared_ptr<TBXOnlineNetworkMessagePrepareGameIn>& message);
    void OnPrepareRound(const std::shared_ptr<TBXOnlineNetworkMessagePrepareRoundIn>& message);
    void OnRequestNextTurn(
        const std::shared_ptr<TBXOnlineNetworkMessageRequestNextTurnIn>& message);
    void OnRequestMove(const std::shared_ptr<TBXOnlineNetworkMessageRequestMoveIn>& message);
    void OnSendMove(const std::shared_ptr<TBXOnlineNetworkMessageSendMoveIn>& message);
    void OnVerifiedMove(const std::shared_ptr<TBXOnlineNetworkMessageVerifiedMoveIn>& message);
    void OnRejectedMove(const std::shared_ptr<TBXOnlineNetworkMessageRejectedMoveIn>& message);
    void OnRoundOver(const std::shared_ptr<TBXOnlineNetworkMessageRoundOverIn>& message);
    void OnGameOver(const std::shared_ptr<TBXOnlineNetworkMessageGameOverIn>& message);
    void OnUpdateStatus(const std::shared_ptr<TBXOnlineNetworkMessageUpdateStatusIn>& message);
    void OnSendState(const std::shared_ptr<TBXOnlineNetworkMessageSendStateIn>& message);
    void OnReadyStatus(const std::shared_ptr<TBXOnlineNetworkMessageReadyStatusIn>& message);
    void OnTerminate(const std::shared_ptr<TBXOnlineNetworkMessageTerminateIn>& message);
    void OnRejectedMessage(
        const std::shared_ptr<TBXOnlineNetworkMessageRejectedMessageIn>& message);
    void OnEmote(const std::shared_ptr<TBXOnlineNetworkMessageEmoteIn>& message);

    std::unique_ptr<TBXOnlineNetworkGameRoomState> serverState_;
};

}  // namespace TBX::Online::Network
