#pragma once
// Where sprite tags in rich text find their pictures. The UI or the app
// implements it over its sprite assets; TextSpriteAssets is a plain table.
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Engine::Text {

class TextSpriteProvider {
public:
    virtual ~TextSpriteProvider() = default;
    // The sprite called `name` in the sprite asset `asset`, or, when `name` is
    // empty, the one at `index`; null when there is none. The returned sprite
    // must stay valid until the provider changes.
    virtual const Sprite* FindTextSprite(std::string_view asset, std::string_view name,
                                         int index) const = 0;
};

// The process-wide provider asked for a sprite tag that the text's own
// provider does not answer (none by default); it must outlive its use.
void SetUnknownSpriteAssetHandler(const TextSpriteProvider* handler);
const TextSpriteProvider* UnknownSpriteAssetHandler();

}  // namespace Engine::Text
