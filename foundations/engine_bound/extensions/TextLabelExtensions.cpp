#include "foundations/engine_bound/extensions/TextLabelExtensions.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Label.h"

namespace KVT::Extensions {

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
    std::shared_ptr<Engine::Material> material = argLabel.GetMaterial();
    if (material == nullptr) {
        // The same look as the canvas's plain UI material.
        material = std::make_shared<Engine::Material>("UI/Default", "UI");
    } else if (material.use_count() > 2) {
        // Held elsewhere too (another label, a resource cache): copy it.
        material = std::make_shared<Engine::Material>(*material);
    }
    material->SetColor(UNDERLAY_COLOR_PROPERTY,
                       Engine::Color(argColor.r / 255.0f, argColor.g / 255.0f,
                                     argColor.b / 255.0f, argColor.a / 255.0f));
    argLabel.SetMaterial(material);
    argLabel.SetVerticesDirty();
}

}  // namespace KVT::Extensions
