/*
 * Connects the rummy model, the players and the table to the card game framework, answering its
 * questions about the current game and doing its per-frame work. Two logic states exist side by
 * side, one for the player's game and one for a replay, and the state queries go through
 * logicState(), which picks the one in play. The first update restores the saved game once the
 * deck is ready. Later updates run a delayed callback and turn a finished round into the won flow.
 * The playfield, the results presenter and the logic state may be null, so the methods test them
 * before use.
 */
#include "game/controller/RummyGameLogic.h"

#include "game/base/winning/KVTWinningAnimationStep.h"
#include "game/controller/table/RummyResultsPresenter.h"

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;

namespace {
// The five suits twice: the table deck's 130 cards, two copies of the four
// suits and of the joker suit.
constexpr std::array<KVT::Common::KVTCard::Suit, 10> ALL_DECK_DOUBLED_SUITS = [] {
    // The index wraps around the five suits, so places 5 to 9 repeat places 0 to 4. It is worked
    // out at compile time, so the table needs no set-up at run time.
    std::array<KVT::Common::KVTCard::Suit, 10> suits{};
    for (std::size_t i = 0; i < suits.size(); ++i)
        suits[i] = RummyGameLogic::AVAILABLE_SUITS[i % RummyGameLogic::AVAILABLE_SUITS.size()];
    return suits;
}();
}  // namespace

// Both logic states are created here, so logicState() gives null only after one of the setters
// below has turned a state down.
RummyGameLogic::RummyGameLogic(RummyIGameManager& gameManager, RummyIPlayfield* table,
                               RummyIHUDManager* hudManager)
    : TBXGameLogic(gameManager),
      savedGameState(std::make_shared<RummyGameState>()),
      playerLogicState(std::make_shared<RummyGameLogicState>()),
      replayLogicState(std::make_shared<RummyGameLogicState>()),
      gm_(gameManager),
      playfield_(table),
      hud_(hudManager),
      model_(std::make_unique<Model::RummyModelGame>()) {
    // A score from the settings from the start, so that a deal asked for
    // before any game (a framework entry point) has rules to deal with.
    score_ = std::make_shared<RummyScore>(gm_.gameSettings(), this);
    const Bots::RummyBotDefinitionsLibrary& bots = gm_.botDefinitions();
    playerHintsDefinition = bots.playerHintsDefinition;
    normalBotDefinitions = bots.normalBotDefinitions;
    hardBotDefinitions = bots.hardBotDefinitions;
    cardFaceDefinitions.push_back(std::make_shared<KVT::Common::KVTCardFaceDefinition>());
    // Start comes last, so that the score and the bot and card face definitions are in place when
    // the framework begins.
    Start();
}

// Pending timers hold callbacks into this controller: they stop with it.
RummyGameLogic::~RummyGameLogic() {
    StopAllExecutionAndAnimations();
    // The leagues manager is cleared only if it still points at this controller. Another
    // controller may have registered itself by now, and its entry must stay.
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
        leagues && leagues->leaguesGameLogic() == this)
        leagues->SetLeaguesGameLogic(nullptr);
}

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const KVT::Common::KVTCard::Suit> RummyGameLogic::supportedSuitsArray() {
    return ALL_DECK_DOUBLED_SUITS;
}

std::vector<KVT::Common::KVTCard::Suit> RummyGameLogic::supportedSuits() const {
    return {ALL_DECK_DOUBLED_SUITS.begin(), ALL_DECK_DOUBLED_SUITS.end()};
}

KVT::Playfield::KVTPlayfield* RummyGameLogic::playfieldBase() const {
    return playfield_;
}

// The type must match exactly: a class derived from RummyGameLogicState is turned down too. The
// check is what makes the static cast valid. A null or foreign state clears the member and does
// not keep the old one, which is why users of logicState() test for null.
void RummyGameLogic::SetPlayerLogicStateBase(std::shared_ptr<KVT::Common::KVTGameLogicState> s) {
    playerLogicState = s && typeid(*s) == typeid(RummyGameLogicState)
                           ? std::static_pointer_cast<RummyGameLogicState>(s)
                           : nullptr;
}

