#pragma once
// Plays whole Rummy games between bots on the model alone, for tuning bots
// and deal filters. Dealers, shuffles and seeds come from the model's shared
// generator, so a game repeats when that generator and the bots' seeds are
// set alike. The runner records the games for analysis when asked.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "foundations/events/KVTEvent.h"
#include "game/bots/deals/RummyDealFinder.h"
#include "game/bots/runner/RummyBotAnalysisGame.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/turn/TBXIModelAction.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelRoundResult;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyBotBase;

class RummyBotGameRunner {
public:
    using ResultPtr = std::shared_ptr<Model::RummyModelRoundResult>;
    using ActionPtr = std::shared_ptr<TBX::Model::TBXIModelAction>;
    // A round is stopped and scored as cancelled once it holds this many draws.
    static constexpr int MAX_DRAWS_PER_ROUND = 500;

    explicit RummyBotGameRunner(Model::RummyModelRules rules);
    ~RummyBotGameRunner();

    // A fresh model with no round dealt.
    void ResetModel();
    // Loads a new game for the rules and plays its first round; none when
    // gameplay is skipped (the round is only dealt).
    ResultPtr RunNewGame(std::span<RummyBotBase* const> bots, const RummyDealFilters* filters,
                         bool skipGameplay);
    // Deals the next round through the deal finder and plays it.
    ResultPtr RunNewRound(std::span<RummyBotBase* const> bots, const RummyDealFilters* filters,
                          bool skipGameplay);
    ResultPtr RunNewRound(std::span<RummyBotBase* const> bots, std::int32_t seed,
                          const Model::RummyCardList& deck, int dealerIndex, bool skipGameplay);
    // Plays the dealt round to its end, the bots indexed by seat.
    ResultPtr PlayRound(std::span<RummyBotBase* const> bots);
    // The seat's bot decides on the real model and the round takes its input.
    bool PlayAutomatedMove(RummyBotBase& bot);
    void NotifyModelActionOccurred(const ActionPtr& action);

    // Whether the last round played stopped because a bot had no move the
    // round accepted (it is left unfinished).
    bool lastRoundStalled() const { return lastRoundStalled_; }

    bool doesGenerateAnalysis() const { return doesGenerateAnalysis_; }
    void doesGenerateAnalysis(bool value);
    // The recording of the current game; none unless analysis is on.
    const RummyBotAnalysisGame* analysisOutput() const { return analysis_ ? &*analysis_ : nullptr; }

    Model::RummyModelGame& GetModel() { return *model; }

    // How long the bots of each seat took to decide, for the tuning tool's
    // figures (a steady clock: it measures, it does not steer the game).
    struct SeatTiming {
        std::int64_t decisions = 0;
        std::chrono::nanoseconds total{0};
        std::chrono::nanoseconds worst{0};
    };
    const std::vector<SeatTiming>& seatTimings() const { return seatTimings_; }
    void ClearSeatTimings() { seatTimings_.clear(); }

    Model::RummyModelRules config;
    std::unique_ptr<Model::RummyModelGame> model;
    bool hasRanFirstRoundOfGame = false;
    KVT::Common::KVTEvent<RummyBotGameRunner*> onGameStarted;
    KVT::Common::KVTEvent<RummyBotGameRunner*> onRoundStarted;
    KVT::Common::KVTEvent<RummyBotGameRunner*, ActionPtr> onModelActionOccurred;
    RummyDealFinder dealFinder;

private:
    void LoadNewGame();
    void RecordRoundEndIfOver();

    bool doesGenerateAnalysis_ = false;
    std::optional<RummyBotAnalysisGame> analysis_;
    bool roundEndRecorded_ = false;
    bool lastRoundStalled_ = false;
    std::vector<SeatTiming> seatTimings_;
};

}  // namespace Rummy::Bots
