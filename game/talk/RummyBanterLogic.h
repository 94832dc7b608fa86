#pragma once
// The opponents' text banter: for one game event it builds the eligible
// lines and their seats, filters them by the emote layer's rate limits, each
// line's chance and priority, picks one and hands it to the emote manager.
// While a bot's line shows during a bot's turn, the next game action waits
// so that the line can be read. The controller calls it at fixed points of
// the turn flow and is its game state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/controller/services/RummyTableReactionServices.h"
#include "game/model/rummy/RummyCard.h"
#include "game/talk/IBanterGameState.h"
#include "player/emotes/TBXEmoteManager.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Bots {
class RummyBotBase;
}

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Talk {

class RummyEmoteManager;
class RummyEmoteTextBanterConfiguration;

class RummyBanterLogic : public Controller::RummyBanterLogic {
public:
    using Option = TBX::Emotes::TBXEmoteManager::BanterOption;
    using Ptr = TBX::Emotes::TBXEmoteRequest::Ptr;

    static constexpr std::int32_t FTUE_GREETING_LINE_ID = 30014;
    static constexpr std::int32_t FTUE_RUMMY_WIN_LINE_ID = 17308;
    static constexpr std::int32_t FTUE_BACKUP_WIN_LINE_ID = 15904;
    static constexpr std::int32_t FTUE_RUMMY_WIN_ROUND = 6;
    // The bot decisions the meld test replays at most.
    static constexpr int MELD_TEST_MAX_INPUTS = 32;

    RummyBanterLogic(Controller::RummyGameLogic& gameState, RummyEmoteManager& emotes);
    ~RummyBanterLogic() override;

    bool PlayBanterAtGreetings() override;
    bool PlayBanterAtStartOfRound(
        const Controller::RummyBanterStartOfRoundContext& context) override;
    bool PlayBanterBeforeDraw(int seat) override;
    bool PlayBanterOnDraw(const Controller::RummyBanterDrawContext& context) override;
    bool PlayBanterOnMeldPlayed(const Controller::RummyBanterMeldContext& context) override;
    bool PlayBanterOnLayoff(const Controller::RummyBanterLayoffContext& context) override;
    bool PlayBanterOnJokerSwap(const Controller::RummyBanterJokerSwapContext& context) override;
    bool PlayBanterOnRummy(int actingPlayerIndex) override;
    bool PlayBanterOnGoOut(const Controller::RummyBanterGoOutContext& context) override;
    std::string GetMeldTypeString(bool isRun) const override;
    bool PlayBanterOnUndo() override;
    bool PlayBanterBeforeMove() override;
    bool PlayBanterAtPointCounting() override;

    bool ShouldDelayNextAction(bool roundComplete, bool waitingForInput, int waitingSeat,
                               bool goingOut, float& delaySeconds) override;
    void DelayNextGameplay(std::function<void()> onComplete, float delaySeconds) override;
    void CleanupDelayTurnTimer() override;

    const RummyEmoteTextBanterConfiguration* banterConfig() const;
    static void AddBanterTag(const Ptr& request, std::string tag);
    // The scripted line id, as given.
    static std::int32_t ResolveFtueForcedLineId(std::int32_t lineId) { return lineId; }
    // The undo line offered for every bot.
    void AddPlayerUndoBanter(std::vector<Option>& options) const;
    // Whether the bot will put the card onto a meld this turn, played out on
    // a copy of the model with at most MELD_TEST_MAX_INPUTS of its decisions.
    bool WillBotMeldCardThisTurn(int seat, const Model::RummyCard& card);
    // The same test on any model and bot.
    static bool BotMeldsCardThisTurn(Model::RummyModelGame& model, Bots::RummyBotBase& bot,
                                     int seat, const Model::RummyCard& card);

    // The game as the banter reads it (the controller unless a test gives
    // another).
    IBanterGameState& gameState() const { return *gameState_; }
    void SetGameState(IBanterGameState& state) { gameState_ = &state; }

    bool needsToDelayBotTurnForTextBanterEmote = false;
    bool ftueRummyWinBanterFired = false;

    // Told when a line was chosen for a turn change, draw, table play or undo
    // (the banter settings hint); may be absent.
    std::function<void()> onBotBanter;

    // Test seam: the reply tutorial's schedule (the controller's query).
    std::function<bool()> shouldRunReplyFtueUnlockThisGame;

private:
    // The eligible options of a trigger; a value fills a line's {0}.
    void OfferAnyBot(std::vector<Option>& options, std::int32_t trigger,
                     const std::string& value = {}) const;
    void OfferSeat(std::vector<Option>& options, std::int32_t trigger, int seat,
                   const std::string& value = {}) const;
    bool PlayRandomEligibleBanter(std::vector<Option> options);
    bool PlayAndTellHints(std::vector<Option> options);
    std::optional<Option> SelectRandomEligibleBanter(std::vector<Option> options);
    std::optional<Option> TryBuildFtueScriptedBanter(const std::vector<Option>& options);
    bool PlayBanterEmote(const Ptr& request, int seat);

    int NumberOfPlayers() const;
    bool IsBot(int seat) const { return seat >= 1 && seat < NumberOfPlayers(); }
    int DrawsThisRound(int seat) const;
    bool TensionTest(int seat, std::int32_t threshold) const;
    bool RepeatTest(int previousSeat) const;
    int DrawToCloseBot() const;

    Controller::RummyGameLogic& game_;
    RummyBanterGameState controllerState_;
    IBanterGameState* gameState_ = &controllerState_;
    RummyEmoteManager& emotes_;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> delayTurnTimer;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Rummy::Talk
