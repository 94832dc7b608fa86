/*
 * Owns the scenes with their trees of objects and components, and drives component callbacks
 * through one flat list kept in the order of attachment. A change to activation or life sets flags
 * first; Reconcile then compares them with what a component has already been told and sends the
 * callbacks still due. RunFrame advances the clock, runs the start, frame and end-of-frame passes,
 * then carries out queued destroys. Because a callback may make or destroy things, the passes go
 * by index, list slots are nulled instead of erased, and dead items wait in graveyard lists until
 * no frame or callback is running.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/KeptScene.h"
#include "engine/core/Resources.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace Engine {

using KVT::Common::KVTLogger;

namespace {

std::int32_t SystemSeed() {
    std::random_device device;
    // The mask clears the top bit, so the seed is never negative: 0xFFFFFFFF becomes 2147483647.
    return static_cast<std::int32_t>(device() & 0x7FFFFFFF);
}

// The hook's number is the index, so the names must stay in the order of the Hook enumerators.
const char* HookName(int hook) {
    static const char* const names[] = {"OnCreated", "OnStart",      "OnEnabled",   "OnDisabled",
                                        "OnFrame",   "OnEndOfFrame", "OnDestroyed", "OnPause",
                                        "OnFocus",   "OnQuit"};
    return names[hook];
}

std::string ReadableTypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here once copied; on failure
    // the pointer is null, which free accepts, and the mangled name is returned.
    std::free(demangled);
    return name;
}

}  // namespace

World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.randomSeed ? *settings_.randomSeed : SystemSeed()),
      resources_(std::make_unique<Resources>(settings_.resourceRoot)),
      registry_(std::make_unique<ComponentRegistry>()) {
    components_.reserve(256);
    pendingDestroys_.reserve(64);
    RegisterBuiltInAssets(*resources_);
    // Becomes the active scene, since none is set yet, so CreateObject has somewhere to put
    // objects from the start.
    CreateScene("default");
}

World::~World() {
    // Everything still alive gets its OnDisabled/OnDestroyed. Objects made by
    // those callbacks are freed without callbacks, so teardown always ends.
    // By index: a callback may still add or unload scenes.
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        Scene& scene = *scenes_[i];
        scene.loaded_ = false;
        for (std::size_t n = scene.roots_.size(); n > 0 && !scene.roots_.empty(); --n)
            DestroyNow(*scene.roots_.back());
    }
    // Ends the identity of what is left before anything is freed, so handles to it test absent
    // while the destructors run.
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_) RetireSubtree(*root);
    FlushGraveyard();
    scenes_.clear();
}

// --- Callbacks ---

void World::Invoke(Component& c, Hook hook, bool flag) {
    // A depth above zero makes FlushGraveyard hold back and RunFrame refuse to start. Exceptions
    // are caught below, so the matching decrement is reached and one failing component does not
    // stop the others.
    ++callbackDepth_;
    try {
        switch (hook) {
            case Hook::Created:
                c.OnCreated();
                break;
            case Hook::Start:
                c.OnStart();
                break;
            case Hook::Enabled:
                c.OnEnabled();
                break;
            case Hook::Disabled:
                c.OnDisabled();
                break;
            case Hook::Frame:
                c.OnFrame();
                break;
            case Hook::EndOfFrame:
                c.OnEndOfFrame();
                break;
            case Hook::Destroyed:
                c.OnDestroyed();
                break;
            case Hook::Pause:
                c.OnPause(flag);
                break;
            case Hook::Focus:
                c.OnFocus(flag);
                break;
            case Hook::Quit:
                c.OnQuit();
                break;
        }
    } catch (...) {
        try {
            std::string reason = std::string(HookName(static_cast<int>(hook))) + " of object \"" +
                                 c.GetObject().Name() + "\"";
            KVTLogger::LogCurrentException(ReadableTypeName(c), reason);
        } catch (...) {
            // Reporting failed (out of memory); the frame still goes on.
        }
    }
    --callbackDepth_;
}

// Brings one component in line with its flags. OnCreated comes once, when the owner is first
// active, even if the component itself is disabled; OnEnabled and OnDisabled then alternate as
// live_ flips. Each flag is set before its callback, so a nested call for the same component does
// not send it twice.
void World::Reconcile(Component& c) {
    Object& o = *c.owner_;
    if (!c.created_ && o.activeInHierarchy_ && !c.destroying_) {
        c.created_ = true;
        Invoke(c, Hook::Created);
        // OnCreated may have destroyed this very component; its memory is still there, but it must
        // get no further callbacks.
        if (!c.IsAlive()) return;
    }
    // Worked out after OnCreated, so a change that callback made to enabled_ or to the object's
    // activity counts.
    const bool wanted = c.created_ && c.enabled_ && o.activeInHierarchy_ && !c.destroying_;
    if (wanted && !c.live_) {
        c.live_ = true;
        Invoke(c, Hook::Enabled);
    } else if (!wanted && c.live_) {
        c.live_ = false;
        Invoke(c, Hook::Disabled);
    }
}

void World::NoteStructureChange() {
    // Shared by every world, so that a list kept for one world is never
    // taken as current for another made at the same address.
    static std::atomic<std::uint64_t> changes{0};
    // Two worlds never hold the same number: if one takes 1 and another 2, the next change in the
    // first gives it 3.
    structureVersion_ = ++changes;
}

void World::Attach(Component& c) {
    NoteStructureChange();
    // The index is stored before OnCreated can run, because DetachComponentFromList needs it if
    // that callback destroys the component. Under an inactive owner no callback is sent yet;
    // RefreshActivation does that later.
    c.listIndex_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&c);
    if (c.owner_->activeInHierarchy_) Reconcile(c);
}

// Sets flags only and sends no callbacks. The parent's flag must already be right, as it is read
// and not recomputed; a root takes its scene's loaded_ instead.
void World::UpdateActiveFlags(Object& o) {
    const bool above = o.parent_ ? o.parent_->activeInHierarchy_ : o.scene_->loaded_;
    o.activeInHierarchy_ = above && o.activeSelf_ && !o.destroying_;
    for (auto& child : o.children_) UpdateActiveFlags(*child);
}

void World::RefreshActivation(Object& root) {
    NoteStructureChange();
    const bool before = root.activeInHierarchy_;
    UpdateActiveFlags(root);
    if (root.activeInHierarchy_ == before) return;  // nothing below changed either
    // The whole subtree has its new flags before the first callback runs. Handles are gathered
    // instead of pointers because a callback may destroy components further down the list.
    Scratch list(*this);
    CollectComponentHandles(root, *list, false);
    for (const auto& h : *list)
        if (Component* c = h.Get()) Reconcile(*c);
}

// With components a and b on a parent and c on its child, the plain order gives a, b, c and
// postOrder gives c, b, a. Siblings keep their order in both.
void World::CollectComponentHandles(Object& o, ComponentHandles& out, bool postOrder) {
    if (!postOrder)
        for (auto& c : o.components_) out.emplace_back(c.get());
    for (auto& child : o.children_) CollectComponentHandles(*child, out, postOrder);
    if (postOrder)
        for (auto it = o.components_.rbegin(); it != o.components_.rend(); ++it)
            out.emplace_back(it->get());
}

// Lends out lists as a stack, so a callback that starts another walk gets a list of its own and
// the outer one stays intact. The lists are held by pointer, so growing scratch_ does not move one
// in use. Scratch objects must end in reverse order of creation, which block scope ensures.
World::Scratch::Scratch(World& w) : world_(w) {
    if (w.scratchInUse_ == w.scratch_.size())
        w.scratch_.push_back(std::make_unique<ComponentHandles>());
    list_ = w.scratch_[w.scratchInUse_++].get();
    list_->clear();
}

World::Scratch::~Scratch() {
    list_->clear();
    --world_.scratchInUse_;
}

// --- Frame ---

void World::RunFrame(double realStepSeconds) {
    if (inFrame_ || callbackDepth_ > 0) {
        KVTLogger::LogError("World::RunFrame called from inside a frame or callback; ignored");
        return;
    }
    clock_.Advance(realStepSeconds);
    inFrame_ = true;
    // Components that start during this pass start in it too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Null slots belong to components destroyed earlier. A component that is not live is
        // passed over and starts in a later frame, once enabled.
        if (c && c->live_ && !c->started_) {
            c->started_ = true;
            Invoke(*c, Hook::Start);
        }
    }
    // Components added from here on wait for the next frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // The started_ test holds back a component that was enabled after the start pass; it gets
        // OnStart first, in the next frame.
        if (c && c->live_ && c->started_) Invoke(*c, Hook::Frame);
    }
    count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) Invoke(*c, Hook::EndOfFrame);
    }
    // Destroys asked for by these destroys are handled in the same loop.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // Copied, because a destroy callback may queue more and make the vector reallocate.
        const PendingDestroy d = pendingDestroys_[i];
        Tracked* item = d.item.Get();
        // The item was already destroyed directly, or along with an object above it.
        if (!item) continue;
        if (d.isObject)
            DestroyNow(*static_cast<Object*>(item));
        else
            DestroyNow(*static_cast<Component*>(item));
    }
    pendingDestroys_.clear();
    // Must be cleared before FlushGraveyard, which does nothing while a frame is running.
    inFrame_ = false;
    Compact();
    FlushGraveyard();
}

// Reaches live components whether or not they have started; those attached by the callbacks are
// left out. A broadcast sent from inside a callback leaves the tidying to the outer caller, whose
// loop still depends on the list positions.
void World::Broadcast(Hook hook, bool flag) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->live_) Invoke(*c, hook, flag);
    }
    if (callbackDepth_ == 0 && !inFrame_) {
        Compact();
        FlushGraveyard();
    }
}

void World::SendPause(bool paused) {
    Broadcast(Hook::Pause, paused);
}
void World::SendFocus(bool focused) {
    Broadcast(Hook::Focus, focused);
}

void World::SendQuit() {
    Broadcast(Hook::Quit, false);
    // Saved after the callbacks, so that values written in OnQuit are included. If no one has
    // asked for the store, it is not opened just for this.
    if (preferences_) preferences_->Save();
}

// Closes the gaps and keeps the order: [a, null, b] becomes [a, b], and b's listIndex_ goes from 2
// to 1. Must not run while a loop over components_ is under way, since later entries would shift
// past it.
void World::Compact() {
    if (!needsCompaction_) return;
    std::size_t j = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]) {
            c->listIndex_ = static_cast<std::uint32_t>(j);
            components_[j++] = c;
        }
    }
    components_.resize(j);
    needsCompaction_ = false;
}

void World::FlushGraveyard() {
    // A callback further up the stack may belong to an item in these lists, so nothing is freed
    // until the outermost call is done.
    if (callbackDepth_ > 0 || inFrame_) return;
    while (!deadComponents_.empty() || !deadObjects_.empty() || !deadScenes_.empty()) {
        // Destructors must not reach the engine, but if one does, its items
        // land in fresh lists and are freed on the next turn of this loop.
        auto components = std::move(deadComponents_);
        auto objects = std::move(deadObjects_);
        auto scenes = std::move(deadScenes_);
        deadComponents_.clear();
        deadObjects_.clear();
        deadScenes_.clear();
    }
}

// --- Objects ---

Object& World::NewObject(std::string name, Scene& scene, Object* parent, bool active) {
    if ((parent && !parent->IsAlive()) || !scene.IsAlive())
        throw std::logic_error("cannot make an object under a destroyed parent or scene");
    if (scene.world_ != this || (parent && parent->world_ != this))
        throw std::logic_error("cannot make an object in another world's scene");
    auto owned = std::make_unique<Object>(Object::PassKey{}, *this, scene, std::move(name));
    Object& o = *owned;
    o.parent_ = parent;
    o.activeSelf_ = active;
    NoteStructureChange();
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        scene.roots_.push_back(std::move(owned));
    // Flags are enough here, as a new object has no components to call back. Under an inactive
    // parent or in an unloaded scene it starts inactive.
    UpdateActiveFlags(o);
    return o;
}

Object& World::CreateObject(std::string name) {
    return NewObject(std::move(name), *activeScene_, nullptr, true);
}

Object& World::CreateObject(std::string name, Scene& scene) {
    return NewObject(std::move(name), scene, nullptr, true);
}

Object& World::CreateObject(std::string name, Object& parent) {
    return NewObject(std::move(name), *parent.scene_, &parent, true);
}

// Only queues the object: RunFrame destroys it after its end-of-frame pass, so a request made
// between frames waits for the next one. Asking again has no effect.
void World::Destroy(Object& object) {
    if (object.world_ != this) return object.world_->Destroy(object);
    if (object.destroying_ || object.destroyPending_ || !object.IsAlive()) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back({Handle<Tracked>(&object), true});
}

void World::Destroy(Component& component) {
    if (component.owner_->world_ != this) return component.owner_->world_->Destroy(component);
    if (component.destroying_ || component.destroyPending_ || !component.IsAlive()) return;
    component.destroyPending_ = true;
    pendingDestroys_.push_back({Handle<Tracked>(&component), false});
}

void World::DestroyNow(Object& object) {
    if (object.world_ != this) return object.world_->DestroyNow(object);
    if (object.destroying_ || !object.IsAlive()) return;
    struct Mark {
        static void Run(Object& o) {
            o.destroying_ = true;
            for (auto& c : o.children_) Run(*c);
        }
    };
    // Marks the whole subtree before any callback, so a nested DestroyNow on one of its objects
    // returns at once and UpdateActiveFlags turns them all inactive.
    Mark::Run(object);
    NoteStructureChange();
    UpdateActiveFlags(object);
    {
        Scratch list(*this);
        // Disable top down, then destroy bottom up (children before their
        // parent, later components before earlier ones).
        CollectComponentHandles(object, *list, false);
        for (const auto& h : *list)
            if (Component* c = h.Get()) Reconcile(*c);
        list->clear();
        // Gathered afresh, because the OnDisabled callbacks may have added or removed components.
        CollectComponentHandles(object, *list, true);
        for (const auto& h : *list) {
            Component* c = h.Get();
            if (!c) continue;
            Reconcile(*c);
            // A component that never got OnCreated gets no OnDestroyed either. Setting destroying_
            // first keeps the callback from being sent twice.
            if (c->created_ && !c->destroying_) {
                c->destroying_ = true;
                Invoke(*c, Hook::Destroyed);
            }
        }
    }
    // A callback may have destroyed an object above this one, and with it
    // this whole subtree.
    if (!object.IsAlive()) return;
    RetireSubtree(object);
    // Ownership moves to the graveyard, so the object's memory outlasts the callbacks now running.
    // The flush may free it, so the reference must not be used afterwards.
    deadObjects_.push_back(TakeFromParent(object));
    FlushGraveyard();
}

void World::DestroyNow(Component& component) {
    if (component.owner_->world_ != this) return component.owner_->world_->DestroyNow(component);
    if (component.destroying_ || !component.IsAlive()) return;
    component.destroying_ = true;
    // With destroying_ set, Reconcile sends OnDisabled if the component is live, so that comes
    // before OnDestroyed.
    Reconcile(component);
    if (component.created_) Invoke(component, Hook::Destroyed);
    // One of those callbacks may have destroyed the owner, which retires this component and leaves
    // nothing to do.
    if (!component.IsAlive()) return;
    NoteStructureChange();
    DetachComponentFromList(component);
    component.Retire();
    auto& list = component.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    FlushGraveyard();
}

// Ends the identity of everything in the subtree without sending callbacks, so those due must have
// been sent before. Freeing the memory is left to the caller.
void World::RetireSubtree(Object& o) {
    NoteStructureChange();
    o.destroying_ = true;
    o.activeInHierarchy_ = false;
    for (auto& c : o.components_) {
        c->destroying_ = true;
        c->live_ = false;
        DetachComponentFromList(*c);
        c->Retire();
    }
    for (auto& child : o.children_) RetireSubtree(*child);
    o.Retire();
}

void World::DetachComponentFromList(Component& c) {
    if (c.listIndex_ < components_.size() && components_[c.listIndex_] == &c) {
        // The slot is emptied, not erased, so loops now going through the list keep their place;
        // Compact closes the gap later.
        components_[c.listIndex_] = nullptr;
        needsCompaction_ = true;
    }
}

// Hands ownership to the caller, who must keep the pointer or the object is freed at once. Null
// when the object is not among its siblings.
std::unique_ptr<Object> World::TakeFromParent(Object& o) {
    NoteStructureChange();
    auto& siblings = o.SiblingStorage();
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &o) {
            std::unique_ptr<Object> owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return nullptr;
}

// --- Scenes ---

void World::SetActiveScene(Scene& scene) {
    if (scene.world_ == this && scene.loaded_) activeScene_ = &scene;
}

Scene& World::CreateScene(std::string name) {
    NoteStructureChange();
    scenes_.push_back(
        std::make_unique<Scene>(Scene::PassKey{}, *this, std::move(name), std::string()));
    Scene& s = *scenes_.back();
    if (!activeScene_) activeScene_ = &s;
    return s;
}

// With duplicate names the scene created first is found.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    if (scene.world_ != this || !scene.loaded_) return;
    if (scenes_.size() == 1) {
        KVTLogger::LogErrorFormat("Scene \"{0}\" is the only one loaded and stays", scene.name_);
        return;
    }
    // Cleared before the destroys, so root objects that callbacks make in this scene come out
    // inactive.
    scene.loaded_ = false;
    NoteStructureChange();
    // The starting count limits the loop, so callbacks that keep adding roots cannot make it run
    // for ever.
    for (std::size_t n = scene.roots_.size(); n > 0 && !scene.roots_.empty(); --n)
        DestroyNow(*scene.roots_.back());
    // Objects made in that scene by the destroy callbacks were never active.
    for (auto& root : scene.roots_) {
        RetireSubtree(*root);
        deadObjects_.push_back(std::move(root));
    }
    scene.roots_.clear();
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == &scene) {
            // The scene stays in memory until the flush at the end, so it can still be retired and
            // compared below.
            deadScenes_.push_back(std::move(*it));
            scenes_.erase(it);
            break;
        }
    }
    scene.Retire();
    if (activeScene_ == &scene) {
        // The kept scene takes the new objects only when it is all that is left.
        activeScene_ = scenes_.front().get();
        for (const auto& s : scenes_)
            if (!IsKeptScene(*s)) {
                activeScene_ = s.get();
                break;
            }
    }
    FlushGraveyard();
}

// --- Services ---

KVT::Platform::KVTIPreferenceStore& World::Preferences() {
    return *SharedPreferences();
}

std::shared_ptr<KVT::Platform::KVTIPreferenceStore> World::SharedPreferences() {
    if (!preferences_) {
        // A store given in the settings comes first; otherwise one is made on a file in the files
        // folder, on first use. The same store is then kept for later calls.
        preferences_ = settings_.preferences;
        if (!preferences_)
            preferences_ = std::make_shared<KVT::Platform::KVTPreferenceStore>(
                (FilesFolder() / settings_.preferencesFileName).string());
    }
    return preferences_;
}

// Makes the folder on the first call and remembers the path. A failure is logged once and the path
// is still returned, so callers must be ready for file operations in it to fail.
const std::filesystem::path& World::FilesFolder() {
    if (!filesFolder_) {
        std::error_code ec;
        std::filesystem::create_directories(settings_.filesFolder, ec);
        if (ec)
            KVTLogger::LogErrorFormat("Cannot make the files folder \"{0}\": {1}",
                                      settings_.filesFolder.string(), ec.message());
        filesFolder_ = settings_.filesFolder;
    }
    return *filesFolder_;
}

// --- Shorthands ---

void Destroy(Object& object) {
    object.GetWorld().Destroy(object);
}
void Destroy(Component& component) {
    component.GetWorld().Destroy(component);
}
void DestroyNow(Object& object) {
    object.GetWorld().DestroyNow(object);
}
void DestroyNow(Component& component) {
    component.GetWorld().DestroyNow(component);
}

}  // namespace Engine
