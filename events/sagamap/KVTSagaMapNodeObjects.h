#pragma once
// The drawn objects of the saga maps' circular and badge node buttons,
// shared by the weekly map's and the events map's scene views: each part
// an object of its own under the button's object, shown and tinted from
// the button's parts (any button with the parts' names).
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "events/sagamap/KVTSagaMapLockObjects.h"

namespace Engine {
struct ParticleSettings;
}
namespace Engine::UI {
class Label;
}

namespace KVT::SagaMap {

// A centred bold label on a world-space canvas of its own, `size` canvas
// units; one canvas unit is `scale` world units.
Engine::UI::Label& MakeWorldLabel(Engine::World& world, Engine::Object& parent, const char* name,
                                  Engine::Vector2 size, int order, float scale);
// Gold sparks fading to clear, weightless, started by the map's look.
Engine::ParticleSettings SparkSettings();
// The current level's glow round a node `nodeSize` wide: sparks rising off
// a ring round it, fading as they go; already under way when it starts.
Engine::ParticleSettings HighestLevelEffectSettings(float nodeSize);

// The circular button's parts, back to front: shadow, outline, base, ring
// and centre, the lock (none on a decoration node: its icon stands for it)
// and the achieved mark.
struct KVTSagaMapDiscNodeObjects {
    struct Look {
        KVTSagaMapTexture disc, ring, achieved;
        KVTSagaMapLockObjects::Look lock;
        int shadowOrder = 0, outlineOrder = 0, baseOrder = 0, ringOrder = 0, centerOrder = 0,
            achievedOrder = 0;
        float size = 1.0f;  // the button's width in world units
    };
    static KVTSagaMapDiscNodeObjects Make(Engine::World& world, Engine::Object& button,
                                          const Look& look, bool withLock);
    template <typename Button>
    void Sync(const Button& button);

    Engine::SpriteRenderer *shadow = nullptr, *outline = nullptr, *base = nullptr, *ring = nullptr,
                           *center = nullptr, *achieved = nullptr;
    std::optional<KVTSagaMapLockObjects> lock;

private:
    static void Show(Engine::SpriteRenderer* r, const KVTSagaMapSpritePart& part);
};

template <typename Button>
void KVTSagaMapDiscNodeObjects::Sync(const Button& button) {
    Show(shadow, button.shadowSprite);
    Show(outline, button.outlineSprite);
    Show(base, button.baseSprite);
    Show(ring, button.ringSprite);
    Show(center, button.centerSprite);
    Show(achieved, button.achievedMarker);
    if (lock) lock->Sync(button.lockShown, button.lockSprites);
}

// The badge button's parts, back to front: shadow, outline (the badge's
// fill), base (the badge), the achieved border, and the lock over the
// locked badge picture, which hides with it.
class KVTSagaMapBadgeNodeObjects {
public:
    struct Look {
        KVTSagaMapLockObjects::Look lock;
        int shadowOrder = 0, outlineOrder = 0, baseOrder = 0, borderOrder = 0;
        float size = 1.0f;  // the badge's width in world units
        KVTSagaMapPictureLookup picture;
    };
    static constexpr float SHADOW_DROP = 0.08f;

    KVTSagaMapBadgeNodeObjects(Engine::World& world, Engine::Object& button, Look look);
    // The badge picture's renderer: the part the pointer lights.
    Engine::SpriteRenderer& base() const { return *base_.renderer; }
    const KVTSagaMapLockObjects& lock() const { return lock_; }
    // From a badge button's parts: its shadow, outline, base, achieved
    // marker, lock and locked badge.
    template <typename Button>
    void Sync(const Button& button);

private:
    // A part and the picture it was last given, so a name is looked up
    // only when it changes.
    struct Part {
        Engine::SpriteRenderer* renderer = nullptr;
        float w = 0, h = 0;
        std::string picture;
        bool named = false;
    };
    Part MakePart(Engine::World& world, Engine::Object& parent, const char* name, float size,
                  int order, float dy = 0.0f);
    void Show(Part& part, const KVTSagaMapSpritePart& model);

    Look look_;
    Part shadow_, outline_, base_, border_, lockedBadge_;
    KVTSagaMapLockObjects lock_;
};

template <typename Button>
void KVTSagaMapBadgeNodeObjects::Sync(const Button& b) {
    Show(shadow_, b.shadowSprite);
    Show(outline_, b.outlineSprite);
    Show(base_, b.baseSprite);
    Show(border_, b.achievedMarker);
    lock_.Sync(b.lockShown, b.lockSprites);
    // The locked badge is a child of the lock: the lock's swell and fade
    // while it opens are the lock's own, so it stays at the badge's size.
    if (b.lockShown) {
        Show(lockedBadge_, b.lockedBadgeSprite);
        const float swell = lock_.parent->GetTransform().LocalScale().x;
        auto& t = lockedBadge_.renderer->GetObject().GetTransform();
        t.SetLocalScale({1.0f / swell, 1.0f / swell, 1});
        t.SetLocalPosition({0, 0, 0.01f});
    }
}

}  // namespace KVT::SagaMap
