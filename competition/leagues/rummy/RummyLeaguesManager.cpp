/*
 * Fits the shared card-game leagues to Rummy by wrapping a Rummy step around the base class's
 * hooks. The logic handed to AttachGameLogic is the state most hooks share: they read it back
 * through gameLogic() for the seat count, the points mapping, the popups and the forfeit, and each
 * copes with there being none. Loading restores the seat count before the base loads its own data.
 * A forfeit looks at the round first, then clears the table, draws new opponents and last records
 * a loss.
 */
#include "competition/leagues/rummy/RummyLeaguesManager.h"

#include <algorithm>

#include "competition/leagues/rummy/RummyLeaguesRematchManager.h"
#include "competition/leagues/rummy/RummyLeaguesSeasonsManager.h"
#include "competition/leagues/rummy/RummyLeaguesSuspendedGame.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/players/RummyScore.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/model/rummy/RummyModelRound.h"
#include "online/TBXIOnlineGameManager.h"

namespace Rummy::Leagues {

using Controller::RummyDealScriptableObject;
using Controller::RummyGameLogic;

namespace {

// The person drew, asked the stock, melded, laid off, swapped, discarded or
// went out in the round.
bool HasPersonActed(const Model::RummyModelRound& round) {
    using Kind = Model::RummyModelActionKind;
    // Walks the enum by number, so it relies on the order of the action kinds: a kind inserted
    // between DeckSearchRequest and GoRummy counts as acting, one placed outside them does not.
    // Seat 0 is the person's, as in GetAppUserIndex.
    for (auto kind = static_cast<int>(Kind::DeckSearchRequest);
         kind <= static_cast<int>(Kind::GoRummy); ++kind) {
        if (round.CountOf(static_cast<Kind>(kind), 0) > 0) return true;
    }
    return false;
}

// The person's row: its name is the app's current name of the person
// whenever it is read (the name it was made with while there is none).
class PersonDefinition final : public TBX::Leagues::TBXLeaguesParticipantDefinition {
public:
    PersonDefinition(std::int32_t id, std::string name, std::function<std::string()> current)
        : TBXLeaguesParticipantDefinition(id, std::move(name)), current_(std::move(current)) {}
    const std::string& GetName() const override {
        // The name is returned by reference, so the fresh text has to live in a member, and that
        // member is mutable because the getter is const. The next call rewrites it; copy the
        // result to keep an older name.
        shown_ = current_ ? current_() : std::string();
        return shown_.empty() ? name : shown_;
    }

private:
    std::function<std::string()> current_;
    mutable std::string shown_;
};

}  // namespace

// --- The person --------------------------------------------------------------------------

std::string RummyLeaguesManager::GetUsersCurrentName() const {
    // Both a missing service and an empty answer fall back to the base class's name.
    std::string current = services_.usersCurrentName ? services_.usersCurrentName() : std::string();
    return current.empty() ? TBXLeaguesManager::GetUsersCurrentName() : current;
}

RummyLeaguesManager::DefinitionPtr RummyLeaguesManager::CreateHumanParticipantDefinition(
    std::int32_t id, const std::string& name) {
    // Hands over the callback itself, not its present answer, so the definition asks again at each
    // read. The name given here shows only while the callback is unset or answers with an empty
    // string.
    return std::make_shared<PersonDefinition>(id, name, services_.usersCurrentName);
}

// --- Starting deals and the controller ----------------------------------------------------

std::shared_ptr<const RummyDealScriptableObject>
RummyLeaguesManager::GetNextLeaguesStartingDealsScriptedDeal() const {
    // The cast gives null when the base has no deal and also when its deal is not a Rummy one, so
    // callers must check.
    return std::dynamic_pointer_cast<const RummyDealScriptableObject>(
        TBXLeaguesManager::GetNextLeaguesStartingDealsScriptedDeal());
}

std::shared_ptr<const RummyDealScriptableObject>
RummyLeaguesManager::GetCurrentLeaguesStartingDealsParams() const {
    return std::dynamic_pointer_cast<const RummyDealScriptableObject>(
        TBXLeaguesManager::GetCurrentLeaguesStartingDealsParams());
}

std::string RummyLeaguesManager::GetNextLeaguesStartingDealsDataWithRules(
    const Model::RummyModelRules& rules,
    const RummyDealScriptableObject::CodeShuffle& shuffle) const {
    const auto deal = GetNextLeaguesStartingDealsScriptedDeal();
    // An empty string means that there is no scripted Rummy deal to start from.
    return deal ? deal->GetEncodedStringForDealWithRules(rules, shuffle) : std::string();
}

void RummyLeaguesManager::AttachGameLogic(RummyGameLogic& logic) {
    SetLeaguesGameLogic(&logic);
    // An existing store is kept, so attaching a logic after a load does not drop the suspended
    // games; only LoadMyData replaces the store.
    if (suspendedGame() == nullptr)
        InitSuspendedGame(std::make_unique<RummyLeaguesSuspendedGame>(*this));
}

RummyGameLogic* RummyLeaguesManager::gameLogic() const {
    // Null when nothing is attached or when the attached logic is not Rummy's.
    return dynamic_cast<RummyGameLogic*>(leaguesGameLogic());
}

int RummyLeaguesManager::CurrentScorePlayers() const {
    const RummyGameLogic* logic = gameLogic();
    // A score that has no players yet counts as no score, so the answer moves on to the players
    // setting, and without a logic to the leagues configuration.
    if (logic && logic->score() && logic->score()->numberOfPlayers > 0)
        return logic->score()->numberOfPlayers;
    return logic ? logic->userSettings().numberOfPlayersSetting
                 : leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME();
}

// --- Storage --------------------------------------------------------------------------------

namespace {

// A leagues game seats two to four.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyLeaguesManager", {{RummyLeaguesManager::LEAGUES_PARTICIPANT_COUNT_KEY, 2, 4}}};

}  // namespace

void RummyLeaguesManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // A new, empty store of Rummy records before every load.
    InitSuspendedGame(std::make_unique<RummyLeaguesSuspendedGame>(*this));
    // Data saved without this key takes the present player count. Either way the number passes
    // through the table's limits before it reaches the configuration, and this happens before the
    // base load.
    const std::int32_t seats = reader.GetInt(LEAGUES_PARTICIPANT_COUNT_KEY, CurrentScorePlayers());
    leaguesConfiguration.SetNumPlayersInLeaguesGame(
        kStoredKeys.Clamp(LEAGUES_PARTICIPANT_COUNT_KEY, seats, 2));
    const bool trackStored = reader.HasKey(KEY_SELECTED_TRACK);
    TBXLeaguesManager::LoadMyData(reader);
    const RummyGameLogic* logic = gameLogic();
    // The two-player track is a default for a fresh start only: no track was stored, the starting
    // deals have not moved past index 0 and the setting is two players. It comes after the base
    // load, so that the index tested is the one left by that load.
    if (!trackStored && nextLeaguesStartingDealsIndex() < 1 && logic &&
        logic->userSettings().numberOfPlayersSetting == 2)
        SelectLeaguesStartingDealsTrack(std::string(TWO_PLAYER_STARTING_TRACK));
}

void RummyLeaguesManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(LEAGUES_PARTICIPANT_COUNT_KEY,
                  leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME());
    TBXLeaguesManager::SaveMyData(writer);
}

// --- Hooks ------------------------------------------------------------------------------------

bool RummyLeaguesManager::SuppressLeaguesAnimatonsForOpponentsDuringThisInFlow() const {
    const RummyGameLogic* logic = gameLogic();
    return logic && logic->score() && logic->score()->isWorldCupGame;
}

void RummyLeaguesManager::UpdateNumPlayersInLeaguesGameIfNeeded() {
    // Without a logic the configured seat count stays as it was.
    if (const RummyGameLogic* logic = gameLogic())
        leaguesConfiguration.SetNumPlayersInLeaguesGame(
            logic->userSettings().numberOfPlayersSetting);
}

std::int32_t RummyLeaguesManager::GetPointsForGameResultPlacement(int placement) const {
    // The table is laid out for four players: the last place of any game
    // takes its last entry (two players: 0 and 3; three: 0, 2 and 3).
    const int n = CurrentScorePlayers();
    // With three players, placement 1 becomes 2 and placement 2 becomes 3; with four nothing
    // shifts. The winner's 0 is left alone, as is any placement outside the game's seats.
    if (placement > 0 && placement < n) placement = placement + 4 - n;
    return TBXLeaguesManager::GetPointsForGameResultPlacement(placement);
}

bool RummyLeaguesManager::OnLeaguesHubPointsAnimationFinished() {
    // Set only when the callback is reached, that is when the settings popup did not show. It
    // keeps the hub from being told a second time after the base hook has run.
    bool hubTold = false;
    const bool tookOver = HubPointsAnimationFinishedFor(gameLogic(), [this, &hubTold] {
        hubTold = true;
        return TBXLeaguesManager::OnLeaguesHubPointsAnimationFinished();
    });
    // The settings' first-time popup in front holds the leagues' follow-up
    // back, but the hub still hears that its animation has ended, so that
    // its back key and the special opponent's row work again.
    if (!hubTold && uiManager) uiManager->OnLeaguesHubPointsAnimationFinished();
    return tookOver;
}

