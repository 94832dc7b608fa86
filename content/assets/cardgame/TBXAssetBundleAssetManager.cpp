/*
 * Turns an asset type and an id or resource name into one shared sprite. A request picks the
 * handle map for the type and current style, reuses a live texture found there, and otherwise
 * loads it from the matching bundle and stores the new handle. Sprites sit in a second cache keyed
 * by the handle's address. Unloading clears a map together with the sprites made from its handles.
 */
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

#include <cstdio>

#include "foundations/logging/KVTLogger.h"

namespace TBX::Assets {

namespace {

using KVT::Common::KVTLogger;

// `digits` is a minimum width, not a limit: id 7 with 3 digits gives 007, while id 1003 with 3
// digits stays 1003.
std::string Padded(const char* prefix, int id, int digits) {
    char number[32];
    std::snprintf(number, sizeof number, "%0*d", digits, id);
    return std::string(prefix) + number;
}

}  // namespace

TBXAssetBundleAssetManager::~TBXAssetBundleAssetManager() {
    UnloadAllLoadedAssets();
}

// UnloadAllLoadedAssets walks this list, so a type left out of it would keep its handles loaded.
std::vector<std::string> TBXAssetBundleAssetManager::GetAllAssetTypeOptions() {
    return {std::string(LEAGUES_AVATAR_ASSET_BUNDLE_TYPE),
            std::string(RELAXED_AVATAR_ASSET_BUNDLE_TYPE), std::string(EMOTES_ASSET_BUNDLE_TYPE),
            std::string(APP_USER_AVATAR_ASSET_BUNDLE_TYPE)};
}

std::optional<std::string> TBXAssetBundleAssetManager::GetTextureAssetResourceName(
    int id, std::string_view assetType) {
    if (assetType == LEAGUES_AVATAR_ASSET_BUNDLE_TYPE) return Padded("img_avatar_", id, 3);
    if (assetType == RELAXED_AVATAR_ASSET_BUNDLE_TYPE ||
        assetType == APP_USER_AVATAR_ASSET_BUNDLE_TYPE)
        return Padded("img_avatar_", id, 4);
    if (assetType == EMOTES_ASSET_BUNDLE_TYPE) return Padded("img_emote_", id, 4);
    return std::nullopt;
}

TBXAssetBundleAssetManager::TextureMap* TBXAssetBundleAssetManager::GetLoadedTextureAssetDictionary(
    std::string_view assetType, std::optional<bool> modern) {
    // value_or evaluates its argument in every case, so the style source is called even when the
    // caller names a style.
    const bool m = modern.value_or(IsUsingModernStyleAssets());
    if (assetType == LEAGUES_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? &loadedLeaguesAvatarModernAssets : &loadedLeaguesAvatarClassicAssets;
    if (assetType == RELAXED_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? &loadedRelaxedAvatarModernAssets : &loadedRelaxedAvatarClassicAssets;
    if (assetType == EMOTES_ASSET_BUNDLE_TYPE)
        return m ? &loadedEmoteModernAssets : &loadedEmoteClassicAssets;
    if (assetType == APP_USER_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? &loadedAppUserAvatarModernAssets : &loadedAppUserAvatarClassicAssets;
    return nullptr;
}

std::optional<std::string> TBXAssetBundleAssetManager::GetAssetBundleName(
    std::string_view assetType, std::optional<bool> modern) const {
    const bool m = modern.value_or(IsUsingModernStyleAssets());
    if (assetType == LEAGUES_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? modernLeaguesAvatarsAssetBundleName : classicLeaguesAvatarsAssetBundleName;
    if (assetType == RELAXED_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? modernAvatarAssetBundleName : classicAvatarAssetBundleName;
    if (assetType == EMOTES_ASSET_BUNDLE_TYPE)
        return m ? modernEmoteAssetBundleName : classicEmoteAssetBundleName;
    if (assetType == APP_USER_AVATAR_ASSET_BUNDLE_TYPE)
        return m ? modernAppUserAvatarAssetBundleName : classicAppUserAvatarAssetBundleName;
    return std::nullopt;
}

std::shared_ptr<Engine::Sprite> TBXAssetBundleAssetManager::GetOrCreateSpriteById(
    int id, std::string_view assetType, bool suppressErrors) {
    auto name = GetTextureAssetResourceName(id, assetType);
    // An unknown type has no name. Passing an empty one lets the by-name path report the failure
    // and honour suppressErrors.
    return GetOrCreateSpriteByName(name.value_or(""), assetType, suppressErrors);
}

std::shared_ptr<Engine::Sprite> TBXAssetBundleAssetManager::GetOrCreateSpriteByName(
    std::string_view resourceName, std::string_view assetType, bool suppressErrors) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<Engine::Sprite> {
        if (!suppressErrors) KVTLogger::LogError(message);
        return nullptr;
    };
    if (resourceName.empty()) return fail("Texture resource name is null or empty.");
    TextureMap* map = GetLoadedTextureAssetDictionary(assetType);
    if (map == nullptr) return fail("Could not get Loaded Texture Asset Dictionary");
    if (auto sprite = CreateSpriteFromExistingLoadedAssetInDictionary(*map, resourceName))
        return sprite;
    // A name still found here has a handle that lost its asset. It must be removed first, because
    // emplace leaves an existing key untouched and would not store the new handle.
    if (auto stale = map->find(resourceName); stale != map->end()) {
        loadedSprites.erase(stale->second.get());
        stale->second->Unload();
        map->erase(stale);
    }
    // The style is asked for a second time here, so the source must not change its answer between
    // the map lookup and this one.
    auto bundle = GetAssetBundleName(assetType);
    if (!bundle)
        return fail("Could not get Asset Bundle Name Associated with asset type " +
                    std::string(assetType));
    auto handle =
        KVT::Assets::KVTAssetBundleAssetLoader::LoadAsset<Engine::Texture>(*bundle, resourceName);
    if (handle && handle->asset()) {
        // Moving the unique_ptr into the map leaves the handle at the same address, so this
        // pointer stays valid and can serve as the sprite's key.
        TextureHandle* stored = handle.get();
        map->emplace(std::string(resourceName), std::move(handle));
        return CreateSpriteFromExistingLoadedAsset(stored);
    }
    // A handle without an asset still counts as a reference in the loader, so it is given back.
    // Nothing is stored, and the next request tries the load again.
    if (handle) handle->Unload();
    return fail("Unable to load asset: " + std::string(resourceName) + " out of asset bundle " +
                *bundle);
}

std::shared_ptr<Engine::Sprite>
TBXAssetBundleAssetManager::CreateSpriteFromExistingLoadedAssetInDictionary(
    TextureMap& map, std::string_view resourceName) {
    auto it = map.find(resourceName);
    return it == map.end() ? nullptr : CreateSpriteFromExistingLoadedAsset(it->second.get());
}

std::shared_ptr<Engine::Sprite> TBXAssetBundleAssetManager::CreateSpriteFromExistingLoadedAsset(
    TextureHandle* handle) {
    if (handle == nullptr || !handle->asset()) return nullptr;
    // Returning the cached sprite is what makes repeated requests compare equal by pointer.
    if (auto it = loadedSprites.find(handle); it != loadedSprites.end()) return it->second;
    const auto& texture = handle->asset();
    auto sprite = std::make_shared<Engine::Sprite>(
        texture,
        Engine::Rect{0.0f, 0.0f, static_cast<float>(texture->Width()),
                     static_cast<float>(texture->Height())},
        Engine::Vector2{0.5f, 0.5f});
    loadedSprites.emplace(handle, sprite);
    return sprite;
}

void TBXAssetBundleAssetManager::UnloadMap(TextureMap& map) {
    for (auto& [name, handle] : map) {
        // The sprite entry goes before map.clear() frees the handle. A later handle could be
        // allocated at the same address and would then find the old sprite. Views that hold the
        // sprite keep it alive through their own shared_ptr.
        loadedSprites.erase(handle.get());
        handle->Unload();
    }
    map.clear();
}

void TBXAssetBundleAssetManager::UnloadAllLeaguesAvatarAssets() {
    // No style is passed, so this clears the map of the current style. The type is a known one, so
    // the pointer cannot be null.
    UnloadMap(*GetLoadedTextureAssetDictionary(LEAGUES_AVATAR_ASSET_BUNDLE_TYPE));
}

void TBXAssetBundleAssetManager::UnloadAllLoadedAssets() {
    for (const auto& type : GetAllAssetTypeOptions()) {
        UnloadAllLoadedAssetsOfSpecificTypeAndStyle(type, true);
        UnloadAllLoadedAssetsOfSpecificTypeAndStyle(type, false);
    }
}

void TBXAssetBundleAssetManager::UnloadAllLoadedAssetsOfSpecificTypeAndStyle(
    std::string_view assetType, bool modern) {
    // An unknown type has no map and is ignored.
    if (TextureMap* map = GetLoadedTextureAssetDictionary(assetType, modern)) UnloadMap(*map);
}

}  // namespace TBX::Assets
