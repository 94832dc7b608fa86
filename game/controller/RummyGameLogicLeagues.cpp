// Leagues games in the controller: the ladder's opponents seated with their
// parameters, the tier's deal filters, the starting (tutorial) deals with
// their forced dealer, rematch tickets, the leagues' ad reasons and the
// results of a finished leagues game, and a leagues game set aside in the
// leagues' suspended-game store and taken back. Every path asks the leagues manager
// through its instance; without it (or with leagues unavailable) leagues
// games play as relaxed games with the user's settings and the pool's bots.
#include <algorithm>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesRematchManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/services/RummyILeaguesManager.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyResultsPresenter.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using TBX::Leagues::RequestedBotRequirements;
using TBX::Leagues::TBXILeaguesManager;

namespace {

// Folds two conditions into one null test: leagues switched off, and leagues on but with no
// instance yet. Callers test the pointer once and need not ask IsLeaguesEnabled themselves.
TBXILeaguesManager* EnabledLeagues() {
    return TBXILeaguesManager::IsLeaguesEnabled() ? TBXILeaguesManager::instance() : nullptr;
}

// The same gate for the Rummy side of leagues. It is looked up separately from EnabledLeagues, so
// code that needs both must test both pointers.
RummyILeaguesManager* EnabledRummyLeagues() {
    return TBXILeaguesManager::IsLeaguesEnabled() ? RummyILeaguesManager::Get() : nullptr;
}

TBX::Leagues::TBXILeaguesRematchManager* RematchManager() {
    auto* leagues = EnabledLeagues();
    return leagues ? leagues->rematchManager() : nullptr;
}

// The card-game goals manager when goals run; another kind of goals manager
// is a wiring fault, reported once per call.
TBX::Goals::TBXGoalsManager* CardGameGoals() {
    // Goals being switched off is a normal state, so it returns before the cast and logs nothing.
    if (!KVT::Common::KVTIGoalsManager::IsGoalsEnabled()) return nullptr;
    // The cast gives null for a null instance as well as for one of another type, so both end in
    // the error below.
    auto* goals =
        dynamic_cast<TBX::Goals::TBXGoalsManager*>(KVT::Common::KVTIGoalsManager::instance());
    if (goals == nullptr)
        KVTLogger::LogErrorFormatAsException(
            "GoalsManager should inherit from TBXGoalsManager in games that use TBX features.");
    return goals;
}

// Gives null for an empty pointer or for parameters of another kind. The result is only borrowed:
// it stays valid while the shared pointer's object lives, so copy the value if it must last
// longer.
const Bots::RummyBotParameters* AsRummyParameters(
    const std::shared_ptr<const TBX::Bots::TBXIBotParameters>& parameters) {
    return dynamic_cast<const Bots::RummyBotParameters*>(parameters.get());
}

}  // namespace

// --- A new leagues game --------------------------------------------------------------

void RummyGameLogic::DealNewLeaguesGame() {
    // Seats come first, then the round. Both steps ask ShouldGiveStartingDeal for themselves, and
    // the round step is the one that reports the starting deal as dealt, so swapping them could
    // give the seats a different answer from the cards. The manager hears that the game is dealt
    // only after both.
    OnNewLeaguesGameStarted();
    DealNewLeaguesRound();
    if (auto* leagues = EnabledLeagues()) leagues->OnLeaguesGameDealt();
}

