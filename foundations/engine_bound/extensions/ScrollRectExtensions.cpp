/*
 * Moves a scroll view by writing its normalised position or its content's anchored position, and
 * tests an item's world corners against the view's. The reset functions read the current position
 * first and write only on a difference. Scrolling to an item runs in two stages: a pure
 * computation of the content position, then a step that applies it, optionally part of the way,
 * clamps it and refreshes the canvases. The visibility checks share one misuse filter that answers
 * before any geometry is read.
 */
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/util/KVTTextFormat.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Extensions::EngineUI {

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

// The smallest positive float: a position this close to an end is at it.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// Compares squared lengths, so positions less than 0.00001 apart count as equal and no square root
// is needed.
bool Same(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

// Compares the owning objects, not the components, so a rect on the same object as the scroll view
// counts as the view itself.
bool IsSelf(const ScrollRect& view, const RectTransform& item) {
    return &view.GetObject() == &item.GetObject();
}

bool IsInside(const ScrollRect& view, const RectTransform& item) {
    return item.GetObject().IsChildOf(view.GetObject());
}

// Answers the two misuses of the visibility checks: true for the view
// itself, false for an item outside it, none otherwise.
std::optional<bool> VisibilityMisuse(const ScrollRect& view, const RectTransform& item) {
    const std::string& viewName = view.GetObject().Name();
    const std::string& itemName = item.GetObject().Name();
    // Tested before the parentage check, so the view itself gets its warning and true whatever
    // IsChildOf says of an object and itself.
    if (IsSelf(view, item)) {
        Platform::EngineLogWarning(Common::Format(
            "Scroll rect checking visibility of itself!\nScroll Rect: {0}\nTarget Item:D {1}",
            viewName, itemName));
        return true;
    }
    if (!IsInside(view, item)) {
        Platform::EngineLogError(Common::Format(
            "You can not check for visibility of an item ({0}) that is not a child of the "
            "scroll rect ({1}).",
            itemName, viewName));
        return false;
    }
    return std::nullopt;
}

// Built from two opposite corners, bottom-left (0) and top-right (2), with y up: corners (10, 20)
// and (110, 70) give x 10, y 20, width 100, height 50.
Rect CornerRect(const RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace

void ResetToTop(ScrollRect& argScrollRect) {
    // At 1 already, or beyond it.
    if (1.0f - argScrollRect.VerticalNormalizedPosition() > kTiny) {
        argScrollRect.SetVerticalNormalizedPosition(1);
    }
}

void ResetToBottom(ScrollRect& argScrollRect) {
    // The absolute value also catches a position below 0, so -0.05 is brought back to 0.
    // ResetToLeft does the same on the other axis.
    if (std::fabs(argScrollRect.VerticalNormalizedPosition()) > kTiny) {
        argScrollRect.SetVerticalNormalizedPosition(0);
    }
}

void ResetToLeft(ScrollRect& argScrollRect) {
    if (std::fabs(argScrollRect.HorizontalNormalizedPosition()) > kTiny) {
        argScrollRect.SetHorizontalNormalizedPosition(0);
    }
}

void ResetToRight(ScrollRect& argScrollRect) {
    // The signed difference leaves positions past the end alone: at 1.05 it is -0.05 and nothing
    // is written.
    if (1.0f - argScrollRect.HorizontalNormalizedPosition() > kTiny) {
        argScrollRect.SetHorizontalNormalizedPosition(1);
    }
}

void ResetToBeginning(ScrollRect& argScrollRect) {
    // Both axes are compared and written together, so a view at its top but scrolled sideways
    // still moves.
    if (!Same(argScrollRect.NormalizedPosition(), SCROLL_RECT_TOP_LEFT)) {
        argScrollRect.SetNormalizedPosition(SCROLL_RECT_TOP_LEFT);
    }
}

void ResetToEnd(ScrollRect& argScrollRect) {
    if (!Same(argScrollRect.NormalizedPosition(), SCROLL_RECT_BOTTOM_RIGHT)) {
        argScrollRect.SetNormalizedPosition(SCROLL_RECT_BOTTOM_RIGHT);
    }
}

// Only computes and moves nothing. With the content at (0, 100) and a 100 by 40 item at (0, -200)
// in the view's space, no offset and no centring, the result is (0 - 0 - 50, 100 + 200 - 20) =
// (-50, 280), and a view that scrolls only vertically gets (0, 280).
Vector2 GetAnchoredPositionToScrollToItem(const ScrollRect& argScrollRect,
                                          const RectTransform& targetItem, Vector2 offset,
                                          bool center) {
    const std::string& viewName = argScrollRect.GetObject().Name();
    const std::string& itemName = targetItem.GetObject().Name();
    if (IsSelf(argScrollRect, targetItem)) {
        Platform::EngineLogError(Common::Format(
            "You can not auto position the scroll rect to itself!\nScroll Rect: {0}\nTarget "
            "Item:D {1}",
            viewName, itemName));
        return {};
    }
    if (!IsInside(argScrollRect, targetItem)) {
        Platform::EngineLogError(Common::Format(
            "You can not auto position the scroll rect ({0}) to an item ({1}) that is not a "
            "child of the scroll rect.",
            viewName, itemName));
    }
    const RectTransform* content = argScrollRect.Content();
    if (content == nullptr) return {};

    // Both points go through the view's inverse transform, so their difference is in the view's
    // local units, as the sizes subtracted below are taken to be. The offset is added before the
    // conversion and therefore counts in world units.
    const Engine::Transform& frame = argScrollRect.GetObject().GetTransform();
    const Vector3 c = frame.InverseTransformPoint(content->GetObject().GetTransform().Position());
    const Vector3 p = frame.InverseTransformPoint(targetItem.GetObject().GetTransform().Position() +
                                                  Vector3(offset.x, offset.y, 0));
    // With centring and no viewport the size falls back to zero, so nothing is subtracted for it.
    const RectTransform* sized = center ? argScrollRect.Viewport() : &targetItem;
    const Vector2 s = sized ? sized->Size() : Vector2();
    Vector2 result(c.x - p.x - s.x / 2, c.y - p.y - s.y / 2);
    const bool horizontal = argScrollRect.Horizontal(), vertical = argScrollRect.Vertical();
    // A view that scrolls both ways, or neither way, keeps both components.
    if (vertical && !horizontal) result.x = 0;
    if (horizontal && !vertical) result.y = 0;
    return result;
}

Vector2 AutoPositionToItem(ScrollRect& argScrollRect, const RectTransform& targetItem,
                           Vector2 offset, bool center, std::optional<Vector2> startingPosition,
                           float lerpFactor) {
    Vector2 target = GetAnchoredPositionToScrollToItem(argScrollRect, targetItem, offset, center);
    RectTransform* content = argScrollRect.Content();
    if (content == nullptr) return {};
    // The factor matters only when a start is given: from (0, 0) to (0, 280) with 0.25 the content
    // goes to (0, 70). Clamping keeps it from running past either point.
    if (startingPosition) {
        const float t = Engine::Math::Clamp01(lerpFactor);
        target = *startingPosition + (target - *startingPosition) * t;
    }
    content->SetAnchoredPosition(target);
    // Must follow the move above, since it reads back the normalised position that results from it
    // and pulls it into 0 to 1.
    if (argScrollRect.GetMovementType() != Engine::UI::MovementType::Unrestricted) {
        argScrollRect.SetNormalizedPosition(
            {Engine::Math::Clamp01(argScrollRect.HorizontalNormalizedPosition()),
             Engine::Math::Clamp01(argScrollRect.VerticalNormalizedPosition())});
    }
    Engine::UI::Canvas::ForceUpdateCanvases(argScrollRect.GetWorld());
    // Read back instead of returning the target, because the clamping may have stopped the content
    // short of it.
    return content->AnchoredPosition();
}

Vector2 AutoPositionToItem(ScrollRect& argScrollRect, const RectTransform& targetItem) {
    return AutoPositionToItem(argScrollRect, targetItem, {}, false, std::nullopt, 1);
}

bool isItemVisible(const ScrollRect& argScrollRect, const RectTransform& targetItem) {
    // The condition asks whether there is an answer, not what it is, so a misuse answered with
    // false returns here too.
    if (const auto misuse = VisibilityMisuse(argScrollRect, targetItem)) return *misuse;
    const RectTransform* own = argScrollRect.GetObject().Find<RectTransform>();
    if (own == nullptr) return false;
    const Rect view = CornerRect(*own);
    const Rect item = CornerRect(targetItem);
    // Strict comparisons on both axes: a view spanning x 0 to 100 and an item starting at x 100 do
    // not overlap.
    return item.y < view.y + view.height && item.x < view.x + view.width &&
           view.x < item.x + item.width && view.y < item.y + item.height;
}

bool IsItemVisibleAtVerticalCorners(const ScrollRect& argScrollRect,
                                    const RectTransform& targetItem, bool atTopCorner) {
    if (const auto misuse = VisibilityMisuse(argScrollRect, targetItem)) return *misuse;
    const RectTransform* own = argScrollRect.GetObject().Find<RectTransform>();
    if (own == nullptr) return false;
    const auto viewCorners = own->GetWorldCorners();
    // Starts as a zero-size box on a corner of the view, so that it grows around the view's
    // corners alone and takes in no other point such as the origin.
    Engine::Bounds box(viewCorners[0], Vector3());
    for (const Vector3& corner : viewCorners) box.Encapsulate(corner);
    const auto itemCorners = targetItem.GetWorldCorners();
    return box.Contains(atTopCorner ? itemCorners[1] : itemCorners[0]);
}

}  // namespace KVT::Extensions::EngineUI
