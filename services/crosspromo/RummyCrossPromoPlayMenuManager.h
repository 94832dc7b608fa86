#pragma once
// The game's play-menu promotion: rotates through the configured promotions
// whose apps are not installed, shows one once the player has won a game and
// another game has started since it was chosen, reports its impression once,
// and moves on at the first game start after it was seen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/crosspromo/KVTCrossPromoPlayMenuManager.h"
#include "services/crosspromo/TBXCrossPromoPlayMenuButtonScriptableObject.h"

namespace Rummy {

class RummyCrossPromoPlayMenuManager : public KVT::CrossPromotion::KVTCrossPromoPlayMenuManager {
public:
    static constexpr const char* KEY_TBX_CURRENT_PROMOTION_APP_CYCLE_INDEX =
        "CurrentPromotionAppCycleIndex";
    static constexpr const char* KEY_TBX_CURRENT_PROMOTION_TYPE_ID = "CurrentPromotionTypeId";
    static constexpr const char* KEY_TBX_CURRENT_PROMOTION_AVATAR_ID = "CurrentPromotionAvatarId";
    static constexpr const char* KEY_TBX_CURRENT_PROMOTION_SEEN = "CurrentPromotionWasSeen";
    static constexpr const char* KEY_TBX_GAMES_SINCE_LAST_VISIBLE_CROSS_PROMO =
        "GamesSinceLastVisibleCrossPromo";
    static constexpr const char* KEY_TBX_CURRENT_PROMO_AVATAR_ASSET_BUNDLE_ID =
        "CurrentPromoAvatarAssetBundleTypeID";
    static constexpr int MIN_GAMES_WON_REQUIRED = 1;
    static constexpr int MIN_GAMES_BETWEEN_PROMOTIONS = 1;

    // What the game answers: games won ever, and the avatar pictures (their
    // resource paths; none when the picture set has no such avatar).
    struct Services {
        std::function<int()> numGamesEverWon;
        std::function<std::optional<std::string>(int)> relaxedAvatarPicture, leaguesAvatarPicture;
    };

    RummyCrossPromoPlayMenuManager(
        Services services, std::vector<TBX::TBXCrossPromoPlayMenuButtonScriptableObject> promos);
    static RummyCrossPromoPlayMenuManager* gameInstance();

    void DoFirstUpdate() override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    bool ReadyToShowPromotion() override;
    void UpdatePromotionUI(KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonUI& button) override;
    void OnNewGameStarted();
    std::string GetSpriteForCrossPromoAppId(const std::string& packageId) const;
    std::optional<std::string> GetNameForCrossPromoAppId(const std::string& packageId) const;
    std::string GetAvatarAnalyticsName() const;

    std::vector<TBX::TBXCrossPromoPlayMenuButtonScriptableObject> appPromoList;
    int currentPromoAppCycleIndex = -1;
    std::string currentPromoTypeId;
    int currentPromoAvatarId = 0;
    bool currentPromoHasBeenSeen = false;
    int gamesSinceLastVisibleCrossPromo = 0;
    int currentPromoAvatarAssetBundleTypeID = 0;
    const TBX::TBXCrossPromoPlayMenuButtonScriptableObject* currentSelection = nullptr;

private:
    void AssignNewPromotion();
    int FindNextPromoIndex() const;
    void UpdateVisibleValues();
    void CrossPromoImpressionAction();
    void CrossPromoClickAction();
    void Log(const char* event) const;
    Services services_;
};

}  // namespace Rummy