// Starts the game with the starting deal's rules if one is due, then fills the seats from the
// ladder: name, avatar, rank and bot for each participant. The cards are dealt later, by
// DealNewLeaguesRound.
void RummyGameLogic::OnNewLeaguesGameStarted() {
    TBXILeaguesManager* leagues = EnabledLeagues();
    RummyILeaguesManager* rummyLeagues = EnabledRummyLeagues();
    std::shared_ptr<const RummyDealScriptableObject> starting;
    if (leagues && rummyLeagues && leagues->ShouldGiveStartingDeal())
        starting = rummyLeagues->GetNextLeaguesStartingDealsScriptedDeal();
    // The starting deal's rules are built on top of a model config generated from the user's
    // settings. The optional stays empty when no starting deal is due.
    std::optional<Model::RummyModelRules> rulesOverride;
    if (starting)
        rulesOverride = starting->GenerateOverriddenRules(
            *RummyScore(userSettings(), this).GenerateModelConfig());
    // The override goes in as a pointer to a local, which ends with this function. Null means the
    // game starts without overridden rules.
    OnNewRummyGameStarted(GameMode::Leagues, rulesOverride ? &*rulesOverride : nullptr);

    const int seats = static_cast<int>(players.size());
    if (leagues == nullptr) {
        // No ladder: the seats keep the pool's bots.
        if (hud_) {
            // Runs to MAX_PLAYERS rather than to the seat count, so that places left over from a
            // larger game are switched off. With two seats, 0 and 1 become active and the rest
            // inactive.
            for (int seat = 0; seat < Model::RummyModelConsts::MAX_PLAYERS; ++seat)
                hud_->SetPlayerActive(seat, seat < seats);
        }
        return;
    }
    if (static_cast<int>(leagues->GetActiveLeaguesPlayersInCurrentGame().size()) != seats) {
        KVTLogger::LogErrorFormatAsExceptionWithCurrentStackTrace(
            "Warning, had to manually adjust leagues players and setting to match the game size");
        // The table's size wins over the ladder's list. With three seats and four listed
        // participants, the user's setting is changed to 3 and a new list is requested, before any
        // bot or participant is read below.
        userSettings().numberOfPlayersSetting = seats;
        leagues->GenerateNewNextMatchParticipants();
    }
    // Clears the whole HUD before the loop, which then switches each seat on or off again.
    if (hud_) hud_->HideAll();
    RequestedBotRequirements request;
    // Novice bots are forced only in a World Cup game without a starting deal. In every other case
    // the request keeps its defaults.
    if (score_ && score_->isWorldCupGame && !starting)
        request.botSource = RequestedBotRequirements::BotSource::FORCE_NOVICE;
    const TBXILeaguesManager::BotParametersList parameters =
        leagues->GetBotsForNewGame(seats, request);
    const auto* special = leagues->specialOpponentManager();
    // Walks the parameter list separately from the seat number, because seat 0 and seats without a
    // participant take no entry.
    std::size_t next = 0;
    for (int seat = 0; seat < Model::RummyModelConsts::MAX_PLAYERS; ++seat) {
        if (seat >= seats) {
            if (hud_) hud_->SetPlayerActive(seat, false);
            continue;
        }
        if (hud_) hud_->SetPlayerActive(seat, true);
        const TBX::Leagues::TBXLeaguesParticipantData* participant =
            leagues->GetActiveLeaguesPlayer(seat);
        // A seat without a participant is reported and skipped. It stays active and keeps the bot
        // it already had, and the next seat gets the parameters this one would have used.
        if (participant == nullptr || participant->participantDefinition == nullptr) {
            KVTLogger::LogErrorFormatAsException(
                "CRITICAL ERROR; leagues player {0} is missing ({1}) ({2})", seat, seats,
                leagues->GetActiveLeaguesPlayersInCurrentGame().size());
            continue;
        }
        RummyPlayer& player = *players[static_cast<std::size_t>(seat)];
        const auto& definition = *participant->participantDefinition;
        if (hud_) hud_->SetPlayerName(seat, definition.GetName());
        // The human's seat gets a bot built from the hints definition instead of ladder
        // parameters. It leaves the loop here, so neither the avatar nor the parameter list is
        // touched for it.
        if (seat == 0) {
            player.SetBot(MakeRulesBot(playerHintsDefinition));
            if (hud_) hud_->SetPlayerRank(seat, participant->currentRankInTier);
            continue;
        }
        if (auto picture = definition.GetAvatarSprite()) player.SetAvatar(*picture);
        if (hud_) {
            hud_->SetPlayerAvatarPicture(seat, definition.GetAvatarSpriteName());
            // The special look needs all of these at once: the capability is on, the manager names
            // this very seat, and the participant's definition is of the special kind. Passing
            // false otherwise also clears the look from a seat that had it before.
            hud_->SetPlayerAvatarSpecialOpponent(
                seat, leagues->isSpecialOpponentCapabilityEnabled() && special &&
                          special->GetSpecialOpponentIndexInMatch() == seat &&
                          TBX::Leagues::IsSpecialOpponentDefinition(&definition));
            hud_->SetPlayerRank(seat, participant->currentRankInTier);
        }
        // With an empty list the seat keeps the bot it has.
        if (next < parameters.size()) {
            player.SetBot(GetLeaguesPlayerBotRules(seat, *participant, parameters[next]));
            // Stops at the last entry, so a short list repeats its final parameters. With four
            // seats and two entries, seats 1, 2 and 3 use entries 0, 1 and 1.
            if (next + 1 < parameters.size()) ++next;
        }
    }
}

