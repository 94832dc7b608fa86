/*
 * Moves or pads UI by the device's unsafe margins. The follower base class subscribes to the
 * manager's screen-size event on the first enable that finds a manager, and calls ScreenChanged at
 * once and on each later event while enabled. The offset and padding components answer by
 * recomputing from values recorded before their first change, never from their previous result, so
 * repeated updates do not add up. Disabling writes the recorded values back. Recording has to come
 * before any adjustment, which is why the update methods call Record first.
 */
#include "ui/controls/safearea/KVTSafeAreaOffset.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

namespace {
// The flags combine by addition: 5 is Top 1 plus Left 4, so Left gives 5 & 4 = 4, true, and Bottom
// gives 5 & 2 = 0, false.
bool Has(std::int32_t flags, SafeAreaEdges edge) {
    return (flags & static_cast<std::int32_t>(edge)) != 0;
}
// An inverted edge moves outwards, into the margin, instead of away from it.
float Signed(float inset, std::int32_t invert, SafeAreaEdges edge) {
    return Has(invert, edge) ? -inset : inset;
}
}  // namespace

KVTSafeAreaMargins KVTSafeAreaMargins::Current() {
    using M = KVTUIManagerBaseCore;
    return {M::safeAreaLeftOffset, M::safeAreaRightOffset, M::safeAreaTopOffset,
            M::safeAreaBottomOffset};
}

void KVTScreenChangeFollower::OnEnabled() {
    auto* manager = KVTUIControlsHost::UIManager();
    // With no manager yet, the flag stays false and the next enable tries again.
    if (manager && !subscribed) {
        // One subscription for the component's life; it answers only while enabled.
        subscribed = true;
        Engine::Handle<KVTScreenChangeFollower> self(this);
        manager->DelHandleScreenSizeChanged += [self] {
            if (auto* f = self.Get(); f && f->IsActiveAndEnabled()) f->ScreenChanged();
        };
    }
    // Applied right away, as the screen may have changed while the component was disabled and
    // events were ignored.
    ScreenChanged();
}

void KVTScreenChangeFollower::OnDisabled() {
    Restore();
}

// [offset]

void KVTSafeAreaOffset::DescribeFields(Engine::FieldTable<KVTSafeAreaOffset>& t) {
    t.Field("offsetOptions", &KVTSafeAreaOffset::offsetOptions)
        .Field("invertOffset", &KVTSafeAreaOffset::invertOffset)
        .Field("useOverlapMode", &KVTSafeAreaOffset::useOverlapMode);
}

void KVTSafeAreaOffset::OnCreated() {
    Record();
}
void KVTSafeAreaOffset::OnStart() {
    Record();
}

void KVTSafeAreaOffset::Record() {
    // Captured once. A second capture after an update would take the inset offsets for the
    // template's and add the margins again.
    if (recorded) return;
    rectTransform = Engine::UI::RectTransform::Of(GetObject());
    auto* rect = rectTransform.Get();
    // The flag is still false here, so a missing rectangle is looked up again on the next call.
    if (!rect) return;
    recorded = true;
    startOffsetMin = rect->OffsetMin();
    startOffsetMax = rect->OffsetMax();
    startAnchorMin = rect->AnchorMin();
    startAnchorMax = rect->AnchorMax();
}

// For a 1000 x 600 canvas with margins left 40 and bottom 20, the result is x = 40 - 500 = -460, y
// = 20 - 300 = -280, width 960 and height 580.
Engine::Rect KVTSafeAreaOffset::GetSafeAreaRectInCanvasSpace() const {
    const KVTSafeAreaMargins m = KVTSafeAreaMargins::Current();
    auto* manager = KVTUIControlsHost::UIManager();
    const Engine::Vector2 canvas = manager ? manager->GetCanvasSize() : Engine::Vector2{};
    return {m.left - canvas.x / 2, m.bottom - canvas.y / 2, canvas.x - m.left - m.right,
            canvas.y - m.bottom - m.top};
}

