/*
 * Runs the real attachment code against a real Rummy model, with no table on screen. The base
 * class reaches TableLogic through gameLogic(), and the inputs it converts pass through
 * PopulateWithData into new objects, so the app and the server do not share one. What the logic is
 * asked ends up in its lists, in call order, for tests to compare. The flags reloads,
 * gameInputConverts and moveConversionThrows each make one step fail. The attachment holds the
 * logic by reference, so the logic has to outlive it.
 */
#pragma once
// The app attachment for tests: a game logic that keeps the app's own Rummy
// model (received moves are applied to it, a reload rebuilds it) and writes
// down what it is asked, and an attachment whose conversions copy the
// server's Rummy inputs.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/manager/TBXIOnlineGameLogic.h"
#include "online/manager/TBXOnlineAppAttachment.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"
#include "player/avatars/TBXOnlineAvatarDefinitions.h"

namespace OnlineAttachmentTest {

using namespace OnlineRoomTest;
using namespace TBX::Online;

// A game logic with the app's own Rummy model: received moves are applied to
// it, and what the attachment asks is written down.
struct TableLogic : TBXIOnlineGameLogic {
    // Starts as a game with nothing loaded; a successful reload puts a new object in its place.
    std::unique_ptr<RummyModelGame> model = std::make_unique<RummyModelGame>();
    // An entry is the name of the call and, where there is one, its value after a space, such as
    // "dealGame 7" or "waiting 0". Tests match these texts exactly or by their prefix, so changing
    // the wording breaks them.
    std::vector<std::string> calls;
    std::vector<int> timerSeats;
    std::vector<int> readySeats;
    int userSeat = 0;
    bool reloads = true;

    void StartTurnTimer(int appSeat, const TBXOnlineNetworkTimer&) override {
        timerSeats.push_back(appSeat);
    }
    void StopAllTurnTimers() override {}
    void CallOnGameForfeited() override { calls.push_back("forfeited"); }
    // Writes down the seed and reports success without loading anything into model.
    bool DealNewOnlineGame(std::int32_t seed) override {
        calls.push_back("dealGame " + std::to_string(seed));
        return true;
    }
    bool DealNewOnlineRound(std::int32_t seed) override {
        calls.push_back("dealRound " + std::to_string(seed));
        return true;
    }
    // The pointer is good until the next successful reload, which destroys the model it points to.
    // Fetch it again after that.
    TBX::Model::TBXIModelGame* GetAppModelForOnline() override { return model.get(); }
    bool HandleActionFromOnline(const TBX::Model::TBXIModelAction&) override { return true; }
    // Needs a loaded round. The move is logged before it is applied, so calls also shows one that
    // the model then rejects; a rejection is a null result from HandleInput and comes back as
    // false.
    bool HandleReceivedInputFromOnline(const TBX::Model::TBXIModelInput& input) override {
        calls.push_back("received " + input.ToString());
        auto copy = std::make_shared<RummyModelInput>();
        copy->PopulateWithData(input);
        return model->GetCurrentRound()->HandleInput(copy) != nullptr;
    }
    void HandlePlayerWaitingForInputFromOnline(int appSeat) override {
        calls.push_back("waiting " + std::to_string(appSeat));
    }
    void HandleReadyForRoundFromOnline(bool) override { calls.push_back("ready"); }
    bool ReloadRoundWithNewInputForOnline(const TBX::Model::TBXIModelRoundInput& round,
                                          const TBX::Model::TBXIModelGameInput& game,
                                          const TBX::Model::TBXIModelInputList& inputs) override {
        calls.push_back("reload " + std::to_string(inputs.Count()));
        // A refused reload is still logged, but leaves the old model as it was.
        if (!reloads) return false;
        // The table's model starts again from the game, the round and its moves.
        auto gameCopy = std::make_shared<RummyModelGameInput>();
        gameCopy->PopulateWithData(game);
        auto roundCopy = std::make_shared<RummyModelRoundInput>();
        roundCopy->PopulateWithData(round);
        model = std::make_unique<RummyModelGame>();
        // The game goes in before the round, since the round is loaded into a running game and
        // then replays its moves.
        model->LoadGame(gameCopy);
        model->LoadRoundWithInput(roundCopy, inputs);
        return true;
    }
    std::uint32_t GetLevelNumberForOnline() const override { return 12; }
    void UpdateLevelNumbersForOnline() override {}
    void RefreshReadyStatusVisualsForOnline(const std::vector<int>& seats) override {
        // Keeps the latest list only, unlike timerSeats, which grows with each timer started.
        readySeats = seats;
    }
    bool HasPlayerForOnline(int) const override { return true; }
    int GetHumanPlayerIndexForOnline() const override { return userSeat; }
    const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool) override { return nullptr; }
};

