/*
 * Reads a colour block from JSON key by key, reporting through the context a value that is not an
 * object and a key it does not know.
 */
#include "engine/ui/ColorBlock.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"

namespace Engine::UI {

void ReadValue(const nlohmann::json& j, ColorBlock& out, FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a colour block is an object");
    // Reset first, so a key left out gives the default and not what `out` held before: reading
    // only "pressed" over a block with fadeDuration 0.5 brings that back to 0.1.
    out = ColorBlock();
    for (const auto& item : j.items()) {
        FieldReadContext::Scope s(c, item.key());
        const std::string& key = item.key();
        if (key == "normal")
            Engine::ReadValue(item.value(), out.normalColor, c);
        else if (key == "highlighted")
            Engine::ReadValue(item.value(), out.highlightedColor, c);
        else if (key == "pressed")
            Engine::ReadValue(item.value(), out.pressedColor, c);
        else if (key == "selected")
            Engine::ReadValue(item.value(), out.selectedColor, c);
        else if (key == "disabled")
            Engine::ReadValue(item.value(), out.disabledColor, c);
        else if (key == "colorMultiplier")
            Engine::ReadValue(item.value(), out.colorMultiplier, c);
        else if (key == "fadeDuration")
            Engine::ReadValue(item.value(), out.fadeDuration, c);
        else
            c.Fail("unknown key");
    }
}

}  // namespace Engine::UI
