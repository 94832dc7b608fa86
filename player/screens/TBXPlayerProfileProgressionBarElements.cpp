/*
 * Adds an avatar to the framework's XP bar layout: its picture, its badge and the choice between
 * the nudge and idle clips. The owner supplies the picture and the yes/no answers as callbacks; an
 * unset one leaves the picture or badge as it is, or counts as no nudge. Reloading, a change of
 * interactability and the rotation update run the same clip choice, which can be repeated because
 * it starts a clip only when that clip is not playing.
 */
#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

#include "engine/render/Sprite.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace TBX::Profile {

void TBXPlayerProfileProgressionBarElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t) {
    using E = TBXPlayerProfileProgressionBarElements;
    KVTProgressionElements::DescribeFields(t.As<KVTProgressionElements>());
    t.Field("avatarButton", &E::avatarButton)
        .Field("avatarImage", &E::avatarImage)
        .Field("avatarButtonBadge", &E::avatarButtonBadge)
        .Field("avatarAnimationComponent", &E::avatarAnimationComponent)
        .Field("nudgeAnimationClip", &E::nudgeAnimationClip)
        .Field("idleAnimationClip", &E::idleAnimationClip);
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
    // Stored before the clip choice below, which reads it: with false, a running nudge stops in
    // this same call.
    progressionHeaderInteractable = interactable;
    if (auto* b = avatarButton.Get()) b->SetInteractable(interactable);
    PlayAvatarButtonAnimationIfPossible();
}

void TBXPlayerProfileProgressionBarElements::HandleScreenSizeChanged() {
    if (isAbleToShowBadge) SetBadgeVisible(isAbleToShowBadge());
    KVTProgressionElements::HandleScreenSizeChanged();
}

// The text is looked up at each showing, and hiding leaves it alone. A badge without a label is
// simply switched on.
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
    auto* animation = avatarAnimationComponent.Get();
    if (!animation || !nudgeAnimationClip) return;
    Engine::Anim::ClipPlayer& player = animation->Player();
    // Clips are added on first use and found by name afterwards, so repeated calls add no
    // duplicates. A clip already held under a name stays, even if the field is given another one
    // later.
    if (!player.FindState(NUDGE_CLIP)) player.AddClip(nudgeAnimationClip, NUDGE_CLIP);
    if (idleAnimationClip && !player.FindState(IDLE_CLIP))
        player.AddClip(idleAnimationClip, IDLE_CLIP);
    const bool nudge =
        progressionHeaderInteractable && isAbleToShowNudgeAnimation && isAbleToShowNudgeAnimation();
    if (nudge) {
        // Playing it again on each reload would restart the pulse midway.
        if (!player.IsPlaying(NUDGE_CLIP)) player.Play(NUDGE_CLIP);
        return;
    }
    // Stops only when the nudge is running, so an idle clip already playing is not cut off.
    // Without an idle clip the avatar then just rests at scale one.
    if (player.IsPlaying(NUDGE_CLIP)) {
        player.Stop();
        // The avatar back at rest where the nudge left it.
        animation->GetObject().GetTransform().SetLocalScale(Engine::Vector3::One());
    }
    if (idleAnimationClip && !player.IsPlaying(IDLE_CLIP)) player.Play(IDLE_CLIP);
}

bool TBXPlayerProfileProgressionBarElements::IsClipPlaying(const char* name) const {
    const auto* animation = avatarAnimationComponent.Get();
    return animation && animation->Player().IsPlaying(name);
}

}  // namespace TBX::Profile
