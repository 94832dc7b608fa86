#pragma once
// One puzzle picture of the gallery, full size: close (and the back key)
// cancels, the primary button sets it as the preview, and the pager asks for
// the neighbouring picture.
#include <functional>
#include <memory>

#include "game/base/services/KVTResourceDefinitions.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTPuzzleDetailController : public KVTFlowScreenController {
public:
    using Definition = std::shared_ptr<const Common::KVTResourceDefinition>;

    static void DescribeFields(Engine::FieldTable<KVTPuzzleDetailController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void Configure(Definition argDefinition) {
        definition = std::move(argDefinition);
        SetTitle(definition ? definition->name : std::string());
    }
    void SetCancelAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Close, std::move(a));
    }
    void SetPreviewSetAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Primary, std::move(a));
    }
    // The secondary button pages forward; PageBack is the other direction.
    void SetChangePageAction(std::function<void(const Definition&, bool forward)> a) {
        changePage_ = std::move(a);
        SetButtonAction(ButtonSlot::Secondary, [this] { ChangePage(true); });
    }
    void PageBack() { ChangePage(false); }

    Definition definition;

private:
    void ChangePage(bool forward) {
        if (auto change = changePage_) change(definition, forward);
    }
    std::function<void(const Definition&, bool)> changePage_;
};

}  // namespace KVT::UI
