#pragma once
// The table's small controls keep one element per layout (phone or tablet,
// portrait or landscape) and show the one that matches the screen; every
// setter writes all of them, so a rotation shows the same state.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI::MultiLayoutDetail {
KVTLayout TemplateLayoutType(const Engine::ObjectTemplate& objectTemplate);
}

namespace Rummy::Table {

class RummyHUDControlElement : public Engine::Component {
public:
    const KVT::UI::KVTLayout& layoutType() const { return _layoutType; }
    KVT::UI::KVTLayout _layoutType;
};

// A control is a screen template (its root object with the controller)
// naming one element template per layout in "layoutPrefabs"; an element
// template's root declares its "layoutType" ([device, orientation, aspect,
// platform], -1 for any).
template <typename Element>
class RummyHUDControl : public Engine::Component {
public:
    using TemplatePtr = Engine::ResourceHandle<Engine::ObjectTemplate>;

    // Makes the elements of the templates this device can show, keeps them
    // with the elements already under the control, and shows the current one.
    void Init(const KVT::UI::KVTLayout& currentLayout, const KVT::UI::KVTLayout& supportedLayouts) {
        for (const TemplatePtr& t : layoutPrefabs) {
            if (!t) continue;
            const KVT::UI::KVTLayout type = KVT::UI::MultiLayoutDetail::TemplateLayoutType(*t);
            if (!KVT::UI::KVTLayout::IsMatch(type.device, supportedLayouts.device)) continue;
            Engine::Object* object = GetWorld().Instantiate(*t, &GetObject());
            if (Element* e = object ? object->template Find<Element>() : nullptr)
                embeddedLayouts.emplace_back(e);
        }
        layoutPrefabs.clear();
        std::vector<Engine::Handle<Element>> kept;
        for (const auto& h : embeddedLayouts) {
            Element* e = h.Get();
            if (!e) continue;
            KVT::UI::KVTLayout device = supportedLayouts;
            device.orientation = static_cast<KVT::UI::KVTLayout::LayoutOrientations>(-1);
            device.aspectRatio = static_cast<KVT::UI::KVTLayout::LayoutAspectRatios>(-1);
            if (KVT::UI::KVTLayout::IsMatch(&e->layoutType(), &device)) kept.push_back(h);
        }
        if (kept.empty() && !embeddedLayouts.empty()) kept.push_back(embeddedLayouts.back());
        embeddedLayouts = std::move(kept);
        HandleScreenSizeChanged(currentLayout);
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
        Element* shown = nullptr;
        for (const auto& h : embeddedLayouts) {
            Element* e = h.Get();
            if (!e) continue;
            const bool match =
                !shown && KVT::UI::KVTLayout::IsMatch(&e->layoutType(), &currentLayout);
            if (match) shown = e;
            e->GetObject().SetActive(match);
        }
        if (!shown && !embeddedLayouts.empty())
            if (Element* last = embeddedLayouts.back().Get()) {
                last->GetObject().SetActive(true);
                shown = last;
            }
        currentlyDisplayedElement = shown;
    }
    template <typename F>
    void ForEachLayout(F&& action) {
        for (const auto& h : embeddedLayouts)
            if (Element* e = h.Get()) action(*e);
    }

    std::vector<TemplatePtr> layoutPrefabs;
    std::vector<Engine::Handle<Element>> embeddedLayouts;
    Element* currentlyDisplayedElement = nullptr;
};

}  // namespace Rummy::Table
