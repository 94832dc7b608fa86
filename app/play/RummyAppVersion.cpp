/*
 * Puts the build's version into the engine's system facts, then clears the version cache so that
 * the next read takes the new text.
 */
#include "app/play/RummyAppVersion.h"

#include <string>

#include "app/TBXGameManager.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"

namespace Rummy::App {

void InstallAppVersion() {
    using KVT::Common::KVTEngineContext;
    // Read, changed and written back whole, so the other facts keep their values.
    auto info = KVTEngineContext::SystemInfo();
    info.applicationVersion = std::string(KVT::Common::TBXGameManager::APP_VERSION);
    KVTEngineContext::SetSystemInfo(std::move(info));
    KVT::Common::KVTUtil::ResetVersionCache();
}

}  // namespace Rummy::App
