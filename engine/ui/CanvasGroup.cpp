/*
 * Passes changes in a group's settings on to the canvas and the selectables below, and answers
 * permission queries by walking up from an object through its parents. Setters return early when
 * the value is unchanged; otherwise they go through Changed, which marks the canvas's geometry
 * and, where usability may differ, notifies the selectables. The queries cache nothing, so they
 * see the flags as they stand at the call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

namespace {

// A disabled group counts as absent; of several active ones on one object, the first decides.
const CanvasGroup* ActiveGroup(const Object& o) {
    for (const Component& c : o.Components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(&c); g && c.IsActiveAndEnabled()) return g;
    return nullptr;
}

}  // namespace

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& t) {
    t.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Math::Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    Changed(false);
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    Changed(true);
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts_) return;
    blocksRaycasts_ = value;
    Changed(false);
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups_) return;
    ignoreParentGroups_ = value;
    Changed(true);
}

void CanvasGroup::Changed(bool interaction) {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Geometry);
    // Alpha and raycast blocking pass false, as they leave usability alone.
    if (!interaction || !GetObject().IsActiveInHierarchy()) return;
    scratch_.clear();
    GetObject().CollectInChildren(scratch_);
    for (Selectable* s : scratch_) s->OnCanvasGroupChanged();
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const CanvasGroup* g = ActiveGroup(*o);
        if (!g) continue;
        // The refusal is tested before ignoreParentGroups_, so a group that ignores its parents
        // still applies its own "no" and only hides those further up.
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const CanvasGroup* g = ActiveGroup(*o);
        if (!g) continue;
        if (!g->blocksRaycasts_) return false;
        if (g->ignoreParentGroups_) break;
    }
    return true;
}

void CanvasGroup::OnEnabled() {
    // The canvas keeps a group pointer per element, so a group coming or going calls for more than
    // new geometry.
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
    Changed(true);
}

void CanvasGroup::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
    Changed(true);
}

}  // namespace Engine::UI
