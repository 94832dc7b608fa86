#pragma once
// A wiring step of a run: the game manager's and the device helpers' calls
// into the services around them. The analytics manager's identifiers for the
// support summary, the crash reporter's "TD_UUID" and the links'
// placeholders; the level-up conversion event and the level leaderboard;
// the Support entry's badges and the device's do-not-keep-activities prompt;
// the rater's in-app review client; the ad library's cached ad info for the
// frame-rate watchdog; the UI's orientation and the device's navigation bar
// for the orientation lock; the card loader's clock for its retries. Made once the game manager,
// the analytics and the shell stand, and undone (before they go) when destroyed.
#include <functional>
#include <memory>

#include "platform/system/KVTDesktopInAppReviewClient.h"

namespace Engine {
class World;
}
namespace KVT::Analytics {
class KVTAnalyticsManagerIdentity;
}
namespace KVT::Common {
struct KVTAdManagerServices;
}
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;

class RummyPlayServiceHooks {
public:
    RummyPlayServiceHooks(Engine::World& world, RummyGameManager& manager,
                          KVT::UI::KVTUIManager& ui);
    ~RummyPlayServiceHooks();
    RummyPlayServiceHooks(const RummyPlayServiceHooks&) = delete;
    RummyPlayServiceHooks& operator=(const RummyPlayServiceHooks&) = delete;

    // The ad manager's questions about the device's developer option that
    // ends activities in the background, and its prompt to turn it off;
    // given before the ad manager is made.
    static void AddDeviceOptions(KVT::Common::KVTAdManagerServices& services);

private:
    RummyGameManager& manager_;
    std::unique_ptr<KVT::Analytics::KVTAnalyticsManagerIdentity> identity_;
    KVT::Platform::KVTDesktopInAppReviewClient review_;
};

}  // namespace Rummy::App
