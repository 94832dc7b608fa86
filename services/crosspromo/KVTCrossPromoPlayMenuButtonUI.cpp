/*
 * Fills the parts of a promotion button that its data fields name. Each setter looks up its handle
 * and does nothing when the part is absent, so a template may leave parts out. Both icon setters
 * share one texture loader, and both buttons run the same action.
 */
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonUI.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace KVT::CrossPromotion {

using UIType = KVTCrossPromoPlayMenuButtonUI;

void UIType::DescribeFields(Engine::FieldTable<UIType>& t) {
    t.Field("layoutType", &UIType::layoutType)
        .Field("appIcon", &UIType::appIcon)
        .Field("background", &UIType::background)
        .Field("secondaryIcon", &UIType::secondaryIcon)
        .Field("mainText", &UIType::mainText)
        .Field("buttonText", &UIType::buttonText)
        .Field("clickArea", &UIType::clickArea)
        .Field("downloadButton", &UIType::downloadButton);
}

namespace {
// An empty path or a texture that fails to load leaves the image's present sprite in place.
void ShowTexture(Engine::UI::Image* image, const std::string& path) {
    if (!image || path.empty()) return;
    std::shared_ptr<Engine::Texture> texture =
        image->GetObject().GetWorld().GetResources().Load<Engine::Texture>(path);
    if (texture) image->SetSprite(Engine::Sprite::FromTexture(texture));
}
}  // namespace

void UIType::SetAppIcon(const std::string& path) {
    ShowTexture(appIcon.Get(), path);
}
void UIType::SetMainText(const std::string& text) {
    if (auto* label = mainText.Get()) label->SetText(text);
}
void UIType::SetBackgroundColor(Engine::Color color) {
    if (auto* image = background.Get()) image->SetColor(color);
}
void UIType::SetDownloadButtonColor(Engine::Color color) {
    // The colour goes to an Image found through the button's object, as the button itself has no
    // image handle here.
    if (auto* button = downloadButton.Get())
        if (auto* image = button->GetObject().Find<Engine::UI::Image>()) image->SetColor(color);
}
void UIType::SetDownloadButtonText(const std::string& text) {
    if (auto* label = buttonText.Get()) label->SetText(text);
}
void UIType::SetSecondaryIcon(const std::string& path) {
    ShowTexture(secondaryIcon.Get(), path);
}
void UIType::SetClickAction(std::function<void()> action) {
    for (auto* button : {clickArea.Get(), downloadButton.Get()}) {
        if (!button) continue;
        // Old listeners go first; otherwise a second call would make one tap run both the old and
        // the new action.
        button->onClick.RemoveAllListeners();
        // Each listener holds its own copy of the action, so it outlives this call; an empty
        // function makes the tap do nothing.
        button->onClick.AddListener([action] {
            if (action) action();
        });
    }
}

}  // namespace KVT::CrossPromotion
