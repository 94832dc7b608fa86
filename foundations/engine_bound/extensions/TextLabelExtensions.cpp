#include "foundations/engine_bound/extensions/TextLabelExtensions.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "foundations/engine_bound/extensions/GameObjectExtensions.h"

namespace KVT::Extensions {

namespace {

// Remembers the material a label was given as its own, so that it is made
// once and never confused with one shared with other labels (a label copied
// from this one shares it until it makes its own).
class LabelOwnMaterial : public Engine::Component {
public:
    std::weak_ptr<Engine::Material> material;
};

}  // namespace

void SetText(std::span<Engine::UI::Label* const> argLabels, std::string_view text) {
    for (Engine::UI::Label* label : argLabels) {
        if (label) label->SetText(text);
    }
}

void SetColor(std::span<Engine::UI::Label* const> argLabels, Engine::Color color) {
    for (Engine::UI::Label* label : argLabels) {
        if (label) label->SetColor(color);
    }
}

void SetFont(std::span<Engine::UI::Label* const> argLabels, const Engine::Text::Font* font) {
    for (Engine::UI::Label* label : argLabels) {
        if (label) label->SetFont(font);
    }
}

void SetUnderlayColor(Engine::UI::Label& argLabel, Engine::Color32 argColor) {
    // Registered, with no fields, so that a copied label gets a fresh mark.
    argLabel.GetWorld().Registry().Register<LabelOwnMaterial>("KVTLabelOwnMaterial");
    LabelOwnMaterial& mark = AddOrGetComponentIfExists<LabelOwnMaterial>(argLabel.GetObject());
    std::shared_ptr<Engine::Material> material = argLabel.GetMaterial();
    if (material == nullptr || material != mark.material.lock()) {
        // A copy of the present material, or of the canvas's plain UI one.
        material = material ? std::make_shared<Engine::Material>(*material)
                            : std::make_shared<Engine::Material>("UI/Default", "UI");
        mark.material = material;
        argLabel.SetMaterial(material);
    }
    material->SetColor(UNDERLAY_COLOR_PROPERTY,
                       Engine::Color(argColor.r / 255.0f, argColor.g / 255.0f, argColor.b / 255.0f,
                                     argColor.a / 255.0f));
    argLabel.SetVerticesDirty();
}

}  // namespace KVT::Extensions
