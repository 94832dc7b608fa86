#pragma once
// The themes picker: the player chooses a card face, back or background; the
// pending choice is previewed full-screen before it is applied. Its preview
// button previews, its close button (and the back key) cancels, its second
// button is the dark-mode control.
#include <functional>
#include <memory>

#include "ui/shell/flows/KVTCustomizationApply.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::Common {
class KVTCustomizationOptions;
}

namespace KVT::UI {

class KVTCustomizePickerController : public KVTFlowScreenController {
public:
    enum class CustomizationType {
        CardFace = 0,
        CardBack = 1,
        Backgrounds = 2,
        CardSpots = 3,
        Total = 4,
        Extension = -100,
    };
    enum class CustomizationPage {
        BasicCustomization = 0,
        BackgroundsAndCardFacesOnly = 1,
        BackgroundsAndCardBacksOnly = 2,
        Total = 3,
        SingleExtension = -100,
    };

    static void DescribeFields(Engine::FieldTable<KVTCustomizePickerController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    // The previewer's mode for a type: the three table choices, None otherwise.
    static KVTCustomizeMode PreviewModeFor(CustomizationType type) {
        switch (type) {
            case CustomizationType::CardFace:
                return KVTCustomizeMode::CardFace;
            case CustomizationType::CardBack:
                return KVTCustomizeMode::CardBack;
            case CustomizationType::Backgrounds:
                return KVTCustomizeMode::Background;
            default:
                return KVTCustomizeMode::None;
        }
    }

    void Configure(CustomizationPage argPage,
                   std::shared_ptr<const Common::KVTCustomizationOptions> argOptions,
                   CustomizationType typeToSelect) {
        page = argPage;
        options = std::move(argOptions);
        currentType = typeToSelect;
    }
    void SetPreviewAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Primary, std::move(a));
    }
    void SetCancelAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Close, std::move(a));
    }
    void SetDarkModeAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Secondary, std::move(a));
    }

    CustomizationPage page = CustomizationPage::BasicCustomization;
    CustomizationType currentType = CustomizationType::CardFace;
    std::shared_ptr<const Common::KVTCustomizationOptions> options;
    // What the player has picked so far (the previewer shows and applies it).
    KVTCustomizationChoice pending;
};

}  // namespace KVT::UI
