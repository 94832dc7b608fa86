/*
 * Fills a toast element from a request and places its tap area vertically. ConfigToast drives the
 * rest: it sets text, icon and tap action, works out a position for each orientation from the
 * config, the safe area and the manager's offset, and lets UpdateToastYPosition apply the one that
 * fits the screen. The positions stay in the element, so a later screen change can apply them
 * again without the config.
 */
#include "ui/controls/toasts/KVTToastController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace KVT::UI {

namespace {
bool ApproximatelyZero(float v) {
    return std::fabs(v) <= 0.0001f;
}
}  // namespace

void KVTToastElement::DescribeFields(Engine::FieldTable<KVTToastElement>& t) {
    using E = KVTToastElement;
    DescribeLayoutPresentationFields(t)
        .Field("clickableArea", &E::clickableArea)
        .Field("toastLabel", &E::toastLabel)
        .Field("toastIcon", &E::toastIcon);
}

void KVTToastElement::ConfigToast(const KVTToastConfig& config, bool sizeToSafeArea) {
    SetToastText(config);
    SetToastImage(config);
    if (auto* area = clickableArea.Get()) {
        // Elements are configured again for later toasts, so the previous tap action has to go
        // first.
        area->onClick.RemoveAllListeners();
        if (config.tappedCB) area->onClick.AddListener(config.tappedCB);
    }
    // Both positions start afresh from the config, so the inset and offset below do not pile up
    // over repeated calls.
    portraitYPosition = config.portraitYPosition;
    landscapeYPosition = config.landscapeYPosition;
    if (sizeToSafeArea) {
        if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
            // Only the vertical extent follows the safe area.
            const float x = rect->AnchoredPosition().x;
            const float width = rect->SizeDelta().x;
            MultiLayoutDetail::FitRect(*rect, true);
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            rect->SetSizeDelta({width, rect->SizeDelta().y});
        }
        const float inset = KVTUIManagerBaseCore::safeAreaBottomOffset;
        // For example, a portrait position of 200 with an inset of 30 becomes 170, and an offset
        // of 10 on a portrait screen then makes it 180.
        if (!ApproximatelyZero(portraitYPosition)) portraitYPosition -= inset;
        if (!ApproximatelyZero(landscapeYPosition)) landscapeYPosition -= inset;
    }
    const float offset = KVTToastManager::ToastVerticalOffset();
    const auto& screen = GetWorld().GetScreen();
    // A square screen counts as landscape, here and in UpdateToastYPosition.
    if (screen.Width() < screen.Height())
        portraitYPosition += offset;
    else
        landscapeYPosition += offset;
    UpdateToastYPosition();
}

void KVTToastElement::SetToastText(const KVTToastConfig& config) {
    auto* label = toastLabel.Get();
    if (!label) return;
    // The label's rich text draws the underline; a plain label shows the text as it is.
    const bool underline =
        config.tappedCB && config.shouldUnderlineTextIfTappable && label->RichText();
    label->SetText(underline ? "<u>" + config.text + "</u>" : config.text);
}

void KVTToastElement::SetToastImage(const KVTToastConfig& config) {
    auto* icon = toastIcon.Get();
    if (!icon) return;
    if (config.icon == ToastImages::None) {
        icon->GetObject().SetActive(false);
        return;
    }
    // An earlier toast without an icon may have switched the image off. If the manager supplies no
    // sprite, the one already set stays.
    icon->GetObject().SetActive(true);
    if (auto sprite = KVTToastManager::IconFor(config.icon)) icon->SetSprite(*sprite);
    const auto& sprite = icon->GetSprite();
    auto* layout = icon->GetObject().Find<Engine::UI::LayoutElement>();
    auto* parent = Engine::UI::RectTransform::Of(GetObject());
    if (auto* p = icon->GetObject().Parent()) parent = Engine::UI::RectTransform::Of(*p);
    if (!sprite || !layout || !parent) return;
    const Engine::Rect r = sprite->TextureRect();
    if (r.height <= 0) return;
    // The icon is never taller than its parent, and its width keeps the sprite's proportions: a
    // 200 by 100 sprite in a parent 50 high gets height 50 and width 100. The check above keeps
    // the division away from zero.
    const float height = std::min(r.height, parent->Size().y);
    layout->SetPreferredHeight(height);
    layout->SetPreferredWidth(r.width / r.height * height);
}

void KVTToastElement::UpdateToastYPosition() {
    const auto& screen = GetWorld().GetScreen();
    const bool portrait = screen.Width() < screen.Height();
    const float y = portrait ? portraitYPosition : landscapeYPosition;
    // A position near zero leaves the tap area where it is.
    if (!ApproximatelyZero(y)) SetYPosition(y);
}

void KVTToastElement::SetYPosition(float y) {
    auto* area = clickableArea.Get();
    auto* rect = area ? Engine::UI::RectTransform::Of(area->GetObject()) : nullptr;
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

}  // namespace KVT::UI
