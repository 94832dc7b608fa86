#pragma once
// What UI components need from the app that no scene document can say: the
// fonts labels draw with, the pictures of sprite tags, and the frame's input
// the event system reads. The app installs one per world and keeps the
// returned pointer as long as the world runs; components find it through the
// world's resources (so no global is involved), and a world whose services
// are gone simply has no fonts and no input.
#include <memory>
#include <string_view>

#include "engine/core/Asset.h"

namespace Engine {
class Input;
class World;
namespace Text {
class Font;
class FontLibrary;
class TextSpriteProvider;
}  // namespace Text
}  // namespace Engine

namespace Engine::UI {

class UiServices : public Asset {
public:
    // The resource path the services are published under.
    static constexpr std::string_view kPath = "ui/services";
    // The family labels use when they name none.
    static constexpr std::string_view kDefaultFont = "DejaVuSans";

    Text::FontLibrary* fonts = nullptr;
    const Text::TextSpriteProvider* sprites = nullptr;
    const Input* input = nullptr;

    // New services published for the world (replacing earlier ones).
    static std::shared_ptr<UiServices> Install(World& world);
    // The world's services, or null.
    static std::shared_ptr<UiServices> Find(World& world);

    // A font of the library by name (the default family for an empty name);
    // null without a library or such a font.
    const Text::Font* FindFont(std::string_view name) const;
};

}  // namespace Engine::UI
