/*
 * Enters the component types of the online views in a world's registry, together with the
 * localization types that their templates' texts rely on.
 */
#include "online/manager/TBXOnlineManagerTypes.h"

#include "content/localization/LocalizationTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "online/manager/TBXDebugOnlineInfoView.h"
#include "online/manager/TBXOnlineConsentController.h"
#include "online/manager/TBXOnlineResultsHeaderContentView.h"
#include "online/manager/TBXOnlineTextAnimatedMultipleLineUI.h"

namespace TBX::Online {

void RegisterOnlineManagerTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string is the name under which the registry knows the type, so renaming a class doesn't
    // require a new string, but changing the string breaks templates that use it.
    r.Register<TBXDebugOnlineInfoView>("TBXDebugOnlineInfoView");
    r.Register<TBXOnlineConsentElements>("TBXOnlineConsentElements");
    r.Register<TBXOnlineConsentController>("TBXOnlineConsentController");
    r.Register<TBXOnlineResultsHeaderContentView>("TBXOnlineResultsHeaderContentView");
    r.Register<TBXOnlineTextAnimatedMultipleLineUI>("TBXOnlineTextAnimatedMultipleLineUI");
    // The templates' fixed texts are text keys.
    KVT::Content::RegisterLocalizationTypes(world);
}

}  // namespace TBX::Online
