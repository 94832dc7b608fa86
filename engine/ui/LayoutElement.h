#pragma once
// Layout values set by hand for its object, overriding what the object's
// graphics report (priority 1 against their 0). A value below zero means
// "not set". With ignoreLayout the object is left out of its parent's layout
// group and keeps its own rectangle.
//
// Data fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth",
// "preferredHeight", "flexibleWidth", "flexibleHeight", "layoutPriority".
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class LayoutElement : public Component, public ILayoutElement {
public:
    static void DescribeFields(FieldTable<LayoutElement>& t);

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int priority);

    float MinWidth() const override { return minWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace Engine::UI