// Builds a new definition for one opponent, joining the participant's id to the parameters the
// manager chose, and makes a rules bot from it. The pool's own definitions are not changed.
std::shared_ptr<Bots::RummyBotRules> RummyGameLogic::GetLeaguesPlayerBotRules(
    int seat, const TBX::Leagues::TBXLeaguesParticipantData& participant,
    const std::shared_ptr<const TBX::Bots::TBXIBotParameters>& parameters) const {
    auto definition = std::make_shared<Bots::RummyBotDefinition>();
    if (participant.participantDefinition)
        definition->uniqueID = participant.participantDefinition->uniqueId;
    if (const Bots::RummyBotParameters* rummy = AsRummyParameters(parameters)) {
        auto object = std::make_shared<Bots::RummyBotParametersObject>();
        // The values are copied into an object of the definition's own, so the bot does not depend
        // on the list the manager returned.
        object->parameters = *rummy;
        definition->botParams = std::move(object);
    } else {
        // Parameters of another game's kind cannot drive this bot: the lookup's
        // default serves.
        KVTLogger::LogErrorFormat(
            "RummyGameLogic: leagues bot parameters for seat {0} are not "
            "Rummy parameters; the default serves",
            seat);
        if (const auto& lookup = gm_.botDefinitions().allBotParametersLookup)
            definition->botParams = lookup->defaultParameters;
    }
    return MakeRulesBot(definition);
}

// --- A leagues round ---------------------------------------------------------------------

void RummyGameLogic::DealNewLeaguesRound() {
    // Old results are dismissed before anything is dealt, so they cannot cover the new round.
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissResultsUI();
    // Results shown at a start stay until the next game is dealt under them.
    if (results_) results_->DismissGameResults();
    TBXILeaguesManager* leagues = EnabledLeagues();
    std::shared_ptr<RummyDeal> deal;
    if (leagues && leagues->ShouldGiveStartingDeal()) {
        // The deck must be in place before the deal is built, since the deal is created from
        // tableDeck().
        EnsureTableDeck();
        const Model::RummyModelRules& rules = *model_->rules();
        const RummyILeaguesManager* rummyLeagues = EnabledRummyLeagues();
        const std::string order = rummyLeagues
                                      ? rummyLeagues->GetNextLeaguesStartingDealsDataWithRules(
                                            rules, scriptedOrderShuffle)
                                      : std::string();
        deal = RummyDeal::CreateLeaguesFTUEDeal(rules, order, currentDealDifficulty, tableDeck());
        // Reported only after the card order has been fetched as the next starting deal and the
        // deal built from it. From here on the script is looked up as the current one, through
        // GetCurrentScriptedDeal.
        leagues->LeaguesStartingDealDealt();
    } else {
        deal = CreateFilteredLeaguesDeal();
        // An ordinary filtered deal still counts as a tutorial until the tutorial game is
        // completed. It is marked so, and the opponents' parameters are asked for again with a
        // default request.
        if (leagues && !leagues->hasCompletedTutorialGame()) {
            deal->type = RummyDeal::Type::Tutorial;
            const auto parameters =
                leagues->GetBotsForNewGame(static_cast<int>(players.size()), {});
            std::size_t next = 0;
            // Pairs seat 1 with entry 0, seat 2 with entry 1 and so on, and ends with the shorter
            // list. Unlike the seating of a new game it repeats nothing: with four seats and two
            // entries, seat 3 keeps its parameters.
            for (std::size_t seat = 1; seat < players.size() && next < parameters.size();
                 ++seat, ++next) {
                const Bots::RummyBotParameters* rummy = AsRummyParameters(parameters[next]);
                // Changes the parameters of the bot already seated instead of replacing it.
                // Parameters of another kind are skipped and the bot stays as it was.
                if (rummy && players[seat]->bot) players[seat]->bot->SetParameters(*rummy);
            }
        }
    }
    // Puts the human's hint bot back to the standard hint parameters every round. Without this, an
    // override from an earlier scripted deal would carry over into later rounds.
    RummyPlayer* human = GetHumanPlayer();
    if (playerHintsDefinition && playerHintsDefinition->GetRummyBotParameters() && human &&
        human->bot)
        human->bot->SetParameters(*playerHintsDefinition->GetRummyBotParameters());
    DealGame(deal, false);
    // Must follow DealGame, because the script lookup asks about the current deal. It must also
    // follow the reset above, which would otherwise overwrite the script's hints.
    ApplyScriptedHintOverride();
}

