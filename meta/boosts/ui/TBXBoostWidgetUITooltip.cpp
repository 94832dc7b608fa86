/*
 * Gives a boost widget a tooltip that opens on a tap. Init hides the view that suits the device
 * and connects the button; a tap then closes a tooltip already on screen, fills the view with
 * localized text and has the UI manager show it. A change of screen size also closes it. The view
 * is looked up afresh at each use, so no pointer to it is kept between calls.
 */
#include "meta/boosts/ui/TBXBoostWidgetUITooltip.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace TBX::Boosts {

void TBXBoostWidgetUITooltip::DescribeFields(Engine::FieldTable<TBXBoostWidgetUITooltip> t) {
    using W = TBXBoostWidgetUITooltip;
    TBXBoostWidgetUI::DescribeFields(t.As<TBXBoostWidgetUI>());
    t.Field("tooltipText", &W::tooltipText)
        .Field("tooltipViewPhone", &W::tooltipViewPhone)
        .Field("tooltipViewTablet", &W::tooltipViewTablet)
        .Field("tooltipBounds", &W::tooltipBounds)
        .Field("sharedTooltipDimmer", &W::sharedTooltipDimmer)
        .Field("button", &W::button);
}

TBXTooltipView* TBXBoostWidgetUITooltip::tooltipView() const {
    auto* manager = KVT::UI::KVTUIControlsHost::UIManager();
    const bool tablet = manager && manager->isTablet();
    return tablet ? tooltipViewTablet.Get() : tooltipViewPhone.Get();
}

void TBXBoostWidgetUITooltip::Init(const std::string& boostKey,
                                   KVT::System::DateTime expirationTime) {
    TBXBoostWidgetUI::Init(boostKey, expirationTime);
    auto* view = tooltipView();
    // With no view for this device the button gets no listener here, so a tap neither opens
    // anything nor logs.
    if (!view) return;
    view->GetObject().SetActive(false);
    if (auto* b = button.Get()) {
        // The listener holds a handle instead of this, so a tap after the widget is gone finds
        // nothing and returns.
        Engine::Handle<TBXBoostWidgetUITooltip> self(this);
        b->onClick.AddListener([self] {
            if (auto* w = self.Get()) w->OnButtonPressed();
        });
    }
}

void TBXBoostWidgetUITooltip::DismissTooltip() {
    auto* view = tooltipView();
    auto* manager = KVT::UI::KVTUIControlsHost::UIManager();
    if (view && manager && manager->IsViewDisplayed(view)) manager->DismissViewImmediately(view);
}

void TBXBoostWidgetUITooltip::OnButtonPressed() {
    // A widget with an empty boostType ignores the tap, analytics included.
    if (boostType.empty()) return;
    DismissTooltip();
    auto* view = tooltipView();
    auto* bounds = tooltipBounds.Get();
    if (view && bounds) {
        view->Init(*bounds, sharedTooltipDimmer.Get(), button.Get(),
                   KVT::Content::KVTLocalization::Get(tooltipText), std::nullopt, true, false);
        if (auto* manager = KVT::UI::KVTUIControlsHost::UIManager())
            manager->ShowView(view, nullptr, {}, true, false);
    }
    // Logged outside the check above, so a tap counts even when the view or the bounds are
    // missing.
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, CLICK_EVENT, nullptr);
}

void TBXBoostWidgetUITooltip::HandleScreenSizeChanged(const KVT::UI::KVTLayout&) {
    DismissTooltip();
}

}  // namespace TBX::Boosts
