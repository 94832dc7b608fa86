#pragma once
// The card-game layer of the game controller, between the framework's game
// logic and the game: the variable-ratio pacing of interstitials from remote
// values and the ad decision before a deal, the controller as a notification
// provider, the goals button's wiggle as a deal goes on, the goal deals of
// online and tournament games, the report card's step among the end-of-game
// steps, the leagues' hold on the prompts after a game, and the abstract
// operations every multi-seat card game gives (emptying the game, the app
// user's seat, whether the game is over and whether its deal is a leagues one).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/controller/tbx/TBXGameLogicState.h"
#include "game/controller/tbx/TBXISubManagerFinder.h"
#include "game/controller/tbx/TBXITournamentTableLook.h"
#include "game/controller/tbx/TBXVariableRatioAdPacing.h"

namespace TBX::Common {

class TBXCustomizationOptions;

class TBXGameLogic : public KVT::Common::KVTGameLogic,
                     public KVT::Common::KVTINotificationProvider {
public:
    static constexpr std::string_view VARIABLE_RATIO_AD_ENABLED_KEY = "variable_ratio_ad_enabled";
    static constexpr std::string_view VARIABLE_RATIO_AD_PATTERN_KEY = "variable_ratio_ad_pattern";
    static constexpr std::string_view VARIABLE_RATIO_AD_RESET_KEY =
        "variable_ratio_ad_pattern_reset_time_in_min";
    static constexpr std::string_view CUSTOMIZATION_DEFINITIONS_KEY = "CustomizationDefinitions";

    // The game manager's sub-managers are found through subManagers.
    explicit TBXGameLogic(TBXISubManagerFinder& subManagers) : subManagers_(subManagers) {}
    // Leaves the notification manager's providers.
    ~TBXGameLogic() override;
    // The framework's first update, then the controller offers its
    // notifications to the notification manager.
    void DoFirstUpdate() override;
    // The notifications a game in progress asks for; none unless supported.
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    virtual bool supportsGameInProgressNotifications() const { return false; }
    virtual void AddGameInProgressNotifications(std::vector<KVT::Common::KVTNotification>&) {}
    virtual void CleanupGameToEmptyState() = 0;
    virtual void SuspendLeaguesGame() {}
    virtual std::int32_t GetAppUserIndex() const = 0;
    virtual void LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {}
    // The card-game game manager's sub-manager that is a T (its class, a base
    // or an interface of it); none when it has none.
    template <typename T>
    T* GetAvatarManager() const {
        return static_cast<T*>(subManagers_.FindSubManager(&CatchAs<T>));
    }
    // The player's own logic state (never a replay's) as this layer keeps
    // it, none when it is of another kind.
    TBXGameLogicState* GetTBXPlayerLogicStateBase() const {
        return dynamic_cast<TBXGameLogicState*>(playerLogicStateBase());
    }
    // The game on the table has played its last round.
    virtual bool IsGameCompleted() const = 0;
    // The deal on the table belongs to a leagues game.
    virtual bool IsLeaguesDeal() const = 0;

    // The framework's feature steps, then the report card's highlights of a
    // completed game on a deal that is not a daily one.
    std::vector<std::shared_ptr<KVT::Common::KVTIWinningSequence>> GetFeaturesWinningSequences(
        const KVT::Common::KVTDailyChallengeResults& dc) override;
    // The highlights step the app makes from the report card's statistics
    // (it keeps the progression bar up as it ends), none when the report
    // card shows none in the game's flow.
    std::function<std::shared_ptr<KVT::Common::KVTIWinningSequence>()> reportCardHighlightsStep;
    // With leagues on, a leagues game's end waits for the leagues' hub when
    // it opens soon (true); otherwise the framework's prompts after a game.
    bool CheckForEndGamePrompts() override;

    // The framework's load and save, then the customization options' own
    // data under CUSTOMIZATION_DEFINITIONS_KEY. The options keep nothing of
    // their own today: the look chosen stays under the framework's keys,
    // which stored files rely on.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // The controller's customization options as this layer's kind, none when
    // they are of another kind.
    TBXCustomizationOptions* tbxCustomizationOptions() const;

    // A tournament game shows the tournament's card back when it gives one,
    // and the tournament's background in place of the given one when it
    // defines one; otherwise the controller's own.
    const KVT::Common::KVTCardBackDefinition* GetCurrentCardBackForPlayfield() const override;
    void ApplyGivenBackgroundToPlayfield(KVT::Common::KVTBackgroundDefinition& background) override;
    // The tournament feature's table look; none (the default) where the app
    // has no tournaments.
    const TBXITournamentTableLook* tournamentTableLook = nullptr;

    // The day after the given one that has a challenge: dealt when it is not
    // yet completed; otherwise the daily screens close, the leagues game is
    // resumed or started, and the callback hears false.
    void DealNextDailyChallenge(KVT::System::DateTime currentDate,
                                std::function<void(bool)> callback) override;
    // A daily deal whose game is not won yet (with the daily challenges on)
    // is only viewed, with no trophy; the rest as the framework records it.
    KVT::Common::KVTDailyChallengeResults GetGameWonDailyChallengeResults(
        const KVT::Common::KVTDealBase* deal, const KVT::Common::KVTGameWonResult* result) override;

    // The framework's hook, then the variable-ratio values.
    void LoadFirebaseRemoteConfigData() override;
    // The framework's answer, then the variable-ratio test.
    bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                             std::string& reason) override;
    void ResumeDealAfterAd() override;
    // A goal's tournament game deals nothing; its online game asks the online
    // manager for one (from the location "MPGoal") when online play is on,
    // else nothing; any other kind is dealt as the framework deals it.
    void DealGameForDealDescription(const KVT::Common::KVTDealDescription& description) override;
    // Online games match online descriptions and tournament games tournament
    // ones; the rest as the framework matches them.
    bool DealMatchesDescription(const KVT::Common::KVTDealBase& deal,
                                const KVT::Common::KVTDealDescription& description) const override;
    // The framework goes on with the deal; then, with at least this many
    // achievements waiting to be claimed, the goals button wiggles.
    static constexpr std::int32_t UNCLAIMED_ACHIEVEMENTS_FOR_GOALS_WIGGLE = 3;
    void ResumeDeal() override;
    void ReportGameWonAnalyticConversionEvent() override {}

    bool IsVariableRatioAdLoadEnabled() const { return adPacing.IsEnabled(); }
    void SetVariableAdResetTimer(std::int32_t minutes) {
        adPacing.SetVariableAdResetTimer(minutes);
    }
    void IncrementVariableRatioAdCounter() { adPacing.IncrementVariableRatioAdCounter(); }
    bool CanShowVariableRatioAd();

    TBXVariableRatioAdPacing adPacing;

private:
    // The item's own pointer, thrown and caught as a T*: the one conversion
    // from a type known only where it was registered to a base named here.
    template <typename T>
    static void* CatchAs(TBXISubManagerFinder::Thrower thrower, void* item) {
        try {
            thrower(item);
        } catch (T* found) {
            return found;
        } catch (...) {
        }
        return nullptr;
    }

    TBXISubManagerFinder& subManagers_;
    bool registeredAsNotificationProvider_ = false;
};

}  // namespace TBX::Common
