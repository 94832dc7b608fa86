#include "app/play/RummyPlayAppServices.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayShell.h"
#include "engine/backend/Host.h"
#include "platform/system/KVTDesktopUrlOpener.h"
#include "platform/system/KVTLowMemoryNotice.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {
namespace {

// A headless run's links: one line with the address's scheme and site (the
// path and query may carry codes that belong to the person), nothing opened.
class HeadlessUrlOpener : public KVT::Platform::KVTIUrlOpener {
public:
    bool OpenURL(std::string_view url) override {
        if (!KVT::Platform::KVTDesktopUrlOpener::IsOpenable(url)) return false;
        const size_t scheme = url.find(':');
        // A web address up to its path; a mail address up to its subject and
        // body, which carry the person's data.
        size_t siteEnd = url.find_first_of("?#", scheme);
        if (url.substr(scheme, 3) == "://") siteEnd = url.find_first_of("/?#", scheme + 3);
        const std::string site(url.substr(0, std::min(siteEnd, url.size())));
        std::fprintf(stderr, "rummy: open link %s\n", site.c_str());
        return true;
    }
};

}  // namespace

RummyPlayAppServices::RummyPlayAppServices(Engine::Host& host, RummyGameManager& manager,
                                           RummyPlayShell& shell, RummyLoadingScreen& loading)
    : host_(host), manager_(manager), shell_(shell), loading_(loading) {
    host_.SetLowMemoryHandler([] { KVT::Platform::KVTLowMemoryNotice::Raise(); });
    manager_.launchIntent = &launchIntent_;
    if (host_.GetBackend().IsHeadless())
        urlOpener_ = std::make_unique<HeadlessUrlOpener>();
    else
        urlOpener_ = std::make_unique<KVT::Platform::KVTDesktopUrlOpener>();
    KVT::Platform::KVTIUrlOpener::SetInstance(urlOpener_.get());
    auto& ui = shell_.ui();
    manager_.SetAction("KVTUIManager.HandleLowMemoryCallback",
                       [&ui] { ui.HandleLowMemoryCallback(); });
    // The menus' refresh of the settings list runs as the game manager's.
    manager_.refreshSettingsListView = ui.rummyServices().updateSettingsMenu;
    ui.rummyServices().updateSettingsMenu = [this] { manager_.UpdateSettingsMenu(); };
    ui.services().onBlockingViewDismissed = [this] { manager_.OnBlockingViewDismissed(); };
    manager_.startPlayButtonGlow = [&ui] { ui.StartPlayButtonGlow(); };
    manager_.attemptShowDailyStreakHubStartup = [&ui](std::function<void()> onDismissed) {
        return ui.AttemptShowDailyStreakHubStartup(std::move(onDismissed));
    };
    loading_.ConnectGameManager(&manager_);
}

RummyPlayAppServices::~RummyPlayAppServices() {
    loading_.ConnectGameManager(nullptr);
    auto& ui = shell_.ui();
    manager_.attemptShowDailyStreakHubStartup = nullptr;
    manager_.startPlayButtonGlow = nullptr;
    ui.services().onBlockingViewDismissed = nullptr;
    ui.rummyServices().updateSettingsMenu = manager_.refreshSettingsListView;
    manager_.refreshSettingsListView = nullptr;
    manager_.SetAction("KVTUIManager.HandleLowMemoryCallback", nullptr);
    manager_.launchIntent = nullptr;
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    host_.SetLowMemoryHandler(nullptr);
}

}  // namespace Rummy::App
