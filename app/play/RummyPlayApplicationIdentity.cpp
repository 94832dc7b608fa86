/*
 * Writes the app's version, name and package identifier into the engine's system facts through one
 * shared read-change-write helper, so the two setters can run in either order without losing each
 * other's fields.
 */
#include "app/play/RummyPlayApplicationIdentity.h"

#include <string>
#include <utility>

#include "app/TBXGameManager.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace Rummy::App {

namespace {

// The engine's system facts read, changed and written back, so that each
// setter keeps what the others set.
template <typename Change>
void ChangeSystemInfo(Change change) {
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    change(info);
    KVT::Common::KVTEngineContext::SetSystemInfo(std::move(info));
}

}  // namespace

void InstallAppVersion() {
    ChangeSystemInfo([](auto& info) {
        info.applicationVersion = std::string(KVT::Common::TBXGameManager::APP_VERSION);
    });
    // A version text cached before this call would otherwise outlive the change above.
    KVT::Common::KVTUtil::ResetVersionCache();
}

void SetApplicationIdentity(std::string_view name, std::string_view packageIdentifier) {
    ChangeSystemInfo([&](auto& info) {
        info.productName = std::string(name);
        info.packageIdentifier = std::string(packageIdentifier);
    });
    // Without a controls' host the name reaches the system facts only; a host created later isn't
    // given it here.
    if (auto* host = KVT::UI::KVTUIControlsHost::instance()) host->productName = std::string(name);
}

}  // namespace Rummy::App
