/*
 * Scales one object by a target size of its own instead of the root canvas's scale. At start it
 * records the object's scale and the root canvas, applies the scaling once and subscribes to the
 * view stack's size-change event, which repeats it. Destruction drops the subscription.
 */
#include "ui/shell/widgets/cardgame/TBXOverrideCanvasScaler.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"

namespace TBX::UI {

using KVT::UI::KVTShellWidgetsHost;

void TBXOverrideCanvasScaler::DescribeFields(Engine::FieldTable<TBXOverrideCanvasScaler>& t) {
    using S = TBXOverrideCanvasScaler;
    t.Field("targetWidth", &S::targetWidth)
        .Field("targetHeight", &S::targetHeight)
        .Field("targetMatchWidthOrHeight", &S::targetMatchWidthOrHeight);
}

void TBXOverrideCanvasScaler::OnStart() {
    // Taken before the first scaling writes over it; later passes start from this value, so size
    // changes do not pile up.
    originalScale = GetTransform().LocalScale();
    auto* stack = KVTShellWidgetsHost::ViewStack();
    if (Engine::UI::Canvas* canvas = stack ? stack->GetUIRootCanvas() : nullptr)
        parentCanvas = Engine::UI::RectTransform::Of(canvas->GetObject());
    HandleScreenSizeChanged();
    if (stack) {
        stack->DelHandleScreenSizeChanged.Subscribe(
            KVT::Common::KVTDelegate<>(this, &TBXOverrideCanvasScaler::HandleScreenSizeChanged));
        subscribed_ = true;
    }
}

void TBXOverrideCanvasScaler::OnDestroyed() {
    auto* stack = KVTShellWidgetsHost::ViewStack();
    // The flag is set when start found a view stack, and the stack may be gone by now, so both are
    // checked. The delegate has to name the same object and method as the subscribed one.
    if (subscribed_ && stack)
        stack->DelHandleScreenSizeChanged.Unsubscribe(
            KVT::Common::KVTDelegate<>(this, &TBXOverrideCanvasScaler::HandleScreenSizeChanged));
    subscribed_ = false;
}

float TBXOverrideCanvasScaler::GetScaleForScreen() const {
    const Engine::UI::RectTransform* canvas = parentCanvas.Get();
    if (!canvas) return 1.0f;
    const auto c = canvas->GetWorldCorners();
    const float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const auto* stack = KVTShellWidgetsHost::ViewStack();
    const bool landscape = stack ? stack->isLandscape() : w > h;
    // With the default size and match 0, a landscape canvas of 2048 x 1536 goes by height: 1536 /
    // 2048 = 0.75.
    return OverrideCanvasScale(w, h, static_cast<float>(targetWidth),
                               static_cast<float>(targetHeight), targetMatchWidthOrHeight,
                               landscape);
}

void TBXOverrideCanvasScaler::HandleScreenSizeChanged() {
    const Engine::UI::RectTransform* canvas = parentCanvas.Get();
    const Engine::Vector3 parentScale =
        canvas ? canvas->GetObject().GetTransform().LocalScale() : Engine::Vector3{1, 1, 1};
    const float scale = GetScaleForScreen();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    // An original scale of 1 under a canvas scale of 0.5, with a screen scale of 0.75, gives 1 /
    // 0.5 * 0.75 = 1.5.
    GetTransform().SetLocalScale({divide(originalScale.x, parentScale.x) * scale,
                                  divide(originalScale.y, parentScale.y) * scale, 0.0f});
}

}  // namespace TBX::UI
