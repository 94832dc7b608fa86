#pragma once
// The privacy side of the running app: the loading screen's consent steps
// (flags, bucket, postbacks, consent notice), the data-rights manager with
// its screens over the UI manager, and the Settings, Legal entries that start
// its flows. Lives for the run; unregisters what it registered when it goes.
#include <functional>
#include <memory>

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyLoadingScreen;
class RummyPlayDataCollection;

class RummyPlayPrivacy {
public:
    // The consent notice's settings (a resource of the app's assets).
    static constexpr const char* CONSENT_NOTICE_CONFIG =
        "Assets/Resources/Config/ConsentNoticeConfig.json";
    // Without consentPopup the loading screen shows no first-start consent
    // popup (automated runs). A withdrawal or deletion kept for a later start
    // withholds `collection` at once.
    RummyPlayPrivacy(Engine::World& world, RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                     RummyLoadingScreen& loading, RummyPlayDataCollection& collection,
                     bool consentPopup = true);
    ~RummyPlayPrivacy();
    RummyPlayPrivacy(const RummyPlayPrivacy&) = delete;
    RummyPlayPrivacy& operator=(const RummyPlayPrivacy&) = delete;

    // Once a frame: the consent notice's queued completions.
    void Update(float deltaSeconds);
    // Runs once the final screen of a withdrawal or deletion is up.
    void OnFinalScreen(std::function<void()> shown);

private:
    void AttachConsentPopups(Engine::World& world, RummyGameManager& manager,
                             RummyLoadingScreen& loading);
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Rummy::App
