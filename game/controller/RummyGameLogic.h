#pragma once
// The controller of a game of Rummy: it owns the model game in progress, the
// seats with their bots, the score settings, the deal of the round and the
// logic state saved with the game, and sits between the model (which decides
// every rule) and the table (which only shows cards).
//
// Index of the operations, by source file:
//   RummyGameLogic.cpp           construction, accessors, queries, first and
//                                per-frame update, the framework's abstract
//                                operations this controller answers
//   RummyGameLogicDealing.cpp    new games and rounds, seats and bots, deal
//                                choice and seeds, the deal hooks, the deal
//                                animation and clean-ups
//   RummyGameLogicAds.cpp        the ad decision before a deal, remote values
//   RummyGameLogicTurns.cpp      inputs, the turn loop, actions, bot turns
//   RummyGameLogicRoundEnd.cpp   scoring a round, the won flow, the results
//   RummyGameLogicSaving.cpp     the saved game: save, load and resume
//   RummyGameLogicUndo.cpp       undo of the person's table plays
//   RummyGameLogicReactions.cpp  the opponents' banter and emote reactions
//   RummyGameLogicPrompts.cpp    suspended leagues games, prompts, the tournament
//   RummyGameLogicLeagues.cpp    leagues games: ladder opponents, tier filters,
//                                starting deals, rematches, ad reasons, results
//   RummyGameLogicSpecialTournament.cpp  the start-up tutorial, the special
//                                tournament's start, pages, picker and versus
//   RummyGameLogicAudio.cpp      the sounds of turns, table plays and sorting
//   RummyGameLogicHand.cpp       hand sorting, card sizes, suit labels
//   RummyGameLogicOnline.cpp     the online session's entries and the
//                                online-mode prompt
//   RummyGameLogicTable.cpp      single-card moves between the table's
//                                stacks, card faces, the Rummy stacks
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "competition/services/TBXIGameLogic.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "engine/math/Color.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/bots/deals/RummyDealFinder.h"
#include "game/controller/RummyAdLossCadence.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/RummyGameState.h"
#include "game/controller/RummyITouchInputController.h"
#include "game/controller/deals/RummyDeal.h"
#include "game/controller/deals/RummyDealScriptableObject.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/players/RummyScore.h"
#include "game/controller/services/RummyAnalyticsFlags.h"
#include "game/controller/services/RummyIGameManager.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/services/RummyTableReactionServices.h"
#include "game/controller/table/RummyPlayedCardsMoveStyle.h"
#include "game/controller/tbx/TBXGameLogic.h"
#include "game/controller/turns/RummyGameplayTimingParameters.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGoOutPrediction.h"

