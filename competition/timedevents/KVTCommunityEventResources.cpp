// A community event's reward pictures: the rewards' definitions, loading a
// definition's picture and filling picture slots.
#include "competition/timedevents/KVTCommunityEventResources.h"

#include <algorithm>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::TimedEvents {

using Common::KVTLogger;

namespace {

// Replaces the first occurrence of the marker; text without the marker comes back unchanged.
std::string Replace(std::string text, const std::string& marker, const std::string& value) {
    if (const auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

// The override wins when set. With neither an override nor a UI manager the answer is false, so
// LoadAsset asks for portrait pictures.
bool Landscape() {
    if (KVTCommunityEventResourceDefinition::isLandscape)
        return KVTCommunityEventResourceDefinition::isLandscape();
    const auto* ui = UI::KVTIUIManager::instance();
    return ui && ui->isLandscape();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The rewards' definitions

const Common::KVTCustomizationOptions* KVTCommunityEventCustomizationLookup::Options() {
    // A provider's answer is final: when it returns null there is no fallback to the game logic.
    if (provider) return provider();
    const auto* gameManager = Common::KVTGameManagerBase::instance();
    const auto* logic = gameManager ? gameManager->gameLogicBase() : nullptr;
    return logic ? logic->playCustomizationOptions.get() : nullptr;
}

ResourceDefinitionPtr KVTCommunityEventTierReward::GetResourceDefinitionForReward() const {
    // A definition found once is kept and shared by later calls, which then need neither the
    // options nor another lookup. A failed lookup stores nothing in the reward.
    if (definition) return definition;
    const auto* options = KVTCommunityEventCustomizationLookup::Options();
    std::shared_ptr<Common::KVTResourceDefinition> found;
    const char* kind = nullptr;
    // Each case sets kind before it tests options, so missing options end in the same logged error
    // as an unknown ID.
    switch (type) {
        case KVTVisualCustomizationRewardType::CardBack:
            kind = "Card Back";
            if (options) found = options->GetCardBackForId(rewardID);
            break;
        case KVTVisualCustomizationRewardType::Background:
            kind = "Background";
            if (options) found = options->GetBackgroundForId(rewardID);
            break;
        case KVTVisualCustomizationRewardType::CardFace:
            kind = "Card Face";
            if (options) found = options->GetCardFaceForId(rewardID);
            break;
        // Other reward types have no picture to look up and give null without logging.
        default:
            return nullptr;
    }
    if (!found) {
        KVTLogger::LogError(std::string("Unable to find ") + kind +
                            " with ID: " + std::to_string(rewardID) +
                            ".  Did you forget to update the VisualCustomizationOptions asset?");
        return nullptr;
    }
    definition = std::make_shared<KVTCommunityEventResourceDefinition>(found, type,
                                                                       optionalResourcesPathName);
    return definition;
}

// Rewards without a definition are left out, so the list can be shorter than tierRewards and its
// indexes need not match.
const std::vector<ResourceDefinitionPtr>& KVTCommunityEventTierRewards::BuildDefinitions() const {
    std::vector<ResourceDefinitionPtr> built;
    for (const auto& reward : tierRewards)
        if (auto d = reward.GetResourceDefinitionForReward()) built.push_back(std::move(d));
    // The list is stored even when empty, so GetAllDefinitionsForRewards does not repeat the
    // lookups. Building again replaces the list, so references into the earlier one must not be
    // kept.
    definitions = std::move(built);
    return *definitions;
}

const std::vector<ResourceDefinitionPtr>&
KVTCommunityEventTierRewards::GetAllDefinitionsForRewards() const {
    return definitions ? *definitions : BuildDefinitions();
}

ResourceDefinitionPtr KVTCommunityEventTierRewards::GetPreviewDefinitionForRewards() const {
    const auto& all = GetAllDefinitionsForRewards();
    // Counts the definitions found, not the rewards listed: a tier of two rewards with one lookup
    // failed still returns the other. Callers that care about the listed number must check
    // tierRewards themselves.
    return all.size() == 1 ? all.front() : nullptr;
}

std::vector<ResourceDefinitionPtr> KVTCommunityEventVariant::GetPreviewDefinitionsForRewards(
    bool includeNulls) const {
    std::vector<ResourceDefinitionPtr> previews;
    for (const auto& tier : tierRewards) {
        auto preview = tier.GetPreviewDefinitionForRewards();
        // With includeNulls the result has one entry per tier, so index i is tier i. Without it
        // the entries close up and that link is lost.
        if (preview || includeNulls) previews.push_back(std::move(preview));
    }
    return previews;
}

std::vector<ResourceDefinitionPtr> KVTCommunityEventVariant::GetAllDefinitionsForRewards() const {
    std::vector<ResourceDefinitionPtr> all;
    for (const auto& tier : tierRewards) {
        const auto& group = tier.GetAllDefinitionsForRewards();
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// ---------------------------------------------------------------------------------------
// One definition's picture

TextureHandle KVTCommunityEventResourceDefinition::LoadAsset() const {
    // A named built-in picture needs no resource and bypasses the orientation choice. Its result
    // is returned unchecked, so callers test both the handle and its asset.
    if (!optionalResourcesPathName.empty())
        return Assets::KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(
            optionalResourcesPathName);
    if (!resource) return nullptr;
    const auto names = resource->GetCustomizationUIAssetNames(
        Landscape() ? Common::KVTLayoutOrientation::Landscape
                    : Common::KVTLayoutOrientation::Portrait);
    // An option that names no picture is not treated as a load error, so nothing is logged.
    if (names.empty() || names.front().empty()) return nullptr;
    auto loaded = Assets::KVTAssetBundleAssetLoader::LoadAsset<Engine::Texture>(
        resource->assetBundleName, names.front());
    // A handle can exist without an asset in it; both cases count as a failed load.
    if (!loaded || !loaded->asset()) {
        KVTLogger::LogError(
            Replace(Replace(LOAD_ERROR, "{0}", names.front()), "{1}", resource->assetBundleName));
        return nullptr;
    }
    return loaded;
}

Engine::Rect KVTCommunityEventResourceDefinition::GetUVForAspectRatio(float aspectRatio) const {
    // A ratio of 0 is what Load passes for a slot without a fitter, and it selects the whole
    // picture even for a background.
    if (aspectRatio > 0.0f)
        if (const auto* background =
                dynamic_cast<const Common::KVTBackgroundDefinition*>(resource.get()))
            return background->GetUVRectForThumbnailsAspectRatio(aspectRatio);
    return Engine::Rect(0, 0, 1, 1);
}

void KVTCommunityEventResourceDefinition::UnlockResource() const {
    // Does nothing without the rewards service or a resource. The reward is identified by its type
    // together with the resource's unique ID as text.
    auto* rewards = Common::KVTIVisualCustomizationUnlockableRewards::instance();
    if (rewards && resource)
        rewards->AttemptToUnlockDynamicReward(rewardType, std::to_string(resource->UniqueId()));
}

// ---------------------------------------------------------------------------------------
// Filling picture slots

void KVTCommunityEventTextureLoader::Load(const std::vector<ResourceDefinitionPtr>& definitions) {
    // Clears the slots and releases the pictures of an earlier call first, so slots that get
    // nothing this time do not keep an old picture.
    Unload();
    std::vector<bool> taken(definitions.size(), false);
    // Claims the first unused, non-null definition that fits. Marking it in taken keeps a
    // definition from filling two slots.
    auto take = [&](auto&& fits) -> ResourceDefinitionPtr {
        for (std::size_t i = 0; i < definitions.size(); ++i)
            if (definitions[i] && !taken[i] && fits(*definitions[i])) {
                taken[i] = true;
                return definitions[i];
            }
        return nullptr;
    };
    // Preferred types claim their definitions before any slot falls back. With preferred types
    // card back, background and the definitions background, card face, the list becomes null,
    // background. Slot 0 then falls back to the card face, and slot 1 still gets the background.
    std::vector<ResourceDefinitionPtr> preferred;
    for (const auto type : preferredRewardTypes)
        preferred.push_back(take([type](const auto& d) { return d.rewardType == type; }));
    for (std::size_t j = 0; j < rawImages.size(); ++j) {
        auto* image = rawImages[j].Get();
        ResourceDefinitionPtr chosen = j < preferred.size() ? preferred[j] : nullptr;
        // The fallback claims a definition before the image is checked, so a slot whose image is
        // gone still uses one up and later slots keep their place in the order.
        if (!chosen) chosen = take([](const auto&) { return true; });
        if (!chosen || !image) continue;
        auto texture = chosen->LoadAsset();
        // A failed load does not try another definition; the slot stays cleared by Unload.
        if (!texture || !texture->asset()) continue;
        const auto* fitter = j < ratioFitters.size() ? ratioFitters[j].Get() : nullptr;
        image->SetTexture(texture->asset());
        image->SetUvRect(chosen->GetUVForAspectRatio(fitter ? fitter->AspectRatio() : 0.0f));
        // The handle is kept for as long as the image shows its texture; Unload releases it.
        loadedAssets.push_back(std::move(texture));
    }
}

void KVTCommunityEventTextureLoader::Unload() {
    // Images let go of their textures before the assets are unloaded, so no slot is left pointing
    // at a released texture.
    for (auto& image : rawImages)
        if (auto* i = image.Get()) i->SetTexture(nullptr);
    for (auto& asset : loadedAssets)
        if (asset) asset->Unload();
    loadedAssets.clear();
}

// Switches the slots' objects on or off and leaves the loaded pictures alone, so showing them
// again needs no new load.
void KVTCommunityEventTextureLoader::ToggleVisibility(bool visible) {
    for (auto& image : rawImages)
        if (auto* i = image.Get()) i->GetObject().SetActive(visible);
}

}  // namespace KVT::TimedEvents
