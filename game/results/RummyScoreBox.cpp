/*
 * Drives one player's score box, whose state decides which parts show and how large the two scores
 * are. Init comes first, as it takes the box colour and sets the first state; texts, picture and
 * outline are set afterwards and survive later state changes. Each part is reached through a
 * handle, and a missing one is skipped. The leagues and gleam calls show parts that a state change
 * hides again, so they belong after it.
 */
#include "game/results/RummyScoreBox.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Results {

namespace {
// Switches the whole object that carries the component, not just the component.
template <typename T>
void Show(const Engine::Handle<T>& part, bool visible) {
    if (auto* p = part.Get()) p->GetObject().SetActive(visible);
}
// Chosen over the template for handles to an object itself, which is switched directly.
void Show(const Engine::Handle<Engine::Object>& part, bool visible) {
    if (auto* p = part.Get()) p->SetActive(visible);
}
void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void RummyScoreBox::DescribeFields(Engine::FieldTable<RummyScoreBox>& t) {
    using B = RummyScoreBox;
    t.Field("backgroundImage", &B::backgroundImage)
        .Field("currentRoundScoreText", &B::currentRoundScoreText)
        .Field("totalScoreText", &B::totalScoreText)
        .Field("aboveBoxHeaderText", &B::aboveBoxHeaderText)
        .Field("countEffectText", &B::countEffectText)
        .Field("avatarsCanvasGroup", &B::avatarsCanvasGroup)
        .Field("avatar", &B::avatar)
        .Field("avatarOutlineComponent", &B::avatarOutlineComponent)
        .Field("scoreBonusAchievedIcon", &B::scoreBonusAchievedIcon)
        .Field("gleamEffectImage", &B::gleamEffectImage)
        .Field("leaguesPointsContainer", &B::leaguesPointsContainer)
        .Field("leaguesPointsBadge", &B::leaguesPointsBadge)
        .Field("leaguesPointsLabel", &B::leaguesPointsLabel)
        .Field("leaguesPointsAnimation", &B::leaguesPointsAnimation)
        .Field("smallScoreMaxFontSize", &B::smallScoreMaxFontSize)
        .Field("largeScoreMaxFontSize", &B::largeScoreMaxFontSize);
}

void RummyScoreBox::OnStart() {
    // Once a state has been set, the outline may have been chosen too, so a late start must not
    // switch it off.
    if (currentState_ == RummyScoreBoxState::Unset) SetAvatarOutlineEnabled(false);
}

void RummyScoreBox::Init(RummyScoreBoxState initState) {
    // The gleam takes the background's colour as it is at this moment; a later change of the
    // background is not followed.
    if (auto* bg = backgroundImage.Get()) boxColor = bg->GetColor();
    if (auto* gleam = gleamEffectImage.Get()) {
        gleam->SetColor(boxColor);
        // Its own copy: the box's gleam may be changed without touching the
        // other boxes' that share the template's material.
        if (const auto& shared = gleam->GetMaterial())
            gleam->SetMaterial(std::make_shared<Engine::Material>(*shared));
    }
    SetScoreBoxState(initState);
}

// Hides every part that depends on the state first, so each branch lists only what it shows and
// nothing is left over from the state before. A state without a branch shows none of them.
void RummyScoreBox::SetScoreBoxState(RummyScoreBoxState state) {
    Show(currentRoundScoreText, false);
    Show(aboveBoxHeaderText, false);
    Show(gleamEffectImage, false);
    Show(avatarsCanvasGroup, false);
    Show(totalScoreText, false);
    Show(leaguesPointsContainer, false);
    // Happens only on the first state change, so later calls, such as the count-up's clean-up,
    // keep the outline. This is why currentState_ is updated at the very end.
    if (currentState_ == RummyScoreBoxState::Unset) SetAvatarOutlineEnabled(false);
    // The resting sizes are a large round score and a small total. RoundResults swaps them below,
    // which matches the sizes at the end of the count-up.
    if (auto* l = currentRoundScoreText.Get()) l->SetMaxFontSize(largeScoreMaxFontSize);
    if (auto* l = totalScoreText.Get()) l->SetMaxFontSize(smallScoreMaxFontSize);
    if (state == RummyScoreBoxState::GameResults) {
        Show(avatarsCanvasGroup, true);
        Show(totalScoreText, true);
    } else if (state == RummyScoreBoxState::RoundResults) {
        Show(avatarsCanvasGroup, true);
        Show(totalScoreText, true);
        Show(currentRoundScoreText, true);
        if (auto* l = currentRoundScoreText.Get()) {
            l->SetMaxFontSize(smallScoreMaxFontSize);
            if (auto* rect = Engine::UI::RectTransform::Of(l->GetObject()))
                rect->SetAnchorMin({0, 0});
        }
        if (auto* l = totalScoreText.Get()) l->SetMaxFontSize(largeScoreMaxFontSize);
    }
    currentState_ = state;
}

void RummyScoreBox::SetCurrentRoundScoreText(const std::string& text) {
    SetText(currentRoundScoreText, text);
}
void RummyScoreBox::SetTotalScoreText(const std::string& text) {
    SetText(totalScoreText, text);
}
void RummyScoreBox::SetLeaguesPointsText(const std::string& text) {
    SetText(leaguesPointsLabel, text);
}

void RummyScoreBox::SetAvatarPicture(const std::shared_ptr<Engine::Texture>& picture) {
    // No picture means no change: the box keeps its present sprite and tint.
    if (!picture) return;
    Engine::SpriteSource source;
    source.texture = picture;
    Engine::UI::Image* image = avatar.Get();
    if (!image) return;
    // The picture shows untinted; the template's grey stands in for a missing one.
    image->SetSprite(source.Build());
    // The alpha is carried over so that a faded avatar stays faded.
    image->SetColor({1, 1, 1, image->GetColor().a});
}

void RummyScoreBox::SetAvatarOutlineEnabled(bool enabled) {
    if (auto* outline = avatarOutlineComponent.Get()) outline->SetEnabled(enabled);
}

// Lasts until the next SetScoreBoxState, which hides the gleam.
void RummyScoreBox::SetGleamActive(bool active) {
    Show(gleamEffectImage, active);
}

// Returns the clip's length so that the caller can time what follows, or 0 when there is no
// animation or clip to play. The container is shown in either case.
float RummyScoreBox::PlayLeaguesPointsAnimation() {
    Show(leaguesPointsContainer, true);
    auto* animation = leaguesPointsAnimation.Get();
    if (!animation) return 0.0f;
    auto& player = animation->Player();
    const auto& clip = player.DefaultClip();
    if (!clip) return 0.0f;
    player.Play();
    return clip->Length();
}

// Jumps to the end state. Leaves the leagues points shown and the total hidden even when no
// animation was playing.
void RummyScoreBox::SetLeaguesPointsAnimationEnd() {
    if (auto* animation = leaguesPointsAnimation.Get();
        animation && animation->Player().IsPlaying()) {
        auto& player = animation->Player();
        if (const auto& clip = player.DefaultClip())
            if (auto* state = player.FindState(clip->Name())) state->SetNormalizedTime(1.0f);
        // Sampling applies the end pose set just above; stopping without it would leave the parts
        // where the animation had got to.
        animation->Sample();
        player.Stop();
    }
    Show(leaguesPointsContainer, true);
    Show(totalScoreText, false);
}

void RummyScoreBox::SetScoreBonusAchievedIcon(const std::optional<Engine::Sprite>& sprite) {
    Engine::UI::Image* icon = scoreBonusAchievedIcon.Get();
    if (!icon) return;
    if (sprite) icon->SetSprite(sprite);
    // Without a sprite the icon is hidden but keeps its old sprite, which is not seen until a new
    // one arrives.
    icon->GetObject().SetActive(sprite.has_value());
}

// Builds the tween without starting it; the caller adds it to a sequence. A scale of 1.25 grows
// the object from 1 to 1.25 in x and y and back, with z staying at 1.
KVT::UI::KVTTweenerPtr RummyScoreBox::GetPulseElementTween(
    Engine::Object& transform, float scale, float duration, float delay,
    KVT::UI::KVTTweenerBase::TweenEasing easing) {
    Engine::Object* target = &transform;
    auto tween = std::make_shared<KVT::UI::KVTScaleTweener>(
        Engine::Vector3{1, 1, 1}, Engine::Vector3{scale, scale, 1}, target, false, duration, delay,
        easing, KVT::UI::KVTTweenerBase::OnTweenCompletedCallback{},
        KVT::UI::KVTTweenerBase::PlayStyle::PingPongOnce);
    // Ends on exactly 1 whatever the last tween value was, so the object's resting scale has to be
    // 1. The handle covers an object destroyed before the tween completes.
    tween->SetOnTweenCompleted([handle = transform.GetHandle()] {
        if (auto* o = handle.Get()) o->GetTransform().SetLocalScale({1, 1, 1});
    });
    return tween;
}

}  // namespace Rummy::Results
