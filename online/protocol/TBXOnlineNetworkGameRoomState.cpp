/*
 * Keeps what one client knows of its online game and rebuilds the turn model from the service's
 * messages. SetPlayers and UpdateServerPlayers fill the seat map that isHost, isBot and botIndexes
 * read, and GenerateAndSetNewModel replaces the server model. GenerateGameRoomStatus and
 * CreateMoveFromInput turn that model into components to send; the second tries the input on a
 * replayed copy, so that asking what follows a move does not advance the server model.
 */
#include "online/protocol/TBXOnlineNetworkGameRoomState.h"

#include <algorithm>
#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "game/model/turn/TBXIModelActionWaitingForInput.h"
#include "game/model/turn/TBXModelInputList.h"

namespace TBX::Online::Network {

using TBX::Model::TBXIModelGame;
using TBX::Model::TBXIModelInput;

TBXOnlineNetworkGameRoomState::TBXOnlineNetworkGameRoomState()
    : requests_(std::make_unique<TBXOnlineNetworkGameRoomStateRequests>()) {}

// Stops both timers, so that none calls back into a runner that is gone.
TBXOnlineNetworkGameRoomState::~TBXOnlineNetworkGameRoomState() {
    requests_->Clear(false);
}

bool TBXOnlineNetworkGameRoomState::OwnSeatStateIs(const char* state) const {
    // A missing map, an unknown seat and a null entry all answer false, so isHost and isBot can
    // both be false at once, for instance before the first player list arrives.
    if (!serverPlayers) return false;
    const auto it = serverPlayers->find(serverPlayerIndex);
    return it != serverPlayers->end() && it->second && it->second->state == state;
}

std::vector<int> TBXOnlineNetworkGameRoomState::botIndexes() const {
    std::vector<int> bots;
    if (!serverPlayers) return bots;
    for (const auto& [seat, player] : *serverPlayers) {
        if (player && player->state == PLAYER_STATE_BOT) bots.push_back(seat);
    }
    return bots;
}

bool TBXOnlineNetworkGameRoomState::IsRoundWaitingForInputFrom(int seat) const {
    const auto* round = serverModel ? serverModel->GetCurrentRound() : nullptr;
    return round && round->GetWaitingForInputPlayerIndex() == seat;
}

int TBXOnlineNetworkGameRoomState::GetRoundNextMoveIndex() const {
    const auto* round = serverModel ? serverModel->GetCurrentRound() : nullptr;
    // -1 stands for no round, so it equals no move index counted from 0.
    return round ? round->GetNextMoveIndex() : -1;
}

void TBXOnlineNetworkGameRoomState::ResetRequests() {
    // The timers are stopped first because the requests class has no destructor that would do it;
    // replacing the object alone only drops its references to them.
    requests_->Clear(false);
    requests_ = std::make_unique<TBXOnlineNetworkGameRoomStateRequests>();
}

void TBXOnlineNetworkGameRoomState::ResetGameplayRequests() {
    requests_->DeleteAutomatedTimer();
    auto fresh = std::make_unique<TBXOnlineNetworkGameRoomStateRequests>();
    // The countdown itself moves over, not a new one, so it keeps the time it has already run and
    // its action. The open, pending and captured entries are left behind with the old object.
    fresh->openBotPromotionFailureTimer = std::move(requests_->openBotPromotionFailureTimer);
    requests_ = std::move(fresh);
}

void TBXOnlineNetworkGameRoomState::DeleteAll() {
    ResetRequests();
    serverPlayerIndex = 0;
    serverModel.reset();
    serverPlayers.reset();
    serverSetup.reset();
}

void TBXOnlineNetworkGameRoomState::SetPlayers(
    int ownSeat, const std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>* players) {
    serverPlayerIndex = ownSeat;
    // Without a list only the own seat changes and the known map stays. An empty list is
    // different: it stores an empty map, and HasPlayerMap then answers true.
    if (!players) return;
    PlayerMap map;
    for (const auto& player : *players) {
        if (player) map[player->playerIndex] = player;
    }
    serverPlayers = std::move(map);
}

void TBXOnlineNetworkGameRoomState::UpdateServerPlayers(int hostIndex,
                                                        const std::vector<std::int32_t>* bots) {
    // Roles can arrive before any player list. One placeholder for each seat from 0 up, with empty
    // app data, gives the roles below something to be written on.
    if (!serverPlayers) {
        PlayerMap map;
        for (int seat = 0; seat < GetRequiredNumberOfPlayers(); ++seat) {
            auto player = std::make_shared<TBXOnlineNetworkMessagePlayer>();
            player->playerIndex = seat;
            player->appData = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
            map[seat] = std::move(player);
        }
        serverPlayers = std::move(map);
    }
    for (auto& [seat, player] : *serverPlayers) {
        if (!player) continue;
        const bool isBotSeat = bots && std::find(bots->begin(), bots->end(), seat) != bots->end();
        // The host test comes first, so a seat named both as host and in the bot list becomes the
        // host. With host 0 and bots {2}, seats 0 to 3 become host, client, bot, client.
        player->state = seat == hostIndex ? PLAYER_STATE_HOST
                        : isBotSeat       ? PLAYER_STATE_BOT
                                          : PLAYER_STATE_CLIENT;
    }
}

void TBXOnlineNetworkGameRoomState::GenerateAndSetNewModel(
    const std::shared_ptr<TBXOnlineNetworkComponentGameSetup>& setup,
    const std::shared_ptr<TBXOnlineNetworkComponentGameScore>& score,
    const std::shared_ptr<TBXOnlineNetworkComponentRoundState>& round) {
    if (!setup) {
        serverModel.reset();
        return;
    }
    // Logs are off while old moves are replayed, as they would be traced a second time. The
    // earlier model's setting is put back at the end; without an earlier model, tracing is turned
    // on.
    const bool traced = !serverModel || serverModel->DoesTraceLogs();
    serverModel = MakeAGameModelInstance();
    if (!serverModel) return;
    serverModel->ToggleLogs(false);
    serverModel->LoadGame(CreateGameInputFromMessage(*setup, score.get()));
    if (round) {
        // The start message is only a carrier here: GenerateNextRoundInput reads its round state
        // from one, both for a live start and for this rebuild.
        TBXOnlinNetworkMessageStartRoundIn start;
        start.roundState = round;
        serverModel->LoadRoundWithInput(GenerateNextRoundInput(start), *round->GetMoveInputs());
    }
    serverModel->ToggleLogs(traced);
}

std::unique_ptr<TBXIModelGame> TBXOnlineNetworkGameRoomState::CopyWithOneMoreMove(
    const std::shared_ptr<TBXIModelInput>& input) const {
    // The caller must have a server model with a current round, since both are read below without
    // a test. CreateMoveFromInput checks this before it calls.
    std::unique_ptr<TBXIModelGame> copy = MakeAGameModelInstance();
    if (!copy) return nullptr;
    try {
        copy->ToggleLogs(false);
        auto gameInput = MakeAGameInputInstance();
        gameInput->PopulateWithData(*serverModel->GetGameInput());
        copy->LoadGame(gameInput);
        auto roundInput = MakeARoundInputInstance();
        roundInput->PopulateWithData(*serverModel->GetRoundInput());
        const auto& played = serverModel->GetCurrentRound()->GetAllInputs();
        // The inputs are gathered in a list of their own, so appending the new one leaves the
        // round's list as it was.
        TBX::Model::TBXModelInputList<TBXIModelInput> inputs;
        for (int i = 0; i < played.Count(); ++i) inputs.push_back(played.GetAtIndex(i));
        inputs.push_back(input);
        copy->LoadRoundWithInput(roundInput, inputs);
    } catch (const std::exception& e) {
        // A copy that did not replay whole would name the wrong next turn.
        KVT::Common::KVTLogger::LogException(e);
        return nullptr;
    }
    return copy;
}

std::shared_ptr<TBXOnlineNetworkComponentMove> TBXOnlineNetworkGameRoomState::CreateMoveFromInput(
    const std::shared_ptr<TBXIModelInput>& input, int seat, const std::string& sourceType) const {
    if (!serverModel) return nullptr;
    // -1 and an empty type stay when nobody is to move after this input, for example when it ends
    // the round.
    int nextTurnIndex = -1;
    std::string nextTurnType;
    const auto* round = serverModel->GetCurrentRound();
    if (round && !serverModel->IsRoundOver()) {
        const auto copy = CopyWithOneMoreMove(input);
        if (!copy) return nullptr;
        if (copy->IsWaitingForInput()) {
            nextTurnIndex = copy->GetCurrentRound()->GetWaitingForInputPlayerIndex();
            nextTurnType = GetWaitingForTurnType(copy.get());
        }
    }
    auto move = std::make_shared<TBXOnlineNetworkComponentMove>();
    move->nextTurnIndex = nextTurnIndex;
    move->nextTurnType = nextTurnType;
    move->playerIndex = seat;
    // The index comes from the server model, not from the copy, which is already one move further
    // on.
    move->moveIndex = round ? round->GetNextMoveIndex() : 0;
    move->moveInput = input;
    move->sourceType = sourceType;
    return move;
}

std::string TBXOnlineNetworkGameRoomState::GetWaitingForTurnType(const TBXIModelGame* model) const {
    const auto* round = model ? model->GetCurrentRound() : nullptr;
    if (!round) return {};
    // Only a round whose last action is a wait for input has a turn type; anything else gives an
    // empty string.
    const auto last = round->GetLastAction();
    const auto* waiting = last ? last->AsWaitingForInput() : nullptr;
    return waiting ? GetStringForTurnType(waiting->GetWaitingForType()) : std::string();
}

std::shared_ptr<TBXOnlineNetworkComponentGameRoomStatus>
TBXOnlineNetworkGameRoomState::GenerateGameRoomStatus() const {
    auto status = std::make_shared<TBXOnlineNetworkComponentGameRoomStatus>();
    // Without a model the score hook is called with null, and may then give no component; the
    // status keeps its default score field.
    const auto* gameInput = serverModel ? serverModel->GetGameInput().get() : nullptr;
    if (const auto score = CreateGameScoreComponent(gameInput)) {
        status->roundScored = score->roundScored;
    }
    if (const auto round = GetCurrentRoundStateComponent()) {
        status->roundNumber = round->roundNumber;
        // The number of inputs played doubles as the index of the next move: after inputs 0 to 4
        // the count is 5.
        status->moveIndex = round->GetMoveInputs()->Count();
    }
    if (const auto* current = serverModel ? serverModel->GetCurrentRound() : nullptr) {
        status->nextTurnIndex = current->GetWaitingForInputPlayerIndex();
        status->nextTurnType = GetWaitingForTurnType(serverModel.get());
    }
    return status;
}

}  // namespace TBX::Online::Network