// Makes a new T and fills it from the given input. Null stays null, so a missing input reaches the
// attachment as a missing one and not as an empty object.
template <class T, class Base>
std::shared_ptr<T> CopyOf(const std::shared_ptr<Base>& input) {
    if (!input) return nullptr;
    auto copy = std::make_shared<T>();
    copy->PopulateWithData(*input);
    return copy;
}

// The Rummy side of the conversions: the app's inputs are copies of the
// server's.
class TestAttachment : public TBXOnlineAppAttachment {
public:
    TestAttachment(TBXOnlineNetworkHandler* handler, TableLogic& argLogic)
        : TBXOnlineAppAttachment(handler), logic(argLogic) {}
    TableLogic& logic;
    bool gameInputConverts = true;
    bool moveConversionThrows = false;
    std::vector<std::string> statistics;

    using TBXOnlineAppAttachment::SendRoundStartedEvent;

protected:
    TBXIOnlineGameLogic* gameLogic() const override { return &logic; }
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> CreateAppRoundInput(
        const TBXOnlineAppRequestReceivedRound& request) override {
        return CopyOf<RummyModelRoundInput>(request.roundInput);
    }
    std::shared_ptr<TBX::Model::TBXIModelInput> CreateAppMoveInput(
        const TBXOnlineAppRequestReceivedInput& request) override {
        return CopyOf<RummyModelInput>(request.input);
    }
    std::shared_ptr<TBX::Model::TBXIModelInput> CreateLocalMoveInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelInput>& input) override {
        return CopyOf<RummyModelInput>(input);
    }
    std::shared_ptr<TBX::Model::TBXIModelGameInput> CreateLocalGameInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelGameInput>& input) override {
        // Null stands for a game input that could not be converted, which lets a test fail a
        // reload at this step.
        return gameInputConverts ? CopyOf<RummyModelGameInput>(input) : nullptr;
    }
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> CreateLocalRoundInputFromServer(
        const std::shared_ptr<TBX::Model::TBXIModelRoundInput>& input) override {
        return CopyOf<RummyModelRoundInput>(input);
    }
    std::shared_ptr<TBX::Model::TBXIModelInput> CreateServerMoveInput(
        const TBXOnlineAppRequestNewInput&, const TBX::Model::TBXIModelInput& input) override {
        // Thrown before a copy is made, as a card lookup that fails would be; the caller in the
        // base class has to deal with the exception.
        if (moveConversionThrows) throw std::runtime_error("no such card");
        auto copy = std::make_shared<RummyModelInput>();
        copy->PopulateWithData(input);
        return copy;
    }
    TBX::Avatars::TBXOnlineAvatarDefinitions& GetAvatarDefs() override { return catalogue; }
    void UpdateMoveMadeStatisticsForAppUser(const TBX::Model::TBXIModelInput&, float seconds,
                                            bool automated) override {
        statistics.push_back((automated ? "auto " : "manual ") + InvariantText(seconds));
    }

private:
    static std::string InvariantText(float seconds) {
        // Writes whole hundredths, rounded by adding a half before the cut: 1234.5 gives 123450.5
        // and then "123450". An integer has no decimal point or grouping, so the text is the same
        // in every locale.
        return std::to_string(static_cast<int>(seconds * 100.0f + 0.5f));
    }
    TBX::Avatars::TBXOnlineAvatarDefinitions catalogue;
};

}  // namespace OnlineAttachmentTest