bool RummyLeaguesManager::HubPointsAnimationFinishedFor(
    RummyGameLogic* logic, const std::function<bool()>& leaguesFollowUp) {
    // The order is the priority: a prompt that shows returns at once, so the later ones are not
    // even asked and two never stack up.
    if (logic && logic->AttemptToShowSettingsFTUEPopup()) return true;
    if (leaguesFollowUp && leaguesFollowUp()) return true;
    if (logic && logic->ShouldShowOnlineModePopup()) {
        logic->ShowOnlineModePopup(nullptr);
        return true;
    }
    return false;
}

void RummyLeaguesManager::OnLeaguesHubClosedThroughCancelButton() {
    TBXLeaguesManager::OnLeaguesHubClosedThroughCancelButton();
    const RummyGameLogic* logic = gameLogic();
    if (logic == nullptr) return;
    const auto* state = logic->logicState();
    const bool forfeited = state && state->isCurrentGameInForfeitedState;
    // A completed game counts only during an online session; a completed offline game does not
    // open the play menu from here.
    const bool onlineDone =
        TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame() && logic->IsGameCompleted();
    if (forfeited || onlineDone) ShowPlayMenu();
}

void RummyLeaguesManager::AssignLeaguesPlayers(std::vector<ParticipantPtr>& newPlayers,
                                               std::vector<ParticipantList>& prioritizedLists,
                                               std::vector<bool>& didShuffleFlags,
                                               ParticipantList* invalidatedPlayers) {
    // The last game's opponents sit out while other matchable rivals remain.
    ParticipantList invalidated = invalidatedPlayers ? *invalidatedPlayers : ParticipantList{};
    // Works on a copy, so the caller's list does not grow. The person's own seat is skipped, since
    // only opponents are to sit out.
    for (std::size_t i = 0; i < activeLeaguesPlayers.size(); ++i) {
        if (static_cast<int>(i) != GetAppUserIndex() && activeLeaguesPlayers[i])
            invalidated.push_back(activeLeaguesPlayers[i]);
    }
    TBXLeaguesManager::AssignLeaguesPlayers(newPlayers, prioritizedLists, didShuffleFlags,
                                            &invalidated);
    // Too few other rivals: the seats left empty take the last opponents again.
    std::vector<ParticipantList> fallback{invalidated};
    std::vector<bool> shuffled{false};
    const std::size_t seats =
        static_cast<std::size_t>(leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME());
    // The resize appends null entries for the second pass to fill. That pass draws from the list
    // just held back and gets no invalidated list, which would rule out the same rivals again. The
    // single shuffle flag matches the single fallback list.
    if (newPlayers.size() < seats) {
        newPlayers.resize(seats);
        TBXLeaguesManager::AssignLeaguesPlayers(newPlayers, fallback, shuffled, nullptr);
    }
}

void RummyLeaguesManager::ForfeitLeaguesGame() {
    // Without a Rummy logic nothing happens at all: no new opponents and no loss.
    if (RummyGameLogic* logic = gameLogic()) ForfeitLeaguesGameOf(*logic, *this);
}

void RummyLeaguesManager::ForfeitLeaguesGameOf(RummyGameLogic& logic,
                                               TBX::Leagues::TBXILeaguesManager& leagues) {
    // Read before the table is emptied: did the person act in this round?
    const Model::RummyModelRound* round = logic.activeGameModel().currentRound();
    // Kept as a plain bool, because the round must not be touched once the game is forfeited. No
    // current round counts as not having acted, so no loss is recorded.
    const bool personActed = round != nullptr && HasPersonActed(*round);
    logic.OnGameForfeited();
    leagues.GenerateNewNextMatchParticipants();
    if (personActed) leagues.OnLeaguesGameLost();
}

std::unique_ptr<TBX::Leagues::TBXLeaguesRematchManager> RummyLeaguesManager::MakeRematch() {
    // The rematch manager keeps a reference to this object, so it must not outlive it.
    return std::make_unique<RummyLeaguesRematchManager>(*this);
}

std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> RummyLeaguesManager::MakeSeasons() {
    return std::make_unique<RummyLeaguesSeasonsManager>(*this);
}

}  // namespace Rummy::Leagues
