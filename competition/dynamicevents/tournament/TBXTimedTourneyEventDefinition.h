#pragma once
// The asset of one daily bracket tournament kind: the entry-point names, the
// table look, the templates of its screens, popups and banners, its sounds,
// and the bracket's shape (supplied by a game's subclass).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Texture;
}

namespace TBX::DynamicEvent::TimedTourney {

// The tournament's 35 named sounds, each the resource path of its sound
// hook (played with default settings by the tournament's views); empty
// plays nothing.
struct TBXTimedTourneyAudioHooks {
    std::string announcementShown;
    std::string announcementPlayNowButton;
    std::string announcementTryLayerButton;
    std::string vsQualifier;
    std::string vsFinal;
    std::string hubShownDefault;
    std::string hubShownWithEnterAnimation;
    std::string hubShownWithEnterIdle;
    std::string hubPlayQualifierButton;
    std::string hubPlayFinalButton;
    std::string hubXCloseButton;
    std::string hubStatsButton;
    std::string hubRvReplayButton;
    std::string hubDoneButton;
    std::string hubDoneWinnerButton;
    std::string hubOnImmediateQualifierLoss;
    std::string hubOnImmediateFinalLoss;
    std::string hubOnImmediateQualifierWin;
    std::string hubOnImmediateFinalWin;
    std::string hubOnPodiumLoss;
    std::string hubOnBannerQualifierWin;
    std::string hubOnBannerFinalWin;
    std::string hubOnPlayerQualifierWin;
    std::string hubOnPlayerQualifierMoveUp;
    std::string hubOnPlayerQualifierReachNext;
    std::string hubOnPlayerFinalWin;
    std::string hubOnPlayerFinalMoveUp;
    std::string hubOnPlayerFinalReachNext;
    std::string hubDoubleLeaguesAnimation;
    std::string hubLeaguesMiniPanelFinal;
    std::string hubLeaguesMiniPanelDefault;
    std::string statsShown;
    std::string statsDoneButton;
    std::string expirationShown;
    std::string expirationCloseButton;
};

class TBXTimedTourneyEventDefinition : public TBXDynamicEventDefinitionBase {
public:
    static constexpr const char* ENTRY_POINT_LOCATION_LEAGUES_MENU_BUTTON = "LeagueHubPlayMenu";
    static constexpr const char* ENTRY_POINT_LOCATION_ANNOUNCEMENT_LEAGUES =
        "Daily Tournament Available Pop-up";
    static constexpr const char* ENTRY_POINT_LOCATION_PLAY_MENU = "Play Menu";
    static constexpr const char* ENTRY_POINT_LOCATION_RESULTS_SCREEN_OUT_OF_FLOW =
        "Results Out of Flow";
    static constexpr const char* ENTRY_POINT_LOCATION_RESULTS_SCREEN_IN_FLOW = "Game Flow";
    static constexpr const char* ENTRY_POINT_LOCATION_EXPIRED_POPUP = "Expired Popup";

    std::int32_t _tournamentCustomizationId = 0;
    std::string qualifierDecalAsset;
    std::string finalDecalAsset;
    float decalAlpha = 1.0f;
    std::string eventScreenControllerPrefabAsset;
    std::string eventStartPopupControllerAsset;
    std::string eventStatsPopupControllerAsset;
    std::string eventBannerViewAsset;
    // One template per layout, each with the layout it is made for.
    struct LayoutTemplate {
        KVT::UI::KVTLayout layout;
        std::string prefabAsset;
    };
    std::vector<LayoutTemplate> eventVSViewsByLayoutAssets;
    TBXTimedTourneyAudioHooks tourneyAudioHooks;

    std::int32_t tournamentCustomizationId() const { return _tournamentCustomizationId; }
    // The decals' pictures, loaded from the built-in resources; none
    // (logged) when the asset is unset or does not load.
    std::shared_ptr<Engine::Texture> qualifierDecal() const;
    std::shared_ptr<Engine::Texture> finalDecal() const;

    // The qualifier and the final.
    std::int32_t GetTotalNumberOfStages() const { return 2; }
    // The user's match is the first of every stage.
    std::int32_t GetAppUserMatchIndex() const { return 0; }
    std::int32_t GetMaximumRetries() const { return 1; }

    std::string GetScreenControllerPrefab() const override {
        return eventScreenControllerPrefabAsset;
    }
    // The tournament has no goals-screen card.
    TBXSpecialGoalsEventCardType GetSupportedEventCardType() const override { return {}; }
    std::string GetTimerDisplay(KVT::System::TimeSpan timeLeft) const override;
    virtual std::int32_t GetNumberOfMatchesForQualifier() const = 0;
    virtual std::int32_t GetNumberOfWinningTeamsPerMatch() const = 0;
    virtual std::int32_t GetNumberOfPlayersPerTeam() const = 0;
    virtual std::int32_t GetNumberOfTeamsPerMatch() const = 0;

    // Every entry point but the play menu's goes back to the leagues hub.
    static bool DoesHubEntryPointReturnToLeaguesHub(const std::string& entryPoint) {
        return entryPoint != ENTRY_POINT_LOCATION_PLAY_MENU;
    }
    // The first VS view template made for the layout; none when no
    // template fits.
    std::string GetVSViewPrefab(const KVT::UI::KVTLayout& currentLayout) const;
};

}  // namespace TBX::DynamicEvent::TimedTourney
