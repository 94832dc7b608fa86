#pragma once
// The game of the turn model: the rules, the participants, the game input and
// the current round. Everything in it can be rebuilt from the game input, the
// round input and the inputs the round accepted. Game and round inputs are
// held by shared pointer, not copied: the caller hands them over.
//
// A game object is loaded once; a new game, a resume and an undo each use a
// new object.
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/model/turn/TBXIModelGame.h"
#include "game/model/turn/TBXModelErrors.h"
#include "game/model/turn/TBXModelParticipantList.h"

namespace TBX::Model {

template <typename TGameInput, typename TRoundInput, typename TRules, typename TParticipant,
          typename TRound, typename TPhase, typename TMoveInput, typename TResult>
class TBXBaseModelGame : public TBXIModelGame {
public:
    TBXBaseModelGame() = default;
    TBXBaseModelGame(const TBXBaseModelGame&) = delete;
    TBXBaseModelGame& operator=(const TBXBaseModelGame&) = delete;

    // --- Fixed operations ------------------------------------------------

    void ToggleLogs(bool log) final { logTrace = log; }
    bool DoesTraceLogs() const final { return logTrace; }
    TBXModelParticipantList<TParticipant>& GetParticipants() final { return players_; }
    const TBXModelParticipantList<TParticipant>& GetParticipants() const final { return players_; }
    std::shared_ptr<TBXIModelGameInput> GetGameInput() const final { return currentGameInput; }
    std::shared_ptr<TBXIModelRoundInput> GetRoundInput() const final { return currentRoundInput; }
    TBXIModelRound* GetCurrentRound() const final { return currentRound_.get(); }
    bool HasActiveGame() const final { return rules_ != nullptr; }
    bool IsWaitingForInput() const final {
        return currentRound_ && currentRound_->IsWaitingForInput();
    }
    bool IsRoundOver() const final { return !currentRound_ || currentRound_->IsRoundOver(); }
    bool IsBetweenRounds() const final { return IsRoundOver() && HasActiveGame(); }
    // The round being played still needs its result applied. False without a
    // loaded game input.
    bool NeedsToApplyRoundResult() const final {
        return currentGameInput && currentGameInput->roundScoredIndex < numberOfRounds() - 1;
    }

    // --- Properties ------------------------------------------------------

    const std::shared_ptr<TRules>& rules() const { return rules_; }
    TRound* currentRound() const { return currentRound_.get(); }
    TBXModelParticipantList<TParticipant>& players() { return players_; }
    const TBXModelParticipantList<TParticipant>& players() const { return players_; }
    bool loadedForCurrentGame() const { return loadedForCurrentGame_; }
    bool isResimulatingInput() const { return isResimulatingInput_; }
    const std::vector<std::unique_ptr<TRound>>& optionalPreviousRounds() const {
        return optionalPreviousRounds_;
    }
    // The round input's ordinal, or -1 without one.
    int numberOfRounds() const {
        return currentRoundInput ? currentRoundInput->GetNumberOfRounds() : -1;
    }
    // The game input's scored index, or -1 without one.
    int roundScoredIndex() const {
        return currentGameInput ? currentGameInput->roundScoredIndex : -1;
    }
    bool roundInProgress() const { return roundScoredIndex() < numberOfRounds() - 1; }

    // --- Operations the game extends -------------------------------------

    // Takes the game input and its rules. The input must be of the game's
    // input class and its rules of the game's rules class
    // (TBXModelInvalidCastError; nothing changes). Nothing else is reset.
    void LoadGame(std::shared_ptr<TBXIModelGameInput> gameInput) override {
        if (!gameInput) throw std::invalid_argument("LoadGame needs a game input");
        auto typed = std::dynamic_pointer_cast<TGameInput>(gameInput);
        if (!typed) throw TBXModelInvalidCastError("Game input is not of the game's input class");
        auto typedRules = std::dynamic_pointer_cast<TRules>(typed->GetRules());
        if (typed->GetRules() && !typedRules) {
            throw TBXModelInvalidCastError("Rules are not of the game's rules class");
        }
        currentGameInput = std::move(typed);
        rules_ = std::move(typedRules);
        loadedForCurrentGame_ = true;
    }

