/*
 * Keeps a material's colours, floats and texture slots in lists searched by name, and resolves
 * them into one DrawState for drawing. Setters write through Upsert() and then call Touch();
 * getters go through Find() and return a fallback for an absent name. State() resolves the
 * properties again only while dirty_ is set, and otherwise hands back the stored result.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/GleamBand.h"
#include "engine/render/Texture.h"

namespace Engine {

Material::Material(std::string shaderName, std::string name)
    : shader_(std::move(shaderName)), name_(std::move(name)) {}

// The pointer leads into the vector, so it holds only until the list next grows.
template <typename T>
const T* Material::Find(const std::vector<Property<T>>& list, std::string_view name) {
    for (const auto& p : list) {
        if (p.name == name) return &p.value;
    }
    return nullptr;
}

// `init` matters only for a new name; an existing property is returned as it stands. Callers write
// through the reference at once, since a later insertion may move the elements.
template <typename T>
T& Material::Upsert(std::vector<Property<T>>& list, std::string_view name, const T& init) {
    for (auto& p : list) {
        if (p.name == name) return p.value;
    }
    list.push_back({std::string(name), init});
    return list.back().value;
}

void Material::SetBlend(BlendMode blend) {
    blend_ = blend;
    Touch();
}

// A texture slot counts even if only its offset or scale was set and it holds no texture.
bool Material::HasProperty(std::string_view name) const {
    return Find(colors_, name) || Find(floats_, name) || Find(textures_, name);
}

void Material::SetColor(std::string_view name, Color value) {
    Upsert(colors_, name, value) = value;
    Touch();
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Color* c = Find(colors_, name);
    return c ? *c : fallback;
}

// Rectangles share the colours' list, with x, y, width, height in r, g, b, a, so a colour set
// under the same name replaces the rectangle.
void Material::SetRect(std::string_view name, Rect rect) {
    SetColor(name, Color(rect.x, rect.y, rect.width, rect.height));
}

Rect Material::GetRect(std::string_view name, Rect fallback) const {
    const Color* c = Find(colors_, name);
    return c ? Rect(c->r, c->g, c->b, c->a) : fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    Upsert(floats_, name, value) = value;
    Touch();
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* f = Find(floats_, name);
    return f ? *f : fallback;
}

// Only the slot's texture is replaced; an offset or scale set earlier stays, so the setters may
// come in any order.
void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Upsert(textures_, name, TextureSlot{}).texture = std::move(texture);
    Touch();
}

// Null means either no slot or a slot without a texture.
std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const TextureSlot* slot = Find(textures_, name);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Upsert(textures_, name, TextureSlot{}).offset = offset;
    Touch();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* slot = Find(textures_, name);
    return slot ? slot->offset : Vector2();
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Upsert(textures_, name, TextureSlot{}).scale = scale;
    Touch();
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* slot = Find(textures_, name);
    return slot ? slot->scale : Vector2(1, 1);
}

// Only the part after the last slash is compared: "A/B" is judged by "B", a name without a slash
// as a whole.
bool Material::IsLitShader(std::string_view shaderName) {
    const auto slash = shaderName.rfind('/');
    const std::string_view last =
        slash == std::string_view::npos ? shaderName : shaderName.substr(slash + 1);
    return last == kLitShader;
}

// The reference is to the stored state, whose contents change at the next rebuild.
const Material::DrawState& Material::State() const {
    if (!dirty_) return state_;
    // Starting from a fresh DrawState keeps values of a property that is absent from lingering
    // from the previous build.
    DrawState s;
    if (const TextureSlot* main = Find(textures_, kMainTexture)) {
        // A plain pointer: the slot's shared_ptr is what keeps the texture alive, so a copied
        // state must not outlast it.
        s.texture = main->texture.get();
        s.offset = main->offset;
        s.scale = main->scale;
    }
    s.tint = GetColor(kColor, Color(1, 1, 1, 1));
    const Color tint = GetColor("_ColorTint", Color(1, 1, 1, 1));
    s.tint = Color(s.tint.r * tint.r, s.tint.g * tint.g, s.tint.b * tint.b, s.tint.a * tint.a);
    s.tint.a *= std::clamp(GetFloat(kAlpha, 1.0f), 0.0f, 1.0f);
    s.add = GetColor(kColorAdd, Color(0, 0, 0, 0));
    // Only this colour's alpha is used. At 0.25 a white tint becomes 0.75 and 0.25 is added: a
    // texel of 0.4 gives 0.3 + 0.25 = 0.55, the same as 0.4 + 0.6 * 0.25.
    if (const float screen = std::clamp(GetColor(kScreenAmount, Color(0, 0, 0, 0)).a, 0.0f, 1.0f);
        screen > 0) {
        // c + (1 - c) a = c (1 - a) + a: a darker tint plus white added.
        s.tint = Color(s.tint.r * (1 - screen), s.tint.g * (1 - screen), s.tint.b * (1 - screen),
                       s.tint.a);
        // The added colour's alpha is multiplied into its channels before it becomes 1; otherwise
        // a half-weighted colour would turn full strength once the screen is on.
        const float w = std::clamp(s.add.a, 0.0f, 1.0f);
        s.add = Color(std::min(1.0f, s.add.r * w + screen), std::min(1.0f, s.add.g * w + screen),
                      std::min(1.0f, s.add.b * w + screen), 1.0f);
    }
    // Tested after the screen step, which can make an empty added colour count.
    s.hasAdd = s.add.a > 0 && (s.add.r > 0 || s.add.g > 0 || s.add.b > 0);
    s.ignoreVertexColors = GetFloat(kIgnoreVertexColors, 0.0f) >= 0.5f;
    s.recolours = GetFloat(kEffectToggle, 0.0f) >= 0.5f;
    // The same clamped value has already been multiplied into the tint's alpha above.
    s.recolourAlpha = std::clamp(GetFloat(kAlpha, 1.0f), 0.0f, 1.0f);
    s.gleamSpeed = GetFloat(GleamBand::kSpeed, 0.0f);
    s.gleamBand = std::clamp(GetFloat(GleamBand::kBand, 0.0f), 0.0f, 1.0f);
    s.gleamColour = GetColor(GleamBand::kColour, GleamBand::kDefaultColour);
    s.blend = blend_;
    s.litByFacing = IsLitShader(shader_);
    state_ = s;
    dirty_ = false;
    return state_;
}

}  // namespace Engine
