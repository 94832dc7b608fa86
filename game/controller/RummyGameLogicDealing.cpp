// Starting games and rounds: the mode and rules of a new game, the seats with
// their bots, each round's deal (a seed, possibly filtered so that the
// shuffle suits the difficulty), the dealer, the model's round, the table,
// the deal animation and the hand-over to the turn flow; and the clean-ups
// that bring the controller back to a known state.
#include <algorithm>
#include <exception>
#include <random>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyILeaguesManager.h"
#include "game/controller/table/RummyIAnimationStacksDeal.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyILeaguesVersusAnimationController.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyResultsPresenter.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using KVT::Platform::AnalyticsServices;

namespace {

// Rummy's leagues when they run; none otherwise.
RummyILeaguesManager* EnabledRummyLeaguesManager() {
    // Asked anew on each call, so callers must expect null whenever leagues are off.
    return TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled() ? RummyILeaguesManager::Get()
                                                                : nullptr;
}

}  // namespace

// --- Entry points ------------------------------------------------------------------

void RummyGameLogic::DealNewGame() {
    // The popup's callback enters this method again from the top, so the question is asked a
    // second time, and the game starts once it is answered with no.
    if (ShouldShowOnlineModePopup()) {
        ShowOnlineModePopup([this] { DealNewGame(); });
        return;
    }
    SuspendLeaguesGame();
    // Must precede the deal: it sets the difficulty, score and model from which the deal's filters
    // and seed are chosen.
    OnNewRummyGameStarted(GameMode::Relaxed, nullptr);
    DealNewRandomGame();
}

void RummyGameLogic::DealNextRound() {
    // Online, the server deals the round once every seat is ready.
    if (IsPlayingOnlineGame()) {
        SendReadyForNextRound();
        return;
    }
    // The kind of the current deal decides how the game goes on. Neither the random branch nor its
    // callee calls OnNewRummyGameStarted, so the scores and the round index carry over into the
    // next round.
    const RummyDeal* deal = currDeal();
    if (deal && deal->isLeaguesDeal) {
        DealNewLeaguesRound();
    } else {
        DealNewRandomGame();
    }
}

// Serves the first round of a relaxed game as well as later ones; the caller decides whether the
// game state has been reset beforehand.
void RummyGameLogic::DealNewRandomGame() {
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissResultsUI();
    // Results shown at a start stay until the next game is dealt under them.
    if (results_) results_->DismissGameResults();
    DealGame(CreateFilteredRandomDeal(), false);
}

void RummyGameLogic::DealNextGame() {
    KVTLogger::LogError(
        "DealNextGame() is not supported in Rummy. Call either DealNewGame() or DealNextRound().");
    // Falls back to a whole new game, not to the next round, so a game in progress is counted as
    // lost on the way.
    DealNewGame();
}

void RummyGameLogic::OnGameForfeited() {
    // The loss has to be recorded before the clean-up, which clears the gameInProgress flag that
    // the check reads.
    CheckForGameForfeit();
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissResultsUI();
    CleanupGameToEmptyState();
}

// A game counts as forfeited when it is in progress, at least one round has been dealt and nobody
// has won it. Abandoning a finished game, or one without a deal, thus costs no loss.
void RummyGameLogic::CheckForGameForfeit() {
    const RummyGameLogicState* s = logicState();
    if (s && s->gameInProgress && s->currentRoundIndex >= 1 && !model_->HasGameBeenWon()) {
        OnGameLost();
        if (KVT::Common::KVTIGoalsManager::IsGoalsEnabled())
            KVT::Common::KVTIGoalsManager::instance()->GameLost(false);
    }
}

// --- A new game ------------------------------------------------------------------------

void RummyGameLogic::OnNewRummyGameStarted(GameMode mode,
                                           const Model::RummyModelRules* rulesOverride) {
    // Comes first because it judges the old game, whose state and model are replaced further down.
    CheckForGameForfeit();
    ClearAllHints();
    if (emotes_) emotes_->OnNewGameStarted();
    if (onNewRummyGameStarted) onNewRummyGameStarted();
    ClearAllHandsAnimations();
    // The setting is copied at the start of a game, and bots and deal filters read the copy, so a
    // change of the setting in mid-game waits for the next game. SetupRulesBots below already
    // depends on it.
    currentDealDifficulty = userSettings().botsDifficultySetting;
    std::vector<std::shared_ptr<Bots::RummyBotRules>> bots = SetupRulesBots(false);
    // These are still the previous game's seats; the list is rebuilt below once the number of
    // seats is known. Before the first game it may be empty, hence both bounds.
    for (std::size_t i = 0; i < players.size() && i < bots.size(); ++i) {
        players[i]->ResetForNewGame();
        players[i]->SetBot(bots[i]);
    }
    RummyGameLogicState& state = *logicState();
    state.ResetForNewRummyGame();
    score_ = std::make_shared<RummyScore>(userSettings(), this);
    model_ = std::make_unique<Model::RummyModelGame>();
    // Explicit rules win over the mode: given an override, even an online game does not take the
    // online defaults. The rematch flag is written in the last branch alone, where it becomes true
    // for a leagues game with a free ticket.
    if (rulesOverride) {
        score_ = RummyScore::CreateScoreObjectFromRules(*rulesOverride, userSettings(), this);
    } else if (mode == GameMode::Online) {
        score_ = RummyScore::CreateScoreObjectFromRules(Model::RummyModelRules::DefaultOnline(),
                                                        userSettings(), this);
    } else {
        state.isCurrentGameRematch = mode == GameMode::Leagues && HasFreeLeaguesRematchTicket();
    }
    // The flag serves one game and is consumed here. The mark must be set after the branches
    // above, as they may replace the score object that carries it.
    if (willStartWorldCupFlow) {
        score_->isWorldCupGame = true;
        willStartWorldCupFlow = false;
        hasCompletedWorldCupFlow = true;
    }
    // The rules allow two to four seats; a score outside them is a fault of
    // the settings, and four bots exist for the seats to take by index.
    const int seats = std::clamp(score_->numberOfPlayers, 2, Model::RummyModelConsts::MAX_PLAYERS);
    // The corrected number is written back into the score, because the model's rules are generated
    // from it: a setting of 5 becomes 4 both for the seats and for the model.
    if (seats != score_->numberOfPlayers) {
        KVTLogger::LogError("RummyGameLogic: the number of players must be 2 to 4");
        score_->numberOfPlayers = seats;
    }
    players.clear();
    // Seat 0 is the person. It takes bot 0, which SetupRulesBots builds from the hints definition,
    // and opponents take the bots from 1 on.
    for (int i = 0; i < seats; ++i) {
        auto player = std::make_shared<RummyPlayer>(i == 0, GetPlayerPositionFromIndex(i, seats),
                                                    bots[static_cast<std::size_t>(i)], this);
        player->ResetForNewGame();
        players.push_back(std::move(player));
    }
    // One counter per seat; assign also discards the values and the length left from a game with
    // another number of players.
    state.rummyCountByPlayerThisGame.assign(static_cast<std::size_t>(seats), 0);
    // Names under the seats belong to leagues games, which set them next.
    if (hud_)
        for (int seat = 0; seat < Model::RummyModelConsts::MAX_PLAYERS; ++seat)
            hud_->SetPlayerName(seat, {});
    // A new game goes through the same loading path as one restored from data, so whatever a game
    // needs must be in this snapshot or survive the clean-up.
    lastSerializedActiveGameData = CreateSerializedDataFromCurrentState();
    StartNewGameFromData(*lastSerializedActiveGameData, mode == GameMode::Online);
}

