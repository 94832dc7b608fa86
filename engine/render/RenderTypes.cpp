/*
 * Turns resource bytes into textures, render targets and materials, and registers those loaders
 * and the render components with a world. Loaders get a resource's path and raw bytes and report
 * bad data by throwing. JSON files are checked value by value through small helpers that carry
 * along a label of where the value stands, so messages can point at it. A material fetches its
 * textures back through the same resource store, so loading one can set off other loaders.
 */
#include "engine/render/RenderTypes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Decodes from a view of the caller's bytes, without copying them first. When no texture comes
// back, the decoder's message becomes the exception's.
std::shared_ptr<Texture> LoadTexture(const std::string& path, const std::string& bytes) {
    std::string error;
    auto texture = Texture::LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), path, &error);
    if (!texture) throw std::runtime_error(error);
    return texture;
}

// The tests run in this order because a missing key must stop before the iterator is read, and
// only integers should reach the range check. 256 passes, while 256.0, "256", 0 and 8193 all
// throw. The upper bound also guarantees that the value fits an int.
int SizeFrom(const Json& doc, const char* key, const std::string& path) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer() || *it < 1 || *it > 8192)
        throw std::runtime_error(path + ": \"" + key + "\" must be a whole number from 1 to 8192");
    return it->get<int>();
}

// Both sizes are required. If both are bad, either may be the one reported, since C++ leaves the
// order of evaluating arguments open. Text that is not JSON throws from the parser itself.
std::shared_ptr<RenderTarget> LoadRenderTarget(const std::string& path, const std::string& bytes) {
    const Json doc = Json::parse(bytes);
    if (!doc.is_object()) throw std::runtime_error(path + ": a render target is a JSON object");
    return std::make_shared<RenderTarget>(SizeFrom(doc, "width", path),
                                          SizeFrom(doc, "height", path), path);
}

float Number(const Json& j, const std::string& where) {
    if (!j.is_number()) throw std::runtime_error(where + ": a number is expected");
    return j.get<float>();
}

Vector2 Pair(const Json& j, const std::string& where) {
    // The length is tested before indexing because reading a const JSON array past its end is
    // undefined.
    if (!j.is_array() || j.size() != 2) throw std::runtime_error(where + ": [x, y] is expected");
    return {Number(j[0], where), Number(j[1], where)};
}

// A missing section counts as empty, but one that is not an object is an error. Besides name and
// value, f gets a label for its messages: entry "tint" of "colors" in a.material is labelled
// "a.material: colors/tint".
template <typename F>
void EachEntry(const Json& doc, const char* key, const std::string& path, F f) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) throw std::runtime_error(path + ": \"" + key + "\" must be an object");
    for (auto& [name, value] : it->items()) f(name, value, path + ": " + key + "/" + name);
}

