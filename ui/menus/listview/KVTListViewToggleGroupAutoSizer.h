#pragma once
// Sizes the toggles of a choice row to their labels: natural widths when the
// labels fit, the room a wrapping label needs when there is some to spare,
// equal shares when they do not fit. Placed on the object that holds the
// row's toggles inside a horizontal layout group; measures each time it is
// enabled, one frame later (once the toggle group has built its toggles).
//
// Data fields: "togglePadding" (20), "minWidth" (360), "forceExpand" (false).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace KVT::UI {

class KVTListViewToggleGroupAutoSizer : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewToggleGroupAutoSizer>& t);

    void Recalculate();
    // Runs Recalculate after the next frame.
    void RecalculateNextFrame() { pendingFrames = 1; }
    bool isRecalculationPending() const { return pendingFrames >= 0; }

    float togglePadding = 20.0f;
    float minWidth = 360.0f;
    bool forceExpand = false;

protected:
    void OnEnabled() override { RecalculateNextFrame(); }
    void OnFrame() override;

private:
    int pendingFrames = -1;
};

}  // namespace KVT::UI