namespace KVT::Audio {
class KVTAudioHook;
}
namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace Rummy::Model {
class RummyModelActionChangeTurn;
class RummyModelActionMoveJokerSwap;
class RummyModelActionMoveTable;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots {
class RummyBotBase;
class RummyBotRules;
}  // namespace Rummy::Bots

namespace TBX::Bots {
class TBXIBotParameters;
}
namespace TBX::Model {
class TBXIModelActionWaitingForInput;
}
namespace TBX::Leagues {
struct TBXLeaguesParticipantData;
}

namespace TBX::Online {
class TBXIOnlineAppAttachment;
}
namespace KVT::Common {
class KVTCard;
class KVTCardStack;
}  // namespace KVT::Common

namespace Rummy::Controller {

class RummyIHUDManager;
class RummyMeldChangeAnimations;
class RummyIPlayfield;
class RummyResultsPresenter;
class RummySpecialTournamentViews;
class RummyFirstTimePopups;

class RummyGameLogic : public TBX::Common::TBXGameLogic,
                       public TBX::Common::TBXIGameLogic,
                       public TBX::Leagues::TBXILeaguesGameLogic,
                       public TBX::Leagues::TBXILeaguesSuspendGameLogic,
                       public RummyITouchInputController {
public:
    enum class GameMode : std::int32_t { Relaxed = 0, Leagues = 1, Online = 2 };
    enum class GameFlowState : std::int32_t { NoGame = 0, Playing = 1, Results = 2 };
    using BotsDifficulty = RummyUserSettings::BotsDifficulty;
    using BotDefinitionPtr = std::shared_ptr<const Bots::RummyBotDefinition>;
    // Test seams: the source of random seeds and the shuffle of a bot pool.
    using SeedSource = std::function<std::int32_t()>;
    using BotPoolShuffle = std::function<void(std::vector<BotDefinitionPtr>&)>;

    static constexpr std::array<KVT::Common::KVTCard::Suit, 5> AVAILABLE_SUITS = {
        KVT::Common::KVTCard::Suit::Spades, KVT::Common::KVTCard::Suit::Diamonds,
        KVT::Common::KVTCard::Suit::Clubs, KVT::Common::KVTCard::Suit::Hearts,
        KVT::Common::KVTCard::Suit::Total};
    static constexpr std::int32_t RUMMY_LAYOUT_ID = RummyDeal::RUMMY_LAYOUT_ID;
    static constexpr float FRAME_LIMIT_CARD_PARTICLE_TIME = 1.75f;
    static constexpr std::int32_t DEFAULT_PHONE_CARD_FACE_ID = 9;
    static constexpr std::int32_t DEFAULT_TABLET_CARD_FACE_ID = 9;
    // The plain tint every card takes back when the cards' colours are reset.
    static constexpr Engine::Color CARD_HIGHLIGHT_COLOR{1, 1, 1, 1};
    static constexpr std::string_view AD_MERCY_CADENCE_KEY = "ad_mercy_cadence";
    static constexpr std::int32_t DEADWOOD_THRESHOLD_FOR_MANY_SORT_AUDIO = 3;
    static constexpr float PLAYER_BEFORE_MOVE_COUNTDOWN_SECONDS = 30.0f;
    static constexpr std::int32_t MINIMUM_GAMES_WON_FOR_ONLINE_MODE_POPUP = 4;
    static constexpr float FTUE_POPUP_DELAY = 1.0f;
    static constexpr int DRAWCOUNTER_NUMBER_OF_TIMES_TO_SHAKE = 2;
    static constexpr float DRAWCOUNTER_SHAKE_DISTANCE_TABLET = 0.065f;
    static constexpr float DRAWCOUNTER_SHAKE_DISTANCE_PHONE = 0.075f;
    static constexpr float DRAWCOUNTER_SHAKE_DURATION = 0.175f;
    static constexpr std::string_view ACTIVE_GAME_STORAGE_PATH_KEY = "";
    static constexpr std::string_view SUSPENDED_GAME_STORAGE_PATH_KEY = "SuspendedLeaguesGame";
    static constexpr std::string_view PLAYER_HAS_EVER_PLAYED_JOKER_MELD_KEY =
        "PlayerHasEverPlayedJokerMeld";
    static constexpr std::string_view NEEDS_TO_SEE_ONLINE_MODE_POPUP_KEY =
        "NeedToSeeOnlineModePopup";
    static constexpr std::string_view GO_RUMMY_EXPLANATION_PROMPT_SHOWN_KEY =
        "GoRummyExplanationPromptShown";
    static constexpr std::string_view SETTINGS_EXPLANATION_PROMPT_SHOWN_KEY =
        "SettingsExplanationPromptShown";
    static constexpr std::string_view WILL_START_WORLD_CUP_FLOW_KEY = "WillStartWorldCupFlow";
    static constexpr std::string_view HAS_COMPLETED_WORLD_CUP_FLOW_KEY = "HasCompletedWorldCupFlow";

    RummyGameLogic(RummyIGameManager& gameManager, RummyIPlayfield* table, RummyIHUDManager* hud);
    ~RummyGameLogic() override;

    // --- Accessors -------------------------------------------------------------
    // The suits of the table deck: the five suits twice (130 cards).
    static std::span<const KVT::Common::KVTCard::Suit> supportedSuitsArray();
    std::vector<KVT::Common::KVTCard::Suit> supportedSuits() const override;
    bool bringCardToFrontOnInvalidMoveShake() const override { return false; }
    // Touched cards keep their depth: the hand orders its own cards as they
    // are dragged.
    void BringCardGroupToFront(KVT::Common::KVTTouchCardGroup&) override {}
    KVT::Playfield::KVTPlayfield* playfieldBase() const override;
    RummyIPlayfield* playfield() const { return playfield_; }
    RummyIHUDManager* hud() const { return hud_; }
    KVT::Hints::KVTHintManager* hintManagerBase() const override { return hintManager; }
    KVT::Common::KVTStatisticsBase* statisticsBase() const override {
        return statisticsOverride ? statisticsOverride : &stats;
    }
    KVT::Common::KVTGameLogicState* playerLogicStateBase() const override {
        return playerLogicState.get();
    }
    KVT::Common::KVTGameLogicState* replayLogicStateBase() const override {
        return replayLogicState.get();
    }
    KVT::Common::KVTGameState* savedGameStateBase() const override { return savedGameState.get(); }
    // Stores the state only when it is exactly a Rummy logic state.
    void SetPlayerLogicStateBase(std::shared_ptr<KVT::Common::KVTGameLogicState> state);
    void SetReplayLogicStateBase(std::shared_ptr<KVT::Common::KVTGameLogicState> state);
    RummyGameLogicState* logicState() const;
    RummyDeal* currDeal() const;
    RummyScore* score() const { return score_.get(); }
    Model::RummyModelGame& activeGameModel() const override { return *model_; }
    bool HasActiveGameModel() const { return model_ != nullptr; }
    Model::RummyModelPlayer* activePlayerForView() const;
    const KVT::Card::KVTIDeck* tableDeck() const;
    RummyUserSettings& userSettings() const override { return gm_.gameSettings(); }
    RummyIGameManager& gm() const { return gm_; }

    // --- Queries -----------------------------------------------------------------
    GameFlowState GetCurrGameFlowState() const;
    bool IsGameCompleted() const override;
    bool HasGameBeenWon() const override;
    // The framework's setter, then the table hears of the change.
    void SetGameState(State newState) override;
    std::int32_t GetRummyCountThisGame(int seatIndex) const;
    RummyPlayer* GetHumanPlayer() const;
    const std::vector<std::shared_ptr<RummyPlayer>>& GetPlayers() const { return players; }
    // Logs "Invalid playerIndex passed into GetPlayer() : " with the index
    // for a seat outside the players.
    RummyPlayer* GetPlayer(int seatIndex) const;
    int GetPlayerIndex(const RummyPlayer* player) const;
    // The person's level from the progression, 0 while it has no data.
    std::uint32_t GetPlayerLevel() const;
    // The round results, or the game results, show (the results presenter's
    // answers; the game results are not round results).
    bool IsRoundResultsShowing() const override;
    bool IsGameResultsShowing() const override;
    // The seats, as the card-game features see them.
    std::vector<const TBX::Common::TBXIPlayer*> GetCurrentDealPlayers() const override;
    bool IsLeaguesFTUEDeal() const;
    bool WillShowVSIntroAnimation() const;
    int GetHumanPlayerRoundPlacement() const;
    std::int32_t GetAppUserIndex() const override { return 0; }

    // --- First and per-frame update ----------------------------------------------
    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    // Takes the table's animations of the person's cards whose meld status
    // changes and gives them the person's card scale and melded scale.
    void InitializeMeldChangeAnimationsHandler();

    // --- Starting games and rounds -------------------------------------------------
    void DealNewGame();
    // The tutorial game of a first start: a relaxed game whose first round
    // deals the scripted cards (a tutorial deal) with the script's dealer.
    void DealTutorialGame(const RummyDealScriptableObject& script);
    void DealNewLeaguesGame() override;
    void DealNextRound();
    void DealNewLeaguesRound() override;
    void DealNewRandomGame() override;
    void DealNextGame() override;
    void DealGame(std::shared_ptr<KVT::Common::KVTDealBase> deal, bool isReplay) override;
    // --- Online play (entered only through an online session) ---------------------
    // A new online game with the online rules, then its first round; true
    // when the game was not forfeited. A failure is logged and gives false.
    bool DealNewOnlineGame(std::int32_t seed);
    // The results go and the round of the given seed is dealt; true when the
    // game was not forfeited. A failure is logged and gives false.
    bool DealNewOnlineRound(std::int32_t seed);
    // Tells the online session that this seat is ready for the next round;
    // nothing offline.
    void SendReadyForNextRound();
    // During an unfinished online game in its scoring or won flow: the
    // scoring ends at once, a pending won flow runs and every queued step of
    // the end flow is dropped.
    void HandleOnlineRoundCleanup();
    // The online session's side of the table while an online game is being
    // played; none otherwise.
    static TBX::Online::TBXIOnlineAppAttachment* OnlineAttachment();
    static bool IsPlayingOnlineGame() { return OnlineAttachment() != nullptr; }
    void OnGameForfeited();
    void CheckForGameForfeit();
    void OnNewRummyGameStarted(GameMode mode, const Model::RummyModelRules* rulesOverride);
    std::shared_ptr<RummyGameSerializedData> CreateSerializedDataFromCurrentState();
    void StartNewGameFromData(const RummyGameSerializedData& data, bool isOnline);
    void PrepareStateForGameFromData(const RummyGameSerializedData& data, bool isOnline);
    void PopulateCurrentStateFromSerializedData(const RummyGameSerializedData& data);
    // Four rule-table bots, one per possible seat. A difficulty's pool with
    // fewer than three definitions is filled from the parameters lookup's
    // default (logged), so that three different rivals can always be seated.
    std::vector<std::shared_ptr<Bots::RummyBotRules>> SetupRulesBots(bool isLoading);
    std::vector<BotDefinitionPtr> MergeAllBotDefinitions() const;
    const std::vector<const TBX::Bots::TBXIBotDefinition*>& GetAllBotDefinitions();
    std::shared_ptr<const TBX::Bots::TBXIBotDefinition> GetPlayerBotDefinition() const override {
        return playerHintsDefinition;
    }
    const std::vector<BotDefinitionPtr>& GetBotDefinitionsForCurrDeal() const;
    std::shared_ptr<RummyDeal> CreateFilteredRandomDeal();
    // A relaxed deal from a fresh random seed, no filters asked; nothing in
    // this game deals one.
    std::shared_ptr<RummyDeal> CreateNonFilteredRandomDeal();
    // The framework's seed from the ad parameters is not this game's: logs
    // "Use GetRandomSeed instead" and answers GetRandomSeed. Nothing calls it.
    std::int32_t GetRandomSeedFromAdParams() const;
    std::shared_ptr<RummyDeal> CreateFilteredLeaguesDeal();
    std::int32_t CreateFilteredDealSeed(const Bots::RummyDealFilters* filters);
    // An unpredictable seed of the whole 32-bit range but its top value.
    std::int32_t GetRandomSeed() const;
    static PlayerPosition GetPlayerPositionFromIndex(int seat, int count) {
        return RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(seat, count);
    }
    void PrepareStateForNewRound(RummyDeal& deal);
    void PrepareGameLogicForNewDeal(const std::shared_ptr<KVT::Common::KVTDealBase>& deal,
                                    bool isReplay) override;
    void PrepareUIForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) override;
    void PreparePlayfieldForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) override;
    void SetUpPlayfieldAndPlayers(std::int32_t layoutId);
    void AttachPlayersToHands();
    Model::RummyModelPlayer* GetModelForPlayerIndex(int seat) const;
    void RefreshAutomaticOrManualSorting();
    void ResumeDeal() override;
    void AnimateCardsIntoDealPosition() override;
    void StartDealAnimationAndTimer();
    void StartDealAnimation();
    void HandleDealFinished() override;
    void CleanupStateBeforeResumingGame();
    void CleanupStateForRoundIsNotInProgress();
    void CleanupGameToEmptyState() override;
    void StopAllExecutionAndAnimations();
    void CancelViewBlockedCallbacks() { viewBlockedCallback.clear(); }
    void ClearAllHandsAnimations();
    void UpdateAvatarHighlighting(bool animate);
    void SetAvatarsHighlightingToSpecificPlayerIndex(int seat, bool animate);
    // Every seat's avatar dark.
    void ResetAllPlayersAvatarHighlighting(bool animate);
    // The model cards of each hand on the table, in seat and shown order.
    std::vector<Model::RummyCardList> GenerateCardListsFromHands() const;
    // The model cards of a stack's card objects, in stack order (a card the
    // table knows no model card of is left out).
    Model::RummyCardList GenerateRummyCardListFromStack(
        const KVT::Common::KVTCardStack& stack) const;
    void UpdateTutorialDealToExitTutorial(bool wasGameCompleted);
    bool IsRoundInProgress() const override;
    bool IsGameInProgress() const override { return TBXGameLogic::IsGameInProgress(); }

    // Deal-kind queries about the current deal (false without one).
    KVT::Common::KVTDealBase* GetCurrentDealBase() const override { return currDealBase(); }
    bool IsTutorialDeal() const override;
    bool IsLeaguesDeal() const override;
    bool DoesCurrentDealSupportLeaguesPoints() const override;
    bool IsScriptedDeal() const;
    std::shared_ptr<const RummyDealScriptableObject> GetCurrentScriptedDeal() const;
    bool WillStartFirstTutorialGame() const;
    std::int32_t GetForcedDealerIndex(const RummyDeal* deal) const;
    // The reply tutorial may open in this game: not a tutorial deal, the
    // game's first round, the bots' lines can show, the leagues introduction
    // is behind the person and the tutorial's schedule allows it.
    bool ShouldRunReplyFtueUnlockThisGame() const;

    // --- Leagues -------------------------------------------------------------------
    // The starting deal's rules, the ladder's opponents with their parameters
    // and the HUD's seats, ranks and special opponent.
    void OnNewLeaguesGameStarted();
    std::shared_ptr<Bots::RummyBotRules> GetLeaguesPlayerBotRules(
        int seat, const TBX::Leagues::TBXLeaguesParticipantData& participant,
        const std::shared_ptr<const TBX::Bots::TBXIBotParameters>& parameters) const;
    // The current scripted deal's hint parameters become the person's bot's.
    void ApplyScriptedHintOverride();
    bool HasFreeLeaguesRematchTicket() const;
    void ClearRematchEmoteForDealOutsideLeagues(const RummyDeal* deal);
    // True when the leagues decline an ad for the deal (the reason is set).
    bool LeaguesDeclineAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                 std::string& reason);
    bool IsSeatSpecialOpponent(int seat) const;
    // The special opponent's own emote in place of the id, for its seat.
    std::int32_t SpecialOpponentEmoteFor(int seat, std::int32_t emoteId) const;
    bool IsCurrentDealSpecialOpponentGame() const;
    // A finished game's result to the leagues (pending results, won or lost).
    void ReportLeaguesGameResult();
    void ProcessPendingLeaguesResults();
    // True when the leagues took over the end of the game's flow.
    bool FinishEndGameFlowForLeaguesDeal();
    // The end of the game results' podium: the prompts due after a game.
    void AttemptShowAfterGamePrompts() { CheckForEndGamePrompts(); }
    void AddLeaguesRatingParameter(AnalyticsParameters& p) const;

    // --- Turn flow ---------------------------------------------------------------
    using ActionPtr = std::shared_ptr<TBX::Model::TBXIModelAction>;
    void SendInput(std::shared_ptr<Model::RummyModelInput> input, int seat);
    // Checks, applies and records one input; false when it changed nothing.
    // A card position the move records cannot hold (outside 0..99) is
    // refused before the model sees it. A bot input the model refuses is
    // reported and replaced by a legal move of the awaited phase; the game
    // is abandoned only when that is refused too.
    bool HandleReceivedInput(std::shared_ptr<Model::RummyModelInput> input, int seat) override;
    // Asks the round for its next action and hands it to HandleAction.
    virtual void TriggerNextAction();
    void HandleAction(const ActionPtr& action);
    // Whether the next action waits for a bot's line to be read, and how long.
    bool ShouldDelayNextActionForBanter(const ActionPtr& action, float& delay);
    // The handlers of the round's actions; each calls its completion once
    // the table has shown the action (the wait for input and the end of the
    // round have none: the loop stops there).
    void HandleTurnChanged(const Model::RummyModelActionChangeTurn& change,
                           std::function<void()> completion);
    void HandleDraw(const ActionPtr& draw, std::function<void()> completion);
    void HandleDiscard(const ActionPtr& discard, std::function<void()> completion);
    void HandleDeckFlip(std::function<void()> completion);
    void HandleUpcard(std::function<void()> completion);
    void HandleGoRummy(int seat, std::function<void()> completion);
    void HandleGoOut(int seat, std::function<void()> completion);
    void WaitingForInput(const TBX::Model::TBXIModelActionWaitingForInput& wait);
    void HandleRoundComplete();
    // The bookkeeping of a table play (first-time events, the person's
    // lay-off count, the person's melds after the play) around its animation.
    void HandlePlayMeldOrLayoff(const Model::RummyIModelAction& play, std::function<void()> done);
    // A joker swapped out of a meld: the person's joker flies into the hand
    // on its own, a bot's moves with the other cards.
    void HandlePlayJokerSwap(const Model::RummyModelActionMoveJokerSwap& swap,
                             std::function<void()> done);
    // The person's swap: the hand model finds its melds again, and a hand
    // that can now go out is sorted with its melds together.
    void ShowHumanHandReadyToGoOutAfterSwap();
    // After the person's table play has landed: melds found again, the hand
    // in the model's order with its meld bars. The cards are not snapped to
    // their places: that would end other cards' flights early.
    void RefreshHumanHandAfterTablePlay();
    // The person's emote indicator wiggles after a play while the emote menu
    // is on and unknown to them, in a round still being played.
    void TryPlayTurnFinishedEmoteIndicatorAnimation();
    void HandlePlayerWaitingForInput(int seat);
    void PlayAutomatedDeckSearch(Bots::RummyBotBase& bot);
    void PlayAutomatedMove(Bots::RummyBotBase& bot);
    // A scripted deal's queues: the card its search queue names for the seat
    // among the stock's cards; the discard its queue names, or a stock draw
    // that leaves a queued card on the pile. None when the script is silent.
    std::shared_ptr<Model::RummyModelInput> ScriptedDeckSearchInput(int seat) const;
    std::shared_ptr<Model::RummyModelInput> ScriptedBotMove(
        int seat, const std::shared_ptr<Model::RummyModelInput>& botInput) const;
    float GetBotMoveDelay();
    RummyPlayer* GetActivePlayer() const override;
    // The go-out button's plan: kept only for a finish of at most one table
    // move, or for a Go Rummy.
    void UpdateGoOutInputs(bool onlyIfNeeded);
    // The go-out button: starts sending the plan's inputs for the person.
    void OnGoOutButtonPressed();
    static constexpr float APP_USER_IDLE_PULSE_SECONDS = 8.0f;
    // The idle pulse of the person's avatar, every 8 seconds of the person's
    // turn without an input.
    void StartAppUserInactivityTimer();
    void StopAppUserInactivityTimer();
    void PulseAppUserAvatarAndWiggleEmoteBubble();
    // After the person's draw: 30 seconds without a move bring a banter line.
    void StartPlayerBeforeMoveCountdown();
    void CancelPlayerBeforeMoveCountdown();
    // The flight of a play's cards: the person's last card played by a tap
    // takes the last-card flight (its own time and curves, above the UI);
    // every other play flies its cards one after another with the seat's
    // per-card delay (none for a discard). The duration is set to the
    // flight's.
    RummyPlayedCardsMoveStyle PlayedCardsMoveStyle(const RummyPlayer* player,
                                                   const Model::RummyCardList& cards,
                                                   bool withPerCardDelay, float& duration) const;
    bool IsLastCardFlight(const RummyPlayer* player) const;
    float GetCardMoveTime(bool isAppUser) const;
    // The extra wait between the cards of one move.
    float GetCardAdditionalDelayMoveTime(bool isAppUser) const;
    // --- Single-card table moves and card faces -------------------------------------
    // Moves the card between the stacks without animation: out of the
    // from-stack when it holds it, onto the to-stack; a meld stack keeps its
    // cards in the model meld's order and the person's hand puts the new
    // card in its place.
    void AddCardMoveToStack(KVT::Common::KVTCard* card, KVT::Common::KVTCardStack* from,
                            KVT::Common::KVTCardStack* to);
    // Flies one card between the stacks (index -1: its place in the
    // from-stack); the completion runs after the hands have scrunched, only
    // while the round is still in play, and never twice.
    void HandleCardMove(KVT::Common::KVTCard* card, KVT::Common::KVTCardStack* from,
                        KVT::Common::KVTCardStack* to, std::function<void()> completion,
                        float moveTime, int index);
    // The card's front image with the current card face (a failure is
    // logged and the game goes on).
    void UpdateCardFaceForCard(KVT::Common::KVTCard& card);
    // Every card of the table's deck takes the current card face.
    void UpdateAllCardFaceImagesInDeck();
    // The action for every stack of the table that belongs to the Rummy
    // table (hands, stock, discard pile and melds); nothing without one.
    void ForEachRummyStack(const std::function<void(KVT::Common::KVTCardStack&)>& action) const;
    // The stock and the discard pile are the stacks a draw takes from.
    static bool IsDrawableStack(const KVT::Common::KVTCardStack& stack);
    bool IsDrawPile(const KVT::Common::KVTCardStack& stack) const override {
        return IsDrawableStack(stack);
    }
    // A resumed game whose round was over and whose results come after the
    // scoring animations.
    bool HasRoundBeenWonAndIsPlayingScoringAnimations() const;
    // The person's hand in the model round; none without a round.
    const Model::RummyModelStackHand* HumanHandModel() const;
    bool CanCardsBeTouchedRightNow() const override;
    // A refused card: the go-out sequence ends (the go-out button asks for
    // a fresh plan), the card shakes, and a card of the stock shakes the
    // stock's draw counter too.
    void ShakeCard(KVT::Common::KVTCard& card, bool playSound) override;
    // A legal input of the awaited phase, chosen with the round's own checks:
    // the stock's top (or the flip of an empty stock), or the first card the
    // round accepts as a discard. None when the round accepts none.
    std::shared_ptr<Model::RummyModelInput> LegalFallbackInput() const;
    // The move records of the undo stack, oldest first, as the round's inputs.
    static TBX::Model::TBXModelInputList<Model::RummyModelInput> ConvertMovesToInput(
        const std::vector<KVT::Common::KVTMoveData>& stack);

    // --- Suspended leagues game, prompts, the special tournament flow ---------------
    // Hands an unfinished leagues game to the leagues' suspended-game store
    // (its record under the prefix "SuspendedLeaguesGame") and empties the
    // table, so that it is neither lost nor counted as lost. Nothing without
    // leagues.
    void SuspendLeaguesGame() override;
    // Takes the stored leagues game back to the table (the game on the table
    // is checked for forfeit first); false when none was taken over.
    bool ResumeSuspendedLeaguesGame() override;
    void CleanGameLogicBeforeResumingSuspendedLeaguesGame() override {
        CleanupStateBeforeResumingGame();
    }
    bool HasSuspendedLeaguesGame() const;
    // Owed once, with online play enabled, to a person with at least four
    // games won over the normal, hard and leagues modes, outside an
    // unfinished leagues game. Never owed while online play is off.
    bool ShouldShowOnlineModePopup();
    // The prompt that introduces online play; with online play off the
    // rejection runs at once.
    void ShowOnlineModePopup(const std::function<void()>& onRejection);
    // The settings explanation, once: true when its popup was shown now (it
    // is then marked shown).
    bool AttemptToShowSettingsFTUEPopup();
    // The special tournament: a leagues game in progress is suspended first,
    // then the table is emptied and the tournament's game is owed; its
    // pages and flag picker lead to the leagues' start of its game.
    void StartWorldCupFlow();
    void StartWorldCupFTUETutorial(std::function<void()> completion);
    void ShowWorldCupAvatarSelectionView(std::function<void()> onChosen);
    // Before the tournament game's first deal; the completion deals on.
    void ShowWorldCupVSAnimation(std::function<void()> completion);
    // After a tournament game the person won, before its end steps; without
    // its view the completion runs at once.
    void ShowWorldCupVictoryAnimation(std::function<void()> onCompletion);
    // The how-to-play pages of the first start; closing them starts the
    // tutorial game (or an owed tournament).
    void ShowFTUETutorialView();
    bool isStartupFtueCurrentlyVisible() const {
        return hasStartupFtueBeenShown && !hasStartupFtueBeenDismissed;
    }
    void SetSpecialTournamentViews(RummySpecialTournamentViews* views) {
        specialTournamentViews_ = views;
    }
    void SetFirstTimePopups(RummyFirstTimePopups* popups) { firstTimePopups_ = popups; }
    // At the end of the app's first update: when the leagues owe their first
    // starting deal, the how-to-play pages come 1 s later (true); otherwise
    // an owed special tournament starts.
    bool ShowFTUEOnStartupIfNeeded();
    // At the person's turn start in round 6 of the introduction game: the Go
    // Rummy explanation, once, when the hand is close to a Go Rummy.
    bool AttemptShowGoRummyExplanationPrompt(std::function<void()> onClosed);
    // Marks the explanation shown and presents its popup with its sound; its
    // OK closes it with its own sound, then onClosed runs (at once when the
    // popup cannot be shown). Under the loading screen the popup and its
    // sound wait until the screen has gone.
    void ShowGoRummyFTUEPopup(std::function<void()> onClosed);

    // --- Table reactions -----------------------------------------------------------
    void HandleDrawPhaseReactionsEmotes(const Model::RummyIModelAction& draw);
    void HandleMeldOrLayoffPhaseReactionsEmotesDuringAnimation(int actingSeat);
    void HandlePlayMeldPhaseReactionsEmotes(const Model::RummyIModelAction& meld);
    void HandlePlayLayoffPhaseReactionsEmotes(const Model::RummyIModelAction& layoff);
    void HandlePlayJokerSwapPhaseReactionsEmotes(const Model::RummyIModelAction& swap);
    void HandleDiscardPhaseReactionsEmotesDuringDiscardAnimation(const Model::RummyIModelAction& d);
    void HandleDiscardPhaseReactionsEmotes(const Model::RummyIModelAction& discard);
    void HandleUndoReactionEmotes();
    void HandleGoOutReactionEmotes();
    bool TryPlayGoOutBanter();
    // The banter's type word for the meld on that table stack.
    std::string GetLayoffTargetMeldType(int stackIdx) const;
    bool PlayLotsOfCardsInATurnEmoteIfPossible(int actingSeat);
    int GetNumberOfCardsDrawnFromOtherPlayers(int seat) const;
    bool IsDrawnCardFirstCard(const Model::RummyCard& card) const;
    void SetReactionServices(RummyBanterLogic* banter, RummyEmoteManager* emotes) {
        banterLogic_ = banter;
        emotes_ = emotes;
    }
    void SetHintReactions(RummyHintReactions* hints) { hintReactions_ = hints; }
    RummyHintReactions* hintReactions() const { return hintReactions_; }
    RummyBanterLogic* banterLogic() const { return banterLogic_; }

    // --- Hand sorting and card presentation ---------------------------------------
    // Sorts the person's hand by the current suit or rank setting (melds
    // at the hand's meld end with automatic meld sorting: the left end in
    // right-hand mode, the right end otherwise); the number of cards moved.
    int SortHandBasedOnCurrentSuitSetting(bool animate, bool playAudio, bool duringDeal);
    // The person's hand model finds its melds again (automatic sorting) and
    // the hand on the table takes its melds' cards, meld after meld, at its
    // meld end (before the deadwood in right-hand mode, after it otherwise).
    // Only for a hand sorted automatically, or arranged by hand with
    // automatic melds, and never during an undo; false when skipped.
    bool AttemptToOrganizeHumanHandMelds(bool preventVisualUpdates);
    // The person's arranged hand model takes the order the table shows, so
    // that a sort outlives the table's next look at the model's order.
    void CommitHumanHandOrderToModel();
    // While the deal sorts the person's hand, the arranged hand model keeps
    // the dealt order (a resumed deal then replays to the saved state).
    bool IsHoldingHumanHandModelOrder() const { return holdHumanHandModelOrder_; }
    // The person's hand, on the table and in an arranged hand model, takes
    // this order.
    void GiveHumanHandOrder(const Model::RummyCardList& order);
    void AnimateAllHandsScrunching(bool animated);
    // The sound of a sort: by the number of cards it moved and the order.
    void PlayDeadwoodSortMethodChangedSound(bool nowSortingBySuit, int numCardsMoved) const;
    std::int32_t GetDefaultCardFaceId() const override { return DEFAULT_PHONE_CARD_FACE_ID; }
    static std::string_view GetCardSuitFourColorDeckColor(KVT::Common::KVTCard::Suit suit);
    // The suit as a rich-text sprite: outlined from the card face's two- or
    // four-colour sprite set, or in the card face's suit colours.
    std::string FormatSuitToLabel(KVT::Common::KVTCard::Suit suit, bool useOutline) const;
    std::string FormatSuitToLabel(KVT::Common::KVTCard::Suit suit) const;
    // The normal scale of the piles' and the table melds' cards for the layout.
    void UpdateTableCardStartingSizes();
    // The normal scale of the person's melded cards (smaller than the rest).
    void UpdateHumanMeldCardStartingSizes();
    // After the table's own handling: the HUD's animations are dropped and
    // every card takes its size for the new layout.
    void HandleScreenSizeChanged() override;
    // Runs the callback now, or holds it back while a view that must not be
    // dismissed covers the table.
    void AttemptViewBlockableCallback(std::function<void()> callback);
    // The held-back callbacks run in the order they were added.
    void OnBlockingViewDismissed();

    // --- Sounds -------------------------------------------------------------------
    // Hooks of the game's sound set by name; silent without an audio manager.
    void PlaySoundHook(std::string_view name, float delay = 0.0f) const override;
    void PlayNextRandomSoundHook(std::string_view name, float delay = 0.0f) const;
    // The online games' sound that tells the person it is their turn.
    void PlayOnlineYourTurnSound() const;
    // The entry of a list at the index, clamped to the list's ends.
    // Loads the clip of a list hook's entry ahead of its playing.
    void PreloadSoundHookAtIndex(std::string_view name, int index) const;
    void PlaySoundHookAtIndex(std::string_view name, int index) const;
    // The card-move sound: the drop while the person drags, else a fling.
    void PlayCardMoveSound() const;
    void PlayCardDrawnIntoMeldSound(float delay) const;
    // The landing of a meld or lay-off: the person's climb through their
    // lists, a bot's by the number of cards (none for a single card).
    void PlayLayoffOrMeldCardsHittingTableSound(const RummyPlayer& player,
                                                const Model::RummyModelActionMoveTable& play,
                                                bool humanMeld, bool humanLayoff);
    // The round-end sound: the round-complete sound the human's round
    // earned, none at a game end (whose victory sound it plays itself) and
    // none while the won flow runs silently.
    KVT::Audio::KVTAudioHook* GetVictorySoundAudioHook() const;
    // Plays the sound GetVictorySoundAudioHook chose, when it chose one.
    void PlayVictorySound() override;

    // --- Analytics ---------------------------------------------------------------
    enum class RoundCompleteType : std::int32_t { LoseBig = 0, RoundCompleteNoWin = 1, Win = 2 };
    AnalyticsParameters GameBaseAnalyticsParameters(const KVT::Common::KVTDealBase& deal,
                                                    bool isReplay);
    AnalyticsParameters GameDealtAnalyticsParameters(const KVT::Common::KVTDealBase& deal,
                                                     bool isReplay) override;
    AnalyticsParameters GameEndAnalyticsParameters(
        const KVT::Common::KVTDealBase& deal, const KVT::Common::KVTGameWonResult* result) override;
    void LogAnalyticsForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) override;
    void LogStatisticsForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) override;
    bool ShouldReportGameWonEvent() const override { return IsGameCompleted(); }
    bool ShouldReportMilestoneGameWonEvents() const override;
    void ReportGameWonAnalytics(const KVT::Common::KVTDealBase& deal,
                                const KVT::Common::KVTGameWonResult& result,
                                const KVT::Common::KVTDailyChallengeResults& dc) override;
    // The framework's record of the move, then the hints go; the person's
    // move (not the hidden deck search) closes the reply introduction.
    void RecordMoveMade(const KVT::Common::KVTMoveData& move, bool countAsMove) override;
    // "Game first move" at the person's first draw of a round without undo.
    void RecordMoveMadeAnalytics(const KVT::Common::KVTMoveData& move, bool countAsMove) override;
    std::string ReportWhichPlayerWonTheGame() const;
    std::int32_t GetAppUserTotalScore() const;
    std::int32_t GetOpponentsBestTotalScore() const;
    std::int32_t GetAppUserRoundScore() const;
    std::int32_t GetOpponentBestRoundScore() const;
    // The round-end event, "RoundEnd" or "RoundEndAnalytics".
    void LogRoundEndEvent(std::string_view eventName);
    int GetNumberCardsDrawnFromDiscardPileForRound(int playerIndex) const;
    // The cards in the hand's melds.
    static int ReportNumberCardsAreInMeldInHand(const Model::RummyModelStackHand& hand);
    // Jokers, aces and tens to kings.
    static int ReportTotalHighCardsInHand(const Model::RummyModelStackHand& hand);
    // The hand's cards that belong to a possible set or run of two, for the
    // rules' decks and the round's table melds.
    int GetNumberConnectedCardsInHand(const Model::RummyModelStackHand& hand) const;
    int GetNumberOfAppUserTurnsForRound() const;
    RoundCompleteType GetHumanPlayerRoundCompleteType() const;

    // --- Undo ------------------------------------------------------------------
    // Only in the person's play phase after a table play of this turn, never
    // while going out, never after the discard.
    bool IsUndoAvailable() const;
    bool IsUndoAvailableForCurrentState() const override {
        return !isUndoRunning && IsUndoAvailable();
    }
    // The table cards of a refused input of the person's shake, the first
    // with the error sound.
    void ShakeRefusedInputCards(const Model::RummyModelInput& input);
    // The HUD's undo button shows exactly while an undo is available.
    void UpdateUndoButtonVisibility();
    void PerformUndo() override;
    void OnDidPerformUndo();
    // Rebuilds the round without the person's table plays of this turn.
    void UndoLastAppUserMove(std::function<void()> completion);

    // --- Saved game ----------------------------------------------------------------
    // True when the saved game was taken over.
    bool ResumeGameFromSerializedData(const std::shared_ptr<RummyGameSerializedData>& data);
    bool LoadGameIntoAppFromSerializedData(const RummyGameSerializedData& data, bool isOnline);
    void LoadModelAndPlayfieldForResume(const std::shared_ptr<RummyGameState>& gameState);
    std::shared_ptr<RummyGameSerializedData> GetSerializationData() {
        return CreateSerializedDataFromCurrentState();
    }
    // Calls the callback two frames later (the resume's hand-over to play).
    void WaitTwoFrames(std::function<void()> callback);

    // --- Round and game end -----------------------------------------------------
    void ScoreRound();
    // Skips the scoring presentation once; nothing in this game sets it.
    bool willSkipEndGameScoringFlow = false;
    // A developer's score changes at the end of a round: run only while
    // `applyDebugScoreAdjustments` is set (never in a release), and they
    // change nothing in this game.
    void ApplyDebugScoreAdjustmentsOnRoundEnd() {}
    void OnGameWon() override;
    void HandleDataForGameWon() override;
    void ShowCongrats(const KVT::Common::KVTGameWonResult* result) override;
    int GetHumanPlayerGamePlacement() const;
    // The banner header's string-table key for the round or game end.
    std::string_view GetRoundEndStatusKeyForResult() const;
    std::string GetVictoryHeader(const KVT::Common::KVTGameWonResult* result) const override;
    // The quick banner: the bonus XP text when the XP result has an extra
    // bonus, else the round-end header; its subheader is the framework's quick
    // one at the game's end and the standard one (empty) at a round's end.
    std::string GetQuickVictoryHeader(const KVT::Common::KVTDealBase* deal,
                                      const KVT::Common::KVTGameWonResult* result) const override;
    std::string GetQuickVictorySubHeader(
        const KVT::Common::KVTDealBase* deal,
        const KVT::Common::KVTGameWonResult* result) const override;
    // Card winning animations only at the end of the game.
    void HandleUIForGameWon(const KVT::Common::KVTDealBase* deal,
                            const KVT::Common::KVTGameWonResult* result,
                            const KVT::Common::KVTDailyChallengeResults& dc) override;
    // Every seat's HUD leaves for the game's end steps.
    void HideUIForGameWon();
    // The victory banner's last-place look: at a round's end when the person
    // did not win the round; at the game's end when the person placed last
    // by the last round's scores.
    bool ShouldShowLastPlaceAnimation() const;
    // A silent end flow (a resumed finished round) drains its steps at once.
    void QueueWinningSequences(const KVT::Common::KVTDealBase* deal,
                               const KVT::Common::KVTDailyChallengeResults& dc) override;
    using TBXGameLogic::QueueWinningSequences;
    // Told at each new Rummy game's start (once a game, never per round): the
    // play menu's promotion counts the games between its promotions.
    std::function<void()> onNewRummyGameStarted;
    // The game results left: a new relaxed game.
    void OnEndGameFlowFinished() override;
    void OnGameLost() override;
    // Every card of the deck: the default vertex colour and no meld bar; the
    // positioner's card scale as its normal scale.
    void ResetAllCardsColors();
    void ResetAllCardsScale();
    // Before a card winning animation every card is laid flat again: normal
    // rotation 0, no local rotation, default colour, no meld bar.
    void OnWinningSequenceStarted(KVT::Common::KVTIWinningSequence* sequence) override;
    // A tap on the table or a layout change during the end of a round: the
    // scoring presentation ends at once (its completion runs) while it
    // plays for the completed round; otherwise the current end step is
    // cancelled as the framework cancels it.
    void CancelWinningAnimations() override;
    // The queued end steps cancelled one after another as the framework
    // cancels them, at most 100 times: true when the queue emptied (its
    // completion has then run), false when a step would not end.
    bool TryCancelAllQueuedKVTWinningAnimations();
    // A tap on the table ends the round's scoring presentation, whether or
    // not taps skip the end steps (which reach only the queued steps).
    void OnTouchStarted(Engine::Vector3 worldPoint) override;
    // The round's scoring presentation counts as part of the end sequence.
    bool IsDoingWinningSequence() const override;
    // The play button glows once a finished game's end steps are over, the
    // table at rest and no online game awaited.
    bool ShouldGlowPlayButton() const override;

    // --- Ads -------------------------------------------------------------------
    bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                             std::string& reason) override;
    bool ShowPromptForDeal(bool didShowAd) override;
    void LoadFirebaseRemoteConfigData() override;
    // An online game resets the loss count as a won round does.
    void AdjustAdTiming(bool userWon) { adCadence.AdjustAdTiming(userWon, IsPlayingOnlineGame()); }
    bool ShouldSuppressAdDueToAdTimingLosses() const {
        return adCadence.ShouldSuppressAdDueToAdTimingLosses();
    }

    // --- The framework's abstract operations --------------------------------------
    void UpdateGameTimeLabel(bool) override {}
    bool CanMoveBeMade(const KVT::Common::KVTMoveData&) const override { return true; }
    bool IsOutOfMoves() const override { return false; }
    std::int32_t CalculateGameScore() const override;
    bool IsWaitingOnAnimationForGameWon() const override { return gameWonPendingAnim; }
    std::unique_ptr<KVT::Common::KVTGameWonResult> GetGameWonResults(
        const KVT::Common::KVTDealBase* deal) override;
    void ReportNewDealOrSolution(const KVT::Common::KVTGameLogicState&,
                                 const KVT::Common::KVTGameWonResult*) override {}
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        const std::string& collectionName, float collectionDelay) override;
    // The step that plays the card winning animation the collection chose;
    // a plain wait without one (no table).
    std::shared_ptr<KVT::Common::KVTIWinningAnimation> CreateWinningAnimation(
        std::shared_ptr<KVT::Common::KVTWinningAnimationBase> animation,
        const std::string& animationName) override;
    // The collection over the list given here (the built-in list when none).
    void CreateWinningAnimations() override;
    std::string GetGameWonMessage(bool, const KVT::Common::KVTGameWonResult*) const override {
        return {};
    }
    std::string GetLeaderboardRankMessage(const KVT::Common::KVTGameWonResult*,
                                          const KVT::Common::KVTDealBase*) const override {
        return {};
    }
    // The framework results screen of a won game, once the framework has set
    // it up: the timed events' blocks go on it (this game has no library of
    // timed events and never shows that screen).
    void ConfigureResultsScreen(const KVT::Common::KVTGameWonResult* result,
                                KVT::Common::KVTResultsView& view) override;
    void OnReplayCompleteNewDeal() override { DealNewGame(); }
    // The deal is stored once, inside the saved-game record ("CurrentDeal"),
    // not a second time under the framework's own keys.
    void SaveGameInProgress(KVT::Common::KVTIStorageWriter&) override {}
    void SaveGameState(KVT::Common::KVTIStorageWriter&) override {}
    void LoadGameInProgress(KVT::Common::KVTIStorageReader&) override {}
    void LoadDeal(KVT::Common::KVTIStorageReader&) override {}
    void LoadStatistics(KVT::Common::KVTIStorageReader& reader) override {
        statisticsBase()->LoadMyData(reader);
    }
    // The saved game is resumed by the controller's first update, not here.
    bool ResumeSavedGame() override { return false; }
    // The controller's own stored flags, after the framework's keys.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // --- Test seams --------------------------------------------------------------
    void SetSeedSource(SeedSource source) { seedSource_ = std::move(source); }
    void SetBotPoolShuffle(BotPoolShuffle shuffle) { botPoolShuffle_ = std::move(shuffle); }
    // Seeds for the bots as they are made and at every round, instead of the
    // clock's, so that a seeded game's bots choose alike from run to run.
    // The seats of a resumed game take it for their next rounds whether it
    // comes before the load or after; each keeps the seed it was saved with
    // for the round in progress.
    void SetBotSeedSource(SeedSource source);
    void SetScriptedOrderShuffle(RummyDeal::CodeShuffle shuffle) {
        scriptedOrderShuffle = std::move(shuffle);
    }
    const Bots::RummyDealFinder& dealFinder() const { return dealFinder_; }
    void SetResultsPresenter(RummyResultsPresenter* presenter) { results_ = presenter; }
    void SetUIManager(RummyIUIManager* ui) { ui_ = ui; }
    RummyIUIManager* uiManager() const { return ui_; }
    // The card winning animations the collection chooses from; before the
    // first update (the collection is made when the saves are read).
    void SetWinningAnimationsList(std::shared_ptr<KVT::Common::KVTWinningAnimationsList> list) {
        winningAnimationsList_ = std::move(list);
    }

    // --- Fields ------------------------------------------------------------------
    std::vector<std::function<void()>> viewBlockedCallback;
    std::vector<std::shared_ptr<RummyPlayer>> players;
    std::vector<BotDefinitionPtr> allBotDefinitions;
    BotDefinitionPtr playerHintsDefinition;
    std::vector<BotDefinitionPtr> normalBotDefinitions;
    std::vector<BotDefinitionPtr> hardBotDefinitions;
    KVT::Hints::KVTHintManager* hintManager = nullptr;
    mutable KVT::Common::KVTStatisticsBase stats;
    // The statistics the game reports to instead of `stats` (the app's, which
    // keep `stats` up to date as well); none: `stats`.
    KVT::Common::KVTStatisticsBase* statisticsOverride = nullptr;
    std::shared_ptr<RummyGameState> savedGameState;
    std::shared_ptr<RummyGameLogicState> playerLogicState;
    BotsDifficulty currentDealDifficulty = BotsDifficulty::Normal;
    std::shared_ptr<RummyGameLogicState> replayLogicState;
    bool isRunningRummyScoringFlow = false;
    RummyAdLossCadence adCadence;
    bool playerHasEverPlayedJokerMeld = false;
    bool gameWonPendingAnim = false;
    bool runningSilentGameWon = false;
    bool resultsScreenTriggeredAtLaunchAfterScoringAnimations = false;
    std::shared_ptr<RummyGameSerializedData> lastSerializedActiveGameData;
    bool waitingForHowToPlayToShow = false;
    bool needsToSeeOnlineModePopup = true;
    bool goRummyExplanationPromptShown = false;
    bool settingsExplanationPromptShown = false;
    bool willStartWorldCupFlow = false;
    bool hasCompletedWorldCupFlow = false;
    bool hasStartupFtueBeenDismissed = false;
    bool hasStartupFtueBeenShown = false;
    bool hasWorldCupFlowStarted = false;
    bool goingOut = false;
    Model::RummyModelGoOutPrediction goOutInputs;
    bool IsGoingOut() const override { return goingOut; }
    bool CanGoOut() const override { return goOutInputs.CanGoOut(); }
    std::int32_t invalidMovesThisTurn = 0;
    std::int32_t countPlayerCardLayoffThisTurn = 0;
    bool isUndoRunning = false;
    // Developer score changes at the end of a round (off).
    bool applyDebugScoreAdjustments = false;
    // The callback of WaitTwoFrames and the frames it still waits.
    std::function<void()> afterTwoFrames;
    int framesToWait = 0;
    RummyDeal::CodeShuffle scriptedOrderShuffle;
    RummyGameplayTimingParameters gameplayTimingParameters;
    RummyAnalyticsFlags analyticsFlags;
    // The number of won-flow starts that the pending flag led to (the won flow
    // itself belongs to the round end).
    std::int32_t wonFlowsStarted = 0;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> appUserIdleTimer;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> playerBeforeMoveTimer;
    std::int32_t idlePulses = 0;
    // The person's hand order just before the latest input of their turn
    // (none: the hand has no arranged order).
    std::optional<Model::RummyCardList> orderedHandLastTurn;
    // The person's arranged hand as it lay before the first table play of
    // the turn (empty: not arranged): the order an undo gives back.
    Model::RummyCardList handBeforeTablePlays;
    // The table's animations of the person's cards whose meld status
    // changes, taken from the table at the first update; none without.
    RummyMeldChangeAnimations* meldChangeAnimationsHandler = nullptr;
    // The dealer of the tutorial deal being dealt (-1: none).
    std::int32_t tutorialDealerIndex = -1;
    // Whether the person drags a card group now (the table's input says);
    // none: never.
    std::function<bool()> isDraggingCardGroup;
    // Whether the touch that made the latest move dragged its cards (a tap
    // otherwise); none: no input to ask, the move counts as a drag.
    std::function<bool()> wasAttemptedMoveADragMovement;
    // Ends the touch the table's input is following (online, at the end of
    // a round); none: no input to tell.
    std::function<void()> forceTouchEnded;
    // The analytics manager's name of the current deal's type, which the
    // game's events carry as "parameter_deal_type"; none: they go without.
    std::function<std::string()> dealTypeAnalyticsName;

