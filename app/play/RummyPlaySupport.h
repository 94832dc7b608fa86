#pragma once
// Customer support in the running app: the desktop helpdesk service with
// its FAQ (assets/Config/HelpdeskConfig.json) on a scrolling reading screen
// and its conversation screen as a message box, the
// game's helpdesk and e-mail providers with the support facts of the game
// manager, attached to the game manager's Support steps. Detaches what it
// attached when it goes.
#include <filesystem>
#include <memory>

#include "services/support/KVTServiceDataCenter.h"
#include "services/support/rummy/RummyServiceDataCenter.h"

namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;

// The support facts of the game manager and the game, as the app's
// helpdesk and e-mail centers read them.
KVT::Common::KVTServiceDataCenter::Sources SupportFrameworkSources(RummyGameManager& manager);
Rummy::Support::RummyServiceDataCenter::RummySources SupportGameSources(RummyGameManager& manager);

class RummyPlaySupport {
public:
    RummyPlaySupport(RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                     const std::filesystem::path& assets);
    ~RummyPlaySupport();
    RummyPlaySupport(const RummyPlaySupport&) = delete;
    RummyPlaySupport& operator=(const RummyPlaySupport&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Rummy::App