// The snapshot shares players, score, deal and logic state with the controller instead of cloning
// them, so later changes to those objects show through it. The number of rounds and the difficulty
// are plain values, fixed at this moment.
std::shared_ptr<RummyGameSerializedData> RummyGameLogic::CreateSerializedDataFromCurrentState() {
    auto data = std::make_shared<RummyGameSerializedData>();
    data->players = players;
    data->score = score_;
    data->currDeal = playerLogicState ? playerLogicState->currDeal : nullptr;
    data->numberOfRounds = model_->numberOfRounds();
    data->logicState = playerLogicState;
    data->currentDealDifficulty = currentDealDifficulty;
    // The move lists travel only while a game is in progress on a laid-out table.
    if (playerLogicState && playerLogicState->gameInProgress && playfield_)
        data->gameState = RummyGameState::GenerateFromCurrGame(
            data->currDeal.get(), playfield_->currLayoutId(), playerLogicState->moveDataStack,
            playerLogicState->totalMovesDataStack);
    return data;
}

void RummyGameLogic::StartNewGameFromData(const RummyGameSerializedData& data, bool isOnline) {
    // The HUD is hidden afterwards because the clean-up inside this call makes the in-game
    // displays visible again.
    PrepareStateForGameFromData(data, isOnline);
    if (hud_) hud_->HideAll();
}

// Loads a game in a fixed order: the clean-up puts an empty model in place, the model then takes
// the rules and scores, and the controller's own objects follow. Cleaning up later would throw
// away the model just loaded.
void RummyGameLogic::PrepareStateForGameFromData(const RummyGameSerializedData& data,
                                                 bool isOnline) {
    CleanupStateBeforeResumingGame();
    const RummyScore& source = data.score ? *data.score : *score_;
    auto input = Model::RummyModelGameInput::CreateWithRules(source.GenerateModelConfig());
    input->appUserIndex = 0;
    const auto scores = data.GetModelPlayerScores();
    // Both lengths limit the copy, so data with more scores than the rules have seats loses the
    // surplus, and seats without a saved score keep the input's default.
    for (std::size_t i = 0; i < scores.size() && i < input->playerScores.size(); ++i)
        input->playerScores[i] = scores[i];
    // Offline the deal is set to start at the first player; an online game leaves this off.
    input->alwaysStartDealAtFirstPlayer = !isOnline;
    model_->LoadGame(input);
    PopulateCurrentStateFromSerializedData(data);
}

// Parts missing from the data leave the controller's present objects in place. Players and score
// get their link to the controller set again, since objects read from a save may not carry one to
// this instance.
void RummyGameLogic::PopulateCurrentStateFromSerializedData(const RummyGameSerializedData& data) {
    if (!data.players.empty()) {
        for (const auto& p : data.players) p->gameLogic = this;
        players = data.players;
    }
    if (data.score) {
        score_ = data.score;
        score_->gameLogic = this;
    }
    if (data.logicState) playerLogicState = data.logicState;
    // Left as an empty state rather than null when the data holds no moves.
    savedGameState = data.gameState ? data.gameState : std::make_shared<RummyGameState>();
    if (data.currDeal && playerLogicState) {
        // The deal needs the table's deck before it becomes the current one, as a deal from a save
        // was not created against this table.
        data.currDeal->SetDeck(tableDeck());
        playerLogicState->currDeal = data.currDeal;
    }
    currentDealDifficulty = data.currentDealDifficulty;
    // Seats read from a saved game were made without the source: given
    // before the load, it reaches them here.
    if (botSeedSource_) GiveSeatsTheBotSeedSource();
    // Last, because it ties the players just taken over to the model and to the hand stacks.
    AttachPlayersToHands();
}

// --- Seats and bots ------------------------------------------------------------------