private:
    // Every hint text goes, the tutorial and situation texts too.
    void ClearAllHints();
    // The card-game layer's resume of the deal, then the UI's new round.
    void ResumeDealAndPresentNewRound();
    std::shared_ptr<Bots::RummyBotRules> MakeRulesBot(const BotDefinitionPtr& definition) const;
    // The seats' rule bots take their next rounds' seeds from the bots' seed
    // source; the seed in force stays.
    void GiveSeatsTheBotSeedSource();
    // The pool padded to three definitions with the lookup's default.
    std::vector<BotDefinitionPtr> UsablePool(const std::vector<BotDefinitionPtr>& pool) const;
    void EnsureTableDeck();
    void HandleDrawOrDiscard(const ActionPtr& action, bool discard,
                             std::function<void()> completion);
    void AnimateTableMove(float duration, std::function<void()> completion);

    RummyIGameManager& gm_;
    RummyIPlayfield* playfield_;
    RummyIHUDManager* hud_;
    RummyResultsPresenter* results_ = nullptr;
    RummySpecialTournamentViews* specialTournamentViews_ = nullptr;
    RummyFirstTimePopups* firstTimePopups_ = nullptr;
    // The Go Rummy explanation waiting for the loading screen to go, with
    // what runs when it is closed.
    std::optional<std::function<void()>> goRummyPopupAfterLoadingScreen_;
    void PresentGoRummyFTUEPopup(std::function<void()> onClosed);
    void PresentGoRummyFTUEPopupOnceLoadingScreenGone();
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> startupFtueTimer_;
    RummyIUIManager* ui_ = nullptr;
    std::shared_ptr<KVT::Common::KVTWinningAnimationsList> winningAnimationsList_;
    RummyBanterLogic* banterLogic_ = nullptr;
    RummyEmoteManager* emotes_ = nullptr;
    RummyHintReactions* hintReactions_ = nullptr;
    std::shared_ptr<RummyScore> score_;
    std::unique_ptr<Model::RummyModelGame> model_;
    std::vector<const TBX::Bots::TBXIBotDefinition*> cachedBotDefinitionArray;
    bool hasCachedBotDefinitions_ = false;
    // The round whose first move was reported: one draw can be recorded as
    // several counted moves (a deck flip, then the draw), which would report it
    // again while the person's action count is still one.
    const Model::RummyModelRound* firstMoveReportedRound_ = nullptr;
    std::int32_t firstMoveReportedRoundIndex_ = -1;
    Bots::RummyDealFinder dealFinder_;
    // While the deal sorts the person's hand: the hand model keeps its order.
    bool holdHumanHandModelOrder_ = false;
    SeedSource seedSource_;
    SeedSource botSeedSource_;
    BotPoolShuffle botPoolShuffle_;
};

}  // namespace Rummy::Controller
