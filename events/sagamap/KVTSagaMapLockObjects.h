#pragma once
// Sprite parts of a node button and its lock, shared by the weekly map's
// and the events map's scene views: the lock's shackle over its body under
// "LockParent", posed by the lock's opening clip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/sagamap/KVTSagaMapNodeButtonParts.h"

namespace Engine {
class Object;
class SpriteRenderer;
class Texture;
class World;
}  // namespace Engine

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::SagaMap {

using KVTSagaMapTexture = std::shared_ptr<const Engine::Texture>;
// A picture by a configuration's name, or none.
using KVTSagaMapPictureLookup = std::function<KVTSagaMapTexture(const std::string&)>;

// A sprite renderer on `o` drawing `picture` at w x h world units.
Engine::SpriteRenderer& AddSpritePart(Engine::Object& o, const KVTSagaMapTexture& picture, float w,
                                      float h, int order);
// Draws `picture` (none: nothing) at w x h.
void SetSpritePicture(Engine::SpriteRenderer& renderer, const KVTSagaMapTexture& picture, float w,
                      float h);

// The lock of a node button: "LockParent" holding the shackle and the body,
// with the lock's animation component and its opening clip: the shackle
// lifts out of the body and swings open while the lock swells a little.
struct KVTSagaMapLockObjects {
    struct Look {
        KVTSagaMapTexture body, shackle;
        int shackleOrder = 0, bodyOrder = 0;
    };
    static constexpr float OPENING_LENGTH = 0.5f;
    static KVTSagaMapLockObjects Make(Engine::World& world, Engine::Object& button,
                                      const Look& look);
    // The opening clip, posing "LockParent" and its "LockShackle".
    static KVTSagaMapClip MakeOpeningClip();
    // Hands the lock's component and clip to a button's lock fields; the
    // button then poses the lock by its state when it draws it.
    template <typename Button>
    void Bind(Button& button) const;
    // While the button shows its lock, the lock's renderers take the lock
    // parts' colours in turn (the last for any beyond them), fading out over
    // the end of the opening.
    void Sync(bool shown, const std::vector<KVTSagaMapSpritePart>& colours);

    Engine::Anim::ClipAnimationComponent* animation = nullptr;
    KVTSagaMapClip clip;
    Engine::Object* parent = nullptr;
    Engine::Object* shackle = nullptr;
    Engine::SpriteRenderer* body = nullptr;
    Engine::SpriteRenderer* shackleSprite = nullptr;
};

template <typename Button>
void KVTSagaMapLockObjects::Bind(Button& button) const {
    button.lockParent = KVTSagaMapTransform(parent);
    parent->SetActive(button.lockShown);
    button.lockAnimation = KVTSagaMapAnimation(animation);
    button.lockAnimationClip = clip;
}

}  // namespace KVT::SagaMap
