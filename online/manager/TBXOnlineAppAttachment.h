#pragma once
// The bridge between one online game's network side (the game runner with
// the server's copy of the model) and its game side (the game logic with the
// app's copy, its table animations and screens). The runner sends app
// requests; they run one at a time on the game logic, and the next runs only
// when the game side says it has finished showing the current one. The
// other way the user's moves, ready-ups, emotes, avatar and level go to the
// runner and the room. Abstract: a concrete game supplies the conversions
// between server and app inputs, its game logic, the avatar catalogue and
// the user's move statistics. One attachment serves exactly one game; main
// thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/TBXIOnlineAppAttachment.h"
#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkComponents.h"
#include "player/avatars/TBXOnlineAvatarData.h"

namespace TBX::Emotes {
class TBXEmoteRequest;
}

namespace TBX::Online {

class TBXIOnlineGameLogic;
class TBXIOnlineAvatarManager;
class TBXOnlineGameManager;
namespace Network {
class TBXOnlineNetworkHandler;
class TBXOnlineNetworkGameRunner;
class TBXOnlineNetworkGameRoomState;
struct TBXOnlineNetworkGameRoomTicket;
}  // namespace Network

class TBXOnlineAppAttachment : public TBXIOnlineAppAttachment,
                               public Network::TBXIOnlineNetworkAppAttachment {
public:
    // The request status sent when a move conversion or its capture throws.
    static constexpr int CODE_EXCEPTION_ON_CREATE_MOVE = 7011;
    // A request the game side could not start.
    static constexpr int CODE_FAILED_APP_REQUEST = 7013;
    // Emote ids from here to PLAYER_LINE_LAST_ID are lines of player text.
    static constexpr std::int32_t PLAYER_LINE_FIRST_ID = 3000;
    static constexpr std::int32_t PLAYER_LINE_LAST_ID = 9999;
    static constexpr std::size_t MAX_QUEUED_REQUESTS_BEFORE_RELOAD = 50;

    explicit TBXOnlineAppAttachment(Network::TBXOnlineNetworkHandler* handler);
    ~TBXOnlineAppAttachment() override;
    TBXOnlineAppAttachment(const TBXOnlineAppAttachment&) = delete;
    TBXOnlineAppAttachment& operator=(const TBXOnlineAppAttachment&) = delete;

    bool isPlayingGame = false;
    std::map<int, std::shared_ptr<Network::TBXOnlineNetworkMessagePlayer>> appPlayers;
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> cachedNextRoundInput;
    std::shared_ptr<TBX::Model::TBXIModelGameInput> cachedNextGameInput;
    bool didConsumeTicket = false;
    bool onlineNeedsFirstRound = true;
    std::vector<int> readyPlayerIndexes;
    std::optional<std::map<int, int>> serverToAppPlayers;
    std::optional<std::map<int, int>> appToServerPlayers;

    Network::TBXOnlineNetworkHandler* networkHandler() const { return networkHandler_; }
    const std::deque<std::shared_ptr<TBXOnlineAppRequest>>& requestQueue() const {
        return requestQueue_;
    }
    const std::shared_ptr<TBXOnlineAppRequest>& currentRequest() const { return currentRequest_; }

    // --- The network side (the runner and the room) ----------------------
    bool ReloadRoundWithNewInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
                                 std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
                                 const TBX::Model::TBXIModelInputList* inputs) override;
    bool AnnounceGameOverWithState(std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
                                   std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
                                   const TBX::Model::TBXIModelInputList* inputs) override;
    bool HasGameBeenWon() const override;
    bool HasOpenRequest(
        const std::function<bool(const TBXOnlineAppRequest&)>& predicate) const override;
    void SendRequest(std::shared_ptr<TBXOnlineAppRequest> request) override;
    void RefreshMoveTimer(int moveIndex, int serverSeat) override;
    void ReportWillSendAutomatedMove(const TBX::Model::TBXIModelInput& input, int serverSeat,
                                     float secondsPassed) override;
    void PrepareForNewState() override {}
    void ReportDidUpdatePlayers() override;
    void ForceReadyForRound() override;
    std::uint32_t GetAppUserLevel() const override;
    std::string GetAppUserAvatar() const override;
    std::string GetAppUserAvatarTrophyRewardKey() const override;
    std::string GenerateRandomAvatarData(const std::vector<std::string>& avatarsToAvoid,
                                         bool includeOptionalComponents) override;
    void ReceiveEmoteRequest(const Network::TBXOnlineNetworkMessageEmoteIn& message) override;
    void ReceiveReadyStatus(const std::vector<std::int32_t>& readyServerSeats) override;
    const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool isTheUser) override;
    void StartNewOnlineGame() override;
    void ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& error) override;
    void StartMatchmakingLoading(const std::string& tag, std::function<void()> onCancel,
                                 bool cancelable) override;
    void StopMatchmakingLoading(const std::string& tag) override;
    void ShowMatchmakingTryAgainPopup(bool isUserCancel, int errorCode,
                                      const std::string& errorText,
                                      std::function<void()> onTryAgain) override;
    void StartReconnectingLoading() override;
    void StopReconnectingLoading() override;
    bool IsShowingReconnectPopup() const override;
    void ShowReconnectPopup(std::function<void()> onForfeit,
                            std::function<void()> onReconnect) override;
    void DismissReconnectPopup() override;
    bool IsShowingAnyResultsScreen() const override { return false; }
    std::int32_t GetMSToSubtractFromRoundOverTimerDisplay() const override;
    void SetLastNextRoundServerTimestamp(std::int64_t milliseconds) override;

    // --- The game side (game logic, emotes, avatars, podium, manager) -----
    bool IsPlayingGame() const override { return isPlayingGame; }
    // Hands the user's move to the runner; false when no move is asked for
    // or the move could not be converted or captured.
    bool SendInputToOnline(const TBX::Model::TBXIModelInput& input) override;
    void AppTriggerNextRequest() override;
    // Puts the cached game and round into the app model, then consumes the
    // ticket.
    void AppTriggerDealRound();
    void SendDealToOnline() override { AppTriggerDealRound(); }
    void AppTriggerReadyUp();
    void SendReadyForRoundToOnline() override;
    void SendEmoteRequest(int appSeat, std::int32_t emoteId) override;
    // The emote a room message asks for: a line of player text for line ids,
    // the emote otherwise, its cross-compatible name standing for a missing id.
    static std::shared_ptr<TBX::Emotes::TBXEmoteRequest> MakeEmoteRequest(
        const Network::TBXOnlineNetworkMessageEmoteIn& message);
    int GetAppSeatForServerSeat(int serverSeat) const override {
        return GetAppPlayerIndexOfServerPlayer(serverSeat);
    }
    std::string GetOnlineAvatarForPlayer(int appSeat);
    std::string GetAvatarTrophyRewardKeyForPlayer(int appSeat) const;
    std::uint32_t GetPlayerLevel(int appSeat) const;
    void SetAppUserAvatar(const std::string& avatar) override;
    const std::vector<int>& RequestReadyStatusForPlayers() const { return readyPlayerIndexes; }
    void ConsumeTicket();
    std::int32_t GetCurrentExpiredTurnTimers() const override;
    void RefreshActiveTimers() override;
    void RefreshReadyStatusVisuals();
    void RefreshUserVisuals();

    // --- Seats ------------------------------------------------------------
    // Builds the seat maps once per game and the app players on every call.
    void SetAppPlayers();
    // 0 when the map or the entry is missing.
    int GetAppPlayerIndexOfServerPlayer(int serverSeat) const;
    int GetServerPlayerIndexOfAppPlayer(int appSeat) const;
    int GetServerPlayerIndexOfDefaultAppUser() const;

    // The app model: the game logic's; none without a game logic.
    TBX::Model::TBXIModelGame* appModel() const;