std::vector<RummyGameLogic::BotDefinitionPtr> RummyGameLogic::UsablePool(
    const std::vector<BotDefinitionPtr>& pool) const {
    std::vector<BotDefinitionPtr> usable;
    for (const auto& d : pool) {
        if (d) usable.push_back(d);
    }
    // Three definitions are the least that SetupRulesBots can work with, as it draws one for each
    // of the three opponents. Below that number the pool is filled up instead of being refused.
    if (usable.size() >= Bots::RummyBotDefinitionsLibrary::MIN_DEFINITIONS_PER_DIFFICULTY)
        return usable;
    KVTLogger::LogError(
        "RummyGameLogic: the bot pool holds fewer than three definitions; filled with the default "
        "parameters");
    const auto& lookup = gm_.botDefinitions().allBotParametersLookup;
    while (usable.size() < Bots::RummyBotDefinitionsLibrary::MIN_DEFINITIONS_PER_DIFFICULTY) {
        auto filler = std::make_shared<Bots::RummyBotDefinition>();
        // Fillers get negative IDs that follow from the pool's size, so they differ from one
        // another: with one usable definition the two fillers get -2 and -3, with none the three
        // get -1, -2 and -3.
        filler->uniqueID = -static_cast<std::int32_t>(usable.size()) - 1;
        if (lookup) filler->botParams = lookup->defaultParameters;
        usable.push_back(std::move(filler));
    }
    return usable;
}

// Covers both present and future bots: the stored source is used by MakeRulesBot, and the seats
// already filled receive it at once.
void RummyGameLogic::SetBotSeedSource(SeedSource source) {
    botSeedSource_ = std::move(source);
    GiveSeatsTheBotSeedSource();
}

void RummyGameLogic::GiveSeatsTheBotSeedSource() {
    for (const auto& player : players) {
        // Seats without a bot, or with one of another type, fail the cast and are skipped.
        auto* rules = player ? dynamic_cast<Bots::RummyBotRules*>(player->bot.get()) : nullptr;
        if (rules) rules->SetResetSeedSource(botSeedSource_);
    }
}

// A null definition is allowed and yields a bot that has just the parameter lookup; the loading
// path of SetupRulesBots relies on this.
std::shared_ptr<Bots::RummyBotRules> RummyGameLogic::MakeRulesBot(
    const BotDefinitionPtr& definition) const {
    auto bot = std::make_shared<Bots::RummyBotRules>();
    bot->SetParametersLookup(gm_.botDefinitions().allBotParametersLookup);
    if (definition) bot->SetDefinition(*definition);
    if (botSeedSource_) bot->SetSeedSource(botSeedSource_);
    return bot;
}

// Returns four bots whatever the number of seats, so that callers can index by seat. While loading
// they carry no definitions. Otherwise bot 0 gets the hints definition and the others draw from
// the pool of the current difficulty.
std::vector<std::shared_ptr<Bots::RummyBotRules>> RummyGameLogic::SetupRulesBots(bool isLoading) {
    std::vector<std::shared_ptr<Bots::RummyBotRules>> bots;
    if (isLoading) {
        for (int i = 0; i < Model::RummyModelConsts::MAX_PLAYERS; ++i)
            bots.push_back(MakeRulesBot(nullptr));
        return bots;
    }
    // UsablePool returns a new list, so shuffling and erasing below leave the configured
    // definitions as they were.
    std::vector<BotDefinitionPtr> pool = UsablePool(GetBotDefinitionsForCurrDeal());
    if (botPoolShuffle_) {
        botPoolShuffle_(pool);
    } else {
        KVT::Extensions::Shuffle(pool);
    }
    bots.push_back(MakeRulesBot(playerHintsDefinition));
    for (int i = 1; i < Model::RummyModelConsts::MAX_PLAYERS; ++i) {
        // The pool shrinks by one with each draw and back() needs an entry, which is why it must
        // start with at least as many definitions as there are opponents.
        BotDefinitionPtr last = pool.back();
        pool.erase(std::find(pool.begin(), pool.end(), last));
        bots.push_back(MakeRulesBot(last));
    }
    return bots;
}

// Joins hints, normal and hard definitions in that order. Duplicates are recognised by pointer, so
// a definition shared by two pools appears once, while two separate objects with equal contents
// both stay.
std::vector<RummyGameLogic::BotDefinitionPtr> RummyGameLogic::MergeAllBotDefinitions() const {
    std::vector<BotDefinitionPtr> all;
    auto add = [&all](const BotDefinitionPtr& d) {
        if (d && std::find(all.begin(), all.end(), d) == all.end()) all.push_back(d);
    };
    add(playerHintsDefinition);
    for (const auto& d : normalBotDefinitions) add(d);
    for (const auto& d : hardBotDefinitions) add(d);
    return all;
}

// The list is filled on the first call and then reused, so definitions added to allBotDefinitions
// later do not appear in it. It holds plain pointers, which stay valid as long as the shared ones
// keep their objects alive.
const std::vector<const TBX::Bots::TBXIBotDefinition*>& RummyGameLogic::GetAllBotDefinitions() {
    if (!hasCachedBotDefinitions_) {
        for (const auto& d : allBotDefinitions) cachedBotDefinitionArray.push_back(d.get());
        hasCachedBotDefinitions_ = true;
    }
    return cachedBotDefinitionArray;
}

const std::vector<RummyGameLogic::BotDefinitionPtr>& RummyGameLogic::GetBotDefinitionsForCurrDeal()
    const {
    return currentDealDifficulty == BotsDifficulty::Hard ? hardBotDefinitions
                                                         : normalBotDefinitions;
}

// --- Deals and seeds ---------------------------------------------------------------------

