#pragma once
// Makes the render types known to a world: the components under their data
// names ("Camera", "MeshFilter", "MeshRenderer", "SpriteRenderer",
// "ParticleEmitter") and the resource loaders for textures (".png", ".jpg",
// ".jpeg"), render targets (".rendertarget") and materials (".material").
namespace Engine {

class World;

void RegisterRenderTypes(World& world);

}  // namespace Engine