protected:
    // --- What a concrete game supplies -----------------------------------
    virtual TBXIOnlineGameLogic* gameLogic() const = 0;
    virtual bool HandleRequestReceivedGame(const TBXOnlineAppRequestReceivedGame& request);
    virtual std::shared_ptr<TBX::Model::TBXIModelRoundInput> CreateAppRoundInput(
        const TBXOnlineAppRequestReceivedRound& request) = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelInput> CreateAppMoveInput(
        const TBXOnlineAppRequestReceivedInput& request) = 0;
    // None for a missing list or when one input does not convert.
    virtual std::unique_ptr<TBX::Model::TBXIModelInputList> ConvertServerInputListToLocalInputList(
        const TBX::Model::TBXIModelInputList* serverInputs);
    virtual std::shared_ptr<TBX::Model::TBXIModelInput> CreateLocalMoveInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelInput>& serverInput) = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelGameInput> CreateLocalGameInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelGameInput>& serverInput) = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelRoundInput> CreateLocalRoundInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelRoundInput>& serverInput) = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelInput> CreateServerMoveInput(
        const TBXOnlineAppRequestNewInput& request, const TBX::Model::TBXIModelInput& appInput) = 0;
    virtual void SendReadyForNextTurn();
    virtual bool IsModelReadyForNextTurn() const;
    virtual bool IsShowingRoundResultsScreen() const { return false; }
    virtual TBX::Avatars::TBXOnlineAvatarDefinitions& GetAvatarDefs() = 0;
    virtual void UpdateMoveMadeStatisticsForAppUser(const TBX::Model::TBXIModelInput& input,
                                                    float seconds, bool automated) = 0;
    // The game logic's avatar manager of composed avatars; none without one.
    virtual TBXIOnlineAvatarManager* onlineAvatarManager() const { return nullptr; }
    // Plays a received emote at the app seat; the emote manager of the game
    // (which knows its bubbles) supplies it.
    virtual void PlayEmoteRequest(
        int /*appSeat*/, const std::shared_ptr<TBX::Emotes::TBXEmoteRequest>& /*request*/) {}

    // --- The queue ----------------------------------------------------------
    void CheckRequests();
    bool HandleRequest(const std::shared_ptr<TBXOnlineAppRequest>& request);
    // Releases the current request unless it waits for the user's move.
    void UnBlockCurrentRequestWithConditions();
    void UnBlockCurrentRequest();
    bool CompareIfAppAndServerScoresAreEqual(const TBX::Model::TBXIModelGame& serverModel) const;
    void SendRoundStartedEvent(int roundNumber);

    Network::TBXOnlineNetworkGameRunner* runner() const;
    Network::TBXOnlineNetworkGameRoomState* roomState() const;
    Network::TBXOnlineNetworkGameRoomTicket* ticket() const;
    static TBXOnlineGameManager* manager();

