#pragma once
// What a community event's reward shows: the reward's customization option
// (background, card back or card face) or a built-in picture in its place,
// and the loader that fills a layout's picture slots from such definitions,
// preferred reward types first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTAsset.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {
class KVTCustomizationOptions;
}

namespace KVT::TimedEvents {

using Common::KVTVisualCustomizationRewardType;
using TextureHandle = std::unique_ptr<Assets::KVTAsset<Engine::Texture>>;

class KVTCommunityEventResourceDefinition {
public:
    static constexpr const char* LOAD_ERROR =
        "KVTCommunityEventRewardItemView - Unable to load the image {0} from AssetBundlePath {1}";

    KVTCommunityEventResourceDefinition(std::shared_ptr<Common::KVTResourceDefinition> resource,
                                        KVTVisualCustomizationRewardType type,
                                        std::string optionalResourcesPathName)
        : rewardType(type),
          resource(std::move(resource)),
          optionalResourcesPathName(std::move(optionalResourcesPathName)) {}

    // The built-in picture when one is named, else the option's first
    // customization picture for the screen's orientation; none (logged) when
    // it does not load.
    TextureHandle LoadAsset() const;
    // The part of the picture a slot of that aspect ratio shows: a
    // background's thumbnail part, else the whole picture.
    Engine::Rect GetUVForAspectRatio(float aspectRatio) const;
    // Unlocks the option as a dynamic reward of the reward's type.
    void UnlockResource() const;
    const std::shared_ptr<Common::KVTResourceDefinition>& GetResourceDefinition() const {
        return resource;
    }

    KVTVisualCustomizationRewardType rewardType;
    std::shared_ptr<Common::KVTResourceDefinition> resource;
    std::string optionalResourcesPathName;
    // The screen's orientation for the customization pictures; unset: the UI
    // manager's.
    static inline std::function<bool()> isLandscape;
};

using ResourceDefinitionPtr = std::shared_ptr<KVTCommunityEventResourceDefinition>;

// Where the rewards' options are looked up: the current game logic's
// customization options unless a provider is set.
struct KVTCommunityEventCustomizationLookup {
    static inline std::function<const Common::KVTCustomizationOptions*()> provider;
    static const Common::KVTCustomizationOptions* Options();
};

// Fills picture slots: each raw image shows one definition's picture.
class KVTCommunityEventTextureLoader {
public:
    std::vector<Engine::Handle<Engine::UI::RawImage>> rawImages;
    // Parallel to rawImages; a slot without one takes the ratio 0.
    std::vector<Engine::Handle<Engine::UI::AspectRatioFitter>> ratioFitters;
    std::vector<KVTVisualCustomizationRewardType> preferredRewardTypes;
    std::vector<TextureHandle> loadedAssets;

    // Slot j takes the first unused definition of the j-th preferred type,
    // else the first unused one; a slot left over stays white.
    void Load(const std::vector<ResourceDefinitionPtr>& definitions);
    // Every slot white again and every picture released.
    void Unload();
    void ToggleVisibility(bool visible);
};

}  // namespace KVT::TimedEvents
