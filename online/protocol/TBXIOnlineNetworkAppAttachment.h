#pragma once
// What the network side of an online game calls on the game side: the queue
// of app requests, the reloads after a resync, the indicators and popups of
// matchmaking and reconnection, and the user's level, avatar and bot play.
// The handler may have none; every call into it is skipped then.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/turn/TBXIModelGame.h"
#include "online/protocol/TBXOnlineAppRequest.h"

namespace TBX::Bots {
class TBXIBotDefinition;
}

namespace TBX::Online::Network {

class TBXOnlineNetworkMessageEmoteIn;

class TBXIOnlineNetworkAppAttachment {
public:
    virtual ~TBXIOnlineNetworkAppAttachment() = default;

    // Rebuild the app's round from the server's game, round and moves; false
    // when the app cannot.
    virtual bool ReloadRoundWithNewInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
                                         std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
                                         const TBX::Model::TBXIModelInputList* inputs) = 0;
    virtual bool AnnounceGameOverWithState(std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
                                           std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
                                           const TBX::Model::TBXIModelInputList* inputs) = 0;
    virtual bool HasGameBeenWon() const = 0;
    virtual bool HasOpenRequest(
        const std::function<bool(const TBX::Online::TBXOnlineAppRequest&)>& predicate) const = 0;
    virtual void SendRequest(std::shared_ptr<TBX::Online::TBXOnlineAppRequest> request) = 0;
    virtual void RefreshMoveTimer(int moveIndex, int serverSeat) = 0;
    virtual void ReportWillSendAutomatedMove(const TBX::Model::TBXIModelInput& input,
                                             int serverSeat, float secondsPassed) = 0;
    virtual void PrepareForNewState() = 0;
    virtual void ReportDidUpdatePlayers() = 0;
    virtual void ForceReadyForRound() = 0;
    virtual std::uint32_t GetAppUserLevel() const = 0;
    // The text form of the user's composed avatar.
    virtual std::string GetAppUserAvatar() const = 0;
    virtual std::string GetAppUserAvatarTrophyRewardKey() const = 0;
    // The text form of a new random avatar unlike the given ones.
    virtual std::string GenerateRandomAvatarData(const std::vector<std::string>& avatarsToAvoid,
                                                 bool includeOptionalComponents) = 0;
    virtual void ReceiveEmoteRequest(const TBXOnlineNetworkMessageEmoteIn& message) = 0;
    virtual void ReceiveReadyStatus(const std::vector<std::int32_t>& readyServerSeats) = 0;
    virtual const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool isTheUser) = 0;
    virtual void StartNewOnlineGame() = 0;
    virtual void ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& error) = 0;
    virtual void StartMatchmakingLoading(const std::string& tag, std::function<void()> onCancel,
                                         bool cancelable) = 0;
    virtual void StopMatchmakingLoading(const std::string& tag) = 0;
    virtual void ShowMatchmakingTryAgainPopup(bool isUserCancel, int errorCode,
                                              const std::string& errorText,
                                              std::function<void()> onTryAgain) = 0;
    virtual void StartReconnectingLoading() = 0;
    virtual void StopReconnectingLoading() = 0;
    virtual bool IsShowingReconnectPopup() const = 0;
    virtual void ShowReconnectPopup(std::function<void()> onForfeit,
                                    std::function<void()> onReconnect) = 0;
    virtual void DismissReconnectPopup() = 0;
    virtual bool IsShowingAnyResultsScreen() const = 0;
    virtual std::int32_t GetMSToSubtractFromRoundOverTimerDisplay() const = 0;
    virtual void SetLastNextRoundServerTimestamp(std::int64_t milliseconds) = 0;
};

}  // namespace TBX::Online::Network
