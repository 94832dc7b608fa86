#pragma once
// One week's event as authored data: its place name, the look of its map,
// of the header and of the map's blockers, and its art (the badge in
// colour and grey, the map marker, the revealed decoration pictures).
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "content/localization/LocString.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "events/weekly/KVTWeeklyEventTypes.h"
#include "game/base/services/KVTIWeeklyEventDefinition.h"

namespace KVT::Objectives {
class KVTObjectiveHeaderTheme;
}

namespace KVT::Events {

struct DecorationResourcesContainer {
    std::shared_ptr<Engine::Texture> decorationRevealedTexture() {
        return decorationRevealedResource.GetAsset(&decorationRevealedResourceDefinition);
    }
    Assets::KVTAssetBundleTextureResourceDefinition decorationRevealedResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Texture> decorationRevealedResource;
};

class KVTWeeklyEventResources {
public:
    std::shared_ptr<Engine::Texture> badgeTexture() {
        return badgeResource.GetAsset(&badgeResourceDefinition);
    }
    std::shared_ptr<Engine::Texture> grayscaleBadgeTexture() {
        return grayscaleBadgeResource.GetAsset(&grayscaleBadgeResourceDefinition);
    }
    bool grayscaleBadgeTextureIsSet() const { return grayscaleBadgeResourceDefinition.IsSet(); }
    std::shared_ptr<Engine::Sprite> markerSprite() {
        return markerResource.GetAsset(&markerResourceDefinition);
    }
    // Colour from the third badge on; grey below it when a grey one is set.
    std::shared_ptr<Engine::Texture> GetBadgeTextureForStatus(KVTWeeklyEventBadgeStatus status);
    std::shared_ptr<Engine::Sprite> GetBadgeSpriteForStatus(KVTWeeklyEventBadgeStatus status);
    std::vector<std::shared_ptr<Engine::Texture>> GetDecorationRevealedTextures();
    // None, logged, for an index outside the list.
    std::shared_ptr<Engine::Texture> GetRevealedDecorationByIndex(int index);

    Assets::KVTAssetBundleTextureResourceDefinition badgeResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Texture> badgeResource;
    Assets::KVTAssetBundleResource<Engine::Sprite> legacyBadgeResource;
    Assets::KVTAssetBundleTextureResourceDefinition grayscaleBadgeResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Texture> grayscaleBadgeResource;
    Assets::KVTAssetBundleResource<Engine::Sprite> legacyGrayscaleBadgeResource;
    Assets::KVTAssetBundleSpriteResourceDefinition markerResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Sprite> markerResource;
    std::vector<DecorationResourcesContainer> decorationRevealedResources;
};

// The colours of an event's map and its nodes.
class KVTEventMapTheme {
public:
    std::shared_ptr<Engine::Sprite> mapBackgroundSprite() {
        return mapBackgroundResource.GetAsset(&mapBackgroundResourceDefinition);
    }

    Engine::Color mapBackgroundColor, mapPathColor, mapPathFilledColor, StartColor;
    Assets::KVTAssetBundleSpriteResourceDefinition mapBackgroundResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Sprite> mapBackgroundResource;
    Engine::Color nodeBaseColor, nodeDarkColor, nodeOuterCircleColor, nodeOutlineColor,
        nodeOutlineFilledColor;
    Engine::Color decorationNodeCenterColor = Engine::Color::White();
    Engine::Color decorationNodeIconLockedColor = Engine::Color::White();
    Engine::Color decorationNodeIconUnlockedColor = Engine::Color::White();
    Engine::Color decorationCardBackColor = Engine::Color::White();
    Engine::Color decorationCardBackOutlineColor = Engine::Color::White();
    Engine::Color subheaderColor, dividerColor, progressionColor, buttonColor;
};

class KVTWeeklyEventDefinition : public Common::KVTIWeeklyEventDefinition {
public:
    std::shared_ptr<KVTEventMapTheme> GetMapTheme() const { return mapTheme; }
    // The map's blocker look, by asset reference: the map reads it.
    const std::string& GetBlockerTheme() const { return blockerTheme; }
    // None when unset.
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> GetHeaderTheme() const {
        return headerTheme;
    }
    // The place name in the current language; the literal name where no
    // text key is authored.
    std::string GetEventLocationName() const override;
    // The English place name (analytics).
    std::string GetEnglishEventLocationName() const;
    std::string GetBadgeTexturePath() const override;
    // The picture GetBadgeTextureForStatus gives, as a project path: the grey
    // one below the third badge when it is set.
    std::string GetBadgeTexturePathForStatus(KVTWeeklyEventBadgeStatus status) const;
    std::string GetMarkerSpritePath() const override;

    Content::LocString locationName;
    std::string locationNameText;
    std::shared_ptr<KVTEventMapTheme> mapTheme;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> headerTheme;
    std::string blockerTheme;
    std::shared_ptr<KVTWeeklyEventResources> eventResources =
        std::make_shared<KVTWeeklyEventResources>();
};

}  // namespace KVT::Events
