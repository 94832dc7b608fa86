#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

#include "engine/render/Sprite.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace TBX::Profile {

void TBXPlayerProfileProgressionBarElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t) {
    using E = TBXPlayerProfileProgressionBarElements;
    KVTProgressionElements::DescribeFields(t.As<KVTProgressionElements>());
    t.Field("avatarButton", &E::avatarButton)
        .Field("avatarImage", &E::avatarImage)
        .Field("avatarButtonBadge", &E::avatarButtonBadge)
        .Field("avatarAnimationComponent", &E::avatarAnimationComponent)
        .Field("nudgeScale", &E::nudgeScale)
        .Field("nudgeDuration", &E::nudgeDuration)
        .Field("idleScale", &E::idleScale)
        .Field("idleDuration", &E::idleDuration);
}

void TBXPlayerProfileProgressionBarElements::Init(
    KVT::Progression::KVTIProgressionElementsDataSource& source) {
    KVTProgressionElements::Init(source);
}

void TBXPlayerProfileProgressionBarElements::ReloadViewData() {
    KVTProgressionElements::ReloadViewData();
    PlayAvatarButtonAnimationIfPossible();
    if (auto* image = avatarImage.Get(); image && avatarPicture) {
        if (auto picture = avatarPicture()) {
            image->SetSprite(Engine::Sprite::FromTexture(std::move(picture)));
            image->SetColor(Engine::Color::White());
        }
    }
}

void TBXPlayerProfileProgressionBarElements::SetInteractable(bool interactable) {
    KVTProgressionElements::SetInteractable(interactable);
    progressionHeaderInteractable = interactable;
    if (auto* b = avatarButton.Get()) b->SetInteractable(interactable);
    PlayAvatarButtonAnimationIfPossible();
}

void TBXPlayerProfileProgressionBarElements::SetBadgeVisible(bool visible) {
    auto* badge = avatarButtonBadge.Get();
    if (!badge) return;
    badge->SetActive(visible);
    // The badge says what it marks, not an empty patch on the picture.
    if (auto* label = visible ? badge->FindInChildren<Engine::UI::Label>(true) : nullptr)
        label->SetText(
            KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::DEFAULT_BADGE_TEXT));
}

void TBXPlayerProfileProgressionBarElements::PlayAvatarButtonAnimationIfPossible() {
    if (!avatarAnimationComponent || nudgeDuration <= 0.0f) return;
    const bool nudge =
        progressionHeaderInteractable && isAbleToShowNudgeAnimation && isAbleToShowNudgeAnimation();
    if (nudge) {
        if (playing != Playing::Nudge) PlayClip(nudgeScale, nudgeDuration, Playing::Nudge);
        return;
    }
    if (playing == Playing::Nudge) StopClip();
    if (idleDuration > 0.0f && playing != Playing::Idle)
        PlayClip(idleScale, idleDuration, Playing::Idle);
}

void TBXPlayerProfileProgressionBarElements::PlayClip(float scale, float duration, Playing which) {
    StopClip();
    auto* target = avatarAnimationComponent.Get();
    if (!target) return;
    using Base = KVT::UI::KVTTweenerBase;
    clipTween = std::make_shared<KVT::UI::KVTScaleTweener>(
        Engine::Vector3::One(), Engine::Vector3{scale, scale, 1.0f}, target, false, duration / 2.0f,
        0.0f, Base::TweenEasing::SineInOut, Base::OnTweenCompletedCallback{},
        Base::PlayStyle::PingPong);
    clipTween->Start();
    playing = which;
}

void TBXPlayerProfileProgressionBarElements::StopClip() {
    if (clipTween) clipTween->Remove(false, false);
    clipTween.reset();
    playing = Playing::None;
    if (auto* target = avatarAnimationComponent.Get())
        target->GetTransform().SetLocalScale(Engine::Vector3::One());
}

void TBXPlayerProfileProgressionBarElements::OnDestroyed() {
    StopClip();
    KVTProgressionElements::OnDestroyed();
}

}  // namespace TBX::Profile
