#include "ui/menus/playmenu/KVTNativeAdsDisplay.h"

#include "engine/core/Object.h"

namespace KVT::UI {

void KVTNativeAdsDisplay::Hide() {
    GetObject().SetActive(false);
    displaying = false;
}

}  // namespace KVT::UI
