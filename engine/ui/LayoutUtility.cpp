/*
 * Combines what an object's components report into one size per axis. Property settles a single
 * value and GetSizes settles three in one scan; both hold the same priority rule, so a change to
 * one must be made in the other. Values are read as the components last calculated them, since
 * nothing here triggers a calculation.
 */
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::LayoutUtility {

namespace {

// The value of the highest-priority element that has one; the largest among
// equals; `fallback` when none has.
template <typename Get>
float Property(const RectTransform& rect, Get get, float fallback) {
    float value = fallback;
    int priority = -2147483647;
    for (const Component& c : rect.GetObject().Components()) {
        const auto* e = dynamic_cast<const ILayoutElement*>(&c);
        if (!e || !c.IsActiveAndEnabled()) continue;
        const float v = get(*e);
        // Skipped before priorities are compared, so an element with no opinion on this value does
        // not hide a lower one. If priority 1 reports -1 and priority 0 reports 120, the result is
        // 120.
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        // A higher priority replaces the value even when its own is smaller: 30 at priority 1
        // beats 120 at priority 0, in whichever order the components come.
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float pref =
        axis == 0 ? Property(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                  : Property(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two sizes may come from different components, so the preferred one can be the smaller:
    // minimum 80 with preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

LayoutSizes GetSizes(const RectTransform& rect, int axis) {
    // One pass keeping, per value, the highest priority seen and the largest
    // value at it.
    float value[3] = {0, 0, 0};
    // One priority per value, because the component that decides the minimum need not be the one
    // that decides the preferred or flexible size.
    int priority[3] = {-2147483647, -2147483647, -2147483647};
    for (const Component& c : rect.GetObject().Components()) {
        const auto* e = dynamic_cast<const ILayoutElement*>(&c);
        if (!e || !c.IsActiveAndEnabled()) continue;
        const float v[3] = {axis == 0 ? e->MinWidth() : e->MinHeight(),
                            axis == 0 ? e->PreferredWidth() : e->PreferredHeight(),
                            axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight()};
        const int p = e->LayoutPriority();
        for (int k = 0; k < 3; ++k) {
            if (v[k] < 0) continue;
            if (p > priority[k]) {
                priority[k] = p;
                value[k] = v[k];
            } else if (p == priority[k] && v[k] > value[k]) {
                value[k] = v[k];
            }
        }
    }
    return {value[0], std::max(value[0], value[1]), value[2]};
}

// One enabled LayoutElement with the flag is enough; priority plays no part here.
bool IgnoresLayout(const RectTransform& rect) {
    for (const Component& c : rect.GetObject().Components()) {
        const auto* e = dynamic_cast<const LayoutElement*>(&c);
        if (e && c.IsActiveAndEnabled() && e->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine::UI::LayoutUtility
