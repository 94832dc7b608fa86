/*
 * Places a tooltip inside given bounds, fades it in and out, and can lift it with its dimmer above
 * the other children of the UI root. Init must run before the view is shown, because
 * ViewWillBeShown reads the dimmer, source button and lift flag it stores. Showing records the
 * original parents before moving anything, and ResetDimmerUI, run once the view was dismissed,
 * uses them to undo the lift. Both fades share one tweener field, which is cleared before the
 * fade-out and on destruction.
 */
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace TBX {

namespace {
using Engine::Vector2;

// The tolerance grows with the larger value: around 1000 it is about 0.001. The comparison is
// strict, so the tiny second term is what lets two zeros count as equal. Against 0 the relative
// part never suffices, so practically only zero itself passes.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       8.0f * std::numeric_limits<float>::denorm_min());
}

// A point already inside comes back unchanged, so the difference between result and input is the
// shortest move into the box. std::clamp needs a width and height that are not negative.
Vector2 Closest(const Engine::Rect& box, Vector2 p) {
    return {std::clamp(p.x, box.x, box.x + box.width), std::clamp(p.y, box.y, box.y + box.height)};
}

// For a rotated rectangle this is the larger upright box around its four corners, not the
// rectangle itself.
Engine::Rect BoxOf(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void LogWidth(const Engine::UI::RectTransform& bounds, const Engine::UI::RectTransform& tooltip) {
    KVT::Common::KVTLogger::LogErrorFormat(
        "Not enough width to show tooltip! Bounds width: {0}, Tooltip width: {1}",
        static_cast<double>(bounds.Size().x), static_cast<double>(tooltip.Size().x));
}

void MoveBy(Engine::UI::RectTransform& tooltip, Vector2 d) {
    Engine::Transform& t = tooltip.GetObject().GetTransform();
    const Engine::Vector3 p = t.Position();
    t.SetPosition({p.x + d.x, p.y + d.y, p.z});
}
}  // namespace

void TBXTooltipView::DescribeFields(Engine::FieldTable<TBXTooltipView>& t) {
    using V = TBXTooltipView;
    // The two presentation parameters sit inside presentationParams, where a pointer to a member
    // of the view can't reach them, hence the getter and setter pairs.
    t.Field("tooltipGroup", &V::tooltipGroup)
        .Field("label", &V::label)
        .Field("rewardIcon", &V::rewardIcon)
        .Field("presentationTarget", &V::presentationTarget)
        .Property(
            "present", [](const V& v) { return v.presentationParams.presentParameters; },
            [](V& v, KVT::UI::KVTPresentationParameter p) {
                v.presentationParams.presentParameters = std::move(p);
            })
        .Property(
            "dismiss", [](const V& v) { return v.presentationParams.dismissParameters; },
            [](V& v, KVT::UI::KVTPresentationParameter p) {
                v.presentationParams.dismissParameters = std::move(p);
            });
}

// Points on the border count as inside, and the tolerance accepts a corner that rounding left
// slightly beyond the edge it was moved to.
bool TBXTooltipView::ApproximatelyContains(const Engine::Rect& box, Vector2 point) {
    const Vector2 c = Closest(box, point);
    return Approximately(c.x, point.x) && Approximately(c.y, point.y);
}

void TBXTooltipView::MoveTooltipInBounds(Engine::UI::RectTransform& tooltip,
                                         Engine::UI::RectTransform& bounds,
                                         bool boundsExpandUpward) {
    const Engine::Rect box = BoxOf(bounds);
    const auto corners = tooltip.GetWorldCorners();
    float extreme = corners[0].y;
    // Finds the height of the anchor edge: the lowest corner when extending upward, otherwise the
    // highest. The opposite edge is never tested, so it may still stick out.
    for (const auto& c : corners)
        extreme = boundsExpandUpward ? std::min(extreme, c.y) : std::max(extreme, c.y);
    Vector2 left{std::numeric_limits<float>::max(), 0},
        right{-std::numeric_limits<float>::max(), 0};
    // Picks the ends of the anchor edge among the corners at that height. A tilted tooltip has
    // just one such corner, so left and right are then the same point.
    for (const auto& c : corners) {
        if (!Approximately(c.y, extreme)) continue;
        if (c.x < left.x) left = {c.x, c.y};
        if (c.x > right.x) right = {c.x, c.y};
    }
    const Vector2 cL = Closest(box, left), cR = Closest(box, right);
    const Vector2 dL{cL.x - left.x, cL.y - left.y}, dR{cR.x - right.x, cR.y - right.y};
    // A positive x shift means the corner lies left of the box, a negative one right of it. With
    // both ends out, the edge is wider than the box and no shift can help.
    const bool leftOut = !Approximately(dL.x, 0.0f) && dL.x > 0;
    const bool rightOut = !Approximately(dR.x, 0.0f) && dR.x < 0;
    if (leftOut && rightOut) {
        LogWidth(bounds, tooltip);
    } else if (leftOut) {
        // The shift that brings in one end must not push out the other. In a box from x 0 to 100,
        // an edge from -10 to 40 moves by 10 and ends at 50; one from -10 to 95 would end at 105,
        // so it is logged and stays put.
        if (ApproximatelyContains(box, {right.x + dL.x, right.y + dL.y}))
            MoveBy(tooltip, dL);
        else
            LogWidth(bounds, tooltip);
    } else if (rightOut) {
        if (ApproximatelyContains(box, {left.x + dR.x, left.y + dR.y}))
            MoveBy(tooltip, dR);
        else
            LogWidth(bounds, tooltip);
    } else if (Approximately(dL.y, dR.y)) {
        // Horizontally the edge already fits, so this is a purely vertical move, or a zero one
        // when the tooltip is inside.
        MoveBy(tooltip, dL);
    } else {
        KVT::Common::KVTLogger::LogError(
            "Could not position tooltip. Given tooltip and tooltip bounds must not both be axis "
            "aligned bounding boxes");
    }
}

void TBXTooltipView::Init(Engine::UI::RectTransform& argTooltipBounds,
                          KVT::UI::KVTBackgroundDimmer* argDimmer,
                          Engine::UI::Button* argOriginalTooltipSource, const std::string& text,
                          const std::optional<Engine::Sprite>& image, bool argRenderAboveEverything,
                          bool argExtendUpward) {
    // Needed again before each lifted showing, since ResetDimmerUI drops the dimmer handle.
    originalTooltipSource = argOriginalTooltipSource;
    _dimmer = argDimmer;
    if (auto* l = label.Get()) l->SetText(text);
    if (auto* icon = rewardIcon.Get()) {
        // Hiding the icon without an image keeps a sprite from an earlier call from showing.
        icon->GetObject().SetActive(image.has_value());
        if (image) icon->SetSprite(image);
    }
    renderAboveEverything = argRenderAboveEverything;
    if (auto* own = Engine::UI::RectTransform::Of(GetObject()))
        MoveTooltipInBounds(*own, argTooltipBounds, argExtendUpward);
    GetObject().SetActive(true);
    if (argDimmer) argDimmer->GetObject().SetActive(true);
}

void TBXTooltipView::StartFade(float from, float to, const KVT::UI::KVTPresentationParameter& p) {
    alphaTweener = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
        from, to, tooltipGroup.Get(), p.tweenDuration, 0.0f, p.tweenEasing);
    alphaTweener->Start();
}

