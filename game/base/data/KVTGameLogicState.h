#pragma once
// The per-game state of the game logic: whether a deal is in play and is a
// replay, the move, undo and hint counters, the undo stack and the stack of
// every recorded move, the gameplay timer and the description of the deal
// played before. The game supplies the concrete class and stores the deal.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTMoveData.h"
#include "game/base/data/services/KVTMultiplayerGhostMatch.h"
#include "game/base/data/services/KVTPlayerNickname.h"

namespace KVT::Common {

class KVTGameLogicState : public KVTISaveable {
public:
    static constexpr std::string_view GAME_IN_PROGRESS_KEY = "GameInProgress";
    static constexpr std::string_view IS_CURR_GAME_REPLAY_KEY = "IsCurrGameReplay";
    static constexpr std::string_view MOVES_MADE_KEY = "MovesMade";
    static constexpr std::string_view UNDOS_USED_KEY = "UndosUsed";
    static constexpr std::string_view HINTS_USED_KEY = "HintsUsed";
    static constexpr std::string_view GAMEPLAY_TIMER_KEY = "GameplayTimer";
    static constexpr std::string_view PREVIOUS_DEAL_DESCRIPTION_KEY = "PreviousDealDescription";

    KVTGameLogicState();
    ~KVTGameLogicState() override = default;

    virtual KVTDealBase* currDealBase() const = 0;
    virtual void SetCurrDealBase(std::shared_ptr<KVTDealBase> deal) = 0;

    // Keeps the current deal's description as the previous one, drops the
    // deal, then ResetToBeginning.
    virtual void ResetState();
    // Both flags cleared, counters 0, both stacks empty, the timer stopped at
    // 0; the deal stays (a restart of the same deal).
    virtual void ResetToBeginning();
    // "" without a deal; else "Replay of " for a replay, then the deal's kind
    // ("Numbered #42", "Daily #7 05/03/2024", "Random", ...).
    virtual std::string GetCurrentDealDescription() const;
    // ResetState, the new deal, in progress, the replay flag, a new timer.
    virtual void PrepareForNewDeal(std::shared_ptr<KVTDealBase> deal, bool isReplay);
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    // The game as a ghost match; the display name is the nickname when one is
    // given and valid.
    virtual KVTMultiplayerGhostMatch ToGhostMatch(const KVTPlayerNickname* nickname) const;

    // One character per undo-stack entry, oldest first: the code unit '0' +
    // source stack index (cut to 16 bits), written as UTF-8.
    std::string GetEncodedMoves() const;

    const std::string& previousDealDescription() const { return _previousDealDescription; }
    void SetPreviousDealDescription(std::string text) {
        _previousDealDescription = std::move(text);
    }

    bool gameInProgress = false;
    bool isCurrGameReplay = false;
    std::int32_t movesMade = 0;
    std::int32_t undosUsed = 0;
    std::int32_t hintsUsed = 0;
    // Stacks: the most recent move is the last element.
    std::vector<KVTMoveData> moveDataStack;
    std::vector<KVTMoveData> totalMovesDataStack;
    std::shared_ptr<Timer::KVTCountupTimer> gameplayTimer;

private:
    std::string _previousDealDescription;
};

}  // namespace KVT::Common
