#pragma once
// Makes the 2-D collider types known to scene and template data.
namespace Engine {

class World;

// Registers "BoxCollider2D".
void RegisterPhysics2DTypes(World& world);

}  // namespace Engine
