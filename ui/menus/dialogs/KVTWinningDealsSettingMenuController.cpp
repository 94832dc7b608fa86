/*
 * Runs a settings dialog for one fraction-valued setting and sizes the image of a leaderboard
 * alias. Slider and Done events start in an elements object, go through its std::function
 * callbacks, and reach the controller, which hands slider values to the stored setter. In the
 * other direction, ViewWillBeShown reads the getter and writes the value into every layout. The
 * accessors therefore have to be set before the view is shown. Done, the back button and a dimmer
 * click all end in OnDoneButtonPressed.
 */
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/localization/AppNameStringFormatter.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

using K = Content::LocKey::KVT;

void KVTWinningDealsSettingMenuElements::DescribeFields(
    Engine::FieldTable<KVTWinningDealsSettingMenuElements>& t) {
    using E = KVTWinningDealsSettingMenuElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("doneButton", &E::doneButton)
        .Field("currentValueLabel", &E::currentValueLabel)
        .Field("descriptionLabel", &E::descriptionLabel)
        .Field("descriptionLabelLowerSection", &E::descriptionLabelLowerSection)
        .Field("starContainer", &E::starContainer)
        .Field("slider", &E::slider);
}

std::string KVTWinningDealsSettingMenuElements::ValueText(float value) {
    // Two decimals, halves to even, as a percentage.
    const float p = std::nearbyint(value * 100.0f);
    // The threshold is tiny, so only a percentage that rounded to zero falls below it. For 0.004,
    // p is 0 and the "select each time" text is returned. For 0.125, 12.5 rounds to 12 under the
    // default rounding mode and gives the percentage text with 12.
    const float scale = std::max(1e-6f * std::fabs(p), 8 * std::numeric_limits<float>::min());
    if (std::fabs(p) < scale)
        return Content::KVTLocalization::Get(K::WINNING_DEALS_SETTING_SELECT_EACH_TIME);
    return Content::KVTLocalization::Get(K::WINNING_DEALS_SETTING_PERCENTAGE, static_cast<int>(p));
}

void KVTWinningDealsSettingMenuElements::OnStart() {
    // A second start would add the listeners again, and one click would then run the action twice.
    if (bound) return;
    bound = true;
    Engine::Handle<KVTWinningDealsSettingMenuElements> self(this);
    if (auto* b = doneButton.Get())
        b->onClick.AddListener([self] {
            // The callback is looked up at click time, so the controller may set or replace it
            // after this listener was added. The handle yields null once the elements object is
            // gone.
            if (auto* e = self.Get(); e && e->onDoneButtonPressed) e->onDoneButtonPressed();
        });
    if (auto* s = slider.Get())
        s->onValueChanged.AddListener([self](float v) {
            if (auto* e = self.Get()) e->OnSliderValueChanged(v);
        });
    if (auto* l = descriptionLabelLowerSection.Get())
        l->SetText(Content::KVTLocalization::Get(K::WINNING_DEALS_SETTING_DESCRIPTION_2));
    if (auto* l = descriptionLabel.Get())
        Content::AppNameStringFormatter::SetFormatedString(
            *l, Content::KVTLocalization::Get(K::WINNING_DEALS_SETTING_DESCRIPTION_1));
}

void KVTWinningDealsSettingMenuElements::UpdateCurrentValueLabel(float value) {
    if (auto* l = currentValueLabel.Get()) l->SetText(ValueText(value));
}

void KVTWinningDealsSettingMenuElements::OnSliderValueChanged(float value) {
    UpdateCurrentValueLabel(value);
    if (onSliderValueChanged) onSliderValueChanged(value);
}

void KVTWinningDealsSettingMenuElements::SetSettingValue(float value) {
    UpdateCurrentValueLabel(value);
    // Setting the slider without notifying keeps a value that was just read from being written
    // straight back through the setter. The label gets no event this way, which is why it is
    // updated separately above.
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(value);
}

void KVTWinningDealsSettingMenuController::DescribeFields(
    Engine::FieldTable<KVTWinningDealsSettingMenuController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTWinningDealsSettingMenuElements>>());
    t.Field("dimmer", &KVTWinningDealsSettingMenuController::_dimmer);
}

void KVTWinningDealsSettingMenuController::Init(const KVTLayout& currentLayout,
                                                const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<KVTWinningDealsSettingMenuController> self(this);
    // Only layouts already in instancedLayouts are wired, so the base Init comes first. The
    // setters replace the earlier callback instead of adding to it, so repeating this does not
    // double the calls.
    for (auto* e : instancedLayouts) {
        e->SetOnSliderValueChanged([self](float v) {
            if (auto* c = self.Get()) c->OnSliderValueChanged(v);
        });
        e->SetOnDoneButtonPressed([self] {
            if (auto* c = self.Get()) c->OnDoneButtonPressed();
        });
    }
}

void KVTWinningDealsSettingMenuController::SetWinningDealsSettingAccessors(
    std::function<float()> getter, std::function<void(float)> setter) {
    winningDealsSettingGetter = std::move(getter);
    winningDealsSettingSetter = std::move(setter);
}

void KVTWinningDealsSettingMenuController::ViewWillBeShown() {
    // Without a getter the value is 0, which ValueText shows as "select each time".
    const float v = winningDealsSettingGetter ? winningDealsSettingGetter() : 0.0f;
    for (auto* e : instancedLayouts) e->SetSettingValue(v);
}

void KVTWinningDealsSettingMenuController::OnDoneButtonPressed() {
    if (auto* manager = KVTUIControlsHost::UIManager()) {
        // The callback is copied because ViewWasDismissed destroys this object. The lambda then
        // needs nothing from the controller when the dismissal finishes.
        const std::function<void()> notice = onBlockingViewDismissed;
        manager->DismissView(this, nullptr, [notice] {
            if (notice) notice();
        });
    }
    if (onDoneButtonPressed) onDoneButtonPressed();
}

bool KVTWinningDealsSettingMenuController::clickingDimmerDismissesView() {
    auto* manager = KVTUIControlsHost::UIManager();
    // Without a UI manager the answer is no, the same as on a device that is not a tablet.
    return manager && manager->isTablet();
}

void KVTWinningDealLeaderboardAliasRenderer::DescribeFields(
    Engine::FieldTable<KVTWinningDealLeaderboardAliasRenderer>& t) {
    t.Field("image", &KVTWinningDealLeaderboardAliasRenderer::image);
}

void KVTWinningDealLeaderboardAliasRenderer::SetImageData(
    const std::shared_ptr<Engine::Texture>& texture, Engine::Rect uv) {
    Engine::UI::RawImage* raw = image.Get();
    if (!raw) return;
    raw->SetTexture(texture);
    raw->SetUvRect(uv);
    const float w = texture ? static_cast<float>(texture->Width()) : 0;
    const float h = texture ? static_cast<float>(texture->Height()) : 0;
    // The size is the shown part in texture pixels. A uv of 0.5 by 0.125 on a 512 by 256 texture
    // gives 256 by 32. A null texture counts as 0 by 0, so the image shrinks to nothing.
    if (auto* rect = Engine::UI::RectTransform::Of(raw->GetObject()))
        rect->SetSizeDelta({uv.width * w, uv.height * h});
}

}  // namespace KVT::UI
