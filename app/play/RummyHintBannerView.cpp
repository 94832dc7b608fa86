#include "app/play/RummyHintBannerView.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Rummy::App {

RummyHintBannerView::RummyHintBannerView(Engine::UI::RectTransform* banner) : banner_(banner) {}

void RummyHintBannerView::ShowHintText(const std::string& text, float) {
    shown_ = text;
    auto* banner = banner_.Get();
    if (banner == nullptr) return;
    if (Engine::Object* label = banner->GetObject().FindChild("HintLabel"))
        if (auto* l = label->Find<Engine::UI::Label>()) l->SetText(text);
    banner->GetObject().SetActive(true);
}

void RummyHintBannerView::HideHintText() {
    shown_.clear();
    if (auto* banner = banner_.Get()) banner->GetObject().SetActive(false);
}

}  // namespace Rummy::App