std::shared_ptr<RummyDeal> RummyGameLogic::CreateFilteredRandomDeal() {
    // The deal below is built against the table's deck, so the deck has to exist first.
    EnsureTableDeck();
    const Bots::RummyDealFilters* filters = nullptr;
    if (const auto* library = gm_.dealFiltersLibrary()) {
        const auto& entry = currentDealDifficulty == BotsDifficulty::Hard ? library->hardDeals
                                                                          : library->relaxedDeals;
        // Points into the library without copying. If the library, the entry or its filters are
        // absent, the pointer stays null and the seed is drawn unfiltered.
        if (entry && entry->filters) filters = &*entry->filters;
    }
    return RummyDeal::CreateRandomDeal(CreateFilteredDealSeed(filters), currentDealDifficulty,
                                       tableDeck());
}

std::shared_ptr<RummyDeal> RummyGameLogic::CreateNonFilteredRandomDeal() {
    EnsureTableDeck();
    return RummyDeal::CreateRandomDeal(GetRandomSeed(), currentDealDifficulty, tableDeck());
}

// Logs the misuse but still returns a usable seed.
std::int32_t RummyGameLogic::GetRandomSeedFromAdParams() const {
    KVTLogger::LogError("Use GetRandomSeed instead");
    return GetRandomSeed();
}

// Lets the finder try seeds from GetRandomSeed until a shuffle passes the filters. Without
// filters, after a failed search or on an exception, it falls back to a plain random seed, so a
// deal can go ahead in each case.
std::int32_t RummyGameLogic::CreateFilteredDealSeed(const Bots::RummyDealFilters* filters) {
    if (filters != nullptr) {
        try {
            const RummyGameLogicState* s = logicState();
            // A new input is made just when the model has none yet. The local pointer keeps it
            // alive while the reference below is in use.
            auto input =
                model_->GetRummyGameInput()
                    ? nullptr
                    : Model::RummyModelGameInput::CreateWithRules(score_->GenerateModelConfig());
            const Model::RummyModelGameInput& gameInput =
                input ? *input : *model_->GetRummyGameInput();
            std::int32_t seed = 0;
            std::optional<Model::RummyCardList> deck;
            const bool found = dealFinder_.AttemptToFindDeal(
                gameInput, s ? s->currentRoundDealerIndex : 0, s ? s->currentRoundIndex : 0,
                filters,
                [](std::int32_t shuffleSeed, Model::RummyCardList& cards) {
                    KVT::Extensions::Shuffle(cards, shuffleSeed);
                },
                [this] { return GetRandomSeed(); }, seed, deck);
            // The deck found serves as a confirmation and is dropped; the seed alone is returned.
            // The filters' verdict therefore holds as long as the deal shuffles from that seed
            // exactly as the callback above does.
            if (found && deck) return seed;
        } catch (const std::exception& e) {
            KVTLogger::LogException(e);
        }
    }
    return GetRandomSeed();
}

std::int32_t RummyGameLogic::GetRandomSeed() const {
    // An injected source replaces the system's entropy completely, which makes deals repeatable.
    // Its values are passed on without the mapping below.
    if (seedSource_) return seedSource_();
    // The system's entropy, mapped onto [INT32_MIN, INT32_MAX).
    std::random_device device;
    const std::uint64_t span = 0xFFFFFFFFull;  // 2^32 - 1 values
    // The remainder lies between 0 and 4294967294. Adding INT32_MIN in 64 bits maps 0 to
    // -2147483648 and 4294967294 to 2147483646 with no overflow on the way. A raw value of
    // 4294967295 wraps to 0.
    const std::uint64_t value = static_cast<std::uint64_t>(device()) % span;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) + INT32_MIN);
}

// --- Dealing a round ------------------------------------------------------------------

void RummyGameLogic::DealGame(std::shared_ptr<KVT::Common::KVTDealBase> deal, bool isReplay) {
    // A deal of another type gives null here; it still goes to the framework, but the step that
    // opens a Rummy round is skipped for it.
    auto rummyDeal = std::dynamic_pointer_cast<RummyDeal>(deal);
    ClearRematchEmoteForDealOutsideLeagues(rummyDeal.get());
    viewBlockedCallback.clear();
    if (hintManager) hintManager->ClearHints();
    if (emotes_) {
        // The emote layer's round reset: its own marks and the seats' banter marks.
        emotes_->ResetEmotesForNewRound();
        for (const auto& p : players) {
            p->hasLaidOffACardThisRound = p->hasSwappedAJokerCardThisRound = false;
            p->hasMultipleTurnsWithNoTableActionThisRound = p->hasDiscardedAJokerThisRound = false;
            p->numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound = 0;
        }
    }
    if (banterLogic_) banterLogic_->CleanupDelayTurnTimer();
    if (hintReactions_) hintReactions_->OnRoundDealt();
    // Runs before the framework's deal because the round index it raises goes into the model's
    // round input and decides whether the new game is logged.
    if (rummyDeal) PrepareStateForNewRound(*rummyDeal);

    try {
        TBXGameLogic::DealGame(deal, isReplay);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        // The flags are set after the reset so that it cannot undo them, and before the clean-ups,
        // which read the forfeited flag to choose what to show. The failed round ends there: the
        // return below skips the "RoundDealt" event and the save.
        if (RummyGameLogicState* s = logicState()) {
            s->ResetState();
            s->roundInProgress = false;
            s->isCurrentGameInForfeitedState = true;
        }
        // Ends a deal that was left in the dealing state; in any other state the call returns at
        // once. The clean-up that follows stops the inactivity timer it may have started.
        HandleDealFinished();
        CleanupStateBeforeResumingGame();
        CleanupStateForRoundIsNotInProgress();
        return;
    }
    // The round's kind is named once its deal is the current one (before the
    // framework's deal the analytics manager would name the round before's).
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        RummyGameLogicState* s = logicState();
        KVT::Platform::AnalyticsParameters p{
            {"round", std::to_string(s ? s->currentRoundIndex : 0)}};
        if (dealTypeAnalyticsName) p["parameter_deal_type"] = dealTypeAnalyticsName();
        // The same parameters go out in two calls, one for each target.
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "RoundDealt", &p);
        analytics->LogEvent(AnalyticsServices::Firebase, "RoundDealt", &p);
    }
    // The first layoff sound of the round starts again from index 0.
    countPlayerCardLayoffThisTurn = 0;
    if (hud_) hud_->RefreshPlayerScores();
    if (score_ && score_->DoesAutoMakeMelds()) {
        if (RummyPlayer* human = GetHumanPlayer(); human && human->hand) {
            human->hand->SortHand(true, false, false, false);
            human->hand->UpdateHandOrder(false, false);
        }
    }
    // The fresh deal is stored straight away, with the cloud save left out.
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
}

