#pragma once
// The leagues of Rummy: the card-game leagues with dynamic difficulty on,
// the seats of a leagues game tied to the game's number-of-players setting,
// Rummy placements mapped onto the four-entry points table (the last seat
// always takes the last entry), the forfeit of a leagues game, the next
// game's opponents never repeating the last game's, Rummy's starting deals
// and its store of suspended Rummy games.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/specialopponent/RummySpecialOpponentManager.h"
#include "game/controller/services/RummyILeaguesManager.h"

namespace Rummy::Leagues {

class RummyLeaguesManager : public TBX::Leagues::TBXLeaguesManager,
                            public Controller::RummyILeaguesManager {
public:
    static constexpr int LAST_PLACE_POSITION_NUMBER = 1;
    static constexpr std::string_view LEAGUES_PARTICIPANT_COUNT_KEY = "LeaguesParticipantCount";
    static constexpr std::string_view TWO_PLAYER_STARTING_TRACK =
        "FTUE_Launch_Two_Player_Variant_001";

    // What the app supplies: the leagues screens, the person's name, saving
    // the app's data and remote values. Unset entries answer their defaults.
    struct Services {
        std::function<std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager>()> makeUIManager;
        std::function<std::string()> usersCurrentName;
        std::function<void()> saveAppData;
        std::function<std::string(std::string_view key, const std::string& fallback)> remoteString;
        std::function<bool(std::string_view key, bool fallback)> remoteBool;
        // The game results screen is showing (a rematch is taken there).
        std::function<bool()> isGameResultsShowing;
        // The app finished its first update; an action after the next update.
        std::function<bool()> isInitialized;
        std::function<void(std::function<void()>)> runNextFrame;
        // Every view dismissed at once and the progression bar hidden.
        std::function<void()> dismissAllViews;
        std::function<std::string()> appTitle;
        std::function<void()> showPlayMenu;
        // The avatar manager's leagues picture of a seat (seat 0 the person's).
        std::function<std::shared_ptr<Engine::Texture>(int seat)> leaguesAvatar;
        // What the special opponent asks of the app.
        TBX::Leagues::TBXSpecialOpponentManager::Services specialOpponent;
    };

    explicit RummyLeaguesManager(Services services = {}) : services_(std::move(services)) {}

    // The leagues instance when it is Rummy's, else none.
    static RummyLeaguesManager* gameInstance() {
        return dynamic_cast<RummyLeaguesManager*>(
            KVT::Common::KVTSingletonBehaviour<TBXLeaguesManager>::instance());
    }

    // --- Rummy's starting deals and controller ------------------------------------------------
    std::shared_ptr<const Controller::RummyDealScriptableObject>
    GetNextLeaguesStartingDealsScriptedDeal() const override;
    std::shared_ptr<const Controller::RummyDealScriptableObject>
    GetCurrentLeaguesStartingDealsParams() const override;
    std::string GetNextLeaguesStartingDealsDataWithRules(
        const Model::RummyModelRules& rules,
        const Controller::RummyDealScriptableObject::CodeShuffle& shuffle) const override;
    void AttachGameLogic(Controller::RummyGameLogic& logic) override;
    Controller::RummyGameLogic* gameLogic() const override;
    void CallForfeitLeaguesGame() override { ForfeitLeaguesGame(); }
    bool WillDisableDealIntroAnimationDueToRestore() const override {
        return willDisableDealIntroAnimationDueToRestore;
    }
    void HandleDealFinished() override { TBXLeaguesManager::HandleDealFinished(); }

    // --- The card-game leagues' hooks ---------------------------------------------------------
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    bool SuppressLeaguesAnimatonsForOpponentsDuringThisInFlow() const override;
    void UpdateNumPlayersInLeaguesGameIfNeeded() override;
    std::int32_t GetPointsForGameResultPlacement(int placement) const override;
    bool IsDynamicDifficultyEnabled() const override { return true; }
    std::unique_ptr<TBX::Leagues::TBXLeaguesRematchManager> MakeRematch() override;
    std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> MakeSeasons() override;
    bool IsGameResultsShowing() const {
        return services_.isGameResultsShowing && services_.isGameResultsShowing();
    }
    bool IsGameManagerInitialized() const override {
        return !services_.isInitialized || services_.isInitialized();
    }
    void RunNextFrame(std::function<void()> action) override {
        if (services_.runNextFrame)
            services_.runNextFrame(std::move(action));
        else if (action)
            action();
    }
    void DismissAllViewsForRestore() override {
        if (services_.dismissAllViews) services_.dismissAllViews();
    }
    std::string GetAppTitleForNotifications() const override {
        return services_.appTitle ? services_.appTitle() : std::string();
    }
    void ShowPlayMenu() override {
        if (services_.showPlayMenu) services_.showPlayMenu();
    }
    bool CanForfeitLeaguesGame() const override { return true; }
    bool OnLeaguesHubPointsAnimationFinished() override;
    // The hub closed by its close button: a forfeited game, or a completed
    // game of an online session, leaves nothing to go back to at the table,
    // so the play menu opens.
    void OnLeaguesHubClosedThroughCancelButton() override;
    // The game's avatar manager redraws every seat's avatar.
    void RefreshAllAvatars() override {
        if (services_.specialOpponent.updateAllAvatars)
            services_.specialOpponent.updateAllAvatars();
    }
    void AssignLeaguesPlayers(std::vector<ParticipantPtr>& newPlayers,
                              std::vector<ParticipantList>& prioritizedLists,
                              std::vector<bool>& didShuffleFlags,
                              ParticipantList* invalidatedPlayers) override;
    void ForfeitLeaguesGame() override;
    int GetAppUserIndex() const override { return 0; }
    // The avatar manager's leagues picture of the seat (the person's chosen
    // avatar at the person's seat); the card game's answer without it.
    std::shared_ptr<Engine::Texture> GetActiveLeaguesPlayerAvatar(int playerIndex,
                                                                  bool isAppUserAvatar) override {
        if (!services_.leaguesAvatar)
            return TBXLeaguesManager::GetActiveLeaguesPlayerAvatar(playerIndex, isAppUserAvatar);
        return services_.leaguesAvatar(isAppUserAvatar ? GetAppUserIndex() : playerIndex);
    }
    // For an existing user the clamped tier, else -1 (no caller).
    std::int32_t GetDefaultLeaguesTierForMigration(bool isExistingUser) const {
        return isExistingUser ? GetHumanPlayerCurrentLeagueTier() : -1;
    }
    // None without the special opponents' configuration, else Rummy's.
    std::unique_ptr<TBX::Leagues::TBXISpecialOpponentManager> MakeSpecialOpponentManager()
        override {
        if (!specialOpponentConfiguration) return nullptr;
        return std::make_unique<RummySpecialOpponentManager>(*this, specialOpponentConfiguration,
                                                             services_.specialOpponent);
    }
    std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> MakeUIManager() override {
        return services_.makeUIManager ? services_.makeUIManager() : nullptr;
    }
    std::string GetUsersCurrentName() const override;
    // The person's definition reads the name live, so that a name changed
    // in the profile shows in the rosters and at the seats at once.
    DefinitionPtr CreateHumanParticipantDefinition(std::int32_t id,
                                                   const std::string& name) override;
    void SaveAppData() override {
        if (services_.saveAppData) services_.saveAppData();
    }
    std::string GetRemoteString(std::string_view key, const std::string& fallback) const override {
        return services_.remoteString ? services_.remoteString(key, fallback) : fallback;
    }
    bool GetRemoteBool(std::string_view key, bool fallback) const override {
        return services_.remoteBool ? services_.remoteBool(key, fallback) : fallback;
    }

    // Rummy's forfeit over any leagues: the controller forfeits its game,
    // the next match gets new opponents, and the game counts as lost when
    // the person had acted in the round (a forfeit right after the deal is
    // not recorded).
    static void ForfeitLeaguesGameOf(Controller::RummyGameLogic& logic,
                                     TBX::Leagues::TBXILeaguesManager& leagues);
    // After the hub's points animation, the first prompt that shows wins:
    // the settings explanation, the leagues' own follow-up, the online-mode
    // prompt. True when one showed.
    static bool HubPointsAnimationFinishedFor(Controller::RummyGameLogic* logic,
                                              const std::function<bool()>& leaguesFollowUp);

    // The special opponents of every month (set before `Create`); none
    // switches the feature off.
    std::shared_ptr<const TBX::Leagues::TBXSpecialOpponentSystemConfiguration>
        specialOpponentConfiguration;

private:
    // Players of the game logic's current score, else the players setting.
    int CurrentScorePlayers() const;

    Services services_;
};

}  // namespace Rummy::Leagues
