#pragma once
// One layout's deal-number strip: the label and the optional container that
// slides or fades the strip in and out.
//
// Data fields: those of the layout element base, "label" (a Label id),
// "toggleContainer" (a toggleable container id).
#include <string_view>

#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTOrientationContainers.h"

namespace KVT::UI {

class KVTDealNumberLabelElement : public KVTMultiLayoutElementBase {
public:
    static constexpr float ANDROID_ASPECT_RATIO_CUTOFF_FOR_ROUNDED_CORNER_FIX = 1.8888888f;
    static constexpr float ANDROID_LABEL_LEFT_OFFSET_FOR_ROUNDED_CORNER_FIX = 100.0f;

    static void DescribeFields(Engine::FieldTable<KVTDealNumberLabelElement>& t);

    virtual void SetDealNumberText(std::string_view text);
    virtual void SetToggleVisibility(bool visible, bool animate);
    virtual void SetLabelVisibility(bool visible);
    // Moves the text clear of rounded screen corners on phones.
    virtual void OnRectTransformSizeChanged();
    virtual float GetLabelHeight() const;

    Engine::Handle<Engine::UI::Label> label;
    Engine::Handle<KVTToggleableContainer> toggleContainer;
};

}  // namespace KVT::UI