// Opens the round in the controller's state before any card is dealt. Colours, scales and
// animations left over from the last round are cleared here, so that the new deal does not begin
// with them.
void RummyGameLogic::PrepareStateForNewRound(RummyDeal&) {
    RummyGameLogicState& s = *logicState();
    s.roundInProgress = true;
    ++s.currentRoundIndex;
    for (const auto& p : players) p->ResetForNewRound();
    ResetAllCardsColors();
    ResetAllCardsScale();
    ClearAllHandsAnimations();
    if (score_) score_->ResetForNewRound();
}

void RummyGameLogic::PrepareGameLogicForNewDeal(
    const std::shared_ptr<KVT::Common::KVTDealBase>& deal, bool isReplay) {
    TBXGameLogic::PrepareGameLogicForNewDeal(deal, isReplay);
    gameWonPendingAnim = false;
    isRunningRummyScoringFlow = false;
    RummyGameLogicState& s = *logicState();
    auto* rummyDeal = dynamic_cast<RummyDeal*>(deal.get());
    // A model without a game gets its rules from the score here; the seat count below is read from
    // those rules and needs them loaded.
    if (!model_->HasActiveGame())
        model_->LoadGame(
            Model::RummyModelGameInput::CreateWithRules(score_->GenerateModelConfig()));
    const int seats = model_->rules()->numberOfPlayers;
    // An index of -1 means that no dealer is forced. One beyond the seats, such as 3 in a game for
    // three, is ignored and the next rule applies.
    const std::int32_t forced = GetForcedDealerIndex(rummyDeal);
    if (forced != -1 && forced < seats) {
        s.currentRoundDealerIndex = forced;
    } else if (ShouldRunReplyFtueUnlockThisGame()) {
        s.currentRoundDealerIndex = seats - 1;
    } else {
        // The dealer rotates from the previous round, across games too; a
        // stored dealer outside the seats starts again from seat 0.
        const int previous = std::max(s.currentRoundDealerIndex, -1);
        // With three seats the dealer goes 0, 1, 2 and back to 0. The lower bound of -1 matters
        // because the remainder of a negative number is negative in C++: a stored -5 becomes -1
        // and gives seat 0 instead of -1.
        s.currentRoundDealerIndex = (previous + 1) % seats;
    }
    auto input = std::make_shared<Model::RummyModelRoundInput>();
    // Seed and card order come from the same deal, so the model plays the very cards that the
    // table shows.
    input->seed = deal->randomSeed;
    input->deck = std::make_shared<Model::RummyCardList>(
        Model::RummyCardList::FromCardRankSuits(deal->cardOrderList));
    input->dealerIndex = s.currentRoundDealerIndex;
    input->numberOfRounds = s.currentRoundIndex;
    // Read before RefreshAutomaticOrManualSorting below clears the score's ordered hand. An empty
    // order leaves the option unset.
    if (Model::RummyCardList ordered = score_->GetOrderedHand(); !ordered.empty())
        input->optionalPlayerOrderedHand = std::move(ordered);
    input->autoMakeMelds = score_->DoesAutoMakeMelds();
    input->autoUseJokers = score_->DoesAutoUseJokers();
    // The steps after this one ask the model for its current round: the highlighting for the seat
    // on turn, the sorting for the person's hand.
    model_->StartNewRound(input);
    UpdateAvatarHighlighting(true);
    if (RummyPlayer* human = GetHumanPlayer(); human && human->hand) human->hand->ClearCardList();
    RefreshAutomaticOrManualSorting();
    if (playfield_) {
        playfield_->CancelAllCardAnimations(false);
        playfield_->PositionAllCards();
    }
}

void RummyGameLogic::PrepareUIForNewDeal(const KVT::Common::KVTDealBase&, bool) {
    // A new game no longer needs inviting.
    if (ui_) ui_->StopPlayButtonGlow();
    if (hud_) hud_->SetSortAndUndoPanelsVisible(false, false);
    // Nothing in the header or toolbar may interrupt the deal.
    if (ui_) {
        // HandleDealFinished switches these controls on again, so each one disabled here needs its
        // counterpart there.
        ui_->SetHeaderButtonInteraction(false);
        ui_->SetToolBarButtonInteraction(RummyIUIManager::ToolbarButton::Hint, false);
        ui_->SetToolBarButtonInteraction(RummyIUIManager::ToolbarButton::Settings, false);
        ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
        // The toolbar's buttons that depend on the deal follow the new one.
        ui_->ShowDealBasedToolbarButtons();
    }
}

