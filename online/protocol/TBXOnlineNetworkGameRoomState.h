#pragma once
// The client's view of an online game: its own seat, the seats with their
// roles, the service's timings, the server model and the open requests. The
// server model is the game's seeded turn model, rebuilt from what the
// service sends and advanced only by verified moves; incoming messages are
// judged against it. A concrete game supplies the hooks that make its model,
// inputs and components.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/model/turn/TBXIModelGame.h"
#include "online/protocol/TBXOnlineNetworkGameRoomStateRequests.h"
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkGameRoomState : public TBXIOnlineNetworkRoomStateView {
public:
    static constexpr const char* PLAYER_STATE_HOST = "host";
    static constexpr const char* PLAYER_STATE_CLIENT = "client";
    static constexpr const char* PLAYER_STATE_BOT = "bot";
    static constexpr int THRESHOLD_RESYNC_STATE_TIMES = 3;
    static constexpr int THRESHOLD_RESYNC_STATE_FAILURE_MS = 3000;

    using PlayerMap = std::map<int, std::shared_ptr<TBXOnlineNetworkMessagePlayer>>;

    TBXOnlineNetworkGameRoomState();
    ~TBXOnlineNetworkGameRoomState() override;
    TBXOnlineNetworkGameRoomState(const TBXOnlineNetworkGameRoomState&) = delete;
    TBXOnlineNetworkGameRoomState& operator=(const TBXOnlineNetworkGameRoomState&) = delete;

    int serverPlayerIndex = 0;
    std::shared_ptr<TBX::Model::TBXIModelGame> serverModel;
    std::optional<PlayerMap> serverPlayers;
    std::shared_ptr<TBXOnlineNetworkComponentServerSetup> serverSetup;
    int numberOfTimesAttemptedToResolveState = 0;

    TBXOnlineNetworkGameRoomStateRequests& requests() { return *requests_; }
    const TBXOnlineNetworkGameRoomStateRequests& requests() const { return *requests_; }

    bool isHost() const { return OwnSeatStateIs(PLAYER_STATE_HOST); }
    bool isBot() const { return OwnSeatStateIs(PLAYER_STATE_BOT); }
    // The bot seats in the map's order; empty without a map.
    std::vector<int> botIndexes() const;

    // --- State ---------------------------------------------------------
    void ResetRequests();
    // Keeps only the bot-promotion failure timer.
    void ResetGameplayRequests();
    void DeleteAll();
    void SetPlayers(int ownSeat,
                    const std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>* players);
    void UpdateServerPlayers(int hostIndex, const std::vector<std::int32_t>* botIndexes);
    void GenerateAndSetNewModel(const std::shared_ptr<TBXOnlineNetworkComponentGameSetup>& setup,
                                const std::shared_ptr<TBXOnlineNetworkComponentGameScore>& score,
                                const std::shared_ptr<TBXOnlineNetworkComponentRoundState>& round);
    std::shared_ptr<TBXOnlineNetworkComponentGameRoomStatus> GenerateGameRoomStatus() const;
    // A move for the input by the seat, with the seat whose turn follows it;
    // none when the server model cannot replay the input.
    std::shared_ptr<TBXOnlineNetworkComponentMove> CreateMoveFromInput(
        const std::shared_ptr<TBX::Model::TBXIModelInput>& input, int seat,
        const std::string& sourceType) const;
    std::string GetWaitingForTurnType(const TBX::Model::TBXIModelGame* model) const;

    // --- What the concrete game supplies (public part) -------------------
    virtual std::shared_ptr<TBXOnlineNetworkComponentGameSetup> CreateGameSetupComponent(
        const TBX::Model::TBXIModelGameInput& gameInput) const = 0;
    virtual std::shared_ptr<TBXOnlineNetworkComponentGameScore> CreateGameScoreComponent(
        const TBX::Model::TBXIModelGameInput* gameInput) const = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelGameInput> GenerateNewGameInput() = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelRoundInput> GenerateNextRoundInput(
        const TBXOnlinNetworkMessageStartRoundIn& message) const = 0;
    virtual std::shared_ptr<TBXOnlineNetworkComponentRoundState>
    GenerateNewRoundStateComponent() = 0;

    // --- The room-state view the incoming messages test ------------------
    bool HasServerModel() const override { return serverModel != nullptr; }
    bool HasActiveGame() const override { return serverModel && serverModel->HasActiveGame(); }
    bool IsBetweenRounds() const override { return serverModel && serverModel->IsBetweenRounds(); }
    bool HasCurrentRound() const override {
        return serverModel && serverModel->GetCurrentRound() != nullptr;
    }
    bool HasPlayerMap() const override { return serverPlayers.has_value(); }
    bool IsModelWaitingForInput() const override {
        return serverModel && serverModel->IsWaitingForInput();
    }
    bool IsRoundWaitingForInputFrom(int seat) const override;
    int GetRoundNextMoveIndex() const override;

protected:
    virtual int GetRequiredNumberOfPlayers() const = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelGameInput> CreateGameInputFromMessage(
        const TBXOnlineNetworkComponentGameSetup& setup,
        const TBXOnlineNetworkComponentGameScore* score) const = 0;
    virtual std::unique_ptr<TBX::Model::TBXIModelGame> MakeAGameModelInstance() const = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelGameInput> MakeAGameInputInstance() const = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelRoundInput> MakeARoundInputInstance() const = 0;
    virtual std::shared_ptr<TBXOnlineNetworkComponentRoundState> GetCurrentRoundStateComponent()
        const = 0;
    virtual std::string GetStringForTurnType(std::type_index awaitedPhase) const = 0;

private:
    bool OwnSeatStateIs(const char* state) const;
    // The server model replayed with one more input; none when the model
    // cannot be made or the replay throws.
    std::unique_ptr<TBX::Model::TBXIModelGame> CopyWithOneMoreMove(
        const std::shared_ptr<TBX::Model::TBXIModelInput>& input) const;

    std::unique_ptr<TBXOnlineNetworkGameRoomStateRequests> requests_;
};

}  // namespace TBX::Online::Network
