#pragma once
// The customize picker: a row of tabs, one per customization type of the
// page (backgrounds, card faces, card backs), and a scrolling grid of tiles
// under it. A tapped tile becomes the pending choice of its type and asks
// for the preview; the photo tile starts the custom-picture flow; the
// dark-mode switch turns dark mode on and off through the UI manager.
//
// Data fields: "layoutPrefabs" (element templates), "dimmer" (a
// KVTBackgroundDimmer id).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/events/KVTEvent.h"
#include "meta/customize/KVTCustomizePickerElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/screens/KVTICustomizePicker.h"

namespace KVT::UI {

class KVTCustomizePickerController : public KVTPresentedMultiLayoutUI<KVTCustomizePickerElements>,
                                     public KVTICustomizePicker,
                                     public virtual KVTIDimmableView,
                                     public virtual KVTIFullScreenCover {
public:
    using Definition = KVTCustomizeItem::Definition;

    static void DescribeFields(Engine::FieldTable<KVTCustomizePickerController>& t);

    static std::vector<CustomizationType> GetCustomizationTypesForPage(CustomizationPage page);
    virtual std::string GetTextTitleForPage(CustomizationPage page) const;

    // [SECTION] the UI manager's interface
    void Configure(CustomizationPage page,
                   std::shared_ptr<const Common::KVTCustomizationOptions> options,
                   CustomizationType selectedType) override;
    void SetCancelButtonCB(std::function<void()> callback) override {
        onCancelCB = std::move(callback);
    }
    void SetPreviewButtonCB(std::function<void()> callback) override {
        onPreviewCB = std::move(callback);
    }
    CustomizationType GetCurrentType() const override { return currentType; }
    KVTCustomizationChoice GetPendingChoice() const override {
        return {_pendingBackground, _pendingCardFace, _pendingCardBack};
    }
    const std::shared_ptr<Common::KVTBackgroundDefinition>& pendingBackground() const {
        return _pendingBackground;
    }
    const std::shared_ptr<Common::KVTCardFaceDefinition>& pendingCardFace() const {
        return _pendingCardFace;
    }
    const std::shared_ptr<Common::KVTCardBackDefinition>& pendingCardBack() const {
        return _pendingCardBack;
    }

    // [SECTION] operations
    virtual void ConfigureLayout(KVTCustomizePickerElements& elements, CustomizationPage page,
                                 const Common::KVTCustomizationOptions* options,
                                 CustomizationType selectedType);
    void OnTabChanged(int index);
    void OnItemSelected(KVTCustomizeItem& item);
    void OnPreview();
    void OnCancel();
    void OnCustomImageButtonPressed();
    void OnCustomImageSaved();
    void OnDarkModeSettingChanged(bool value, bool dismiss);
    void ScrollToItemWithId(std::int32_t uniqueId);
    void AnimateScrollToItemWithId(std::int32_t uniqueId);
    void SetBadgeVisibleOnTab(CustomizationType type, bool show);
    Definition GetPendingCustomizationForType(CustomizationType type) const;

    // [SECTION] the view
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    bool IsCovering() override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override;
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {
        if (onCancelCB) onCancelCB();
    }

    std::function<void()> onCancelCB, onPreviewCB;
    std::shared_ptr<Common::KVTBackgroundDefinition> _pendingBackground;
    std::shared_ptr<Common::KVTCardFaceDefinition> _pendingCardFace;
    std::shared_ptr<Common::KVTCardBackDefinition> _pendingCardBack;
    CustomizationType currentType = CustomizationType::CardFace;
    std::vector<CustomizationType> currentTypes;
    std::shared_ptr<const Common::KVTCustomizationOptions> customizationOptions;
    Common::KVTEvent<KVTCustomizePickerController*, CustomizationType>
        onCustomizationPageWillDisplay;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;

private:
    void LoadCurrentType(KVTCustomizePickerElements& elements);
    void PlaceArrows();
    bool DarkModeAvailable() const;
};

}  // namespace KVT::UI