void RummyGameLogic::PreparePlayfieldForNewDeal(const KVT::Common::KVTDealBase& deal,
                                                bool isReplay) {
    TBXGameLogic::PreparePlayfieldForNewDeal(deal, isReplay);
    if (playfield_) {
        // The old cards leave before the layout changes, and the new ones are added once the
        // stacks stand in place and the cards are prepared. In between, the seats are tied to the
        // new round's hands.
        playfield_->ClearAllStacks();
        SetUpPlayfieldAndPlayers(deal.layoutId);
        playfield_->LayoutStacks();
        playfield_->PrepareCardsForDeal();
        playfield_->AddDealCardsToStacks(deal);
    }
    // Every deal starts sorted by rank unless its scripted deal asks for suits.
    const auto script = GetCurrentScriptedDeal();
    userSettings().isSortingBySuit = script && script->forceSortBySuit;
    SortHandBasedOnCurrentSuitSetting(false, false, true);
}

void RummyGameLogic::SetUpPlayfieldAndPlayers(std::int32_t layoutId) {
    // The layout is changed first, since attaching the players asks the playfield for its hand
    // stacks.
    if (playfield_) playfield_->ChangeLayout(layoutId);
    AttachPlayersToHands();
}

// Links seats, hand stacks and meld stacks to the current model. Those links are raw pointers into
// the round and the players' models, so this has to run again whenever the model or its round is
// replaced.
void RummyGameLogic::AttachPlayersToHands() {
    const Model::RummyModelRound* round = model_->currentRound();
    if (playfield_ && playfield_->hasMeldStacks() && round)
        playfield_->BindMeldStacks(round->meldTable);
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->SetModel(GetModelForPlayerIndex(static_cast<int>(i)));
    if (playfield_ == nullptr) return;
    const std::vector<RummyIHandCardStack*> stacks = playfield_->handStacks();
    // Stacks are handed out when seat 0 has none, as after a new game has created its players.
    // Later calls keep the stacks and renew just the hand models behind them.
    if (stacks.size() >= players.size() && !players.empty() && players[0]->hand == nullptr) {
        for (std::size_t i = 0; i < players.size(); ++i) players[i]->SetHandStack(stacks[i]);
    }
    for (std::size_t i = 0; i < players.size() && i < stacks.size(); ++i) {
        const bool dealt = round && i < round->hands.size();
        // A seat not dealt in the current round gets null, which detaches its stack from any
        // earlier round's hand.
        if (players[i]->hand) players[i]->hand->SetHandModel(dealt ? &round->hands[i] : nullptr);
    }
}

// Negative indexes and seats the model does not have give null, so callers may ask before a game
// is loaded.
Model::RummyModelPlayer* RummyGameLogic::GetModelForPlayerIndex(int seat) const {
    auto& participants = model_->players();
    if (seat < 0 || seat >= participants.Count()) return nullptr;
    return participants[static_cast<std::size_t>(seat)].get();
}

// Brings the person's hand in the model into line with the score's sorting options, then has the
// hand on the table follow. The options are all set before the one recalculation, so the melds are
// found with the complete set.
void RummyGameLogic::RefreshAutomaticOrManualSorting() {
    if (score_) score_->ClearOrderedHandString();
    Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || round->hands.empty()) return;
    Model::RummyModelStackHand& hand = round->hands[0];
    hand.SetSortingOverrideEnabled(true, true);
    hand.SetSortingOverrideMakeMelds(score_->DoesAutoMakeMelds(), true);
    hand.SetSortingOverrideUseJokers(score_->DoesAutoUseJokers(), true);
    hand.RecalculateMelds(false);
    RummyPlayer* human = GetHumanPlayer();
    if (human == nullptr || human->hand == nullptr) return;
    // The options are read back from the hand after the recalculation, not taken from the score:
    // with the override off the hand is sorted anew, with it on the order is just refreshed, with
    // or without automatic melds.
    if (!hand.sortingOverrideEnabled()) {
        human->hand->SortHand(false, false, false, false);
    } else if (hand.automaticallyMakeMeldsEnabled()) {
        human->hand->UpdateHandOrder(true, false);
    } else {
        human->hand->UpdateHandOrder(false, false);
    }
}

void RummyGameLogic::ResumeDeal() {
    // Calls that arrive outside the dealing state are ignored.
    if (gameState() != State::Dealing) return;
    if (score_ && score_->isWorldCupGame && model_->numberOfRounds() == 1) {
        ShowWorldCupVSAnimation([this] {
            // The state is tested again because the animation takes time, and the deal may have
            // been ended or replaced before it finishes.
            if (gameState() == State::Dealing) ResumeDealAndPresentNewRound();
        });
        return;
    }
    ResumeDealAndPresentNewRound();
}

void RummyGameLogic::ResumeDealAndPresentNewRound() {
    TBXGameLogic::ResumeDeal();
    if (ui_) ui_->HandleUIForNewRound();
}

void RummyGameLogic::AnimateCardsIntoDealPosition() {
    // World Cup games have a versus animation of their own, started from ResumeDeal, and skip the
    // intro here.
    if (score_ && score_->isWorldCupGame) {
        StartDealAnimationAndTimer();
        return;
    }
    // The first deal of a game that a restore link started skips the intro.
    const RummyILeaguesManager* leagues = EnabledRummyLeaguesManager();
    auto* intro = playfield_ ? playfield_->versusIntro() : nullptr;
    if (intro == nullptr || (leagues && leagues->WillDisableDealIntroAnimationDueToRestore())) {
        StartDealAnimationAndTimer();
        return;
    }
    if (emotes_) emotes_->OnDealStarting(WillShowVSIntroAnimation());
    intro->Animate(WillShowVSIntroAnimation(), IsCurrentDealSpecialOpponentGame(),
                   [this] { StartDealAnimationAndTimer(); });
}

