#pragma once
// A wiring step of a run: the avatar pictures that leagues rivals, the
// month's special opponent, picture-avatar rewards and the person's seat look
// up by id or name. The bundle loader reads the assets folder's bundles
// (assets/AssetBundles/Android, laid out at build time by
// tools/picture_avatar_art); the asset-bundle manager follows the person's
// art-style setting and is registered with the game manager for as long as
// this lives.
#include <filesystem>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

namespace Rummy::App {

class RummyGameManager;

class RummyPlayAssetBundles {
public:
    static constexpr const char* MANAGER_NAME = "TBXAssetBundleAssetManager";

    RummyPlayAssetBundles(RummyGameManager& manager, const std::filesystem::path& assets);
    ~RummyPlayAssetBundles();
    RummyPlayAssetBundles(const RummyPlayAssetBundles&) = delete;
    RummyPlayAssetBundles& operator=(const RummyPlayAssetBundles&) = delete;

    TBX::Assets::TBXAssetBundleAssetManager& bundles() { return bundles_; }

private:
    RummyGameManager& manager_;
    TBX::Assets::TBXAssetBundleAssetManager bundles_;
};

}  // namespace Rummy::App
