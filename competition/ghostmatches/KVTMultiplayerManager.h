#pragma once
// The ghost-match manager: the prerequisites of a run of matches (a valid
// nickname and a player id), the request for a batch of recorded games and
// its reply, the cached batch kept across sessions under
// "MPGameInProgressLastSession", and the report of a won match. Abstract: a
// game that offers ghost matches derives it (building the request's
// parameters) and creates it, which registers it; this game creates none.
//
// The server addresses are settings of the app's configuration file; no
// address or report query is ever logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "game/base/data/services/KVTPlayerNickname.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "services/rest/KVTRESTResponse.h"

namespace KVT::Platform {
class KVTAppConfiguration;
}

namespace KVT::Multiplayer {

class KVTMultiplayerManager : public Common::KVTIMultiplayerManager,
                              public Common::KVTSingletonManagerBehaviour<KVTMultiplayerManager> {
public:
    using Common::KVTSingletonManagerBehaviour<KVTMultiplayerManager>::instance;
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr const char* GAME_IN_PROGRESS_LAST_SESSION_KEY = "MPGameInProgressLastSession";
    static constexpr const char* MP_SUBMIT_VALUE_KEY = "submit_mp";
    static constexpr int REQUEST_TIME_OUT_SECONDS = 60;
    // A report whose query would be longer than this is not sent (logged).
    static constexpr std::size_t MAX_REPORT_QUERY_LENGTH = 16000;
    static constexpr const char* BASE_URL_SETTING = "MultiplayerBaseURL";
    static constexpr const char* REQUEST_URL_SETTING = "MultiplayerRequestURL";
    static constexpr const char* REPORT_URL_SETTING = "MultiplayerReportURL";
    static constexpr const char* NICKNAME_POPUP = "MultiPlayerUserName";

    // What the manager reaches of the app: the player-id manager, the native
    // nickname dialog, the saga maps and the reduced-animations setting.
    // Unset parts answer as an app without them.
    struct AppAccess {
        // The nickname object; the game manager's when unset.
        Common::KVTPlayerNickname* nickname = nullptr;
        std::function<bool()> hasPlayerId;
        std::function<std::int64_t()> playerId;
        // Asks the server for the id of the nickname; the answer says whether one was set.
        std::function<void(const std::string& nickname, std::function<void(bool)> done)>
            fetchPlayerId;
        // The nickname dialog with its description text; the answer is the
        // chosen nickname, none when cancelled.
        std::function<void(const std::string& description,
                           std::function<void(std::optional<std::string>)> done)>
            promptForNickname;
        std::function<void()> dismissAllSagaMaps;
        std::function<bool()> reducedAnimations;
        // The game logic's end of a run (after the network message of a
        // request that could not be sent).
        std::function<void()> onMultiplayerEnded;
        std::function<void()> showPlayMenu;
    };

    std::string baseURL;
    std::string multiplayerRequestURL;
    std::string multiplayerReportURL;
    std::optional<Common::KVTMultiplayerGhostMatches> multiplayerMatches;
    bool handlingMultiplayerPrerequisites = false;
    bool shouldShowNextInterstitialAd = false;
    OnMatches onRequestCompleted;
    std::uint32_t loadingScreenRequestID = 0;
    std::optional<Common::KVTMultiplayerGhostMatches> unfinishedMPMatch;
    bool shouldSubmitMPMatches = true;
    AppAccess app;

    ~KVTMultiplayerManager() override;

    // The three addresses from the app's configuration.
    void Configure(const Platform::KVTAppConfiguration& configuration);

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    virtual void OnAdParamsReady();
    void RequestMultiplayerMatch(const OnMatches& onRequestComplete) override;
    bool ShowAllAnimations() const override;
    bool CanEasilyPlayMultiplayer() const override { return true; }
    bool AreMultiplayerPrerequisitesMet() const override;
    virtual bool HasValidMultiplayerNickname() const;
    virtual bool HasValidPlayerID() const;
    virtual void HandleMultiplayerPrerequisites();
    virtual void PromptForMultiplayerNickname(std::function<void()> onNicknameSet);
    virtual void OnMultiplayerNicknameSet();
    virtual void FetchPlayerID();
    virtual void OnPlayerIDSet(bool wasSet);
    virtual void OnMultiplayerPrerequisitesMet();
    // Builds the request's parameters and passes them to SendMultiplayerMatchRequest.
    virtual void DoRequestMultiplayerMatch() = 0;
    virtual Parameters GetParamsDictForMatchToSubmit(const Common::KVTMultiplayerGhostMatch& match);
    virtual void OnReportMultiplayerResultsResponse(const Common::KVTRESTResponse&) {}

    // The POST of the request, every parameter in the query.
    void SendMultiplayerMatchRequest(const Parameters& parameters);
    void OnMultiplayerMatchRequestCompleted(const Common::KVTRESTResponse& response);
    void ReportMultiplayerResults(const Common::KVTMultiplayerGhostMatch& match) override;
    void ClearCachedMatches() override { multiplayerMatches.reset(); }
    bool ShouldShowNextInterstitialAd() const override { return shouldShowNextInterstitialAd; }
    void HandleMultiplayerMatchDealt(bool showNextInterstitialAd) override {
        shouldShowNextInterstitialAd = showNextInterstitialAd;
    }
    void OnMultiplayerPrerequisitesFailed() { handlingMultiplayerPrerequisites = false; }
    // The nickname object (AppAccess's, else the game manager's); none without one.
    Common::KVTPlayerNickname* Nickname() const;
    std::string CurrentNickname() const;

protected:
    KVTMultiplayerManager() = default;

private:
    void StopLoadingIndicator();

    // Replies, prompts and the player-id fetch can answer after this manager
    // is gone: their callbacks are guarded by it.
    Common::KVTAliveToken alive_;
};

}  // namespace KVT::Multiplayer