// Replaces the human's hint parameters only when the current deal is scripted and brings hints of
// its own. Otherwise the parameters set by the caller stand.
void RummyGameLogic::ApplyScriptedHintOverride() {
    const auto script = GetCurrentScriptedDeal();
    RummyPlayer* human = GetHumanPlayer();
    if (script && script->overrideHints && human && human->bot)
        human->bot->SetParameters(script->overrideHints->parameters);
}

// Turns the script's search queue into a deck-search move for this seat. Null means there is
// nothing to search for: no script, no running round, or no queued card left in the stock.
std::shared_ptr<Model::RummyModelInput> RummyGameLogic::ScriptedDeckSearchInput(int seat) const {
    const auto script = GetCurrentScriptedDeal();
    const Model::RummyModelRound* round = model_->currentRound();
    if (!script || round == nullptr) return nullptr;
    const Model::RummyCardList& stock = round->drawStack.allCards;
    const auto card = script->IsAnyCardInSearchQueueForPlayer(seat, stock);
    if (!card) return nullptr;
    const auto at = std::find(stock.begin(), stock.end(), *card);
    // Source and target are both the draw stack, as the move only names a card and its place
    // there. The place counts from the front of the list, so the third card gives index 2.
    return std::make_shared<Model::RummyModelInput>(
        Model::RummyCardList{*card}, Model::RummyModelConsts::STACK_TYPE_DRAW,
        Model::RummyModelConsts::STACK_TYPE_DRAW, static_cast<int>(at - stock.begin()),
        Model::RummyModelConsts::MOVE_DECK_SEARCH);
}

// Lets the script replace a bot's move. Null means the script has nothing to say about this
// moment; it looks at the play phase and the draw phase, and gives null in any other.
std::shared_ptr<Model::RummyModelInput> RummyGameLogic::ScriptedBotMove(
    int seat, const std::shared_ptr<Model::RummyModelInput>& botInput) const {
    const auto script = GetCurrentScriptedDeal();
    const Model::RummyModelRound* round = model_->currentRound();
    if (!script || round == nullptr) return nullptr;
    const Model::RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr) return nullptr;
    if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhasePlay))) {
        // True when the bot's own choice already is to discard. A null botInput counts as not
        // discarding.
        const bool discarding =
            botInput && botInput->toStackIdx == Model::RummyModelConsts::STACK_TYPE_DISCARD;
        // A seat that uses its discard queue first is scripted straight away. For any other seat
        // the script waits until the bot itself wants to discard, so the bot's other plays come
        // first and only the choice of discard is replaced.
        if (!script->DoesPlayerUseTheDiscardQueueFirst(seat) && !discarding) return nullptr;
        // Only a queued card that is actually in the hand can be played. If none is, the result is
        // null.
        const auto card = script->IsAnyCardInDiscardQueueForPlayer(seat, hand->allCards);
        return card ? Bots::RummyBotBase::CreateCardDecision(*card, hand, &round->discardStack)
                    : nullptr;
    }
    if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw))) {
        const auto top = round->discardStack.GetTopCard();
        // If the top discard is a card this seat is scripted to throw away, the seat draws from
        // the stock instead of picking it up. An empty discard pile or any other top card leaves
        // the draw unscripted.
        if (!top || !script->IsAnyCardInDiscardQueueForPlayer(seat, Model::RummyCardList{*top}))
            return nullptr;
        return Bots::RummyBotBase::CreateCardDecision(round->drawStack.GetTopCard(),
                                                      &round->drawStack, hand);
    }
    return nullptr;
}

