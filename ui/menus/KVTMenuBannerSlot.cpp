/*
 * Switches a menu's banner slot together with the banner component found in it; a slot without one
 * is still shown or collapsed.
 */
#include "ui/menus/KVTMenuBannerSlot.h"

#include <utility>

#include "engine/core/Object.h"
#include "services/ads/KVTBannerAd.h"

namespace KVT::UI {

void ShowMenuBannerSlot(Engine::Object& slot,
                        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    slot.SetActive(true);
    if (auto* banner = slot.Find<Common::KVTBannerAd>()) banner->Show(std::move(definition));
}

void HideMenuBannerSlot(Engine::Object& slot) {
    if (auto* banner = slot.Find<Common::KVTBannerAd>()) banner->Hide();
    slot.SetActive(false);
}

}  // namespace KVT::UI
