#pragma once
// The catalogue entries of composed avatars: a base, a hairstyle, a hair
// colour, an overlay and a hat, each with the resource-definition fields
// (name, unique id, display order, flags, bundle and resource names).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "player/avatars/KVTAvatarDefinition.h"

namespace Engine {
class Texture;
}

namespace TBX::Avatars {

using KVT::Avatars::KVTAvatarDefinition;

// Loads a texture by bundle path and resource name; none when it is missing.
using TBXAvatarTextureLoader = std::function<std::shared_ptr<Engine::Texture>(
    const std::string& bundlePath, const std::string& resourceName)>;

class TBXAvatarDefinition : public KVTAvatarDefinition {
public:
    std::string modernAvatarAssetBundleName;

    // The bundle of the art style the card game's bundle asset manager uses
    // (the classic one without it).
    std::string GetRelativeAssetBundlePath() const override;
    virtual std::string GetRelativeAssetBundlePath(bool modernArtStyle) const {
        return modernArtStyle ? modernAvatarAssetBundleName : assetBundleName;
    }
    const std::string& GetModernAssetBundlePath() const { return modernAvatarAssetBundleName; }
    std::shared_ptr<Engine::Texture> GetAvatarAsset(const TBXAvatarTextureLoader& loader,
                                                    bool modernArtStyle) const {
        return LoadFromBundle(loader, modernArtStyle, resourceName);
    }
    // Fills the definition from stored fields (the game's persisted avatars).
    void PopulateInfo(std::int32_t id, std::string argName, std::int32_t order, bool argDefault,
                      bool argActive, bool argPremium, std::string bundleName,
                      std::string argResourceName, std::string modernBundleName) {
        PopulateCommonInfo(id, std::move(argName), order, argDefault, argActive, argPremium);
        assetBundleName = std::move(bundleName);
        resourceName = std::move(argResourceName);
        modernAvatarAssetBundleName = std::move(modernBundleName);
    }

protected:
    // A texture of the definition's bundle for the art style; none without a
    // bundle path or a loader.
    std::shared_ptr<Engine::Texture> LoadFromBundle(const TBXAvatarTextureLoader& loader,
                                                    bool modernArtStyle,
                                                    const std::string& asset) const {
        const std::string path = GetRelativeAssetBundlePath(modernArtStyle);
        if (path.empty() || !loader) return nullptr;
        return loader(path, asset);
    }
};

// Each component copies whole, as its own kind.
struct AvatarBase : TBXAvatarDefinition {
    Engine::Color pickerColor = Engine::Color::White();

    std::shared_ptr<KVT::Assets::KVTResourceDefinition> Clone() const override {
        return std::make_shared<AvatarBase>(*this);
    }
};
struct AvatarHairstyle : TBXAvatarDefinition {
    std::shared_ptr<KVT::Assets::KVTResourceDefinition> Clone() const override {
        return std::make_shared<AvatarHairstyle>(*this);
    }
};
struct AvatarHairColor : KVTAvatarDefinition {
    Engine::Color color = Engine::Color::White();

    std::shared_ptr<KVT::Assets::KVTResourceDefinition> Clone() const override {
        return std::make_shared<AvatarHairColor>(*this);
    }

    void PopulateInfo(std::int32_t id, std::string argName, std::int32_t order, bool argDefault,
                      bool argActive, bool argPremium, float r, float g, float b, float a) {
        PopulateCommonInfo(id, std::move(argName), order, argDefault, argActive, argPremium);
        color = Engine::Color{r, g, b, a};
    }
};
struct AvatarOverlay : TBXAvatarDefinition {
    std::shared_ptr<KVT::Assets::KVTResourceDefinition> Clone() const override {
        return std::make_shared<AvatarOverlay>(*this);
    }
};
struct AvatarHat : TBXAvatarDefinition {
    std::shared_ptr<KVT::Assets::KVTResourceDefinition> Clone() const override {
        return std::make_shared<AvatarHat>(*this);
    }

    std::string previewAsset;
    // The overlay id that older avatars used in place of this hat.
    std::int32_t pairedOverlayForMigration = -1;

    void PopulateHatInfo(std::string preview, std::int32_t pairedOverlay) {
        previewAsset = std::move(preview);
        pairedOverlayForMigration = pairedOverlay;
    }
    const std::string& GetPreviewAssetPath() const { return previewAsset; }
    // The hat's preview picture from its bundle; none without a bundle path.
    std::shared_ptr<Engine::Texture> GetPreviewAsset(const TBXAvatarTextureLoader& loader,
                                                     bool modernArtStyle) const {
        return LoadFromBundle(loader, modernArtStyle, previewAsset);
    }
};

}  // namespace TBX::Avatars