    // Rebuilds a round: starts it from its input and replays the inputs it
    // accepted. A refused input raises TBXModelReplayError; the partly
    // replayed round then stays current and the caller drops the game.
    void LoadRoundWithInput(std::shared_ptr<TBXIModelRoundInput> roundInput,
                            const TBXIModelInputList& moveInputs) override {
        struct ReplayFlag {
            bool& flag;
            explicit ReplayFlag(bool& f) : flag(f) { flag = true; }
            ~ReplayFlag() { flag = false; }
        } replaying(isResimulatingInput_);
        StartNewRound(std::move(roundInput));
        currentRound_->LoadRoundWithInput(moveInputs);
    }

    // Keeps the current round among the previous ones and starts a new round
    // from the input (which must be of the game's round input class; nothing
    // changes otherwise). The new round holds no action yet.
    void StartNewRound(std::shared_ptr<TBXIModelRoundInput> rawRoundInput) override {
        if (!rawRoundInput) throw std::invalid_argument("StartNewRound needs a round input");
        auto typed = std::dynamic_pointer_cast<TRoundInput>(rawRoundInput);
        if (!typed) {
            throw TBXModelInvalidCastError("Round input is not of the game's round input class");
        }
        if (currentRound_) optionalPreviousRounds_.push_back(std::move(currentRound_));
        currentRoundInput = std::move(typed);
        OnRoundWillStart(*currentRoundInput);
        currentRound_ = std::make_unique<TRound>();
        currentRound_->Init(*this, currentRoundInput->GetSeed());
        OnRoundDidStart(*currentRoundInput);
    }

    // Marks one more round result as applied.
    void OnRoundCompleted() override {
        if (!currentGameInput) {
            LogError("OnRoundCompleted without a loaded game input");
            return;
        }
        ++currentGameInput->roundScoredIndex;
    }

    bool HasGameBeenWon() const override = 0;
    bool AreCurrentScoresForPlayerEqual(int playerIndex, int otherGamePlayerIndex,
                                        const TBXIModelGame& otherGame) const override = 0;
    void ApplyRoundResult(TBXIModelRoundResult& iResult) override = 0;

    // Replays the current round from its input with a copy of its own accepted
    // inputs; the list passed in is not used.
    void ReloadCurrentRoundWithInput(const TBXIModelInputList& inputs) {
        (void)inputs;
        if (!currentRound_ || !currentRoundInput) return;
        auto copy = currentRound_->GetAllInputs().Copy();
        LoadRoundWithInput(currentRoundInput, *copy);
    }

protected:
    virtual void OnRoundWillStart(TRoundInput& input) { (void)input; }
    virtual void OnRoundDidStart(TRoundInput& input) = 0;

    void SetRules(std::shared_ptr<TRules> argRules) { rules_ = std::move(argRules); }
    void SetCurrentRound(std::unique_ptr<TRound> round) { currentRound_ = std::move(round); }
    void SetPlayers(TBXModelParticipantList<TParticipant> argPlayers) {
        players_ = std::move(argPlayers);
    }

    // Trace output of the model is compiled out; errors reach the app logger.
    void Trace(std::string_view description, bool traceOnly) const {
        if (!traceOnly || logTrace)
            Log(KVT::Common::FormatLenient("{0} * {1}", "Model", description));
    }
    static void Log(std::string_view) {}
    template <typename... Args>
    static void LogError(std::string_view errorMessage, const Args&... args) {
        KVT::Common::KVTLogger::LogErrorFormat(errorMessage, args...);
    }

    bool logTrace = true;
    std::shared_ptr<TGameInput> currentGameInput;
    std::shared_ptr<TRoundInput> currentRoundInput;

private:
    std::shared_ptr<TRules> rules_;
    std::unique_ptr<TRound> currentRound_;
    std::vector<std::unique_ptr<TRound>> optionalPreviousRounds_;
    TBXModelParticipantList<TParticipant> players_;
    bool loadedForCurrentGame_ = false;
    bool isResimulatingInput_ = false;
};

}  // namespace TBX::Model
