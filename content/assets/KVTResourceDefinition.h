#pragma once
// The base of every customization, card, emote and avatar definition: the
// option's catalogue flags (default, active, premium, unlockable reward,
// puzzle and temporary unlocks), its progress marks, its id and display
// order, and where its pictures live (a bundle name: the art's folder below
// the resource root, and the resource names of its images).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Resources;
class Texture;
}  // namespace Engine

namespace KVT::Assets {

enum class KVTLayoutOrientation : std::int32_t { Portrait = 1, Landscape = 2 };

class KVTResourceDefinition {
public:
    virtual ~KVTResourceDefinition() = default;

    std::string name;
    bool _isDefault = false;
    // Whether the option is offered now: a reward switches it on when it is
    // unlocked and off while it is locked.
    bool _isActive = true;
    // A catalogue flag: the option is premium (the emote celebration rule and
    // the computer players' hat draw read it).
    bool _isPremiumOption = false;
    bool _isUnlockableReward = false;
    bool _isPuzzleUnlockOption = false;
    bool _isTemporaryUnlockOption = false;
    bool isNew = false;
    // Marks a customization tile shows: a progress count, locked, one of the
    // puzzle gallery's puzzles.
    bool IsInProgress = false;
    int currProgressAmount = 0;
    int fullProgressAmount = 0;
    bool IsLocked = false;
    bool IsPuzzleGalleryPuzzle = false;
    // The art's folder (inside the layout folder) and the name of its image.
    std::string assetBundleName;
    std::string resourceName;
    std::int32_t _uniqueId = 0;
    std::int32_t _displayOrder = 0;
    // The pictures a customization grid shows for it (one tile each); its
    // resource name when none are listed.
    std::vector<std::string> customizationUIAssets;

    virtual bool IsDefault() const { return _isDefault; }
    virtual bool IsActive() const { return _isActive; }
    virtual void SetIsActive(bool active) { _isActive = active; }
    virtual bool IsPremiumOption() const { return _isPremiumOption; }
    virtual bool isUnlockableReward() const { return _isUnlockableReward; }
    virtual bool IsPuzzleUnlockOption() const { return _isPuzzleUnlockOption; }
    virtual std::int32_t UniqueId() const { return _uniqueId; }
    virtual std::int32_t DisplayOrder() const { return _displayOrder; }
    virtual bool IsOptionAvailableForDeviceType() const { return true; }
    // Where the option's pictures lie below the resource root: its bundle
    // name.
    virtual std::string GetRelativeAssetBundlePath() const { return assetBundleName; }
    // The option's pictures by name: its resource name.
    virtual std::vector<std::string> GetResourceFileNames() const { return {resourceName}; }
    // The first picture's name; empty without one.
    virtual std::string GetDefaultAssetName() const;
    // The default picture (LoadAsset of its name); null, logged, when it is
    // missing or does not decode.
    virtual std::shared_ptr<Engine::Texture> LoadDefaultAsset(Engine::Resources& resources);
    // One picture by name: "<GetRelativeAssetBundlePath>/<name>", loaded
    // already or below the resource root with or without a picture
    // extension; null for an empty name or when it is not there.
    virtual std::shared_ptr<Engine::Texture> LoadAsset(Engine::Resources& resources,
                                                       const std::string& name) const;
    // The pictures a customization grid shows: the listed ones, else the
    // resource file names.
    virtual std::vector<std::string> GetCustomizationUIAssetNames(
        KVTLayoutOrientation /*orientation*/) const {
        if (!customizationUIAssets.empty()) return customizationUIAssets;
        return GetResourceFileNames();
    }
    // A member-wise copy of the same kind.
    virtual std::shared_ptr<KVTResourceDefinition> Clone() const {
        return std::make_shared<KVTResourceDefinition>(*this);
    }

    bool IsTemporaryUnlockOption() const { return _isTemporaryUnlockOption; }
    // One picture per name through LoadAsset, in list order (null where one
    // is not there).
    std::vector<std::shared_ptr<Engine::Texture>> LoadAssets(
        Engine::Resources& resources, const std::vector<std::string>& names) const;
};

}  // namespace KVT::Assets
