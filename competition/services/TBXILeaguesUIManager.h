#pragma once
// What the leagues manager asks of the leagues screens: the hub (opened
// plainly or in the end-of-game mode with its points animation), its refresh
// and the promotion popup naming the new tier. The screens' manager is made
// by the game's leagues manager; without it nothing is shown and every
// completion runs at once. Every popup calls its completion once, when it
// closes.
#include <cstdint>
#include <functional>
#include <string>

#include "foundations/time/DateTime.h"

namespace TBX::Leagues {

class TBXLeaguesSeasonsMonthArchive;

// A leagues message popup: texts are text keys (or plain texts), one button.
struct TBXLeaguesMessagePopup {
    std::string title;
    std::string body;
    std::string button;
    std::string image;
    // The analytics name of the popup ("PopupShown"); empty for none.
    std::string popupName;
};

class TBXILeaguesUIManager {
public:
    virtual ~TBXILeaguesUIManager() = default;

    virtual void InitUI() = 0;
    virtual void ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                                  bool checkPostLaunchActions) = 0;
    // Nothing while the hub is closed.
    virtual void RefreshHubUI(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) = 0;
    // Starts the hub's end-of-game animation (from previous to current points).
    virtual void SetupLeaguesHubUIAnimation() = 0;
    virtual void ShowLeaguesPromotedPopup(std::function<void()> onCompletion) = 0;
    virtual bool IsShowingHub() const = 0;
    virtual void DimissLeaguesHubUI(bool dismissImmediately) = 0;
    // The end of the hub's end-of-game animation reaches the hub (its back
    // key works again).
    virtual void OnLeaguesHubPointsAnimationFinished() = 0;
    // The first-time help popup.
    virtual void ShowLeaguesInfoPopup() = 0;

    // --- Popups of the hub's steps ---------------------------------------------------------
    // The seasons' message boxes (seasons removed, tier rebalance, resets removed).
    virtual void ShowLeaguesMessagePopup(const TBXLeaguesMessagePopup& popup,
                                         std::function<void()> onClosed) = 0;
    virtual void ShowSeasonsFTUEPopup(std::function<void()> onClosed) = 0;
    // "Season completed" for the month of the date.
    virtual void ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                         std::function<void()> onClosed) = 0;
    virtual void ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                                    bool isShowingSummaryFromBadgeCollection,
                                    std::function<void()> onClosed) = 0;
    // The badge earned for the month: the season start/end popup when the
    // month knows no season start (withSummary false), else the summary's
    // badge popup.
    virtual void ShowSeasonsBadgeAwardedPopup(const TBXLeaguesSeasonsMonthArchive& month,
                                              std::int32_t year, bool withSummary,
                                              std::function<void()> onClosed) = 0;
    // The badge collection at the year with the new badge landing in its
    // month's slot, then dismissed towards the hub's season badge.
    virtual void ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                              std::function<void()> onClosed) = 0;
};

}  // namespace TBX::Leagues
