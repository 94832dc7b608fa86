#pragma once
// Downloadable table backgrounds in the playable app. The feature is
// dormant: only the configuration setting "DownloadableBackgrounds" ("true"
// or "1"; off by default) creates it. Then the manager keeps its folders in
// the data folder, fetches over the REST layer's HTTP client, is driven by
// the game manager under the name "KVTDynamicContentManager" (loaded before
// the game logic, so a saved downloaded background comes back; first update
// after the ad manager; every frame; every save), offers its promotion
// among the start-up prompts, opens the customization picker on the
// backgrounds and follows the picker's pages (badge, scroll to new ones). Undone when destroyed
// (before the game manager).
#include <filesystem>
#include <memory>

namespace Engine {
class World;
namespace Net {
class HttpClient;
}
}  // namespace Engine
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;

class RummyPlayDownloadableContent {
public:
    static constexpr const char* SETTING = "DownloadableBackgrounds";
    static constexpr const char* MANAGER_NAME = "KVTDynamicContentManager";
    static constexpr const char* PROMOTION_PROMPT = "KVTDynamicContentManager.Promotion";

    // None unless the setting switches the feature on (or the network is missing).
    static std::unique_ptr<RummyPlayDownloadableContent> AttachIfSwitchedOn(
        Engine::World& world, RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
        const std::filesystem::path& dataFolder);
    ~RummyPlayDownloadableContent();
    RummyPlayDownloadableContent(const RummyPlayDownloadableContent&) = delete;
    RummyPlayDownloadableContent& operator=(const RummyPlayDownloadableContent&) = delete;

private:
    struct Parts;
    RummyPlayDownloadableContent(Engine::World& world, RummyGameManager& manager,
                                 KVT::UI::KVTUIManager& ui, const std::filesystem::path& dataFolder,
                                 Engine::Net::HttpClient& client);
    RummyGameManager& manager_;
    KVT::UI::KVTUIManager& ui_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Rummy::App
