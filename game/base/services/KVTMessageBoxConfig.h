#pragma once
// A message box: title and text keys, an image, and up to two buttons, each
// with its text key, colour, the action its press runs (none closes the
// box only) and the name its press is logged under. A named popup (an event's own soft-fail popup)
// is shown by its name instead of the standard box.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace KVT::Common {

struct KVTMessageBoxButton {
    enum class ButtonColor : std::int32_t { Blue = 0, Green = 1, Red = 2, Grey = 3, Gold = 4 };
    std::string text;
    std::function<void()> action;
    ButtonColor color = ButtonColor::Blue;
    // The name a press is logged under with the box's popup name; empty, a
    // press is not logged.
    std::string buttonName = {};
};

struct KVTMessageBoxConfig {
    std::string title;
    std::string message;
    std::string image;
    // A loaded picture shown instead of the named one (a downloaded popup image).
    std::shared_ptr<Engine::Texture> imageTexture;
    KVTMessageBoxButton button1;
    KVTMessageBoxButton button2;
    bool button2Hidden = false;
    bool cancelable = true;
    // The box's blue theme and its god rays behind the picture.
    bool blueTheme = false;
    bool godRays = false;
    // Run when the box is closed without a button (back key, outside tap).
    std::function<void()> cancelAction;
    // An optional check box (its text key and first state) and the action run
    // once the box has gone, given whether the box was checked.
    std::string checkBoxText;
    bool checkBoxChecked = false;
    std::function<void(bool checked)> onDismissed;
    std::string popupName;
    // Actions of the text's touchable links by link id (following one leaves
    // the box open).
    std::map<std::string, std::function<void()>, std::less<>> textLinkActions;
};

}  // namespace KVT::Common
