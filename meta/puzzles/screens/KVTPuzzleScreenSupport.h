#pragma once
// What the puzzle gallery and the puzzle detail share: a layout's banner slot
// is hidden and switched off, since neither screen shows a banner; a button
// shows the translation of a text key on its label.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI::PuzzleScreens {

inline void HideBannerAd(KVTMultiLayoutElementBase& layout) {
    Engine::Object* slot = layout.bannerAd();
    if (!slot) return;
    if (auto* banner = slot->Find<Common::KVTBannerAd>()) banner->Hide();
    slot->SetActive(false);
}

inline void SetButtonText(const Engine::Handle<KVTTMPButton>& button, std::string_view key) {
    auto* b = button.Get();
    if (!b) return;
    Engine::UI::Label* label = b->label.Get();
    if (!label) label = b->GetObject().FindInChildren<Engine::UI::Label>(true);
    if (label) label->SetText(KVTUIControlsHost::Text(key));
}

}  // namespace KVT::UI::PuzzleScreens