// Builds a deal from a seed that meets the tier's filters. The filters stay null when there is no
// library, its list is empty, or the chosen entry has none, and the seed is then requested without
// them.
std::shared_ptr<RummyDeal> RummyGameLogic::CreateFilteredLeaguesDeal() {
    EnsureTableDeck();
    const Bots::RummyDealFilters* filters = nullptr;
    if (const auto* library = gm_.dealFiltersLibrary();
        library && !library->leaguesDealsByTier.empty()) {
        // The tier's bot level picks the entry, clamped to the list.
        const TBXILeaguesManager* leagues = EnabledLeagues();
        const std::int32_t level = leagues ? leagues->GetCurrentBotDifficultyLevel({}) : 0;
        // The list is known not to be empty here, so last is at least 0 and the clamp's bounds are
        // in order. With five entries last is 4: level 7 uses entry 4, and level -1 uses entry 0.
        const auto last = static_cast<std::int32_t>(library->leaguesDealsByTier.size()) - 1;
        const auto& entry = library->leaguesDealsByTier[static_cast<std::size_t>(
            std::clamp<std::int32_t>(level, 0, last))];
        if (entry && entry->filters) filters = &*entry->filters;
    }
    return RummyDeal::CreateLeaguesDeal(CreateFilteredDealSeed(filters), currentDealDifficulty,
                                        tableDeck());
}

// --- Deal-kind queries -------------------------------------------------------------------

bool RummyGameLogic::DoesCurrentDealSupportLeaguesPoints() const {
    // Needs leagues enabled and a current deal, besides the deal's own answer.
    // ReportLeaguesGameResult relies on this and uses currDeal() without a further null test.
    const RummyDeal* deal = currDeal();
    return TBXILeaguesManager::IsLeaguesEnabled() && deal && deal->SupportsLeaguesPoints();
}

// A starting deal is not necessarily scripted, so the manager must also hold a script for it.
bool RummyGameLogic::IsScriptedDeal() const {
    const TBXILeaguesManager* leagues = EnabledLeagues();
    return leagues && IsLeaguesFTUEDeal() && leagues->HasCurrentLeaguesFTUEScriptedDeal();
}

// The one way to the running script in these methods: hints, deck search, bot moves and the forced
// dealer all go through it. Null therefore switches off all of them together.
std::shared_ptr<const RummyDealScriptableObject> RummyGameLogic::GetCurrentScriptedDeal() const {
    const RummyILeaguesManager* rummyLeagues = EnabledRummyLeagues();
    return IsScriptedDeal() && rummyLeagues ? rummyLeagues->GetCurrentLeaguesStartingDealsParams()
                                            : nullptr;
}

// Without leagues there is no index to consult, so the answer is always yes.
bool RummyGameLogic::WillStartFirstTutorialGame() const {
    const TBXILeaguesManager* leagues = EnabledLeagues();
    return leagues == nullptr || leagues->nextLeaguesStartingDealsIndex() == 0;
}

// Gives the seat that must deal, or -1 when no dealer is forced.
std::int32_t RummyGameLogic::GetForcedDealerIndex(const RummyDeal* deal) const {
    // With leagues present only the script decides, and tutorialDealerIndex is never consulted,
    // even for a tutorial deal.
    if (EnabledLeagues()) {
        const auto script = GetCurrentScriptedDeal();
        return script ? script->dealerIndex : -1;
    }
    // Without leagues only the first start's tutorial deal has a dealer of its own.
    return deal && deal->isLeaguesFTUEDeal && deal->type == RummyDeal::Type::Tutorial
               ? tutorialDealerIndex
               : -1;
}

