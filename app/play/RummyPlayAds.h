#pragma once
// The ads of the playable app: the ad manager on the desktop's stand-in ad
// library (its ad params from the JSON file the configuration's
// "DesktopAdParamsFile" names; a window run without it reads the shipped
// assets/ads/DesktopAdParams.json, a headless run without it has no ads),
// and the view that "plays" its ads and fills its banner strip. Destroying
// it ends the library's thread, its queued callbacks delivered, before the
// world goes.
#include <filesystem>
#include <memory>

namespace Engine {
class Camera;
class World;
}  // namespace Engine
namespace KVT::Common {
class KVTAdManager;
class TBXGameManager;
}  // namespace KVT::Common

namespace Rummy::App {

class RummyPlayAds {
public:
    static constexpr const char* PARAMS_FILE_SETTING = "DesktopAdParamsFile";

    RummyPlayAds(Engine::World& world, KVT::Common::TBXGameManager& manager,
                 const std::filesystem::path& assets, bool headless, Engine::Camera& camera);
    ~RummyPlayAds();
    RummyPlayAds(const RummyPlayAds&) = delete;
    RummyPlayAds& operator=(const RummyPlayAds&) = delete;

    KVT::Common::KVTAdManager& adManager() { return *ads_; }

private:
    class DesktopAdView;
    KVT::Common::TBXGameManager& manager_;
    std::unique_ptr<DesktopAdView> view_;
    std::unique_ptr<KVT::Common::KVTAdManager> ads_;
};

}  // namespace Rummy::App
