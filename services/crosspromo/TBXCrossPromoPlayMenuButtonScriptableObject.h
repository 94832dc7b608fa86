#pragma once
// One play-menu promotion as data: the promoted app, its icon and tracking
// link templates, the button's colours and texts, and the avatar variants,
// each showing one of the game's avatar pictures with its own message. Read
// from assets/crosspromo/playmenu (texts are translation keys).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonPromo.h"

namespace TBX {

struct TBXCrossPromoButtonAvatarConfig {
    static constexpr int RELAXED_AVATARS_ASSET_BUNDLE_ID = 0;
    static constexpr int LEAGUES_AVATARS_ASSET_BUNDLE_ID = 1;
    int avatarId = 0;
    std::string analyticsName;
    int avatarAssetBundleTypeID = RELAXED_AVATARS_ASSET_BUNDLE_ID;
    std::string text;  // a translation key
};

class TBXCrossPromoPlayMenuButtonScriptableObject {
public:
    // None for an entry without a name or package id.
    static std::optional<TBXCrossPromoPlayMenuButtonScriptableObject> FromJson(
        const nlohmann::json& j);

    // Builds the run-time record with the click action.
    void SetKVTCrossPromoPlayMenuButtonPromoObject(std::function<void()> clickAction);
    const std::shared_ptr<KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonPromo>&
    GetPromoPlayButton() const {
        return promoPlayButton;
    }
    // A variant chosen uniformly at random; none without variants.
    virtual const TBXCrossPromoButtonAvatarConfig* PickRandomConfig() const;
    virtual ~TBXCrossPromoPlayMenuButtonScriptableObject() = default;
    const TBXCrossPromoButtonAvatarConfig* GetAvatarConfigById(int id) const;
    // The variant's text translated, else the fallback translated.
    std::string GetDescriptionTextByAvatarId(int id) const;
    std::optional<std::string> GetTextWithAvatarID(int id) const;
    std::optional<std::string> GetAnalyticsWithAvatarId(int id) const;

    std::string name;
    std::string typeId;
    std::string appIcon;
    std::string androidPackageName, iOSAppUrl, iTunesProductIdentifier;
    std::string qvxClickLinkAndroid, qvxImpressionLinkAndroid, qvxClickLinkIOS,
        qvxImpressionLinkIOS;
    std::string analyticsAppName;
    std::vector<TBXCrossPromoButtonAvatarConfig> avatars;
    Engine::Color backgroundColor{0, 0, 0, 0}, buttonColor{0, 0, 0, 0};
    std::string buttonText, fallbackResponse;  // translation keys
    // Translates a key (the app sets it; by default the key itself).
    static std::function<std::string(const std::string&)> translate;

private:
    std::shared_ptr<KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonPromo> promoPlayButton;
    mutable std::optional<std::map<int, TBXCrossPromoButtonAvatarConfig>> avatarsById;
};

}  // namespace TBX
