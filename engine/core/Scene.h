#pragma once
// A loaded scene: a named set of root objects. World keeps the loaded scenes;
// one of them is active and receives new root objects.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PointerRange.h"
#include "engine/core/Tracked.h"

namespace Engine {

class World;

class Scene final : public Tracked {
public:
    ~Scene() override;

    const std::string& Name() const { return name_; }
    // The file it was loaded from; empty for a scene built in code.
    const std::string& Path() const { return path_; }
    // False once unloaded (its objects are then destroyed).
    bool IsLoaded() const { return loaded_; }
    World& GetWorld() const { return *world_; }

    std::size_t RootCount() const { return roots_.size(); }
    Object& Root(std::size_t index) const { return *roots_.at(index); }
    PointerRange<Object> Roots() const { return PointerRange<Object>(roots_); }

    // The first component of type T under any root, in root order.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : roots_) r->CollectInChildren(out, includeInactive);
    }
    // The first root with this name, or null.
    Object* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class Object;
    struct PassKey {};

public:
    Scene(PassKey, World& world, std::string name, std::string path);

private:
    World* world_;
    std::string name_;
    std::string path_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace Engine