// Same rule as for the player's state. A null here shows only while a game is being replayed,
// because logicState() does not fall back to the player's state.
void RummyGameLogic::SetReplayLogicStateBase(std::shared_ptr<KVT::Common::KVTGameLogicState> s) {
    replayLogicState = s && typeid(*s) == typeid(RummyGameLogicState)
                           ? std::static_pointer_cast<RummyGameLogicState>(s)
                           : nullptr;
}

RummyGameLogicState* RummyGameLogic::logicState() const {
    return IsGameBeingReplayed() ? replayLogicState.get() : playerLogicState.get();
}

// The state keeps ownership of the deal, so the pointer is good only as long as the state holds
// that deal.
RummyDeal* RummyGameLogic::currDeal() const {
    const RummyGameLogicState* s = logicState();
    return s ? s->currDeal.get() : nullptr;
}

Model::RummyModelPlayer* RummyGameLogic::activePlayerForView() const {
    const Model::RummyModelRound* round = model_->currentRound();
    return round ? round->GetActiveRummyPlayer() : nullptr;
}

const KVT::Card::KVTIDeck* RummyGameLogic::tableDeck() const {
    return playfield_ ? playfield_->deck() : nullptr;
}

void RummyGameLogic::EnsureTableDeck() {
    KVT::Common::KVTDeck* deck = playfield_ ? playfield_->deck() : nullptr;
    // Only an empty deck is built. Cards that already exist may be lying on the table, so calling
    // this again leaves them alone.
    if (deck && deck->myCards().empty()) deck->RebuildDeck(supportedSuitsArray());
}

// --- Queries -------------------------------------------------------------------

RummyGameLogic::GameFlowState RummyGameLogic::GetCurrGameFlowState() const {
    // Results is what remains when the other answers are ruled out: no play going on, at least one
    // round counted, and the game neither won nor forfeited. That is the pause between two rounds.
    // A finished game counts as NoGame.
    if (IsGameInProgress()) return GameFlowState::Playing;
    const RummyGameLogicState* s = logicState();
    if (s == nullptr || s->currentRoundIndex < 1 || IsGameCompleted()) return GameFlowState::NoGame;
    return GameFlowState::Results;
}

void RummyGameLogic::SetGameState(State newState) {
    // The base goes first, so that the playfield finds the new state when it is told of the
    // change.
    TBXGameLogic::SetGameState(newState);
    if (playfield_ != nullptr) playfield_->OnChangeGameState();
}

bool RummyGameLogic::HasGameBeenWon() const {
    // A forfeit outranks the model: such a game is not won even if the model has a winner.
    // IsGameCompleted() adds the forfeit back, so a game can be completed without being won.
    const RummyGameLogicState* s = logicState();
    if (s && s->isCurrentGameInForfeitedState) return false;
    return model_->HasActiveGame() && model_->HasGameBeenWon();
}

bool RummyGameLogic::IsGameCompleted() const {
    const RummyGameLogicState* s = logicState();
    return HasGameBeenWon() || (s && s->isCurrentGameInForfeitedState);
}

std::int32_t RummyGameLogic::GetRummyCountThisGame(int seatIndex) const {
    const RummyGameLogicState* s = logicState();
    // The list is checked by its own size and not by the number of players, so a seat without an
    // entry simply has 0.
    if (s == nullptr || seatIndex < 0 ||
        static_cast<std::size_t>(seatIndex) >= s->rummyCountByPlayerThisGame.size())
        return 0;
    return s->rummyCountByPlayerThisGame[static_cast<std::size_t>(seatIndex)];
}

// The person sits in seat 0. The placement count below depends on this, as it starts with seat 1.
RummyPlayer* RummyGameLogic::GetHumanPlayer() const {
    return players.empty() ? nullptr : players.front().get();
}

