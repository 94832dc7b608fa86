/*
 * Holds the parts of the multi-layout controllers that need no template parameter. The controller
 * asks for a template's layout straight from its JSON, before it decides whether to instantiate
 * it, and fits its own rectangle when it shows a full element.
 */
#include "ui/framework/layout/KVTMultiLayoutUI.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "foundations/extensions/StringExtensions.h"

namespace KVT::UI::MultiLayoutDetail {

namespace {
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer has to be released with
    // std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : type.name();
}
}  // namespace

void ReportUnloadablePrefab(const std::type_info& elementType) {
    Common::KVTLogger::LogError(KVT::Extensions::SafeFormat(
        "Unable to load prefab {0} [leagues prefab list element]", ReadableTypeName(elementType)));
}

void ReportElementNotOfType(const std::string& elementName, const std::type_info& type) {
    Common::KVTLogger::LogErrorFormat("'{0}' is not '{1}'", elementName, ReadableTypeName(type));
}

KVTLayout TemplateLayoutType(const Engine::ObjectTemplate& objectTemplate) {
    KVTLayout layout;
    const nlohmann::json& doc = objectTemplate.Document();
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array() || objects->empty()) return layout;
    const auto components = (*objects)[0].find("components");
    if (components == (*objects)[0].end() || !components->is_array()) return layout;
    for (const auto& component : *components) {
        const auto type = component.find("layoutType");
        // Components without a four-element array are passed over, so the first well-formed one
        // decides. A non-numeric entry makes get<int> throw.
        if (type == component.end() || !type->is_array() || type->size() != 4) continue;
        using L = KVTLayout;
        return L(static_cast<L::LayoutDevices>((*type)[0].get<int>()),
                 static_cast<L::LayoutOrientations>((*type)[1].get<int>()),
                 static_cast<L::LayoutAspectRatios>((*type)[2].get<int>()),
                 static_cast<L::LayoutPlatforms>((*type)[3].get<int>()));
    }
    return layout;
}

void FitRect(Engine::UI::RectTransform& rect, bool constrainToSafeArea) {
    if (!constrainToSafeArea) {
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return;
    }
    using M = KVTUIManagerBaseCore;
    // With the anchors stretched over the parent, the offsets act as insets: a right offset of 40
    // is negated to -40 to pull the right edge inwards.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({M::safeAreaLeftOffset, M::safeAreaBottomOffset});
    rect.SetOffsetMax({-M::safeAreaRightOffset, -M::safeAreaTopOffset});
}

}  // namespace KVT::UI::MultiLayoutDetail
