#pragma once
// The framework's settings dialog for one numeric setting of the
// server-supplied winning deals: a slider, the value as a percentage or as
// "select each time", two descriptions and Done. The setting changes live
// as the slider moves. Nothing in this game opens it. Also the component
// with which a leaderboard row shows an alias cut from an atlas of names.
//
// Element data fields: those of KVTMultiLayoutElementBase, "doneButton",
// "currentValueLabel", "descriptionLabel", "descriptionLabelLowerSection",
// "starContainer", "slider". Controller: "layoutPrefabs", "dimmer".
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTWinningDealsSettingMenuElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTWinningDealsSettingMenuElements>& t);
    // The value text of a setting value: none when it rounds to 0 percent.
    static std::string ValueText(float value);
    void SetSettingValue(float value);
    void SetOnSliderValueChanged(std::function<void(float)> a) {
        onSliderValueChanged = std::move(a);
    }
    void SetOnDoneButtonPressed(std::function<void()> a) { onDoneButtonPressed = std::move(a); }
    void OnSliderValueChanged(float value);
    void UpdateCurrentValueLabel(float value);

    Engine::Handle<KVTButton> doneButton;
    Engine::Handle<Engine::UI::Label> currentValueLabel, descriptionLabel,
        descriptionLabelLowerSection;
    Engine::Handle<Engine::Object> starContainer;
    Engine::Handle<Engine::UI::Slider> slider;
    std::function<void()> onDoneButtonPressed;
    std::function<void(float)> onSliderValueChanged;

protected:
    void OnStart() override;

private:
    bool bound = false;
};

class KVTWinningDealsSettingMenuController
    : public KVTPresentedMultiLayoutUI<KVTWinningDealsSettingMenuElements>,
      public virtual KVTIDimmableView,
      public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTWinningDealsSettingMenuController>& t);
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetWinningDealsSettingAccessors(std::function<float()> getter,
                                         std::function<void(float)> setter);
    void SetOnDoneButtonPressed(std::function<void()> a) { onDoneButtonPressed = std::move(a); }
    void OnSliderValueChanged(float value) {
        if (winningDealsSettingSetter) winningDealsSettingSetter(value);
    }
    void OnDoneButtonPressed();

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return true; }
    bool clickingDimmerDismissesView() override;
    void ViewDismissedByClickingDimmer() override { OnDoneButtonPressed(); }

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    std::function<float()> winningDealsSettingGetter;
    std::function<void(float)> winningDealsSettingSetter;
    std::function<void()> onDoneButtonPressed;
    // The game manager's notice that a blocking view was dismissed.
    std::function<void()> onBlockingViewDismissed;
};

class KVTWinningDealLeaderboardAliasRenderer : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTWinningDealLeaderboardAliasRenderer>& t);
    // Shows that part (0-1 coordinates) of the texture at its pixel size.
    void SetImageData(const std::shared_ptr<Engine::Texture>& texture, Engine::Rect uv);
    Engine::Handle<Engine::UI::RawImage> image;
};

}  // namespace KVT::UI