void RummyGameLogic::UpdateTutorialDealToExitTutorial(bool wasGameCompleted) {
    TBXILeaguesManager* leagues = EnabledLeagues();
    // Covers leaving before the starting deal is on the table: the deal is not yet a tutorial
    // deal, but an active leagues game still owes one.
    const bool startingDealDue =
        leagues && leagues->IsLeaguesGameActive() && leagues->ShouldGiveStartingDeal();
    if (!IsTutorialDeal() && !startingDealDue) return;
    // Done before analytics is looked up, so the tutorial ends even when no event can be logged.
    // Skipping the tutorial marks it as completed just as finishing it does.
    if (leagues) leagues->MarkTutorialAsCompleted();
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    if (wasGameCompleted) {
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "Tutorial_Completed",
                            nullptr);
    } else {
        const RummyGameLogicState* s = logicState();
        // Round 0 is logged when there is no game state to read it from.
        KVT::Platform::AnalyticsParameters p{
            {"round", std::to_string(s ? s->currentRoundIndex : 0)}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "tutorial_skipped", &p);
    }
}

// --- Rematch, ads, the special opponent ------------------------------------------------------

bool RummyGameLogic::HasFreeLeaguesRematchTicket() const {
    const auto* rematch = RematchManager();
    return TBX::Leagues::TBXILeaguesRematchManager::StaticHasRematchFeatureAvailableInApp() &&
           rematch && rematch->hasFreeRematchTicket();
}

// A deal outside leagues drops the pending rematch emote. A leagues deal, or no deal, leaves it
// waiting.
void RummyGameLogic::ClearRematchEmoteForDealOutsideLeagues(const RummyDeal* deal) {
    if (deal == nullptr || deal->isLeaguesDeal) return;
    if (auto* rematch = RematchManager()) rematch->SetNeedsToEmoteInDealForRematch(false);
}

// True means the ad is declined. The manager is asked first and is handed the reason to fill in;
// an unfinished tutorial declines even when the manager would allow the ad.
bool RummyGameLogic::LeaguesDeclineAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                             std::string& reason) {
    TBXILeaguesManager* leagues = EnabledLeagues();
    if (leagues == nullptr) return false;
    if (!leagues->ShouldShowAdForDeal(deal, isReplay, reason)) return true;
    if (!leagues->hasCompletedTutorialGame()) {
        reason = "TutorialNotCompleted";
        return true;
    }
    // The manager was given this string too, so it is emptied to keep an allowed ad from carrying
    // a reason.
    reason.clear();
    return false;
}

// Both the game and the seat must qualify: the current deal is a special opponent's game, and this
// seat's participant has a definition of the special kind.
bool RummyGameLogic::IsSeatSpecialOpponent(int seat) const {
    const TBXILeaguesManager* leagues = EnabledLeagues();
    if (leagues == nullptr || !leagues->isSpecialOpponentCapabilityEnabled()) return false;
    const auto* special = leagues->specialOpponentManager();
    const auto* participant = leagues->GetActiveLeaguesPlayer(seat);
    return special && special->IsCurrentDealSpecialOpponentGame() && participant &&
           participant->participantDefinition &&
           TBX::Leagues::IsSpecialOpponentDefinition(participant->participantDefinition.get());
}

std::int32_t RummyGameLogic::SpecialOpponentEmoteFor(int seat, std::int32_t emoteId) const {
    if (!IsSeatSpecialOpponent(seat)) return emoteId;
    // The pointers are used here without tests because IsSeatSpecialOpponent has just found each
    // of them present.
    auto* special = TBXILeaguesManager::instance()->specialOpponentManager();
    const auto& definition =
        *TBXILeaguesManager::instance()->GetActiveLeaguesPlayer(seat)->participantDefinition;
    bool sound = true;
    // Works on this method's own copy of emoteId, which is then returned. The sound value is there
    // only because the call takes one, and is not used afterwards.
    special->MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(emoteId, sound,
                                                                      definition.uniqueId);
    return emoteId;
}

bool RummyGameLogic::IsCurrentDealSpecialOpponentGame() const {
    const TBXILeaguesManager* leagues = EnabledLeagues();
    const auto* special = leagues ? leagues->specialOpponentManager() : nullptr;
    return special && special->IsCurrentDealSpecialOpponentGame();
}

// --- A leagues game set aside and taken back ---------------------------------------------

bool RummyGameLogic::HasSuspendedLeaguesGame() const {
    const TBXILeaguesManager* leagues = EnabledLeagues();
    return leagues && leagues->HasSuspendedLeaguesGameSaved();
}