// Reached straight away or when the intro ends. Totals all below 1 stand for a game in which
// nobody has points yet, so a round that begins with one seat at 15 gets no greeting.
void RummyGameLogic::StartDealAnimationAndTimer() {
    // The greeting waits for the table: after the shuffle and the deal
    // intro, as the cards fly out, so that the person can read it.
    if (banterLogic_ && std::all_of(players.begin(), players.end(),
                                    [](const auto& p) { return p->GetTotalScore() < 1; }))
        banterLogic_->PlayBanterAtGreetings();
    if (banterLogic_) banterLogic_->CleanupDelayTurnTimer();
    StartDealAnimation();
}

void RummyGameLogic::StartDealAnimation() {
    // The qualified name matters: an unqualified call would reach this class's own override, which
    // leads back here.
    TBXGameLogic::AnimateCardsIntoDealPosition();
    auto* animation = playfield_ ? playfield_->dealAnimation() : nullptr;
    const RummyGameLogicState* s = logicState();
    if (animation) {
        animation->Animate(s ? s->currentRoundDealerIndex : 0, [this] { HandleDealFinished(); });
    }
}

// Turns the dealt table over to play. The guard lets the failure path of DealGame and the clean-up
// to an empty state call it without knowing whether a deal is running.
void RummyGameLogic::HandleDealFinished() {
    if (gameState() != State::Dealing) return;
    TBXGameLogic::HandleDealFinished();
    if (RummyILeaguesManager* leagues = EnabledRummyLeaguesManager()) leagues->HandleDealFinished();
    if (emotes_) emotes_->OnDealFinished();
    // The animation moves and turns the cards on its own, so their side and orientation are
    // matched to the hands before meld bars and sorting build on them.
    for (const auto& p : players) {
        if (p->hand) p->hand->SyncAllCardsSideAndOrientation();
    }
    if (ui_) {
        ui_->SetHeaderButtonInteraction(true);
        ui_->SetToolBarButtonInteraction(RummyIUIManager::ToolbarButton::Hint, true);
        ui_->SetToolBarButtonInteraction(RummyIUIManager::ToolbarButton::Settings, true);
    }
    if (hud_) {
        hud_->SetVisibilityOfInGameplayHUDs(true, false);
        hud_->SetSortAndUndoPanelsVisible(true, false);
    }
    UpdateHumanMeldCardStartingSizes();
    for (const auto& p : players) {
        if (p->hand) p->hand->UpdateMeldBars(true);
    }
    // The dealt hand closes up in the order of the setting, its melds
    // together with their bars.
    SortHandBasedOnCurrentSuitSetting(true, false, false);
    UpdateTableCardStartingSizes();
    if (ui_) {
        for (auto button :
             {RummyIUIManager::ToolbarButton::Play, RummyIUIManager::ToolbarButton::Hint,
              RummyIUIManager::ToolbarButton::Goals})
            ui_->SetToolBarButtonInteraction(button, true);
        ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
    }
    goingOut = false;
    if (hud_) hud_->UpdateGoOutButtonStatus(true);
    StartAppUserInactivityTimer();
    // Stays last: it starts the turn flow, which may act at once and needs the hands sorted, the
    // controls enabled and goingOut cleared.
    TriggerNextAction();
}

// --- Clean-ups -----------------------------------------------------------------------

void RummyGameLogic::StopAllExecutionAndAnimations() {
    // Pending callbacks and timers go first, so none of them can start something new while the
    // players are being stopped.
    CancelViewBlockedCallbacks();
    StopAppUserInactivityTimer();
    CancelPlayerBeforeMoveCountdown();
    for (const auto& p : players) p->StopAllExecutionAndAnimations();
    // Undo and every clean-up: no table effect outlives the cards it sits on.
    if (ui_) {
        ui_->StopLastCardInHandVFXIfPossible();
        ui_->StopJokerSwapInHandVFXIfPossible();
    }
    goingOut = false;
}

// Empties the table and the model but leaves the logic state alone, so that a saved or new game
// can be loaded on top. Calls that load a model must come after it.
void RummyGameLogic::CleanupStateBeforeResumingGame() {
    ClearAllHints();
    // The old round and its hands are destroyed with the old model. Where there is a playfield,
    // SetUpPlayfieldAndPlayers below points the seats and stacks at the empty one.
    model_ = std::make_unique<Model::RummyModelGame>();
    if (playfield_) playfield_->CancelAllCardAnimations(false);
    StopAllExecutionAndAnimations();
    // No highlight of the piles over a table being emptied.
    if (ui_) ui_->StopDrawDiscardStackVFXIfPossible();
    if (hud_) {
        hud_->SetVisibilityOfInGameplayHUDs(false, false);
        hud_->SetVisibilityOfInGameplayHUDs(true, false);
    }
    // Results held up by a view that stays would cover the emptied table.
    if (results_ && results_->IsNonDismissingViewDisplayed()) results_->DismissGameResults();
    if (emotes_) emotes_->OnTableEmptied();
    if (banterLogic_) banterLogic_->CleanupDelayTurnTimer();
    gameWonPendingAnim = false;
    isRunningRummyScoringFlow = false;
    // The table comes out from behind a victory banner's dimmer.
    if (ui_) ui_->UnDimVictorySequence(false);
    if (playfield_) {
        playfield_->ClearAllStacks();
        // Needs the empty model from above: with no round in it, each hand stack is given a null
        // hand.
        SetUpPlayfieldAndPlayers(RUMMY_LAYOUT_ID);
        playfield_->LayoutStacks();
        UpdateAllCardFaceImagesInDeck();
        ResetAllCardsColors();
        ResetAllCardsScale();
    }
}

