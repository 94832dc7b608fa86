#pragma once
// Switches the leagues placement tables at run time ("rebalance") to the
// named definition that remote configuration asks for, optionally with
// per-tier tables, and softens negative placement points (paid as +1) until
// the user has been told about them. Each rebalance gives the user one game
// against novice bots. Made only by a game that opts in through the leagues
// manager's factory.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXLeaguesPointsDefinition.h"
#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

class TBXLeaguesConfiguration;

class TBXLeaguesPointsAllocationManager : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_NEEDS_NOVICE_BOT_OVERRIDE =
        "LeaguesPointsAllocationNeedsNoviceBotOverride";
    static constexpr std::string_view KEY_CURRENT_DEFINITION_ID =
        "LeaguesPointsAllocationCurrentDefinitionId";
    static constexpr std::string_view KEY_USES_DYNAMIC_POINT_PROGRESSION =
        "LeaguesPointsAllocationUsesDynamicPointProgression";
    static constexpr std::string_view KEY_FIREBASE_DEFINITION_ID = "leagues_points_definition_id";
    static constexpr std::string_view KEY_FIREBASE_DYNAMIC_PROGRESSION =
        "leagues_points_uses_dynamic_progression";
    static constexpr std::string_view PLACEMENT_ERROR =
        "Placement exceeds number of placements set by game points. It is likely that you need to "
        "override the placement settings.";

    // One message box of the rebalance or negative-points notice.
    struct MessageBox {
        std::string title, body, button, image;
        std::function<void()> onButton;
        std::function<void()> onDismissed;
    };
    // What the leagues manager supplies.
    struct Services {
        std::function<bool()> hasLeaguesGameInProgress;
        std::function<std::int32_t()> userTier;
        std::function<bool()> isFreshInstall;
        std::function<void(MessageBox)> showMessageBox;
        std::function<void(std::string_view popupName, std::string_view option)> logPopup;
        std::function<std::string(std::string_view key, const std::string& fallback)> remoteString;
        std::function<bool(std::string_view key, bool fallback)> remoteBool;
    };
    enum class AnimationCondition { None = 0, DidPromote = 1, IsTopMaxThree = 2, EndGameFlow = 3 };

    TBXLeaguesPointsAllocationManager(const TBXLeaguesConfiguration& configuration,
                                      Services services);
    virtual ~TBXLeaguesPointsAllocationManager() = default;

    // The table in force for that placement; none (logged) when there is no
    // definition or the placement is outside it.
    std::optional<std::vector<std::int32_t>> GetPointsForGamePlacementRules(int placement) const;
    const TBXLeaguesPointsDefinition* GetCurrentPointsDefinition() const;
    bool AttemptToOverrideBotsToNoviceLevel();
    bool AttemptToUpdatePointsDefinition();
    bool AttemptToShowLeaguesRebalancePopup(std::function<void()> callIfDoingAnAction);
    virtual bool TryShowLeaguesPointsChangePopup(
        const std::vector<AnimationCondition>& previousConditions,
        std::function<void()> onSuccessfulPopupCompletes);
    virtual std::string GetOptionalLeaguesPointsPromotionText(int leaguesTier) const;
    bool HasAPendingSwapForAnyPointsRebalance();
    bool SetCurrentPointsDefinitionId(const std::string& id);

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newDataFromCloud,
                               KVT::Common::KVTIStorageReader* prevDataFromCloud);
    void LoadFirebaseRemoteCallback(bool isFirstRun);

    virtual std::string defaultInAppOverridePointsDefinitionIdValue() const {
        return "DefaultNegative";
    }
    virtual bool defaultInAppDynamicLeaguesTierProgressionValue() const { return false; }
    virtual std::string GetPointsDefinitionIdOverrideForNextRebalance() const;
    virtual bool AllowDynamicLeaguesTierProgressionForNextRebalance() const {
        return firebaseUsesDynamicLeaguesTierProgression;
    }
    virtual std::string_view NEEDS_NEGATIVE_POINTS_FTUE() const {
        return "HasOnlySeenPositivePoints";
    }

    bool needsNegativePointsFTUE = true;
    bool needsNoviceBotOverride = false;
    std::string currentPointsDefinitionId = "DefaultNegative";
    bool usesDynamicPointProgression = false;
    std::map<std::string, TBXLeaguesPointsDefinition, std::less<>> pointsAllocationDefinitionsById;
    std::string firebaseOverridePointsDefinitionId;
    bool firebaseUsesDynamicLeaguesTierProgression = false;

private:
    const TBXLeaguesPointsDefinition* GetPointsDefinition(const std::string& id) const;
    const std::vector<std::int32_t>* TableForPlacementZero() const;

    Services services_;
};

}  // namespace TBX::Leagues
