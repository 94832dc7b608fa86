/*
 * Shows one winning animation as one of three buttons, switched by the collection state. The data
 * object has to be set before the state, because entering the collected state loads the icon from
 * that object. The loaded icon is held here and unloaded before another is fetched or when the
 * view is destroyed. The unlock animation puts both images on the overlay material, and a tween
 * callback restores the default one.
 */
#include "meta/collection/KVTAnimationCollectionPackItemView.h"

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/base/winning/KVTWinningAnimationObject.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Collection {

void KVTAnimationCollectionPackItemView::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionPackItemView>& t) {
    using V = KVTAnimationCollectionPackItemView;
    t.Field("lockedButton", &V::lockedButton)
        .Field("uncollectedButton", &V::uncollectedButton)
        .Field("collectedButton", &V::collectedButton)
        .Field("collectedItemImage", &V::collectedItemImage)
        .Field("collectedItemEffectImage", &V::collectedItemEffectImage)
        .Field("itemNameLabel", &V::itemNameLabel)
        .Field("animationUnlockedAnimation", &V::animationUnlockedAnimation)
        .Field("defaultImageMaterial", &V::defaultImageMaterial)
        .Field("overlayImageMaterial", &V::overlayImageMaterial);
}

KVTAnimationCollectionPackItemView::KVTAnimationCollectionPackItemView() = default;
KVTAnimationCollectionPackItemView::~KVTAnimationCollectionPackItemView() = default;

void KVTAnimationCollectionPackItemView::SetDataObject(ObjectPtr object) {
    // A null object leaves the previous one in place, so after a null entry dataObject() can still
    // return what the view showed before.
    if (!object || object == dataObject_) return;
    dataObject_ = std::move(object);
}

void KVTAnimationCollectionPackItemView::SetCollectionState(CollectionState state) {
    state_ = state;
    // All three buttons go off first, so a reused view cannot keep the button of its earlier state
    // beside the new one.
    for (auto* button : {lockedButton.Get(), uncollectedButton.Get(), collectedButton.Get()})
        if (button) button->GetObject().SetActive(false);
    // The name label is hidden in every state; no branch below turns it back on.
    if (auto* label = itemNameLabel.Get()) label->GetObject().SetActive(false);
    switch (state) {
        case CollectionState::Collected: {
            if (auto* button = collectedButton.Get()) button->GetObject().SetActive(true);
            // The old icon is unloaded before icon_ is overwritten. The other two states leave
            // icon_ alone, so it stays held until the next collected state or destruction.
            ReleaseIcon();
            if (dataObject_) icon_ = dataObject_->winningAnimationIcon();
            // The texture is null without a data object, an icon or an asset. The sprite is then
            // empty: the item image is hidden, while the effect image only loses its sprite.
            std::shared_ptr<Engine::Texture> texture = icon_ ? icon_->asset() : nullptr;
            std::optional<Engine::Sprite> sprite;
            if (texture) sprite = Engine::Sprite::FromTexture(texture);
            if (auto* image = collectedItemImage.Get()) {
                image->SetSprite(sprite);
                image->GetObject().SetActive(texture != nullptr);
            }
            if (auto* effect = collectedItemEffectImage.Get()) effect->SetSprite(sprite);
            break;
        }
        case CollectionState::Uncollected:
            if (auto* button = uncollectedButton.Get()) button->GetObject().SetActive(true);
            break;
        case CollectionState::Locked:
            if (auto* button = lockedButton.Get()) button->GetObject().SetActive(true);
            break;
    }
}

void KVTAnimationCollectionPackItemView::SetCollectedButtonInteractable(bool interactable) {
    if (auto* button = collectedButton.Get()) button->SetInteractable(interactable);
}

void KVTAnimationCollectionPackItemView::SetOnCollectedButtonPressed(
    std::function<void(const ObjectPtr&)> action) {
    onCollectedButtonPressed_ = std::move(action);
    auto* button = collectedButton.Get();
    if (!button) return;
    // Clearing first keeps a single listener however often this is called; it also drops listeners
    // that others added to this button.
    button->onClick.RemoveAllListeners();
    Engine::Handle<KVTAnimationCollectionPackItemView> self(this);
    // The listener holds a handle, not the raw pointer, and reads the callback and the object at
    // the time of the tap, so a later SetDataObject needs no new wiring.
    button->onClick.AddListener([self] {
        auto* view = self.Get();
        if (view && view->onCollectedButtonPressed_)
            view->onCollectedButtonPressed_(view->dataObject_);
    });
}

void KVTAnimationCollectionPackItemView::SetImagesMaterial(
    const Engine::ResourceHandle<Engine::Material>& material) {
    for (auto* image : {collectedItemImage.Get(), collectedItemEffectImage.Get()})
        if (image) image->SetMaterial(material);
}

void KVTAnimationCollectionPackItemView::PlayUnlockedAnimation() {
    auto* animation = animationUnlockedAnimation.Get();
    if (!animation) return;
    SetImagesMaterial(overlayImageMaterial);
    // A tween left from an earlier call is removed before its pointer is replaced, so two do not
    // run on the same clip component.
    if (unlockTween_) unlockTween_->Remove(false, false);
    Engine::Handle<KVTAnimationCollectionPackItemView> self(this);
    unlockTween_ = UI::KVTClipAnimationTweener::GetPooledTween(
        animation, nullptr, 0.0f, UI::KVTTweenerBase::TweenEasing::Linear, [self] {
            // The view or its images may be gone by the end.
            if (auto* view = self.Get()) view->SetImagesMaterial(view->defaultImageMaterial);
        });
    // Without a tween no end callback will come, so the default material has to be restored here
    // or the overlay would stay.
    if (unlockTween_)
        unlockTween_->Start();
    else
        SetImagesMaterial(defaultImageMaterial);
}

void KVTAnimationCollectionPackItemView::ReleaseIcon() {
    if (icon_) icon_->Unload();
    icon_.reset();
}

void KVTAnimationCollectionPackItemView::OnDestroyed() {
    if (unlockTween_) unlockTween_->Remove(false, false);
    unlockTween_.reset();
    // The icon goes back to the resources with both images.
    for (auto* image : {collectedItemImage.Get(), collectedItemEffectImage.Get()})
        if (image) {
            // Both images let go of the sprite before ReleaseIcon unloads the texture it was made
            // from.
            image->SetSprite(std::nullopt);
            GetWorld().Destroy(*image);
        }
    ReleaseIcon();
}

}  // namespace KVT::Collection