private:
    bool HandleReceivedRound(const TBXOnlineAppRequestReceivedRound& request);
    bool HandleIncrementModel();
    bool HandleReceivedInput(const TBXOnlineAppRequestReceivedInput& request);
    bool HandleNewInput(const TBXOnlineAppRequestNewInput& request);
    bool HandleOpen(const TBXOnlineAppRequestOpen& request);
    bool HandleRoundComplete(const TBXOnlineAppRequestRoundComplete& request);
    bool HandleGameComplete(const TBXOnlineAppRequestGameComplete& request);
    // Reloads the round from the server model; on failure ends the game.
    void ReloadFromServerModel(const TBX::Model::TBXIModelGame& serverModel);
    void StartTurnTimerOfServerSeat(int serverSeat);
    void LogMoveEvents(const TBX::Model::TBXIModelInput& input, float seconds, bool automated,
                       bool timedOut) const;
    int UserAppSeat() const;
    std::string RandomAvatar(const std::vector<TBX::Avatars::TBXOnlineAvatarData>* avoid,
                             bool includeOptionalComponents);

    Network::TBXOnlineNetworkHandler* networkHandler_;
    std::deque<std::shared_ptr<TBXOnlineAppRequest>> requestQueue_;
    std::shared_ptr<TBXOnlineAppRequest> currentRequest_;
};

}  // namespace TBX::Online
