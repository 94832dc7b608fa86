/*
 * Serves sprites from two cache levels: maps from resource name to texture handle, split by type
 * and style, and one map from handle to sprite. The GetOrCreate calls fill both levels and the
 * unload calls empty them. The type string selects the name pattern, the map and the bundle, so a
 * new type needs a branch in each of those lookups and an entry in the list of types. Switching
 * the style sends later requests to other maps and leaves loaded pictures in place.
 */
#pragma once
// Avatar and emote pictures by id or resource name: the resource name comes
// from the asset type's pattern, the bundle from the type and the current art
// style (modern or classic). One texture handle and one sprite per picture
// and style, shared by every view, until an unload covers its type and style.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"

namespace TBX::Assets {

class TBXAssetBundleAssetManager
    : public KVT::Common::KVTSingletonManagerBehaviour<TBXAssetBundleAssetManager> {
public:
    using TextureHandle = KVT::Assets::KVTAssetBundleAsset<Engine::Texture>;
    using TextureMap = std::map<std::string, std::unique_ptr<TextureHandle>, std::less<>>;

    // Callers pass these values as assetType. They are compared by content, and any other value
    // gives no resource name, no map and no bundle.
    static constexpr std::string_view LEAGUES_AVATAR_ASSET_BUNDLE_TYPE = "AVATAR_LEAGUES";
    static constexpr std::string_view RELAXED_AVATAR_ASSET_BUNDLE_TYPE = "AVATAR_RELAXED";
    static constexpr std::string_view EMOTES_ASSET_BUNDLE_TYPE = "EMOTES";
    static constexpr std::string_view APP_USER_AVATAR_ASSET_BUNDLE_TYPE = "AVATAR_APP_USER";

    // The bundle names are read at load time, so a change affects later loads and not the pictures
    // already held.
    std::string modernLeaguesAvatarsAssetBundleName = "avatars_leagues_modern";
    std::string classicLeaguesAvatarsAssetBundleName = "avatars_leagues_classic";
    std::string modernAvatarAssetBundleName = "avatars_relaxed_modern";
    std::string classicAvatarAssetBundleName = "avatars_relaxed_classic";
    std::string modernEmoteAssetBundleName = "emotes_modern";
    std::string classicEmoteAssetBundleName = "emotes_classic";
    // These defaults equal the relaxed avatar bundles, but the maps stay separate: one picture
    // requested under both types gets two handles and two sprites.
    std::string modernAppUserAvatarAssetBundleName = "avatars_relaxed_modern";
    std::string classicAppUserAvatarAssetBundleName = "avatars_relaxed_classic";

    ~TBXAssetBundleAssetManager() override;

    static std::vector<std::string> GetAllAssetTypeOptions();
    static std::optional<std::string> GetTextureAssetResourceName(int id,
                                                                  std::string_view assetType);

    // The user's art-style setting; the card-game game manager sets the
    // source (classic without one).
    void SetModernStyleSource(std::function<bool()> source) {
        // The source is called on every style lookup, including those made by the destructor, so
        // whatever it captures must outlive the manager.
        modernStyleSource_ = std::move(source);
    }
    virtual bool IsUsingModernStyleAssets() const {
        return modernStyleSource_ && modernStyleSource_();
    }

    // Without `modern` the current style decides. The result points at a member map, or is null
    // for an unknown type.
    TextureMap* GetLoadedTextureAssetDictionary(std::string_view assetType,
                                                std::optional<bool> modern = {});
    std::optional<std::string> GetAssetBundleName(std::string_view assetType,
                                                  std::optional<bool> modern = {}) const;

    // Returns null on failure; suppressErrors silences this class's log message and changes
    // nothing else.
    std::shared_ptr<Engine::Sprite> GetOrCreateSpriteById(int id, std::string_view assetType,
                                                          bool suppressErrors = false);
    std::shared_ptr<Engine::Sprite> GetOrCreateSpriteByName(std::string_view resourceName,
                                                            std::string_view assetType,
                                                            bool suppressErrors = false);
    std::shared_ptr<Engine::Sprite> CreateSpriteFromExistingLoadedAssetInDictionary(
        TextureMap& map, std::string_view resourceName);
    // Takes no ownership: the handle must stay alive, and its cache entry must be erased before it
    // is destroyed, as UnloadMap does for handles in the maps.
    std::shared_ptr<Engine::Sprite> CreateSpriteFromExistingLoadedAsset(TextureHandle* handle);

    void UnloadAllLeaguesAvatarAssets();
    void UnloadAllLoadedAssets();
    void UnloadAllLoadedAssetsOfSpecificTypeAndStyle(std::string_view assetType, bool modern);

    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}

private:
    void UnloadMap(TextureMap& map);

    std::function<bool()> modernStyleSource_;
    TextureMap loadedLeaguesAvatarClassicAssets, loadedLeaguesAvatarModernAssets,
        loadedRelaxedAvatarClassicAssets, loadedRelaxedAvatarModernAssets, loadedEmoteClassicAssets,
        loadedEmoteModernAssets, loadedAppUserAvatarClassicAssets, loadedAppUserAvatarModernAssets;
    std::map<const TextureHandle*, std::shared_ptr<Engine::Sprite>> loadedSprites;
};

}  // namespace TBX::Assets
