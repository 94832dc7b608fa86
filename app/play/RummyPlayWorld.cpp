/*
 * Readies a world through one free function that keeps no state of its own; call it before loading
 * scenes whose data uses the render, UI or content types it registers.
 */
#include "app/play/RummyPlayWorld.h"

#include "content/types/KVTContentTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace Rummy::App {

void SetUpPlayWorld(Engine::World& world) {
    world.GetScreen().SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
    KVT::Platform::KVTEnginePreferences::Install(world.SharedPreferences());
    Engine::RegisterRenderTypes(world);
    Engine::UI::RegisterUiTypes(world);
    KVT::Content::RegisterContentTypes(world);
}

}  // namespace Rummy::App
