#pragma once
// A plain sprite provider: named sprite assets, each an ordered list of
// sprites found by name or by position.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextSpriteProvider.h"

namespace Engine::Text {

class TextSpriteAssets : public TextSpriteProvider {
public:
    // Appends a sprite to an asset; its name is the sprite's own.
    void Add(std::string_view asset, Sprite sprite);
    void Clear() { assets_.clear(); }

    const Sprite* FindTextSprite(std::string_view asset, std::string_view name,
                                 int index) const override;

private:
    // Adding may move sprites handed out before: add them before laying out.
    std::map<std::string, std::vector<Sprite>, std::less<>> assets_;
};

}  // namespace Engine::Text
