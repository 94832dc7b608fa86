#pragma once
// The engine's world: the loaded scenes and their objects, the frame loop
// that drives component callbacks, and the services every scene shares (frame
// clock, screen, resources, preference store, files folder, random source,
// component registry). A host makes one World; tests make as many as they
// like. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::Platform {
class KVTIPreferenceStore;
}

namespace Engine {

class ComponentRegistry;
class ObjectTemplate;
class Resources;

enum class SceneLoadMode {
    Single,    // the new scene replaces every loaded scene
    Additive,  // the new scene joins the loaded ones
};

struct WorldSettings {
    // Resources by path are read below this folder.
    std::filesystem::path resourceRoot = "assets";
    // The app's own files (saves, preferences); made on first use.
    std::filesystem::path filesFolder = "data";
    // The engine preference store; when absent, one kept in this file of the
    // files folder is made on first use.
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> preferences;
    std::string preferencesFileName = "engine-preferences.txt";
    // Seed of the shared random source; drawn from the system when absent.
    std::optional<std::int32_t> randomSeed;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    // Destroys every object (with their OnDisabled/OnDestroyed).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Frame ---
    // One frame: advance the clock, OnStart for components enabled since the
    // last frame, OnFrame, OnEndOfFrame, then the destroys asked for during
    // the frame. Components added during the frame are first updated in the
    // next one. Allocation-free in steady state.
    void RunFrame(double realStepSeconds);
    const FrameClock& Clock() const { return clock_; }
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    // --- Objects ---
    // Making an object under a destroyed parent or in an unloaded scene, or
    // cloning a destroyed object, throws std::logic_error.
    // A new active root object in the active scene.
    Object& CreateObject(std::string name = {});
    Object& CreateObject(std::string name, Scene& scene);
    // A new active child, at the parent's origin.
    Object& CreateObject(std::string name, Object& parent);
    // At the end of the current frame (or of the next frame when asked
    // between frames). The item stays alive until then.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // At once: callbacks run, handles test absent on return. Memory is kept
    // until the running callbacks have returned, so a component may destroy
    // its own object.
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    // A copy of the object and everything below it, with the declared fields
    // of every registered component; handles inside the copied subtree are
    // pointed at the copies. With a parent, the local pose is copied; without,
    // the copy is a root of the active scene at the original's world pose.
    // Components of unregistered types are left out (logged).
    Object& Clone(Object& original, Object* parent = nullptr);

    // --- Scenes ---
    Scene& ActiveScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    Scene& CreateScene(std::string name);
    // Reads a scene document. Throws SceneDataError (naming the file and the
    // place in it) and leaves the loaded scenes as they were when it is bad.
    // Single mode unloads the other scenes once the new one is built, then
    // makes it the active scene.
    Scene& LoadScene(const std::filesystem::path& file, SceneLoadMode mode);
    Scene& LoadSceneFromText(std::string_view json, std::string_view fileName, SceneLoadMode mode);
    // Destroys the scene's objects. The last loaded scene cannot be unloaded
    // (logged); the active scene passes to the first remaining one.
    void UnloadScene(Scene& scene);
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(std::size_t index) const { return *scenes_.at(index); }
    Scene* FindScene(std::string_view name) const;
    // Builds a template's object under parent (null: a root of the active
    // scene). Throws SceneDataError when the template does not fit the
    // registered component types. Null only when the new object's own
    // activation callbacks destroyed it.
    Object* Instantiate(const ObjectTemplate& objectTemplate, Object* parent = nullptr);

    // First match across the loaded scenes, in scene order.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& s : scenes_)
            if (T* t = s->FindComponent<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& s : scenes_) s->CollectComponents(out, includeInactive);
    }

    // Changes whenever what the walks over the active objects find may
    // change: an object made, destroyed, activated, deactivated, moved to
    // another parent or place among its siblings, a component added or
    // removed, a scene made or unloaded. No two changes in any world give
    // the same value, so a list collected at one value is still right while
    // the value stands (ActiveComponentsCache).
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // --- Shared services ---
    Screen& GetScreen() { return screen_; }
    const Screen& GetScreen() const { return screen_; }
    // This frame's touches, mouse and keys, fed by the backend before the frame.
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Resources& GetResources() { return *resources_; }
    ComponentRegistry& Registry() { return *registry_; }
    // The engine preference store: changes stay in memory until its Save
    // (the explicit flush); SendQuit saves it.
    KVT::Platform::KVTIPreferenceStore& Preferences();
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> SharedPreferences();
    // Made on first call.
    const std::filesystem::path& FilesFolder();
    // The shared random source; seeded from the settings, or reseed here.
    KVT::Common::KVTRandom& Random() { return random_; }

    // True while a component callback is running.
    bool InCallback() const { return callbackDepth_ > 0; }

private:
    friend class Object;
    friend class Component;
    friend class SceneBuilder;

    enum class Hook {
        Created,
        Start,
        Enabled,
        Disabled,
        Frame,
        EndOfFrame,
        Destroyed,
        Pause,
        Focus,
        Quit
    };
    struct PendingDestroy {
        Handle<Tracked> item;
        bool isObject;
    };
    using ComponentHandles = std::vector<Handle<Component>>;

    // Runs one hook of one component, logging anything it throws.
    void Invoke(Component& c, Hook hook, bool flag = false);
    // Brings a component's created/enabled state in line with its flags.
    void Reconcile(Component& c);
    void Attach(Component& c);
    void RefreshActivation(Object& root);
    static void UpdateActiveFlags(Object& o);
    void NoteStructureChange();
    void CollectComponentHandles(Object& o, ComponentHandles& out, bool postOrder);
    void RetireSubtree(Object& o);
    void DetachComponentFromList(Component& c);
    std::unique_ptr<Object> TakeFromParent(Object& o);
    void FlushGraveyard();
    void Compact();
    void Broadcast(Hook hook, bool flag);
    Object& NewObject(std::string name, Scene& scene, Object* parent, bool active);

    // A reusable list of component handles, so activation changes do not
    // allocate once warmed up (nested uses get their own list).
    class Scratch {
    public:
        explicit Scratch(World& w);
        ~Scratch();
        ComponentHandles& operator*() { return *list_; }
        ComponentHandles* operator->() { return list_; }

    private:
        World& world_;
        ComponentHandles* list_;
    };

    WorldSettings settings_;
    FrameClock clock_;
    Screen screen_;
    Input input_;
    KVT::Common::KVTRandom random_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> preferences_;
    std::optional<std::filesystem::path> filesFolder_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;

    // Every attached component in order of addition; destroyed ones leave a
    // null until the list is compacted at the end of a frame.
    std::vector<Component*> components_;
    bool needsCompaction_ = false;
    std::uint64_t structureVersion_ = 0;
    bool inFrame_ = false;
    int callbackDepth_ = 0;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<std::unique_ptr<ComponentHandles>> scratch_;
    std::size_t scratchInUse_ = 0;
};

// Shorthands that reach the item's own world.
void Destroy(Object& object);
void Destroy(Component& component);
void DestroyNow(Object& object);
void DestroyNow(Component& component);

}  // namespace Engine