void KVTSafeAreaOffset::UpdateSafeArea() {
    Record();
    auto* rect = rectTransform.Get();
    if (!rect) return;
    // Cleared so that overlap mode measures the rectangle its anchors span, without the inset of
    // the last update. Otherwise an inset of 40 would already have removed the overlap, the next
    // update would find 0 and the inset would vanish.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!useOverlapMode) {
        const KVTSafeAreaMargins m = KVTSafeAreaMargins::Current();
        left = m.left;
        bottom = m.bottom;
        right = m.right;
        top = m.top;
    } else {
        const Engine::Rect a = GetSafeAreaRectInCanvasSpace();
        const Engine::Rect r = Extensions::GetCanvasSpaceRect(*rect);
        // Overlap is how far the rectangle sticks out of the safe area, never negative. With the
        // safe area starting at x = -460, a rectangle starting at -500 gets 40, and one starting
        // at -400 gets max(0, -60) = 0.
        left = std::max(0.0f, a.x - r.x);
        bottom = std::max(0.0f, a.y - r.y);
        right = std::max(0.0f, (r.x + r.width) - (a.x + a.width));
        top = std::max(0.0f, (r.y + r.height) - (a.y + a.height));
    }
    using E = SafeAreaEdges;
    // An edge that is not chosen gets 0, so its invert flag has no effect.
    left = Has(offsetOptions, E::Left) ? Signed(left, invertOffset, E::Left) : 0;
    bottom = Has(offsetOptions, E::Bottom) ? Signed(bottom, invertOffset, E::Bottom) : 0;
    right = Has(offsetOptions, E::Right) ? Signed(right, invertOffset, E::Right) : 0;
    top = Has(offsetOptions, E::Top) ? Signed(top, invertOffset, E::Top) : 0;
    // Insets are added to the minimum corner but subtracted from the maximum one, as inwards
    // points the opposite way there. A left start offset of 10 with inset 40 becomes 50, or -30
    // when inverted.
    rect->SetOffsetMin({startOffsetMin.x + left, startOffsetMin.y + bottom});
    rect->SetOffsetMax({startOffsetMax.x - right, startOffsetMax.y - top});
    rect->SetAnchors(startAnchorMin, startAnchorMax);
}

void KVTSafeAreaOffset::Restore() {
    // Without the recorded check, a component that never captured its template could write default
    // offsets over it.
    if (auto* rect = rectTransform.Get(); rect && recorded) {
        rect->SetOffsetMin(startOffsetMin);
        rect->SetOffsetMax(startOffsetMax);
    }
}

// [padding]

void KVTSafeAreaPadding::DescribeFields(Engine::FieldTable<KVTSafeAreaPadding>& t) {
    t.Field("paddingOptions", &KVTSafeAreaPadding::paddingOptions)
        .Field("invertPadding", &KVTSafeAreaPadding::invertPadding);
}

void KVTSafeAreaPadding::OnStart() {
    Record();
}

void KVTSafeAreaPadding::Record() {
    if (recorded) return;
    // Set before the lookup, unlike in the offset component: a missing layout group is logged once
    // and not searched for again.
    recorded = true;
    layoutGroup = GetObject().Find<Engine::UI::LayoutGroup>();
    if (!layoutGroup) {
        Common::KVTLogger::LogError("No layout group attached to object " + GetObject().Name() +
                                    ", unable to adjust padding");
        return;
    }
    initialPadding = layoutGroup->Padding();
}

void KVTSafeAreaPadding::UpdateSafeArea() {
    Record();
    auto* group = layoutGroup.Get();
    if (!group) return;
    const KVTSafeAreaMargins m = KVTSafeAreaMargins::Current();
    // Whole units, halves to the even one (the default rounding mode).
    auto margin = [&](float v, SafeAreaEdges edge) {
        // Rounded before the sign is applied, so both directions move by the same amount: 2.5
        // becomes 2 or -2, and 3.5 becomes 4 or -4.
        const int r = static_cast<int>(std::nearbyint(v));
        return Has(invertPadding, edge) ? -r : r;
    };
    using E = SafeAreaEdges;
    // Begins with the current padding, so edges that are not chosen keep what they have now.
    // Chosen edges start from the initial value: 10 with a margin of 2.5 gives 12 however often
    // this runs.
    Engine::UI::LayoutPadding p = group->Padding();
    if (Has(paddingOptions, E::Left)) p.left = initialPadding.left + margin(m.left, E::Left);
    if (Has(paddingOptions, E::Right)) p.right = initialPadding.right + margin(m.right, E::Right);
    if (Has(paddingOptions, E::Top)) p.top = initialPadding.top + margin(m.top, E::Top);
    if (Has(paddingOptions, E::Bottom))
        p.bottom = initialPadding.bottom + margin(m.bottom, E::Bottom);
    group->SetPadding(p);
    group->SetDirty();
}

void KVTSafeAreaPadding::Restore() {
    // Puts back all four edges, including those that were not chosen.
    if (auto* group = layoutGroup.Get()) group->SetPadding(initialPadding);
}

}  // namespace KVT::UI
