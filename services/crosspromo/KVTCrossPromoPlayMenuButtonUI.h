#pragma once
// One layout's template of the play menu's promotion button: the app's icon,
// the message, a background, a download button with its text, a second
// picture (an avatar) and the area a tap counts on.
//
// Data fields: "layoutType", "appIcon", "background", "secondaryIcon" (Image
// ids), "mainText", "buttonText" (Label ids), "clickArea", "downloadButton"
// (Button ids).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoPlayMenuButtonUI : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTCrossPromoPlayMenuButtonUI>& t);

    void SetAppIcon(const std::string& texturePath);
    void SetMainText(const std::string& text);
    void SetBackgroundColor(Engine::Color color);
    void SetDownloadButtonColor(Engine::Color color);
    void SetDownloadButtonText(const std::string& text);
    void SetSecondaryIcon(const std::string& texturePath);
    // Every listener of both buttons goes; the action is added to both.
    void SetClickAction(std::function<void()> action);

    UI::KVTLayout layoutType;
    Engine::Handle<Engine::UI::Image> appIcon, background, secondaryIcon;
    Engine::Handle<Engine::UI::Label> mainText, buttonText;
    Engine::Handle<Engine::UI::Button> clickArea, downloadButton;
};

}  // namespace KVT::CrossPromotion