RummyPlayer* RummyGameLogic::GetPlayer(int seatIndex) const {
    // A bad index is logged and gives null, so callers have to test the result. The opposite
    // lookup, GetPlayerIndex(), gives -1 and logs nothing.
    if (seatIndex < 0 || static_cast<std::size_t>(seatIndex) >= players.size()) {
        KVTLogger::LogError("Invalid playerIndex passed into GetPlayer() : " +
                            std::to_string(seatIndex));
        return nullptr;
    }
    return players[static_cast<std::size_t>(seatIndex)].get();
}

int RummyGameLogic::GetPlayerIndex(const RummyPlayer* player) const {
    if (player == nullptr) return -1;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].get() == player) return static_cast<int>(i);
    }
    return -1;
}

std::uint32_t RummyGameLogic::GetPlayerLevel() const {
    using KVT::Common::KVTIProgressionManager;
    return KVTIProgressionManager::IsInitialized()
               ? KVTIProgressionManager::instance()->GetPlayerLevel()
               : 0u;
}

bool RummyGameLogic::IsRoundResultsShowing() const {
    return results_ != nullptr && results_->IsRoundResultsShowing();
}

bool RummyGameLogic::IsGameResultsShowing() const {
    return results_ != nullptr && results_->IsGameResultsShowing();
}

// The pointers are in seat order and are not owned. They end with the entries in players, so the
// list should not be kept across a change of seats.
std::vector<const TBX::Common::TBXIPlayer*> RummyGameLogic::GetCurrentDealPlayers() const {
    std::vector<const TBX::Common::TBXIPlayer*> seats;
    seats.reserve(players.size());
    for (const auto& player : players) seats.push_back(player.get());
    return seats;
}

bool RummyGameLogic::IsLeaguesFTUEDeal() const {
    const RummyDeal* deal = currDeal();
    return deal && deal->isLeaguesFTUEDeal;
}

// A scored index of -1 means that no round has been scored yet, so the intro belongs to the
// opening of a leagues game. World cup games and replays go without it.
bool RummyGameLogic::WillShowVSIntroAnimation() const {
    const RummyDeal* deal = currDeal();
    return deal && deal->isLeaguesDeal && !(score_ && score_->isWorldCupGame) &&
           !deal->isDealReplay && model_->HasActiveGame() && model_->roundScoredIndex() == -1;
}

// Counts the opponents with a strictly higher round score, so 0 is first place and a tie costs
// nothing. With 20 for the person and 35, 20 and 5 for the others the result is 1. It is also 0
// when there are no players.
int RummyGameLogic::GetHumanPlayerRoundPlacement() const {
    const RummyPlayer* human = GetHumanPlayer();
    if (human == nullptr) return 0;
    const std::int32_t mine = human->GetRoundScore();
    int placement = 0;
    for (std::size_t i = 1; i < players.size(); ++i) {
        if (players[i]->GetRoundScore() > mine) ++placement;
    }
    return placement;
}

bool RummyGameLogic::IsRoundInProgress() const {
    const RummyGameLogicState* s = logicState();
    return s && s->roundInProgress;
}

// --- First and per-frame update ---------------------------------------------------

void RummyGameLogic::DoFirstUpdate() {
    // The first entry of each list is the default look. It is chosen before the base update, which
    // makes the card loader.
    if (!cardShadowDefinitions.empty()) currentCardShadow = cardShadowDefinitions.front();
    if (!cardSpotDefinitions.empty()) currentCardSpot = cardSpotDefinitions.front();
    TBXGameLogic::DoFirstUpdate();
    // The card loader, made again by the first update above, takes the atlas
    // of the look in use, and the deck's cards are made again with it; the
    // saved game goes back on the table only afterwards (below), so nothing
    // is dealt under the rebuild.
    ResetGame();
    InitializeMeldChangeAnimationsHandler();
    // Without a card loader nothing was rebuilt: the deck is filled here.
    EnsureTableDeck();
    // The merged list has to be ready before the saved game returns on the next line.
    allBotDefinitions = MergeAllBotDefinitions();
    ResumeGameFromSerializedData(lastSerializedActiveGameData);
    // The seats' avatars, those of a resumed game's opponents among them.
    gm_.UpdateAllAvatars();
}

