#pragma once
// The ads of the playable app: the ad manager on the desktop's stand-in ad
// library (its ad params from the JSON file the configuration's
// "AdParamsFile" names, a relative path taken from the files folder;
// a window run without it reads the shipped
// assets/ads/DesktopAdParams.json, a headless run without it has no ads),
// and the view that "plays" its ads and fills its banner strip. Destroying
// it ends the library's thread, its queued callbacks delivered, before the
// world goes.
#include <filesystem>
#include <memory>

#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class Object;
class World;
}  // namespace Engine
namespace KVT::Common {
class KVTAdManager;
class TBXGameManager;
}  // namespace KVT::Common
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace Rummy::App {

class RummyPlayAds {
public:
    static constexpr const char* PARAMS_FILE_SETTING = "AdParamsFile";

    RummyPlayAds(Engine::World& world, KVT::Common::TBXGameManager& manager,
                 const std::filesystem::path& assets, const std::filesystem::path& filesFolder,
                 bool headless, Engine::Camera& camera);
    ~RummyPlayAds();
    RummyPlayAds(const RummyPlayAds&) = delete;
    RummyPlayAds& operator=(const RummyPlayAds&) = delete;

    KVT::Common::KVTAdManager& adManager() { return *ads_; }
    // Banners in the UI's banner room, where the stand-in library runs (a
    // run without ads keeps its layout as it was).
    void AttachBanners(KVT::UI::KVTUIManagerBaseCore& ui);
    // The centre of the shown video's Skip button on the screen (pixels,
    // origin bottom left); false while none shows.
    bool SkipButtonCentre(float& x, float& y) const;

private:
    class DesktopAdView;
    class BannerService;
    KVT::Common::TBXGameManager& manager_;
    Engine::World& world_;
    std::filesystem::path assets_;
    std::unique_ptr<DesktopAdView> view_;
    std::unique_ptr<KVT::Common::KVTAdManager> ads_;
    std::unique_ptr<BannerService> banners_;
    KVT::UI::KVTUIManagerBaseCore* ui_ = nullptr;
    // The object whose component forwards the window's focus changes.
    Engine::Handle<Engine::Object> focusHook_;
};

}  // namespace Rummy::App
