#pragma once
// The base of the customization, card, emote and avatar definitions: catalogue
// flags, progress, and where the option's pictures live in a bundle.
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTAssetBundleAssetLoader.h"

namespace KVT::Assets {

class KVTResourceDefinition {
public:
    virtual ~KVTResourceDefinition() = default;

    std::string name;
    bool _isDefault = false;
    bool _isActive = true;
    bool _isPremiumOption = false;
    bool _isUnlockableReward = false;
    bool _isPuzzleUnlockOption = false;
    bool _isTemporaryUnlockOption = false;
    bool isNew = false;
    bool IsInProgress = false;
    int currProgressAmount = 0;
    int fullProgressAmount = 0;
    bool IsLocked = false;
    bool IsPuzzleGalleryPuzzle = false;
    std::string assetBundleName;
    std::string resourceName;
    std::string _uniqueId;
    int _displayOrder = 0;

    virtual bool IsDefault() const { return _isDefault; }
    virtual bool IsActive() const { return _isActive; }
    virtual void SetIsActive(bool active) { _isActive = active; }
    virtual bool IsPremiumOption() const { return _isPremiumOption; }
    virtual bool isUnlockableReward() const { return _isUnlockableReward; }
    virtual bool IsPuzzleUnlockOption() const { return _isPuzzleUnlockOption; }
    virtual const std::string& UniqueId() const { return _uniqueId; }
    virtual int DisplayOrder() const { return _displayOrder; }
    virtual bool IsOptionAvailableForDeviceType() const { return true; }
    virtual std::string GetRelativeAssetBundlePath() const { return assetBundleName; }
    virtual std::vector<std::string> GetResourceFileNames() const { return {resourceName}; }
    // The first file name; empty without one.
    virtual std::string GetDefaultAssetName() const {
        const auto names = GetResourceFileNames();
        return names.empty() ? std::string() : names.front();
    }
    virtual std::unique_ptr<KVTAssetBundleAsset<Engine::Texture>> LoadDefaultAsset() const {
        return LoadAsset(GetDefaultAssetName());
    }
    // Null for an empty name.
    virtual std::unique_ptr<KVTAssetBundleAsset<Engine::Texture>> LoadAsset(
        const std::string& assetName) const {
        if (assetName.empty()) return nullptr;
        return KVTAssetBundleAssetLoader::LoadAsset<Engine::Texture>(GetRelativeAssetBundlePath(),
                                                                     assetName);
    }
    virtual std::vector<std::string> GetCustomizationUIAssetNames(bool /*landscape*/) const {
        return GetResourceFileNames();
    }
    virtual std::unique_ptr<KVTResourceDefinition> Clone() const {
        return std::make_unique<KVTResourceDefinition>(*this);
    }

    bool IsTemporaryUnlockOption() const { return _isTemporaryUnlockOption; }
    // One handle per name, in order.
    std::vector<std::unique_ptr<KVTAssetBundleAsset<Engine::Texture>>> LoadAssets(
        const std::vector<std::string>& names) const {
        std::vector<std::unique_ptr<KVTAssetBundleAsset<Engine::Texture>>> handles;
        for (const auto& n : names) handles.push_back(LoadAsset(n));
        return handles;
    }
};

}  // namespace KVT::Assets
