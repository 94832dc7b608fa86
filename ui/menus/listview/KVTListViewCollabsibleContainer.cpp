/*
 * Folds and unfolds one section of a list by driving its layout element's minimum height between 0
 * and the summed height of its rows, along with the opacity and the arrow. Neither direction
 * deactivates the rows, so Expand can still measure a folded section. An instant call writes the
 * end state directly; an animated one starts the tweens, and the end of the height tween clears
 * isTweenInProgress. Expand also shifts the pivot of the list content while the section grows and
 * sets it back to the top afterwards.
 */
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/menus/listview/KVTListViewController.h"

namespace KVT::UI {

namespace {
using Easing = KVTTweenerBase::TweenEasing;
using LayoutProperty = KVTLayoutElementTweener::LayoutElementProperty;

// Corner 1 lies above corner 0, so the difference is the height. World units let rectangles under
// different parents or scales be compared.
float WorldHeight(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return corners[1].y - corners[0].y;
}
float WorldCentreY(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[1].y + corners[0].y) / 2;
}
}  // namespace

float KVTListViewCollabsibleContainer::GetContainerHeight() const {
    float height = 0;
    for (Engine::Object& child : GetObject().Children()) {
        // Hidden rows don't count, and a negative minimum height counts as 0: active rows of 80
        // and -1 beside a hidden row of 60 give 80.
        if (!child.IsActiveSelf()) continue;
        if (auto* element = child.Find<Engine::UI::LayoutElement>())
            height += std::max(0.0f, element->MinHeight());
    }
    return height;
}

void KVTListViewCollabsibleContainer::SetArrow(Engine::Vector3 euler) {
    if (auto* a = arrow.Get()) a->GetObject().GetTransform().SetLocalEulerAngles(euler);
}

void KVTListViewCollabsibleContainer::TweenArrow(Engine::Vector3 from, Engine::Vector3 to) {
    if (auto* a = arrow.Get())
        KVTRotationTweener::GetPooledTween(from, to, &a->GetObject(), false,
                                           COLLAPSE_TWEEN_DURATION, 0, Easing::IOSEaseInOut)
            ->Start();
}

void KVTListViewCollabsibleContainer::SetContentPivot(float y) {
    KVTListViewElements* list = listView.Get();
    Engine::UI::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    Engine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (content) Extensions::SetPivotAndKeepPosition(*content, {0.5f, y});
}

void KVTListViewCollabsibleContainer::Collapse(bool instant) {
    // Set before the animation starts, so a RecalculateContainerHeight during the fold does
    // nothing instead of opening the section again.
    isCollapsed = true;
    const float h = GetContainerHeight();
    Engine::UI::LayoutElement* element = layoutElement.Get();
    if (element) element->SetMinHeight(h);
    if (auto* group = canvasGroup.Get()) group->SetInteractable(false);
    if (instant) {
        if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
        SetArrow(ARROW_COLLAPSED);
        if (element) element->SetMinHeight(0);
        return;
    }
    isTweenInProgress = true;
    if (auto* group = canvasGroup.Get())
        KVTCanvasGroupAlphaTweener::GetPooledTween(1, 0, group, COLLAPSE_TWEEN_DURATION, 0,
                                                   Easing::IOSEaseInOut)
            ->Start();
    TweenArrow(ARROW_EXPANDED, ARROW_COLLAPSED);
    Engine::Handle<KVTListViewCollabsibleContainer> self(this);
    auto done = [self] {
        if (auto* c = self.Get()) c->isTweenInProgress = false;
    };
    // Only the height tween reports the end. Without a layout element the callback runs at once,
    // so the flag doesn't stay set.
    if (element)
        KVTLayoutElementTweener::GetPooledTween(h, 0, element, LayoutProperty::MinHeight,
                                                COLLAPSE_TWEEN_DURATION, 0, Easing::IOSEaseInOut,
                                                done)
            ->Start();
    else
        done();
}

void KVTListViewCollabsibleContainer::Expand(bool instant) {
    isCollapsed = false;
    const float h = GetContainerHeight();
    if (auto* group = canvasGroup.Get()) group->SetInteractable(true);
    KVTListViewElements* list = listView.Get();
    Engine::UI::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    if (scroll && scroll->Content() && scroll->Viewport()) {
        const Engine::UI::RectTransform& content = *scroll->Content();
        const Engine::UI::RectTransform& viewport = *scroll->Viewport();
        auto* own = Engine::UI::RectTransform::Of(GetObject());
        // A list that fits its viewport keeps its pivot. With the viewport centred at y 500, a
        // section centred at 700 gives pivot 0, which holds the bottom edge of the content so that
        // it grows upwards; one centred at 300 gives pivot 1 and downward growth.
        if (own && WorldHeight(content) > WorldHeight(viewport))
            SetContentPivot(WorldCentreY(*own) > WorldCentreY(viewport) ? 0.0f : 1.0f);
    }
    Engine::UI::LayoutElement* element = layoutElement.Get();
    if (instant) {
        if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
        SetArrow(ARROW_EXPANDED);
        if (element) element->SetMinHeight(h);
        SetContentPivot(1.0f);
        return;
    }
    isTweenInProgress = true;
    if (auto* group = canvasGroup.Get())
        KVTCanvasGroupAlphaTweener::GetPooledTween(0, 1, group, COLLAPSE_TWEEN_DURATION, 0,
                                                   Easing::IOSEaseInOut)
            ->Start();
    TweenArrow(ARROW_COLLAPSED, ARROW_EXPANDED);
    Engine::Handle<KVTListViewCollabsibleContainer> self(this);
    auto done = [self] {
        if (auto* c = self.Get()) {
            // Restored only once the height is final; any earlier, the remaining growth would run
            // from the other edge.
            c->SetContentPivot(1.0f);
            c->isTweenInProgress = false;
        }
    };
    if (element)
        KVTLayoutElementTweener::GetPooledTween(0, h, element, LayoutProperty::MinHeight,
                                                COLLAPSE_TWEEN_DURATION, 0, Easing::IOSEaseInOut,
                                                done)
            ->Start();
    else
        done();
}

}  // namespace KVT::UI
