#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace TBX::Profile {

void TBXPlayerProfileProgressionBarElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t) {
    using E = TBXPlayerProfileProgressionBarElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("titleText", &E::titleText)
        .Field("levelText", &E::levelText)
        .Field("xpText", &E::xpText)
        .Field("xpFill", &E::xpFill)
        .Field("avatarButton", &E::avatarButton)
        .Field("avatarImage", &E::avatarImage)
        .Field("avatarButtonBadge", &E::avatarButtonBadge)
        .Field("avatarAnimationComponent", &E::avatarAnimationComponent)
        .Field("nudgeScale", &E::nudgeScale)
        .Field("nudgeDuration", &E::nudgeDuration)
        .Field("idleScale", &E::idleScale)
        .Field("idleDuration", &E::idleDuration)
        .Field("titleButton", &E::titleButton)
        .Field("titlesList", &E::titlesList)
        .Field("titleRowTemplate", &E::titleRowTemplate);
}

void TBXPlayerProfileProgressionBarElements::Init(TBXIProgressionElementsDataSource& source) {
    dataSource = &source;
    if (auto* list = titlesList.Get()) list->SetActive(false);
    if (auto* row = titleRowTemplate.Get()) row->GetObject().SetActive(false);
    if (auto* b = titleButton.Get()) {
        b->onClick.RemoveAllListeners();
        Engine::Handle<TBXPlayerProfileProgressionBarElements> self(this);
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->ToggleTitlesView();
        });
    }
    ReloadViewData();
    // The list shows again when the owner remembers it open (a layout switch).
    if (dataSource->IsTitlePopupVisible() && !IsTitlesViewShown()) {
        dataSource->SetTitlePopupVisible(false);
        ToggleTitlesView();
    }
}

void TBXPlayerProfileProgressionBarElements::ReloadViewData() {
    if (!dataSource) return;
    const std::int32_t since = dataSource->GetXpSinceLevel();
    const std::int32_t next = dataSource->GetXpToNextLevel();
    if (auto* l = titleText.Get()) l->SetText(dataSource->GetCurrentTitle());
    ShowFigures(dataSource->GetCurrentLevel(), since, next);
    PlayAvatarButtonAnimationIfPossible();
    if (auto* image = avatarImage.Get(); image && avatarPicture) {
        if (auto picture = avatarPicture()) {
            image->SetSprite(Engine::Sprite::FromTexture(std::move(picture)));
            image->SetColor(Engine::Color::White());
        }
    }
}

void TBXPlayerProfileProgressionBarElements::ShowFigures(std::int32_t level, std::int32_t since,
                                                         std::int32_t next) {
    if (auto* l = levelText.Get()) l->SetText(std::to_string(level));
    if (auto* l = xpText.Get()) l->SetText(std::to_string(since) + " / " + std::to_string(next));
    if (auto* fill = xpFill.Get()) {
        // A threshold of zero or less shows an empty bar rather than dividing by it.
        const float fraction =
            next > 0 ? std::clamp(static_cast<float>(since) / static_cast<float>(next), 0.0f, 1.0f)
                     : 0.0f;
        fill->SetAnchors(fill->AnchorMin(), {fraction, fill->AnchorMax().y});
    }
}

void TBXPlayerProfileProgressionBarElements::SetInteractable(bool interactable) {
    progressionHeaderInteractable = interactable;
    if (auto* b = avatarButton.Get()) b->SetInteractable(interactable);
    PlayAvatarButtonAnimationIfPossible();
}

void TBXPlayerProfileProgressionBarElements::SetBadgeVisible(bool visible) {
    if (auto* badge = avatarButtonBadge.Get()) badge->SetActive(visible);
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

bool TBXPlayerProfileProgressionBarElements::IsTitlesViewShown() const {
    const auto* list = titlesList.Get();
    return list && list->IsActiveSelf();
}

void TBXPlayerProfileProgressionBarElements::ToggleTitlesView() {
    auto* list = titlesList.Get();
    if (!list || !dataSource) return;
    if (IsTitlesViewShown()) {
        HideTitlesView();
        return;
    }
    for (auto& row : titleRows)
        if (auto* r = row.Get()) GetWorld().DestroyNow(*r);
    titleRows.clear();
    const std::vector<std::string> names =
        titles ? titles() : std::vector<std::string>{dataSource->GetCurrentTitle()};
    if (auto* original = titleRowTemplate.Get())
        for (const auto& name : names) {
            Engine::Object& copy =
                GetWorld().Clone(original->GetObject(), original->GetObject().Parent());
            copy.SetActive(true);
            if (auto* label = copy.Find<Engine::UI::Label>()) label->SetText(name);
            titleRows.emplace_back(&copy);
        }
    list->SetActive(true);
    dataSource->SetTitlePopupVisible(true);
}

void TBXPlayerProfileProgressionBarElements::HideTitlesView() {
    if (auto* list = titlesList.Get()) list->SetActive(false);
    if (dataSource) dataSource->SetTitlePopupVisible(false);
}

}  // namespace TBX::Profile
