#pragma once
// Shares the width of a UI rectangle equally among its active children, left
// to right. Each direct child gets a layout element when the manager is
// created; an element that is enabled or disabled lays its manager out
// again, and so does a change of the manager's size while its parent is
// active.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

class KVTHorizontalLayoutGroupManager;

class KVTHorizontalLayoutElement : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTHorizontalLayoutElement>&) {}
    // An empty manager is ignored.
    void SetLayoutManager(KVTHorizontalLayoutGroupManager* manager);
    KVTHorizontalLayoutGroupManager* layoutManager() const;

protected:
    void OnEnabled() override { Notify(); }
    void OnDisabled() override { Notify(); }

private:
    void Notify();
    Engine::Handle<KVTHorizontalLayoutGroupManager> _layoutManager;
};

class KVTHorizontalLayoutGroupManager : public Engine::Component,
                                        public Engine::UI::IRectSizeListener {
public:
    static void DescribeFields(Engine::FieldTable<KVTHorizontalLayoutGroupManager>&) {}

    // Lays out the active children; the argument is not used.
    void UpdateUI(KVTHorizontalLayoutElement* element = nullptr);
    void OnRectSizeChanged() override;

    // In the order the children had when the manager was created.
    std::vector<Engine::Handle<KVTHorizontalLayoutElement>> layoutElements;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    bool started = false;
};

}  // namespace KVT::UI