void RummyGameLogic::SuspendLeaguesGame() {
    TBXILeaguesManager* leagues = EnabledLeagues();
    // A completed game is not set aside; its results go through the end-of-game flow instead.
    if (leagues == nullptr || !leagues->IsLeaguesGameActive() || IsGameCompleted()) return;
    // Only a leagues game on the table is set aside, whatever the manager reports.
    if (!IsLeaguesDeal() || !IsGameInProgress()) return;
    // The game must be serialized before CleanupGameToEmptyState clears the table, or there would
    // be nothing left to store.
    leagues->SuspendCurrentLeaguesGame(GetSerializationData());
    if (auto* goals = CardGameGoals()) goals->OnLeaguesGameSuspended();
    CleanupGameToEmptyState();
}

bool RummyGameLogic::ResumeSuspendedLeaguesGame() {
    TBXILeaguesManager* leagues = EnabledLeagues();
    if (leagues == nullptr || !leagues->HasSuspendedLeaguesGameSaved()) return false;
    // Runs only once a stored game is known to exist, and before that game replaces whatever is on
    // the table.
    CheckForGameForfeit();
    // A record of another game's kind counts as none.
    auto record =
        std::dynamic_pointer_cast<RummyGameSerializedData>(leagues->ResumeCurrentLeaguesGame());
    const bool resumed = record && ResumeGameFromSerializedData(record);
    if (resumed) {
        if (auto* goals = CardGameGoals()) goals->OnLeaguesGameResumed();
    }
    // From here on the steps run whether or not the game came back. The record has already been
    // requested from the store, so preferences are saved in either case, though not to the cloud.
    if (emotes_) emotes_->OnLeaguesGameResumed();
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->SavePreferences(true, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    return resumed;
}

// --- Results of a leagues game ----------------------------------------------------------------

void RummyGameLogic::ReportLeaguesGameResult() {
    if (!DoesCurrentDealSupportLeaguesPoints()) return;
    TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    const RummyDeal* deal = currDeal();
    if (deal->isLeaguesDeal) {
        // A leagues game is only marked here and reported as won or lost, by whether seat 0 won.
        // Its results are worked out later, by ProcessPendingLeaguesResults. An online game has no
        // such second step and updates the points at once from the human's placement.
        leagues.SetPendingLeaguesGameResults(true);
        if (model_->HasGameBeenWonBySpecificPlayer(0)) {
            leagues.OnLeaguesGameWon();
        } else {
            leagues.OnLeaguesGameLost();
        }
    } else if (deal->type == RummyDeal::Type::OnlineGame) {
        leagues.UpdateLeaguesPointsForHumanPlayer(GetHumanPlayerGamePlacement());
        leagues.IncrementGamesPlayedSinceBotProgression();
        if (leagues.areSeasonsActive()) leagues.AttemptToMarkGameAsCompletedThisSeason();
    }
}

void RummyGameLogic::ProcessPendingLeaguesResults() {
    TBXILeaguesManager* leagues = EnabledLeagues();
    if (leagues == nullptr) return;
    std::vector<std::int32_t> totals;
    // Totals go in seat order, so the entry at index 0 belongs to seat 0.
    for (const auto& p : players) totals.push_back(p->GetTotalScore());
    leagues->ProcessPendingLeaguesResultsIfNeeded(totals);
}

// True tells the caller that the leagues have ended this game's flow. Pending results are
// processed before the manager is told that the flow is finished.
bool RummyGameLogic::FinishEndGameFlowForLeaguesDeal() {
    if (!DoesCurrentDealSupportLeaguesPoints()) return false;
    ProcessPendingLeaguesResults();
    TBXILeaguesManager::instance()->OnEndGameFlowFinishedForLeaguesDeal();
    return true;
}

void RummyGameLogic::AddLeaguesRatingParameter(AnalyticsParameters& p) const {
    // Leaves the parameter out altogether for deals without leagues points, rather than logging a
    // zero.
    if (!DoesCurrentDealSupportLeaguesPoints()) return;
    p["league_rating"] =
        std::to_string(TBXILeaguesManager::instance()->GetPointsForGameResultPlacement(
            GetHumanPlayerGamePlacement()));
}

}  // namespace Rummy::Controller
