#pragma once
// What the UI manager needs of the customize preview: the screen (the
// background, card faces and card back shown together) lives with the
// customization feature, which registers its component type; the UI manager
// builds it from its template and reaches it through this interface only.
#include <functional>
#include <memory>

#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/flows/KVTCustomizationApply.h"

namespace KVT::UI {

class KVTICustomizePreview : public virtual KVTIPresentableUIView,
                             public virtual KVTIMultiLayoutUI {
public:
    using PreviewType = KVTCustomizeMode;

    virtual void Configure(PreviewType type, std::shared_ptr<Common::KVTBackgroundDefinition> bg,
                           std::shared_ptr<Common::KVTCardFaceDefinition> cardFace,
                           std::shared_ptr<Common::KVTCardBackDefinition> cardBack) = 0;
    virtual void SetCancelButtonCB(std::function<void()> callback) = 0;
    virtual void SetSetButtonCB(std::function<void()> callback) = 0;
    virtual void SetPreviewElementsVisibility(bool background, bool cardFaces, bool cardBacks) = 0;
    virtual PreviewType GetCurrentMode() const = 0;
};

}  // namespace KVT::UI
