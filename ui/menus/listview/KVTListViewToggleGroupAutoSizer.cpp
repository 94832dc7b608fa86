/*
 * Waits for a short frame countdown, measures the row and its labels, then writes a width to each
 * toggle's layout element. The layout is rebuilt twice: before measuring, so that the sizes read
 * are current, and after writing, so that the new widths take effect. A row that has no width yet
 * restarts the countdown instead of being sized.
 */
#include "ui/menus/listview/KVTListViewToggleGroupAutoSizer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace KVT::UI {

void KVTListViewToggleGroupAutoSizer::DescribeFields(
    Engine::FieldTable<KVTListViewToggleGroupAutoSizer>& t) {
    t.Field("togglePadding", &KVTListViewToggleGroupAutoSizer::togglePadding)
        .Field("minWidth", &KVTListViewToggleGroupAutoSizer::minWidth)
        .Field("forceExpand", &KVTListViewToggleGroupAutoSizer::forceExpand);
}

void KVTListViewToggleGroupAutoSizer::OnFrame() {
    if (pendingFrames < 0) return;
    // Armed with 1, the first frame lowers the count to 0 and returns; the second passes this test
    // and measures.
    if (pendingFrames-- > 0) return;
    // Cleared before the call, since Recalculate may arm the countdown again and a later reset
    // would erase that request.
    pendingFrames = -1;
    Recalculate();
}

void KVTListViewToggleGroupAutoSizer::Recalculate() {
    auto* layoutGroup = GetObject().Find<Engine::UI::HorizontalLayoutGroup>();
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!layoutGroup || !rect) return;
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

    std::vector<Engine::UI::Toggle*> toggles;
    GetObject().CollectInChildren(toggles);
    std::vector<Engine::UI::LayoutElement*> elements;
    // Elements and labels are paired by list position below, so the order and number of labels
    // must match those of the toggles that have a layout element.
    for (auto* toggle : toggles)
        if (auto* e = toggle->GetObject().Find<Engine::UI::LayoutElement>()) elements.push_back(e);
    std::vector<Engine::UI::Label*> labels;
    GetObject().CollectInChildren(labels);
    if (elements.empty() || labels.empty()) return;

    const float rowWidth = rect->GetRect().width;
    if (rowWidth <= 0.1f) {
        RecalculateNextFrame();
        return;
    }
    const auto& padding = layoutGroup->Padding();
    // Three children have two gaps: a 1000 wide row with 20 padding on each side and spacing 10
    // leaves 940.
    const float gaps = static_cast<float>(GetObject().ChildCount()) - 1.0f;
    const float available = std::max(0.0f, rowWidth - padding.left - padding.right -
                                               layoutGroup->Spacing() * std::max(0.0f, gaps));

    const std::size_t n = elements.size();
    std::vector<float> minimum(n), preferred(n), width(n);
    std::vector<bool> wraps(n, false);
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= labels.size()) {
            minimum[i] = preferred[i] = minWidth;
        } else {
            Engine::UI::Label& label = *labels[i];
            label.ForceMeshUpdate();
            // The minimum comes from the text as it is laid out now, perhaps wrapped; the
            // preferred width comes from the label's own preferred size.
            minimum[i] = std::max(minWidth, label.TextBounds().width + togglePadding);
            preferred[i] = std::max(minWidth, label.GetPreferredValues().x + togglePadding);
            wraps[i] = label.LineCount() > 1;
        }
        sum += minimum[i];
    }
    if (sum > available || forceExpand) {
        // minWidth outranks the equal share: 940 over three toggles gives about 313 each, which a
        // minWidth of 360 raises to 360.
        std::fill(width.begin(), width.end(),
                  std::max(minWidth, available / static_cast<float>(n)));
    } else {
        width = minimum;
        const float room = available - sum;
        if (room > 0 && std::find(wraps.begin(), wraps.end(), true) != wraps.end()) {
            float totalNeed = 0;
            std::vector<float> need(n, 0);
            for (std::size_t i = 0; i < n; ++i)
                if (wraps[i]) totalNeed += need[i] = std::max(0.0f, preferred[i] - minimum[i]);
            // Only wrapping labels grow. Needs of 80 and 40 with a room of 60 are scaled to 40 and
            // 20; with a room of 200 both are met in full and the rest stays unassigned.
            for (std::size_t i = 0; i < n; ++i)
                if (wraps[i] && totalNeed > 0)
                    width[i] += totalNeed <= room ? need[i] : room * need[i] / totalNeed;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        elements[i]->SetPreferredWidth(width[i]);
        // No flexible share, so the element does not ask for spare space beyond the width just
        // computed.
        elements[i]->SetFlexibleWidth(0);
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace KVT::UI
