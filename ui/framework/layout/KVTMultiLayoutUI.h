#pragma once
// A screen controller with one element per layout kind. At Init it builds the
// elements this device can ever need from its element templates (JSON
// documents), shows the one that matches the current layout, and switches
// elements on a screen change without building anything.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

namespace MultiLayoutDetail {
// The "layoutType" a template's root object declares in any of its
// components; any layout when none does.
KVTLayout TemplateLayoutType(const Engine::ObjectTemplate& objectTemplate);
// Fits the rectangle to the safe area (canvas units), or fills its anchors.
void FitRect(Engine::UI::RectTransform& rect, bool constrainToSafeArea);
// Logs "'{0}' is not '{1}'" with the element's name and the type's readable name.
void ReportElementNotOfType(const std::string& elementName, const std::type_info& type);
}  // namespace MultiLayoutDetail

template <typename LayoutType>
class KVTMultiLayoutUI : public Engine::Component, public virtual KVTIMultiLayoutUI {
public:
    using TemplatePtr = Engine::ResourceHandle<Engine::ObjectTemplate>;

    static void DescribeFields(Engine::FieldTable<KVTMultiLayoutUI> t) {
        t.Field("layoutPrefabs", &KVTMultiLayoutUI::layoutPrefabs);
    }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override {
        CreateElementsForLayout(&currentLayout, &supportedLayouts);
        ShowLayout(currentLayout);
    }
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override {
        ShowLayout(currentLayout);
    }
    bool ShouldDoSpecialFullscreenDim() final {
        auto* full = dynamic_cast<KVTIMultiLayoutElementFull*>(currentlyDisplayedElement);
        return Common::KVTUtil::DeviceHasSafeArea() && full &&
               dynamic_cast<KVTIDimmableView*>(this) && full->isCovering() &&
               full->constrainToSafeArea();
    }

    LayoutType* GetMatchingLayout(const KVTLayout& layout, bool hideMismatches = false) {
        LayoutType* found = nullptr;
        for (LayoutType* element : instancedLayouts) {
            if (!found && KVTLayout::IsMatch(&element->layoutType(), &layout)) {
                found = element;
            } else if (hideMismatches) {
                element->GetObject().SetActive(false);
            }
        }
        if (!found && !instancedLayouts.empty()) found = instancedLayouts.back();
        return found;
    }
    const std::vector<LayoutType*>& GetInstancedLayouts() const { return instancedLayouts; }
    void ForEachLayout(const std::function<void(LayoutType&)>& action) {
        if (!action) return;
        for (LayoutType* element : instancedLayouts) action(*element);
    }
    // For every element that is a T; any other element is logged.
    template <typename T>
    void ForEachLayout(const std::function<void(T&)>& action) {
        if (!action) return;
        for (LayoutType* element : instancedLayouts) {
            if (auto* t = dynamic_cast<T*>(element)) {
                action(*t);
            } else {
                MultiLayoutDetail::ReportElementNotOfType(element->GetObject().Name(), typeid(T));
            }
        }
    }

    LayoutType* currentlyDisplayedElement = nullptr;
    std::vector<TemplatePtr> layoutPrefabs;

protected:
    virtual void CreateLayoutInstance(const TemplatePtr& elementTemplate) {
        Engine::Object* object = GetWorld().Instantiate(*elementTemplate, &GetObject());
        if (!object) return;
        if (auto* element = object->template Find<LayoutType>())
            instancedLayouts.push_back(element);
    }
    virtual void UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) {
        if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
            MultiLayoutDetail::FitRect(*rect, element.constrainToSafeArea());
    }

    void CreateElementsForLayout(const KVTLayout* currentLayout,
                                 const KVTLayout* supportedLayouts) {
        if (currentLayout && supportedLayouts) {
            for (int i = static_cast<int>(layoutPrefabs.size()) - 1; i >= 0; --i) {
                const TemplatePtr t = layoutPrefabs[static_cast<std::size_t>(i)];
                bool taken = false;
                if (t) {
                    const KVTLayout type = MultiLayoutDetail::TemplateLayoutType(*t);
                    taken = KVTLayout::IsMatch(type.device, supportedLayouts->device) &&
                            KVTLayout::IsMatch(type.platform, currentLayout->platform);
                }
                if (taken) {
                    CreateLayoutInstance(t);
                } else if (layoutPrefabs.size() > 1) {
                    layoutPrefabs.erase(layoutPrefabs.begin() + i);
                }
            }
        }
        if (instancedLayouts.empty() && !layoutPrefabs.empty() && layoutPrefabs.back())
            CreateLayoutInstance(layoutPrefabs.back());
    }

    void ShowLayout(const KVTLayout& layout) {
        LayoutType* element = GetMatchingLayout(layout, true);
        currentlyDisplayedElement = element;
        if (!element) return;
        if (auto* full = dynamic_cast<KVTIMultiLayoutElementFull*>(element))
            UpdateRectTransformSize(*full);
        element->GetObject().SetActive(true);
    }

    std::vector<LayoutType*> instancedLayouts;
};

