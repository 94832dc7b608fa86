#include "app/play/RummyPlayAssetBundles.h"

#include "app/RummyGameManager.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"

namespace Rummy::App {

RummyPlayAssetBundles::RummyPlayAssetBundles(RummyGameManager& manager,
                                             const std::filesystem::path& assets)
    : manager_(manager) {
    // The bundles are found below the assets folder wherever the app was
    // started from.
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(assets);
    bundles_.SetModernStyleSource(
        [&manager] { return manager.userSettings.usingModernStyleAssets; });
    manager.managers.Attach(MANAGER_NAME, bundles_);
}

RummyPlayAssetBundles::~RummyPlayAssetBundles() {
    manager_.managers.Detach(MANAGER_NAME);
}

}  // namespace Rummy::App
