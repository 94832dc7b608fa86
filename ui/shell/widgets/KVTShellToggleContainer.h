#pragma once
// The show/hide container of the header, as screen templates write it: the
// framework's container with its alignments and fade group as data fields.
//
// Data fields: "showTarget", "showLocalPivot", "showTargetPivot",
// "showConstraint", "hideTarget", "hideLocalPivot", "hideTargetPivot",
// "hideConstraint" (target 0 root canvas, 1 parent; pivots and constraints by
// their numbers), "toggleAnimationDuration", "fadeCanvasGroup".
#include "engine/core/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/layout/KVTOrientationContainers.h"

namespace KVT::UI {

class KVTShellToggleContainer : public KVTToggleableContainer {
public:
    static void DescribeFields(Engine::FieldTable<KVTShellToggleContainer>& t);
};

}  // namespace KVT::UI
