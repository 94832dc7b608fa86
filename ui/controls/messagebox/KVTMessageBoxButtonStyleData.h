#pragma once
// Button looks of the message box per colour, for phones and tablets.
//
// Data fields: "phoneStyles" and "tabletStyles", arrays indexed by
// ButtonColor of {"sprite": texture path or null, "textColor": [r, g, b, a],
// "textMaterial": font name}. A sprite whose file is missing is left empty
// (the button keeps its template look).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace KVT::UI {

struct KVTMessageBoxButtonStyle {
    Engine::ResourceHandle<Engine::Texture> sprite;
    Engine::Color textColor{1, 1, 1, 1};
    std::string textMaterial;
};

void ReadValue(const nlohmann::json& j, KVTMessageBoxButtonStyle& out, Engine::FieldReadContext& c);

class KVTMessageBoxButtonStyleData : public Engine::Component {
public:
    static constexpr int COLOR_COUNT = 5;
    static void DescribeFields(Engine::FieldTable<KVTMessageBoxButtonStyleData>& t);

    // Fresh arrays with one slot per colour.
    void Initialize();
    // The style of a colour; none when the colour has no slot.
    const KVTMessageBoxButtonStyle* styleForColor(int color, bool tablet) const;

    std::vector<KVTMessageBoxButtonStyle> phoneStyles;
    std::vector<KVTMessageBoxButtonStyle> tabletStyles;
};

}  // namespace KVT::UI
