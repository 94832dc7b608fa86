/*
 * Keeps sprites in a map from asset name to ordered list; adding creates a missing asset, and
 * lookup never does.
 */
#include "engine/text/TextSpriteAssets.h"

namespace Engine::Text {

void TextSpriteAssets::Add(std::string_view asset, Sprite sprite) {
    auto it = assets_.find(asset);
    if (it == assets_.end()) it = assets_.emplace(std::string(asset), std::vector<Sprite>()).first;
    it->second.push_back(std::move(sprite));
}

const Sprite* TextSpriteAssets::FindTextSprite(std::string_view asset, std::string_view name,
                                               int index) const {
    auto it = assets_.find(asset);
    if (it == assets_.end()) return nullptr;
    const std::vector<Sprite>& sprites = it->second;
    // An empty name selects by position; a negative index is ruled out before the unsigned cast.
    if (name.empty())
        return index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? &sprites[index]
                                                                              : nullptr;
    // The first match wins, so a later duplicate name is reached by index alone.
    for (const Sprite& s : sprites)
        if (s.Name() == name) return &s;
    return nullptr;
}

}  // namespace Engine::Text
