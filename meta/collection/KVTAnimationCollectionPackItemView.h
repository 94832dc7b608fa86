#pragma once
// One winning animation of a collection pack: a locked, a not yet collected
// or a collected button (the collected one shows the animation's icon and
// reports taps), and the unlock animation the popup plays for a newly
// collected one. Gives the icon back to the resources when destroyed.
//
// Data fields: "lockedButton", "uncollectedButton", "collectedButton"
// (KVTButton ids), "collectedItemImage", "collectedItemEffectImage" (Image
// ids, the effect image may be absent), "itemNameLabel" (a Label id),
// "animationUnlockedAnimation" (a ClipAnimationComponent id, may be absent;
// its default clip is the unlock animation), "defaultImageMaterial",
// "overlayImageMaterial" (material resource paths).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Texture;
}
namespace Engine::Anim {
class ClipAnimationComponent;
}
namespace KVT::Assets {
template <typename T>
class KVTResourcesAsset;
}
namespace KVT::Common {
class KVTWinningAnimationObject;
}

namespace KVT::Collection {

class KVTAnimationCollectionPackItemView : public Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<const Common::KVTWinningAnimationObject>;
    enum class CollectionState { Locked = 0, Uncollected = 1, Collected = 2 };

    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionPackItemView>& t);
    KVTAnimationCollectionPackItemView();
    ~KVTAnimationCollectionPackItemView() override;

    // Only a present object that differs from the one shown replaces it.
    void SetDataObject(ObjectPtr object);
    const ObjectPtr& dataObject() const { return dataObject_; }
    void SetCollectionState(CollectionState state);
    CollectionState collectionState() const { return state_; }
    void SetCollectedButtonInteractable(bool interactable);
    // A tap on the collected button reports the item's animation object.
    void SetOnCollectedButtonPressed(std::function<void(const ObjectPtr&)> action);
    // The unlock animation, when the item has one: both images take the
    // overlay material while the clip plays once, then the default again.
    void PlayUnlockedAnimation();

    Engine::Handle<UI::KVTButton> lockedButton, uncollectedButton, collectedButton;
    Engine::Handle<Engine::UI::Image> collectedItemImage, collectedItemEffectImage;
    Engine::Handle<Engine::UI::Label> itemNameLabel;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> animationUnlockedAnimation;
    Engine::ResourceHandle<Engine::Material> defaultImageMaterial, overlayImageMaterial;

protected:
    void OnDestroyed() override;

private:
    void SetImagesMaterial(const Engine::ResourceHandle<Engine::Material>& material);
    void ReleaseIcon();

    ObjectPtr dataObject_;
    CollectionState state_ = CollectionState::Locked;
    std::function<void(const ObjectPtr&)> onCollectedButtonPressed_;
    std::unique_ptr<Assets::KVTResourcesAsset<Engine::Texture>> icon_;
    UI::KVTTweenerPtr unlockTween_;
};

}  // namespace KVT::Collection
