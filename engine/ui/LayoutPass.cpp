/*
 * Flattens an object tree into lists and runs the two layout rounds over them without recursion.
 * Each node holds index ranges into the shared input and controller lists, so Add must finish one
 * object before starting the next. Run relies on parents having been added before their children,
 * as AddTree does.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutPass::Clear() {
    nodes_.clear();
    inputs_.clear();
    controllers_.clear();
}

void LayoutPass::Add(Object& object) {
    Node n;
    n.firstInput = static_cast<std::uint32_t>(inputs_.size());
    n.firstController = static_cast<std::uint32_t>(controllers_.size());
    for (Component& c : object.Components()) {
        if (!c.IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(&c)) inputs_.push_back(e);
    }
    // Controllers of the object's own rectangle first, then those of its children.
    for (int ownFirst = 1; ownFirst >= 0; --ownFirst) {
        // Two scans keep component order within each kind. An object that sizes itself has its
        // final rectangle before a group on it shares that space out.
        for (Component& c : object.Components()) {
            if (!c.IsActiveAndEnabled()) continue;
            auto* l = dynamic_cast<ILayoutController*>(&c);
            if (l && l->ControlsOwnRect() == (ownFirst == 1)) controllers_.push_back(l);
        }
    }
    n.inputCount = static_cast<std::uint32_t>(inputs_.size()) - n.firstInput;
    n.controllerCount = static_cast<std::uint32_t>(controllers_.size()) - n.firstController;
    nodes_.push_back(n);
}

void LayoutPass::Run() {
    // Without controllers the inputs are not calculated either, so elements keep the values they
    // last reported.
    if (controllers_.empty()) return;
    for (int axis = 0; axis < 2; ++axis) {
        // Counts down with an unsigned index: the test comes before the decrement, so the body
        // still sees 0 and an empty list is skipped. Heights are calculated only after all widths
        // are set, which wrapped text needs.
        for (std::size_t i = nodes_.size(); i-- > 0;) {
            const Node& n = nodes_[i];
            for (std::uint32_t k = 0; k < n.inputCount; ++k) {
                ILayoutElement* e = inputs_[n.firstInput + k];
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            }
        }
        for (const Node& n : nodes_) {
            for (std::uint32_t k = 0; k < n.controllerCount; ++k) {
                ILayoutController* c = controllers_[n.firstController + k];
                if (axis == 0)
                    c->SetLayoutHorizontal();
                else
                    c->SetLayoutVertical();
            }
        }
    }
}

void LayoutPass::AddTree(Object& object) {
    // An inactive object cuts off its whole subtree, since the recursion stops here.
    if (!object.IsActiveInHierarchy()) return;
    Add(object);
    for (Object& child : object.Children()) AddTree(child);
}

void LayoutPass::RebuildSubtree(RectTransform& root) {
    LayoutPass pass;
    pass.AddTree(root.GetObject());
    pass.Run();
}

}  // namespace Engine::UI
