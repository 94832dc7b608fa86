#pragma once
// The clouds' scene object over an events map: two cloud banks and the sky
// backdrop above them. It stands where the clouds stand, shows the banks
// the clouds show, stretches the sky to the map's view (less the scroll
// padding kept below the clouds), and while the clouds part it draws the
// banks drifting out to the sides and fading, the sky with them.
//
// While the clouds idle, its animator loops the idle drift: each bank's
// picture sways towards the middle and back and bobs, the two out of step,
// under the bank's own place (which the parting moves); the parting stops it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Object;
class SpriteRenderer;
class Texture;
class World;
namespace Anim {
class AnimationClip;
class ClipAnimationComponent;
}  // namespace Anim
}  // namespace Engine

namespace KVT::Events {

class KVTEventsHubSagaMapClouds;

class KVTEventsHubSagaMapCloudsObject : public Engine::Component {
public:
    struct Pictures {
        std::shared_ptr<const Engine::Texture> cloud, sky;
    };
    static KVTEventsHubSagaMapCloudsObject& Create(Engine::World& world, Engine::Object& parent,
                                                   const Pictures& pictures, int sortingOrder);

    Engine::Handle<Engine::Object> leftCloudsParent, rightCloudsParent, skyParentTransform;
    // A bank's centre beside the clouds' centre, gathered and fully parted,
    // and its lift above the node.
    float bankOffset = 2.2f;
    float partedBankOffset = 6.5f;
    float bankLift = 1.4f;
    float bankWidth = 7.0f, bankHeight = 3.5f;

    // The idle drift's clip: one loop of `period` seconds in which a bank's
    // picture sways `sway` units towards the middle and bobs `bob` units.
    static constexpr const char* IDLE_CLIP = "clouds_idle";
    static std::shared_ptr<const Engine::Anim::AnimationClip> IdleDriftClip(float period,
                                                                            float sway, float bob);
    // Plays the idle clip and the banks' pictures ("Drift" under each bank).
    Engine::Anim::ClipAnimationComponent* animator = nullptr;

    // Copies the clouds' place, banks and parting; hidden without clouds
    // or once they are gone.
    void Follow(const KVTEventsHubSagaMapClouds* clouds);

private:
    void Fade(Engine::Object* part, float alpha);
};

}  // namespace KVT::Events
