/*
 * Chooses an event's art and place name for a caller. Resource getters return loaded assets, while
 * the definition's path getters return project paths without loading anything. Both use the grey
 * badge below the third badge when one is set. Path getters give an empty string if the event has
 * no resources.
 */
#include "events/weekly/KVTWeeklyEventDefinition.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

using Status = KVTWeeklyEventBadgeStatus;

std::shared_ptr<Engine::Texture> KVTWeeklyEventResources::GetBadgeTextureForStatus(Status status) {
    // Two tests are needed: the grey definition may be set and still yield no texture, in which
    // case the colour badge is returned.
    if (status < Status::ThirdBadge && grayscaleBadgeTextureIsSet())
        if (auto grey = grayscaleBadgeTexture()) return grey;
    return badgeTexture();
}

// Uses the same definitions as the texture version but separate sprite holders, because each
// holder is typed by the asset it returns.
std::shared_ptr<Engine::Sprite> KVTWeeklyEventResources::GetBadgeSpriteForStatus(Status status) {
    if (status < Status::ThirdBadge && grayscaleBadgeTextureIsSet())
        if (auto grey = legacyGrayscaleBadgeResource.GetAsset(&grayscaleBadgeResourceDefinition))
            return grey;
    return legacyBadgeResource.GetAsset(&badgeResourceDefinition);
}

std::vector<std::shared_ptr<Engine::Texture>>
KVTWeeklyEventResources::GetDecorationRevealedTextures() {
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    // Results are added unfiltered, so positions in the list match the indices of
    // GetRevealedDecorationByIndex.
    for (auto& container : decorationRevealedResources)
        textures.push_back(container.decorationRevealedTexture());
    return textures;
}

std::shared_ptr<Engine::Texture> KVTWeeklyEventResources::GetRevealedDecorationByIndex(int index) {
    // Negative values are refused before the cast to size_t, which would turn them into huge
    // indices. With three pictures, 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(decorationRevealedResources.size())) {
        Common::KVTLogger::LogErrorFormat(
            "Unable to load decoration revealed texture at index {0} - index out of range", index);
        return nullptr;
    }
    return decorationRevealedResources[static_cast<std::size_t>(index)].decorationRevealedTexture();
}

std::string KVTWeeklyEventDefinition::GetEventLocationName() const {
    return locationName.IsValid() ? locationName.Get() : locationNameText;
}

std::string KVTWeeklyEventDefinition::GetEnglishEventLocationName() const {
    // The literal name is returned as authored, so it is English only if it was written in
    // English.
    if (!locationName.IsValid()) return locationNameText;
    Content::LocKey::Type type{};
    const std::int32_t key = locationName.FirstKey(type);
    return Content::KVTLocalization::GetEnglishString(key, type);
}

namespace {
// The project path of the picture, for screens that load it as a resource.
std::string PathOf(const Assets::KVTAssetBundleResourceDefinition& definition) {
    return definition.assetPath();
}
}  // namespace

std::string KVTWeeklyEventDefinition::GetBadgeTexturePath() const {
    return eventResources ? PathOf(eventResources->badgeResourceDefinition) : std::string();
}

// Decides on the definition being set, not on a successful load, so it can name the grey picture
// even where GetBadgeTextureForStatus falls back to colour.
std::string KVTWeeklyEventDefinition::GetBadgeTexturePathForStatus(
    KVTWeeklyEventBadgeStatus status) const {
    if (!eventResources) return {};
    if (status < KVTWeeklyEventBadgeStatus::ThirdBadge &&
        eventResources->grayscaleBadgeTextureIsSet())
        return PathOf(eventResources->grayscaleBadgeResourceDefinition);
    return PathOf(eventResources->badgeResourceDefinition);
}

std::string KVTWeeklyEventDefinition::GetMarkerSpritePath() const {
    return eventResources ? PathOf(eventResources->markerResourceDefinition) : std::string();
}

}  // namespace KVT::Events
