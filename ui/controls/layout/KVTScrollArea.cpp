/*
 * OnStart records the transform's change count as a baseline, and OnFrame waits for a different
 * count before it starts following the target.
 */
#include "ui/controls/layout/KVTScrollArea.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace KVT::UI {

void KVTScrollArea::DescribeFields(Engine::FieldTable<KVTScrollArea>& t) {
    t.Field("targetRectTransform", &KVTScrollArea::targetRectTransform);
}

void KVTScrollArea::OnStart() {
    ourTransform =
        Engine::Handle<Engine::UI::RectTransform>(GetObject().Find<Engine::UI::RectTransform>());
    startChangeCount = GetTransform().ChangeCount();
}

void KVTScrollArea::OnFrame() {
    // The change flag is never cleared, so after the first change the area
    // follows its target every frame.
    if (!changed) changed = GetTransform().ChangeCount() != startChangeCount;
    Engine::UI::RectTransform* own = ourTransform.Get();
    Engine::UI::RectTransform* target = targetRectTransform.Get();
    if (!changed || own == nullptr || target == nullptr) return;
    // This aligns the pivot points, so the rectangles coincide only if their pivots match too; the
    // sizes copied below are local and leave differing scales uncorrected.
    GetTransform().SetPosition(target->GetTransform().Position());
    const Engine::Rect size = target->GetRect();
    own->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, size.height);
    own->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, size.width);
}

}  // namespace KVT::UI
