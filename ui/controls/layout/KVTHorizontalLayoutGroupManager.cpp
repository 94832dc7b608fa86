/*
 * UpdateUI places the active children side by side in the order of layoutElements. OnCreated only
 * collects the elements; OnStart links them to the manager, and until then an element's
 * notification finds no manager to call. After that, element and size notifications lead straight
 * to a new layout.
 */
#include "ui/controls/layout/KVTHorizontalLayoutGroupManager.h"

#include <algorithm>

namespace KVT::UI {

void KVTHorizontalLayoutElement::SetLayoutManager(KVTHorizontalLayoutGroupManager* manager) {
    if (manager) _layoutManager = manager;
}

KVTHorizontalLayoutGroupManager* KVTHorizontalLayoutElement::layoutManager() const {
    return _layoutManager.Get();
}

void KVTHorizontalLayoutElement::Notify() {
    if (auto* m = _layoutManager.Get()) m->UpdateUI(this);
}

void KVTHorizontalLayoutGroupManager::OnCreated() {
    for (Engine::Object& child : GetObject().Children()) {
        auto* element = child.Find<KVTHorizontalLayoutElement>();
        if (!element) element = &child.Add<KVTHorizontalLayoutElement>();
        layoutElements.emplace_back(element);
    }
}

void KVTHorizontalLayoutGroupManager::OnStart() {
    // Children that a template attached after this component was created.
    for (Engine::Object& child : GetObject().Children()) {
        // Children listed by OnCreated already have an element; listing them again would give them
        // two shares.
        if (child.Find<KVTHorizontalLayoutElement>()) continue;
        layoutElements.emplace_back(&child.Add<KVTHorizontalLayoutElement>());
    }
    for (auto& e : layoutElements)
        if (auto* element = e.Get()) element->SetLayoutManager(this);
    started = true;
    UpdateUI();
}

void KVTHorizontalLayoutGroupManager::OnRectSizeChanged() {
    const Engine::Object* parent = GetObject().Parent();
    // Size changes before OnStart can be ignored because OnStart ends with a full layout.
    if (started && (!parent || parent->IsActiveInHierarchy())) UpdateUI();
}

void KVTHorizontalLayoutGroupManager::UpdateUI(KVTHorizontalLayoutElement*) {
    std::vector<Engine::UI::RectTransform*> active;
    for (auto& e : layoutElements) {
        auto* element = e.Get();
        if (!element || !element->GetObject().IsActiveSelf()) continue;
        if (auto* rect = Engine::UI::RectTransform::Of(element->GetObject()))
            active.push_back(rect);
    }
    auto* own = Engine::UI::RectTransform::Of(GetObject());
    // Leaving on an empty list also keeps the share below from dividing by zero.
    if (active.empty() || !own) return;
    const float w = own->Size().x;
    // A width of 300 with three active children gives each 100, at x 0, 100 and 200; with one
    // hidden, the others get 150, at 0 and 150.
    const float share = w / static_cast<float>(active.size());
    float s = 0;
    for (auto* rect : active) {
        rect->SetAnchoredPosition({s, rect->AnchoredPosition().y});
        rect->SetSizeDelta({share, rect->SizeDelta().y});
        s += share;
    }
}

}  // namespace KVT::UI
