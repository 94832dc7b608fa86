#pragma once
// The leagues screens' side the game needs until the leagues screens are
// built: the points tally badge the game results fly (made hidden from its
// template under the UI root the first time it is asked for and kept for the
// app's life), and the hub and the promotion popup as plain message boxes.
// The hub names the user's tier, lists the roster (rank, name, points, the
// user's row marked; in the end-of-game mode each row's gain), the points to
// the next tier, and offers Play and Close; the popup names the new tier.
// Opening the hub runs the leagues' step chain (season changes and other
// steps) once its waiting-for-players moment is reached (at once here).
// The seasons' popups, the leagues help and the leagues' message boxes are
// plain message boxes too, each calling its completion once when it closes.
// Without the message-box template nothing shows and every completion runs
// at once.
#include <functional>
#include <string>

#include "competition/services/TBXILeaguesUIManager.h"
#include "engine/core/Handle.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
class KVTMessageBoxController;
}  // namespace KVT::UI

namespace Rummy::Results {

class TBXLeaguesPointsTallyBadge;

class TBXLeaguesUIManager : public TBX::Leagues::TBXILeaguesUIManager {
public:
    static constexpr const char* POINTS_TALLY_BADGE_TEMPLATE = "results/TBXLeaguesPointsTallyBadge";

    TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);

    // Creates the hidden points tally badge (nothing while it exists).
    void InitUI() override;
    // The badge, made on first use; none without its template.
    TBXLeaguesPointsTallyBadge* leaguesPointsTallyBadge();

    void ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                          bool checkPostLaunchActions) override;
    void RefreshHubUI(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) override;
    // The points "animation" of the stand-in is immediate: it is over at once.
    void SetupLeaguesHubUIAnimation() override;
    void ShowLeaguesPromotedPopup(std::function<void()> onCompletion) override;
    bool IsShowingHub() const override;
    void DimissLeaguesHubUI(bool dismissImmediately) override;
    void OnLeaguesHubPointsAnimationFinished() override {}
    void ShowLeaguesInfoPopup() override;

    void ShowLeaguesMessagePopup(const TBX::Leagues::TBXLeaguesMessagePopup& popup,
                                 std::function<void()> onClosed) override;
    void ShowSeasonsFTUEPopup(std::function<void()> onClosed) override;
    void ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                 std::function<void()> onClosed) override;
    void ShowSeasonsSummary(const TBX::Leagues::TBXLeaguesSeasonsMonthArchive& month,
                            std::int32_t year, bool isShowingSummaryFromBadgeCollection,
                            std::function<void()> onClosed) override;
    void ShowSeasonsBadgeAwardedPopup(const TBX::Leagues::TBXLeaguesSeasonsMonthArchive& month,
                                      std::int32_t year, bool withSummary,
                                      std::function<void()> onClosed) override;
    void ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                      std::function<void()> onClosed) override;

    // The hub's text: the roster lines and the line about the next tier.
    static std::string HubText(bool withGains);

    // What the leagues do when the hub's points animation ends (the
    // promotion flow when the user reached the threshold), when the user
    // leaves the hub (previous points and ranks refreshed), and whether the
    // round results are showing (Play then does not resume).
    std::function<void()> onPointsAnimationFinished;
    std::function<void()> onHubLeft;
    std::function<bool()> isRoundResultsShowing;

private:
    void OnPlayPressed();
    // Runs the leagues' steps after the hub's waiting-for-players moment.
    void RunHubSteps(bool endGameFlow);
    // One message box with one button; onClosed runs once when it goes.
    void ShowPopup(const std::string& title, const std::string& body, const std::string& button,
                   const std::string& analyticsName, std::function<void()> onClosed);

    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    Engine::Handle<TBXLeaguesPointsTallyBadge> badge_;
    Engine::Handle<KVT::UI::KVTMessageBoxController> hub_;
    bool endGameMode_ = false;
};

}  // namespace Rummy::Results