// Fills the material section by section. A throw anywhere drops the half-built one, so the caller
// gets a complete material or none.
std::shared_ptr<Material> LoadMaterial(Resources& resources, const std::string& path,
                                       const std::string& bytes) {
    const Json doc = Json::parse(bytes);
    if (!doc.is_object()) throw std::runtime_error(path + ": a material is a JSON object");
    static const char* const kKeys[] = {"shader", "blend",    "cull",    "colors",
                                        "floats", "textures", "offsets", "scales"};
    // Refusing unknown keys turns a misspelling such as "color" into an error instead of a setting
    // that is silently ignored. A new section therefore has to be listed in kKeys as well as read
    // below.
    for (const auto& item : doc.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(kKeys), std::end(kKeys),
                         [&](const char* k) { return key == k; }) == std::end(kKeys))
            throw std::runtime_error(path + ": unknown key \"" + key + "\"");
    }
    // A missing shader falls back to "Default"; one that is present but not a string makes value()
    // throw.
    auto m = std::make_shared<Material>(doc.value("shader", std::string("Default")), path);
    if (auto it = doc.find("blend"); it != doc.end()) {
        // A value that is not a string matches none of the names and ends in the same error as a
        // wrong one. Without the key, the material keeps the blend it was constructed with.
        const std::string b = it->is_string() ? it->get<std::string>() : std::string();
        if (b == "alpha")
            m->SetBlend(BlendMode::Alpha);
        else if (b == "additive")
            m->SetBlend(BlendMode::Additive);
        else if (b == "opaque")
            m->SetBlend(BlendMode::Opaque);
        else
            throw std::runtime_error(path +
                                     ": blend must be \"alpha\", \"additive\" or \"opaque\"");
    }
    if (auto it = doc.find("cull"); it != doc.end()) {
        const std::string c = it->is_string() ? it->get<std::string>() : std::string();
        if (c == "back")
            m->SetCull(CullMode::Back);
        else if (c == "off")
            m->SetCull(CullMode::Off);
        else if (c == "front")
            m->SetCull(CullMode::Front);
        else
            throw std::runtime_error(path + ": cull must be \"back\", \"off\" or \"front\"");
    }
    EachEntry(
        doc, "colors", path, [&](const std::string& name, const Json& v, const std::string& where) {
            // Three numbers mean an opaque colour: [1, 0.5, 0] is stored with alpha 1. Components
            // are not clamped here, so 2.5 reaches Color as written.
            if (!v.is_array() || (v.size() != 3 && v.size() != 4))
                throw std::runtime_error(where + ": [r, g, b] or [r, g, b, a] is expected");
            m->SetColor(name, Color(Number(v[0], where), Number(v[1], where), Number(v[2], where),
                                    v.size() == 4 ? Number(v[3], where) : 1.0f));
        });
    EachEntry(doc, "floats", path,
              [&](const std::string& name, const Json& v, const std::string& where) {
                  m->SetFloat(name, Number(v, where));
              });
    EachEntry(
        doc, "textures", path,
        [&](const std::string& name, const Json& v, const std::string& where) {
            if (!v.is_string()) throw std::runtime_error(where + ": a resource path is expected");
            // The path may also name a ".rendertarget", which the loader registered below returns
            // as a texture, so a material can show what a camera draws.
            auto texture = resources.Load<Texture>(v.get<std::string>());
            if (!texture)
                throw std::runtime_error(where + ": no texture \"" + v.get<std::string>() + "\"");
            m->SetTexture(name, std::move(texture));
        });
    EachEntry(doc, "offsets", path,
              [&](const std::string& name, const Json& v, const std::string& where) {
                  m->SetTextureOffset(name, Pair(v, where));
              });
    EachEntry(doc, "scales", path,
              [&](const std::string& name, const Json& v, const std::string& where) {
                  m->SetTextureScale(name, Pair(v, where));
              });
    return m;
}

}  // namespace

void RegisterRenderTypes(World& world) {
    ComponentRegistry& registry = world.Registry();
    registry.Register<Camera>("Camera");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<SpriteMask>("SpriteMask");

    // Two of the loaders below keep a reference to this store, so they must not run after the
    // world's resources are gone.
    Resources& resources = world.GetResources();
    resources.RegisterLoader<Texture>({".png", ".jpg", ".jpeg"}, LoadTexture);
    resources.RegisterLoader<RenderTarget>({".rendertarget"}, LoadRenderTarget);
    // A render target asked for as a texture is the same object the cameras draw into.
    resources.RegisterLoader<Texture>({".rendertarget"},
                                      [&resources](const std::string& path, std::string) {
                                          auto target = resources.Load<RenderTarget>(path);
                                          if (!target)
                                              throw std::runtime_error(path + ": no render target");
                                          // The cast shares ownership with the loaded target, so
                                          // holding the texture keeps the whole target alive.
                                          return std::static_pointer_cast<Texture>(target);
                                      });
    resources.RegisterLoader<Material>({".material"},
                                       [&resources](const std::string& path, std::string bytes) {
                                           return LoadMaterial(resources, path, bytes);
                                       });
}

}  // namespace Engine
