#pragma once
// The banner slot of a menu layout (the list views, the leaderboards): shown,
// it takes the banner room and shows the given internal banner (none: the
// empty room the ad library draws over); hidden, it collapses.
#include <memory>

#include "services/ads/KVTInternalBannerAdDefinition.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

void ShowMenuBannerSlot(Engine::Object& slot,
                        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition);
void HideMenuBannerSlot(Engine::Object& slot);

}  // namespace KVT::UI