// Chooses what to show when no round is being played: the last round's results between rounds, the
// game's results after a win, or else an empty table that may invite to play. Hints are disabled
// in all three cases.
void RummyGameLogic::CleanupStateForRoundIsNotInProgress() {
    using Button = RummyIUIManager::ToolbarButton;
    if (ui_) {
        for (Button b : {Button::Settings, Button::MoreGames, Button::Goals, Button::Play})
            ui_->SetToolBarButtonInteraction(b, true);
        ui_->SetToolBarButtonInteraction(Button::Hint, false);
        ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
        ui_->ShowDealBasedToolbarButtons();
        ui_->StopLastCardInHandVFXIfPossible();
        ui_->StopJokerSwapInHandVFXIfPossible();
    }
    const RummyGameLogicState* s = logicState();
    const bool forfeited = s && s->isCurrentGameInForfeitedState;
    // At least one round must have been dealt and the game still be open. A forfeited game fails
    // this test, since there is no next round to offer, and so does a fresh install.
    if (s && !s->roundInProgress && s->currentRoundIndex >= 1 && !IsGameCompleted() && !forfeited &&
        !gm_.isFreshInstall()) {
        // Between two rounds: their results again, whose Next deals the next.
        if (results_) results_->ShowRoundResults();
    } else if (HasGameBeenWon()) {
        // A finished game: its results as at the app's start, outside the
        // end of its flow.
        if (IsLeaguesDeal()) ProcessPendingLeaguesResults();
        if (results_) results_->ShowGameResults(false, true);
    } else {
        if (forfeited && ui_) ui_->SetHeaderDealTypeButtonInteraction(false);
        if (ui_ && ShouldGlowPlayButton()) ui_->StartPlayButtonGlow();
    }
    ClearAllHandsAnimations();
    if (playfield_) playfield_->SetCardVisibility(false);
    // Between rounds the HUD stays as it is; a completed or forfeited game and a fresh install
    // hide it.
    if (hud_ && (IsGameCompleted() || forfeited || gm_.isFreshInstall())) hud_->HideAll();
    ClearAllHints();
}

// Resets the state first, so that the later steps see a forfeited game with nothing in progress.
void RummyGameLogic::CleanupGameToEmptyState() {
    if (RummyGameLogicState* s = logicState()) {
        s->isCurrentGameInForfeitedState = true;
        s->ResetToBeginning();
        s->roundInProgress = false;
        s->gameInProgress = false;
    }
    for (const auto& p : players) p->ResetForNewGame();
    // A deal still under way is brought to its end, which starts timers and the turn flow; the
    // clean-up on the next line stops them again, so the two must keep this order.
    HandleDealFinished();
    CleanupStateBeforeResumingGame();
    CleanupStateForRoundIsNotInProgress();
}

void RummyGameLogic::ClearAllHandsAnimations() {
    if (playfield_ == nullptr) return;
    for (RummyIHandCardStack* stack : playfield_->handStacks()) {
        if (stack) stack->ClearAllCardAnimationsAndAnimationData();
    }
}

void RummyGameLogic::UpdateAvatarHighlighting(bool animate) {
    const Model::RummyModelRound* round = model_->currentRound();
    // Without a round the seat is -1, which matches no avatar and so puts out all the highlights.
    SetAvatarsHighlightingToSpecificPlayerIndex(round ? round->GetCurrentTurnPlayerIndex() : -1,
                                                animate);
}

void RummyGameLogic::SetAvatarsHighlightingToSpecificPlayerIndex(int seat, bool animate) {
    if (hud_ == nullptr) return;
    // Goes through all four places and not just the lit one, so the same pass that lights the new
    // seat puts out the one before.
    for (int i = 0; i < Model::RummyModelConsts::MAX_PLAYERS; ++i) {
        // A seat newly lit with animation chimes, the person's own way.
        if (hud_->SetAvatarHighlight(i, i == seat, animate) && i == seat && animate)
            PlaySoundHook(i == GetAppUserIndex() ? "playerHighlightSound"
                                                 : "opponentHighlightSound");
    }
}

void RummyGameLogic::ResetAllPlayersAvatarHighlighting(bool animate) {
    if (hud_ == nullptr) return;
    for (int i = 0; i < Model::RummyModelConsts::MAX_PLAYERS; ++i)
        hud_->SetAvatarHighlight(i, false, animate);
}

std::vector<Model::RummyCardList> RummyGameLogic::GenerateCardListsFromHands() const {
    std::vector<Model::RummyCardList> lists;
    if (playfield_ == nullptr) return lists;
    for (const RummyIHandCardStack* hand : playfield_->handStacks())
        lists.push_back(hand ? hand->GetAllRummyCards() : Model::RummyCardList{});
    return lists;
}

Model::RummyCardList RummyGameLogic::GenerateRummyCardListFromStack(
    const KVT::Common::KVTCardStack& stack) const {
    Model::RummyCardList list;
    list.reserve(static_cast<std::size_t>(stack.Count()));
    if (playfield_ == nullptr) return list;
    // Empty places and cards without a model counterpart are left out, so the list may be shorter
    // than the stack and its positions need not match.
    for (int i = 0; i < stack.Count(); ++i)
        if (const KVT::Common::KVTCard* card = stack.Item(i))
            if (auto model = playfield_->ModelCardFor(*card)) list.push_back(*model);
    return list;
}

// --- Deal-kind queries -------------------------------------------------------------------

bool RummyGameLogic::IsTutorialDeal() const {
    const RummyDeal* deal = currDeal();
    return deal && deal->type == RummyDeal::Type::Tutorial;
}

// False without a current deal. DealNextRound reads the same flag to decide between a leagues
// round and a random one.
bool RummyGameLogic::IsLeaguesDeal() const {
    const RummyDeal* deal = currDeal();
    return deal && deal->isLeaguesDeal;
}

}  // namespace Rummy::Controller
