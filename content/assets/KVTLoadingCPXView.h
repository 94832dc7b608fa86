#pragma once
// The loading screen's promotion of another of the maker's apps: shown on a
// start when the last run allowed it, a full day after the first install,
// for the earliest-starting promotion running now whose app is not
// installed. The view shows "Like <this app>? Try <the other>!", the other
// app's icon and an avatar (the one the last save chose, else a random one
// of the authors' list, else the default picture); it keeps the loading
// screen up for at least two seconds. Called on a template: ShowView makes
// the copy. The parts are found on the children "Description", "Icon" and
// "Avatar" when not set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/KVTLoadingCPXDataStoreAccess.h"
#include "content/assets/KVTLoadingViewBase.h"

namespace Engine {
class Texture;
}
namespace Engine::UI {
class Label;
class RawImage;
}  // namespace Engine::UI

namespace KVT::Assets {

class KVTFileLoadAsset;
template <typename T>
class KVTAssetBundleAsset;

class KVTLoadingCPXView : public KVTLoadingViewBase {
public:
    static constexpr float MINIMUM_CPX_VIEW_TIME = 2.0f;
    static constexpr const char* NEXT_AVATAR_FILENAME = "LoadingScreen_nextAvatarFileName";
    static constexpr const char* NEXT_ASSETBUNDLE_PATH = "LoadingScreen_nextAssetBundlePath";

    struct AvatarAssetDefinition {
        std::string fileName;
        std::string assetBundleName;
    };

    KVTLoadingCPXView();
    ~KVTLoadingCPXView() override;

    KVTLoadingViewBase* ShowView(Engine::Object& parent) override;
    bool ShouldDismissView() override;
    virtual std::shared_ptr<Engine::Texture> GetAvatarTextureFromAssetBundle();

    // Stores the avatar the next start shows (in the engine's preferences).
    static void SetNextAvatar(const std::string& fileName, const std::string& assetBundlePath);
    // Running now (start at or before now, end after it, by the local
    // clock), the earliest start first, the first listed on a tie.
    static const KVTLoadingCPXDataStoreAccess::BurstData* FindMostRelevantBurst(
        const KVTLoadingCPXDataStoreAccess::BurstContainer& container, const System::DateTime& now);

    Engine::UI::Label* textDescription = nullptr;
    Engine::UI::RawImage* rawImage = nullptr;
    Engine::UI::RawImage* rawAvatarImage = nullptr;
    std::shared_ptr<Engine::Texture> defaultAvatarTexture;
    std::vector<AvatarAssetDefinition> avatarAssetDefinitions;
    double timeSinceCPXViewShown = 0.0;
    static inline bool HasViewBeenSeen = false;

private:
    void FindParts();
    bool Populate(const KVTLoadingCPXDataStoreAccess::BurstContainer& container,
                  const KVTLoadingCPXDataStoreAccess::BurstData& burst);
    void SetAvatar(std::shared_ptr<Engine::Texture> texture);
    void ReleaseTextures();

    std::unique_ptr<KVTFileLoadAsset> imageTextureAsset_;
    std::unique_ptr<KVTAssetBundleAsset<Engine::Texture>> avatarTextureAsset_;
};

}  // namespace KVT::Assets
