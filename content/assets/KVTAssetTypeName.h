#pragma once
// The type name shown in the handles' text forms and the loaders' reports.
#include <string_view>
#include <type_traits>

namespace Engine {
class Texture;
class Sprite;
class TextAsset;
}  // namespace Engine

namespace KVT::Assets {

template <typename T>
constexpr std::string_view AssetTypeName() {
    if constexpr (std::is_same_v<T, Engine::Texture>)
        return "Texture2D";
    else if constexpr (std::is_same_v<T, Engine::Sprite>)
        return "Sprite";
    else if constexpr (std::is_same_v<T, Engine::TextAsset>)
        return "TextAsset";
    else
        return "Object";
}

}  // namespace KVT::Assets
