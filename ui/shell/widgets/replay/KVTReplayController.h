#pragma once
// The five-button bar of a solution replay, a persistent view. Exactly one
// button looks selected, the same on every layout's element, so a rotation
// shows what was tapped; each button runs the replayer's operation bound to it.
//
// Data fields: "layoutPrefabs".
#include <functional>

#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/widgets/interfaces/KVTIReplayControls.h"
#include "ui/shell/widgets/replay/KVTReplayElements.h"

namespace KVT::UI {

class KVTReplayController : public KVTMultiLayoutUI<KVTReplayElements>,
                            public virtual KVTIReplayControls {
public:
    using ButtonType = KVTReplayButtonType;

    static void DescribeFields(Engine::FieldTable<KVTReplayController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTReplayElements>>());
    }

    // Starts with Play selected.
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    // A later action for the same button replaces the earlier one.
    void SetButtonAction(ButtonType button, std::function<void()> action) override;
    void SelectButton(ButtonType button) override;
    Engine::Object& ControlsObject() override { return GetObject(); }
};

}  // namespace KVT::UI