// Elements that are already part of the controller are used as they are.
template <typename LayoutType>
class KVTEmbeddedMultiLayoutUI : public KVTMultiLayoutUI<LayoutType> {
public:
    static void DescribeFields(Engine::FieldTable<KVTEmbeddedMultiLayoutUI> t) {
        KVTMultiLayoutUI<LayoutType>::DescribeFields(t.template As<KVTMultiLayoutUI<LayoutType>>());
        t.Field("embeddedLayouts", &KVTEmbeddedMultiLayoutUI::embeddedLayouts);
    }

    // Child elements taken as they are: the matching rule of the templates
    // applies to them in the same backward walk, and when none fits the
    // device (and no template is left to build) the first one is used for
    // every layout, as with templates.
    std::vector<Engine::Handle<LayoutType>> embeddedLayouts;

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override {
        LayoutType* first = nullptr;
        for (int i = static_cast<int>(embeddedLayouts.size()) - 1; i >= 0; --i) {
            LayoutType* element = embeddedLayouts[static_cast<std::size_t>(i)].Get();
            if (!element || !element->GetObject().IsChildOf(this->GetObject())) continue;
            first = element;
            if (KVTLayout::IsMatch(element->layoutType().device, supportedLayouts.device) &&
                KVTLayout::IsMatch(element->layoutType().platform, currentLayout.platform))
                this->instancedLayouts.push_back(element);
        }
        const bool anyTemplate = std::any_of(this->layoutPrefabs.begin(), this->layoutPrefabs.end(),
                                             [](const auto& t) { return static_cast<bool>(t); });
        if (this->instancedLayouts.empty() && !anyTemplate && first)
            this->instancedLayouts.push_back(first);
        KVTMultiLayoutUI<LayoutType>::Init(currentLayout, supportedLayouts);
    }
};

// Instantiates a controller template under the root canvas (or `parent`)
// and initialises it with the manager's layouts; the caller shows it.
template <typename UIType>
UIType* InstantiateMultiLayoutUI(KVTUIManagerBaseCore& manager,
                                 const Engine::ObjectTemplate& controllerTemplate,
                                 Engine::Object* parent = nullptr) {
    if (!parent) {
        if (auto* canvas = manager.GetUIRootCanvas()) parent = &canvas->GetObject();
    }
    Engine::World* world = parent ? &parent->GetWorld() : Common::KVTEngineContext::World();
    if (!world) return nullptr;
    Engine::Object* object = world->Instantiate(controllerTemplate, parent);
    UIType* controller = object ? object->template Find<UIType>() : nullptr;
    if (controller)
        controller->Init(KVTUIManagerBaseCore::currentLayout(), manager.supportedLayouts());
    return controller;
}

// The same from a resource path; none when nothing is given or found.
template <typename UIType>
UIType* InstantiateMultiLayoutUI(KVTUIManagerBaseCore& manager, Engine::World& world,
                                 const std::string& path, Engine::Object* parent = nullptr) {
    if (path.empty()) return nullptr;
    auto controllerTemplate = world.GetResources().template Load<Engine::ObjectTemplate>(path);
    if (!controllerTemplate) return nullptr;
    return InstantiateMultiLayoutUI<UIType>(manager, *controllerTemplate, parent);
}

// The same from a string-backed asset (its path below the resources).
template <typename UIType>
UIType* InstantiateMultiLayoutUI(KVTUIManagerBaseCore& manager, Engine::World& world,
                                 const Assets::KVTStringBackedTemplateAsset* asset,
                                 Engine::Object* parent = nullptr) {
    if (asset == nullptr || !asset->IsSet()) return nullptr;
    return InstantiateMultiLayoutUI<UIType>(manager, world, asset->ResourcesPath(), parent);
}

namespace MultiLayoutDetail {
// Logs "Unable to load prefab {0} [leagues prefab list element]" with the
// element type's readable name.
void ReportUnloadablePrefab(const std::type_info& elementType);
}  // namespace MultiLayoutDetail

// The element templates of the assets, in order; one that cannot be loaded
// is skipped with a logged error.
template <typename LayoutType>
std::vector<std::shared_ptr<Engine::ObjectTemplate>> LoadPrefabOptions(
    Engine::World& world, const std::vector<Assets::KVTStringBackedTemplateAsset>& assets) {
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
    for (const auto& asset : assets) {
        auto loaded =
            asset.IsSet()
                ? world.GetResources().template Load<Engine::ObjectTemplate>(asset.ResourcesPath())
                : nullptr;
        if (loaded)
            templates.push_back(std::move(loaded));
        else
            MultiLayoutDetail::ReportUnloadablePrefab(typeid(LayoutType));
    }
    return templates;
}

}  // namespace KVT::UI
