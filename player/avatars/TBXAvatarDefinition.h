#pragma once
// The catalogue entries of composed avatars: a base, a hairstyle, a hair
// colour, an overlay and a hat, each with the resource-definition fields
// (name, unique id, display order, flags, bundle and resource names).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace Engine {
class Texture;
}

namespace TBX::Avatars {

// Loads a texture by bundle path and resource name; none when it is missing.
using TBXAvatarTextureLoader = std::function<std::shared_ptr<Engine::Texture>(
    const std::string& bundlePath, const std::string& resourceName)>;

struct KVTAvatarDefinition {
    virtual ~KVTAvatarDefinition() = default;
    std::int32_t uniqueId = 0;
    std::string name;
    std::int32_t displayOrder = 0;
    bool isDefault = false;
    bool isActive = true;
    bool isPremiumOption = false;
    bool isUnlockableReward = false;
    std::string assetBundleName;  // the classic art style's bundle
    std::string resourceName;
};

class TBXAvatarDefinition : public KVTAvatarDefinition {
public:
    std::string modernAvatarAssetBundleName;

    virtual std::string GetRelativeAssetBundlePath(bool modernArtStyle) const {
        return modernArtStyle ? modernAvatarAssetBundleName : assetBundleName;
    }
    const std::string& GetModernAssetBundlePath() const { return modernAvatarAssetBundleName; }
    std::shared_ptr<Engine::Texture> GetAvatarAsset(const TBXAvatarTextureLoader& loader,
                                                    bool modernArtStyle) const {
        const std::string path = GetRelativeAssetBundlePath(modernArtStyle);
        if (path.empty() || !loader) return nullptr;
        return loader(path, resourceName);
    }
};

struct AvatarBase : TBXAvatarDefinition {
    Engine::Color pickerColor = Engine::Color::White();
};
struct AvatarHairstyle : TBXAvatarDefinition {};
struct AvatarHairColor : KVTAvatarDefinition {
    Engine::Color color = Engine::Color::White();
};
struct AvatarOverlay : TBXAvatarDefinition {};
struct AvatarHat : TBXAvatarDefinition {
    std::string previewAsset;
    // The overlay id that older avatars used in place of this hat.
    std::int32_t pairedOverlayForMigration = -1;
};

}  // namespace TBX::Avatars
