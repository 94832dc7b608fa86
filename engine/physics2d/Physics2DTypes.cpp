/*
 * Ties the type name used in scene data to the BoxCollider2D class, per world.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace Engine {

void RegisterPhysics2DTypes(World& world) {
    world.Registry().Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace Engine
