/*
 * Defines the Scene members kept out of the header; the root lookup is a linear scan over exact
 * names.
 */
#include "engine/core/Scene.h"

namespace Engine {

Scene::Scene(PassKey, World& world, std::string name, std::string path)
    : world_(&world), name_(std::move(name)), path_(std::move(path)) {}

Scene::~Scene() = default;

Object* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace Engine