void TBXTooltipView::ViewWillBeShown() {
    auto* stack = KVT::UI::KVTShellWidgetsHost::ViewStack();
    Engine::UI::RectTransform* root = stack ? stack->GetUiRoot() : nullptr;
    KVT::UI::KVTBackgroundDimmer* dim = _dimmer.Get();
    if (dim && root) {
        Engine::Object& rootObject = root->GetObject();
        if (renderAboveEverything) {
            // Saved before the reparenting below, which would otherwise lose the way back.
            originalDimmerParent = dim->GetObject().Parent();
            tooltipOriginalParent = GetObject().Parent();
            dim->GetObject().SetParent(&rootObject, true);
            dim->GetObject().SetSiblingIndex(rootObject.ChildCount() - 1);
            if (auto* source = originalTooltipSource.Get()) {
                Engine::Object& copy = GetWorld().Clone(source->GetObject(), &rootObject);
                copy.GetTransform().SetPosition(source->GetObject().GetTransform().Position());
                if (auto* button = copy.Find<Engine::UI::Button>()) {
                    // The clone must not run the source button's action; a tap on it only closes
                    // the tooltip. Its listener captures this view, and ResetDimmerUI destroys the
                    // clone after dismissal.
                    button->onClick.RemoveAllListeners();
                    button->onClick.AddListener([this] { ViewDismissedByClickingDimmer(); });
                    aboveDimmerCopy = button;
                }
                copy.SetSiblingIndex(rootObject.ChildCount() - 1);
            }
            GetObject().SetParent(&rootObject, true);
            // Dimmer, copy and tooltip each become the last child in turn, which leaves them in
            // that order, with the tooltip last.
            GetObject().SetSiblingIndex(rootObject.ChildCount() - 1);
        }
        // Applies to a dimmer that was not lifted too: it is sized to the whole root and placed at
        // its position.
        if (auto* dimRect = Engine::UI::RectTransform::Of(dim->GetObject())) {
            dimRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, root->Size().x);
            dimRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, root->Size().y);
            dim->GetObject().GetTransform().SetPosition(rootObject.GetTransform().Position());
        }
    }
    StartFade(0.0f, 1.0f, presentationParams.presentParameters);
}

void TBXTooltipView::ViewWillBeDismissed() {
    // Ends a fade-in that is still running, so that two tweeners don't drive the same alpha. The
    // fade-out starts from 1 even if the fade-in was cut short.
    ClearTweens();
    StartFade(1.0f, 0.0f, presentationParams.dismissParameters);
}

void TBXTooltipView::ViewDismissedByClickingDimmer() {
    if (auto* stack = KVT::UI::KVTShellWidgetsHost::ViewStack())
        stack->DismissView(this, nullptr, {}, true, true, true);
}

void TBXTooltipView::ClearTweens() {
    if (!alphaTweener) return;
    // The local copy keeps the tweener alive during Remove, and the field is emptied first, so a
    // nested call to ClearTweens would return at once.
    const auto running = alphaTweener;
    alphaTweener.reset();
    running->Remove(true, true);
}

void TBXTooltipView::ResetDimmerUI() {
    if (renderAboveEverything) {
        if (KVT::UI::KVTBackgroundDimmer* dim = _dimmer.Get()) {
            dim->GetObject().SetActive(false);
            if (Engine::Object* parent = originalDimmerParent.Get())
                dim->GetObject().SetParent(parent, true);
        }
        // The lifted tooltip goes back even when its dimmer has gone meanwhile.
        if (Engine::Object* parent = tooltipOriginalParent.Get())
            GetObject().SetParent(parent, true);
        // With the handles cleared, a second call finds nothing to reparent.
        _dimmer = nullptr;
        originalDimmerParent = nullptr;
        tooltipOriginalParent = nullptr;
    }
    if (auto* copy = aboveDimmerCopy.Get()) GetWorld().Destroy(copy->GetObject());
    aboveDimmerCopy = nullptr;
    GetObject().SetActive(false);
}

}  // namespace TBX
