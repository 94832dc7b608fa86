#pragma once
// How a surface is drawn: a shader name (kept so code can swap and test it)
// and named properties: colours, floats and textures with their offset and
// scale. In place of shaders, the renderer applies a few built-in effects read
// from these properties:
//   "_MainTex"   texture, sampled at uv * scale + offset (set 0 of the mesh)
//   "_Color"     tint, multiplied with the texture and the vertex colour (white)
//   "_ColorAdd"  colour added on top, weighted by its alpha (none)
//   "_ColorTint" a second tint, multiplied with "_Color" (white)
//   "_Alpha"     alpha multiplier (1)
//   "_ScreenAmount" colour whose alpha a lightens the drawing as a screen
//                with white: c becomes c + (1 - c) a (0); drawn as a tint of
//                1 - a and an additive a, so it suits opaque textures
//   "_IgnoreVertexColors" float; 1 draws as if every vertex were white (0)
//   "_EffectToggle" float; 1 recolours (0): the tint's red, green and blue
//                replace the vertex colours' and only their alpha stays (a
//                graphic's own alpha and its groups' fades), the tint's alpha
//                unused, so a picture whose own colour is also its material's
//                tint shows that colour once, not squared
//   "_GleamSpeed", "_GleamBand", "_GleamColor" a band of light sweeping over
//                the drawing (GleamBand.h; none unless speed and band are set)
// plus the blend mode. Other properties are stored for game code and ignored
// by drawing. Copying a material makes an independent instance.
//
// Shader names are free text; one built-in look is read from them: a name
// whose last "/" part is "Lit" (for example "Cards/Lit") shades each triangle
// by how squarely it faces the camera, so surfaces turned away in a
// perspective view draw darker (a triangle seen edge-on keeps
// kLitAmbient of its colour). Every other name draws unshaded.
//
// Loadable by resource path from a ".material" file (JSON):
// The shader name MaskedImage::kShader draws a picture through a mask (see
// MaskedImage.h).
// The shader name GenieWarp::kShader draws a picture warped into a target
// rectangle (see GenieWarp.h).
//
//   {"shader": "Cards/Default", "blend": "alpha" | "additive" | "opaque",
//    "cull": "back" | "off" | "front",
//    "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_GleamSpeed": 2},
//    "textures": {"_MainTex": "Cards/atlas"},
//    "offsets": {"_MainTex": [0, 0]}, "scales": {"_MainTex": [1, 1]}}
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenVertex.h"

namespace Engine {

class Texture;

class Material : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kColorAdd = "_ColorAdd";
    static constexpr std::string_view kAlpha = "_Alpha";
    static constexpr std::string_view kScreenAmount = "_ScreenAmount";
    static constexpr std::string_view kIgnoreVertexColors = "_IgnoreVertexColors";
    static constexpr std::string_view kEffectToggle = "_EffectToggle";
    static constexpr std::string_view kLitShader = "Lit";
    static constexpr float kLitAmbient = 0.45f;
    // The name's last "/" part is kLitShader.
    static bool IsLitShader(std::string_view shaderName);

    explicit Material(std::string shaderName = "Default", std::string name = {});
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string shader) {
        shader_ = std::move(shader);
        Touch();
    }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend);
    // For meshes (sprites and particles draw both sides); back faces by default.
    CullMode Cull() const { return cull_; }
    void SetCull(CullMode cull) {
        cull_ = cull;
        Touch();
    }

    bool HasProperty(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    // The colour, or `fallback` when the material has no such colour.
    Color GetColor(std::string_view name, Color fallback = Color(0, 0, 0, 0)) const;
    // A rectangle held as a four-float colour (x, y, width, height), the
    // way effects take their rectangles.
    void SetRect(std::string_view name, Rect rect);
    Rect GetRect(std::string_view name, Rect fallback = {}) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // The main texture and tint under their usual names.
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainColor(Color c) { SetColor(kColor, c); }
    Color MainColor() const { return GetColor(kColor, Color(1, 1, 1, 1)); }

    // What drawing uses, gathered once per change.
    struct DrawState {
        const Texture* texture = nullptr;
        Vector2 offset;
        Vector2 scale{1, 1};
        Color tint{1, 1, 1, 1};
        Color add{0, 0, 0, 0};
        BlendMode blend = BlendMode::Alpha;
        bool hasAdd = false;
        bool litByFacing = false;
        bool ignoreVertexColors = false;
        // "_EffectToggle": the tint gives the colour, the vertices the alpha
        // (times recolourAlpha, the "_Alpha" multiplier).
        bool recolours = false;
        float recolourAlpha = 1;
        // The sweeping light (GleamBand.h): drawn when both are above 0.
        float gleamSpeed = 0;
        float gleamBand = 0;
        Color gleamColour{1, 1, 1, 1};
        bool Gleams() const { return gleamSpeed > 0 && gleamBand > 0; }
    };
    const DrawState& State() const;
    // Rises on every change.
    std::uint64_t Version() const { return version_; }

private:
    struct TextureSlot {
        std::shared_ptr<const Texture> texture;
        Vector2 offset;
        Vector2 scale{1, 1};
    };
    template <typename T>
    struct Property {
        std::string name;
        T value;
    };
    template <typename T>
    static const T* Find(const std::vector<Property<T>>& list, std::string_view name);
    template <typename T>
    static T& Upsert(std::vector<Property<T>>& list, std::string_view name, const T& init);

    void Touch() {
        dirty_ = true;
        ++version_;
    }

    std::string shader_;
    std::string name_;
    std::uint64_t version_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    CullMode cull_ = CullMode::Back;
    std::vector<Property<Color>> colors_;
    std::vector<Property<float>> floats_;
    std::vector<Property<TextureSlot>> textures_;
    mutable DrawState state_;
    mutable bool dirty_ = true;
};

}  // namespace Engine