void RummyGameLogic::InitializeMeldChangeAnimationsHandler() {
    if (playfield_ == nullptr) return;
    meldChangeAnimationsHandler = playfield_->meldChangeAnimations();
    // The second scale is relative to the first, so the handler gets their product: 0.8 and 0.5
    // become 0.8 and 0.4. If the playfield reports no scales, the handler keeps those it has.
    float cardScale = 1.0f, meldsCardScale = 1.0f;
    if (meldChangeAnimationsHandler &&
        playfield_->GetHumanMeldCardScales(cardScale, meldsCardScale))
        meldChangeAnimationsHandler->UpdateScales(cardScale, cardScale * meldsCardScale);
}

void RummyGameLogic::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXGameLogic::DoUpdate(timeVals);
    PresentGoRummyFTUEPopupOnceLoadingScreenGone();
    // The counter drops once per update while a callback waits. Starting from 2, the first update
    // leaves 1 and the second runs the callback.
    if (afterTwoFrames && --framesToWait <= 0) {
        // The callback is moved out and the member emptied before the call, so that it may
        // schedule a new one without having it wiped afterwards.
        auto callback = std::move(afterTwoFrames);
        afterTwoFrames = nullptr;
        callback();
    }
    // The end of a round reaches the won flow here, on a later frame than the
    // input or animation that ended it.
    if (IsGameInProgress() && gameWonPendingAnim) {
        // Cleared before the flow, so that a flow that returns early cannot
        // start again on every frame.
        gameWonPendingAnim = false;
        ++wonFlowsStarted;
        OnGameWon();
    }
}

// --- The framework's abstract operations ------------------------------------------

std::int32_t RummyGameLogic::CalculateGameScore() const {
    const RummyPlayer* human = GetHumanPlayer();
    return human ? human->GetTotalScore() : 0;
}

// The deal passed in is not used; the figures come from the logic state in play. Without a state
// the counters are 0, and the cast drops any fraction of the play time.
std::unique_ptr<KVT::Common::KVTGameWonResult> RummyGameLogic::GetGameWonResults(
    const KVT::Common::KVTDealBase*) {
    const RummyGameLogicState* s = logicState();
    return std::make_unique<KVT::Common::KVTGameWonResult>(
        s && s->isCurrGameReplay, CalculateGameScore(), static_cast<std::int32_t>(gameplayTime()),
        s ? s->movesMade : 0, s ? s->undosUsed : 0, s ? s->hintsUsed : 0, HasGameBeenWon(), false,
        false);
}

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyGameLogic::CreateVictorySequence(
    const std::string& header, const std::string& subHeader, bool gotNewRecord, const std::string&,
    float) {
    // The presenter may have no banner to offer. A timed sequence of length 0 then takes its
    // place, so the caller gets a sequence in either case.
    if (results_)
        if (auto banner = results_->CreateVictorySequence(header, subHeader, gotNewRecord))
            return banner;
    return std::make_shared<KVT::Common::KVTTimedSequence>(
        KVT::Common::KVTWinningSequenceKind::Victory, 0.0f);
}

void RummyGameLogic::CreateWinningAnimations() {
    winningAnimations = std::make_unique<KVT::Common::KVTWinningAnimations>(winningAnimationsList_);
}

std::shared_ptr<KVT::Common::KVTIWinningAnimation> RummyGameLogic::CreateWinningAnimation(
    std::shared_ptr<KVT::Common::KVTWinningAnimationBase> animation,
    const std::string& animationName) {
    // A missing animation becomes a step of length 0 and not null, so the caller can use the
    // result without a test.
    if (!animation) return std::make_shared<KVT::Common::KVTIWinningAnimation>(0.0f);
    return std::make_shared<KVT::Common::KVTWinningAnimationStep>(std::move(animation),
                                                                  animationName);
}

}  // namespace Rummy::Controller
