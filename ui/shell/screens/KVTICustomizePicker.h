#pragma once
// What the UI manager needs of the customize picker: the screen itself
// (tabs, tiles, frame, dark-mode switch) lives with the customization
// feature, which registers its component type; the UI manager builds it
// from its template and reaches it through this interface only.
#include <functional>
#include <memory>

#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/flows/KVTCustomizationApply.h"

namespace KVT::Common {
class KVTCustomizationOptions;
}

namespace KVT::UI {

class KVTICustomizePicker : public virtual KVTIPresentableUIView, public virtual KVTIMultiLayoutUI {
public:
    enum class CustomizationType {
        Extension = -100,
        CardFace = 0,
        CardBack = 1,
        Backgrounds = 2,
        CardSpots = 3,
        Total = 4,
    };
    enum class CustomizationPage {
        SingleExtension = -100,
        BasicCustomization = 0,
        BackgroundsAndCardFacesOnly = 1,
        BackgroundsAndCardBacksOnly = 2,
        Total = 3,
    };

    // The previewer's type for a tab: the three table choices, None otherwise.
    static KVTCustomizeMode GetPreviewTypeForType(CustomizationType type) {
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

    virtual void Configure(CustomizationPage page,
                           std::shared_ptr<const Common::KVTCustomizationOptions> options,
                           CustomizationType selectedType) = 0;
    virtual void SetCancelButtonCB(std::function<void()> callback) = 0;
    virtual void SetPreviewButtonCB(std::function<void()> callback) = 0;
    virtual CustomizationType GetCurrentType() const = 0;
    // The previewer's type for the tab being shown.
    KVTCustomizeMode GetPreviewTypeForCurrentType() const {
        return GetPreviewTypeForType(GetCurrentType());
    }
    // The pending background, card face and card back.
    virtual KVTCustomizationChoice GetPendingChoice() const = 0;
};

}  // namespace KVT::UI
