#pragma once
// The container of one collapsible section of a list-view screen: the rows
// between a header and the next header, gathered under one object whose
// minimum height is the section's height in the list's vertical layout. It
// folds the section away and unfolds it with a 0.3 s animation of the
// height, the opacity and the header's arrow.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

class KVTListViewElements;

class KVTListViewCollabsibleContainer : public Engine::Component {
public:
    static constexpr float COLLAPSE_TWEEN_DURATION = 0.3f;
    static constexpr Engine::Vector3 ARROW_EXPANDED{0, 0, 0};
    static constexpr Engine::Vector3 ARROW_COLLAPSED{0, 0, 180};
    static void DescribeFields(Engine::FieldTable<KVTListViewCollabsibleContainer>&) {}

    void Collapse(bool instant);
    void Expand(bool instant);
    // Unfolded sections take their new height at once.
    void RecalculateContainerHeight() {
        if (!isCollapsed) Expand(true);
    }
    // The sum of the minimum heights of the direct children that are active.
    float GetContainerHeight() const;

    Engine::Handle<Engine::UI::LayoutElement> layoutElement;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::UI::RectTransform> arrow;
    Engine::Handle<KVTListViewElements> listView;
    bool isCollapsed = false;
    bool isTweenInProgress = false;

private:
    void SetArrow(Engine::Vector3 euler);
    void TweenArrow(Engine::Vector3 from, Engine::Vector3 to);
    // Moves the list content's pivot, keeping its position, so that the part
    // of the list on the far side of the section stays in place while it grows.
    void SetContentPivot(float y);
};

}  // namespace KVT::UI
