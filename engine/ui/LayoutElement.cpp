/*
 * Stores hand-set layout values and tells the canvas when one really changes. The size setters in
 * the header all go through Set, while the ignore flag and the priority make the same compare,
 * store and mark steps themselves. A changed value asks for a new layout; switching the component
 * on or off marks the structure instead.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {

void LayoutElement::DescribeFields(FieldTable<LayoutElement>& t) {
    t.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::PreferredWidth,
                  &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight,
                  &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::FlexibleHeight,
                  &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::LayoutPriority,
                  &LayoutElement::SetLayoutPriority);
}

// The comparison is exact, so writing the same number every frame asks for no layout.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

// LayoutPass lists a component only if it is enabled when its object is added, so a list gathered
// earlier lacks this one.
void LayoutElement::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void LayoutElement::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
