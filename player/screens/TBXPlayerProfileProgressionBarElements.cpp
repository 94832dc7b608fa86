#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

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
        .Field("titleBadge", &E::titleBadge)
        .Field("titleList", &E::titleList)
        .Field("titlesCanvasGroup", &E::titlesCanvasGroup)
        .Field("titlesShowHideDuration", &E::titlesShowHideDuration)
        .Field("titlesShowHideAlphaTween", &E::titlesShowHideAlphaTween)
        .Field("titlesDarkeningBG", &E::titlesDarkeningBG)
        .Field("experienceParticles", &E::experienceParticles)
        .Field("xpProgressCoinIcon", &E::xpProgressCoinIcon);
}

void TBXPlayerProfileProgressionBarElements::Init(TBXIProgressionElementsDataSource& source) {
    dataSource = &source;
    Engine::Handle<TBXPlayerProfileProgressionBarElements> self(this);
    if (auto* list = titleList.Get()) {
        list->progressionManager = titlesSource;
        list->titleSelected = [self](const KVT::Progression::KVTTitleData& title) {
            if (auto* e = self.Get()) e->HandleTitleViewItemSelected(title);
        };
        list->genderSelected = [self](KVT::UI::KVTGender gender) {
            if (auto* e = self.Get()) e->HandleTitleGenderSelected(gender);
        };
        list->scrollPercentChanged = [self](float percent) {
            if (auto* e = self.Get()) e->HandleTitleScrollChanged(percent);
        };
        list->GetObject().SetActive(false);
    }
    if (auto* group = titlesCanvasGroup.Get()) group->SetAlpha(0.0f);
    // The backdrop behind the list closes it when tapped.
    if (auto* backdrop = titlesDarkeningBG.Get()) {
        if (auto* button = backdrop->GetObject().Find<Engine::UI::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                if (auto* e = self.Get()) e->HandleTitleDarkeningClicked();
            });
        }
        backdrop->SetAlpha(0.0f);
        SetBackdropActive(false);
    }
    if (auto* b = titleButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->ToggleShowHideTitlesList();
        });
    }
    ReloadViewData();
    // The list shows again when the owner remembers it open (a layout switch).
    if (dataSource->IsTitlePopupVisible() && !IsTitlesViewShown()) ShowTitlesView(false);
}

void TBXPlayerProfileProgressionBarElements::ReloadViewData() {
    if (!dataSource) return;
    const std::int32_t since = dataSource->GetXpSinceLevel();
    const std::int32_t next = dataSource->GetXpToNextLevel();
    if (auto* l = titleText.Get()) l->SetText(dataSource->GetCurrentTitle());
    if (titlesSource && titlesSource->GetNumNewTitles() == 0) SetTitleBadgeVisible(false);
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
    if (auto* b = titleButton.Get()) b->SetInteractable(interactable);
    // The new-titles badge shows only while the bar takes taps.
    SetTitleBadgeVisible(interactable && titlesSource && titlesSource->GetNumNewTitles() > 0);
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

void TBXPlayerProfileProgressionBarElements::SetTitleBadgeVisible(bool visible) {
    if (auto* badge = titleBadge.Get()) badge->SetActive(visible);
}

bool TBXPlayerProfileProgressionBarElements::IsTitlesViewShown() const {
    const auto* list = titleList.Get();
    return list && list->GetObject().IsActiveSelf();
}

void TBXPlayerProfileProgressionBarElements::ToggleShowHideTitlesList() {
    if (!dataSource) return;
    if (dataSource->IsTitlePopupVisible())
        HideTitlesView(true);
    else
        ShowTitlesView(true);
}

void TBXPlayerProfileProgressionBarElements::SetBackdropActive(bool active) {
    if (auto* backdrop = titlesDarkeningBG.Get()) {
        backdrop->SetInteractable(active);
        backdrop->SetBlocksRaycasts(active);
    }
}

void TBXPlayerProfileProgressionBarElements::StopTitlesTweens() {
    for (auto* fade : {&listFade, &backdropFade}) {
        if (*fade) (*fade)->Remove(false, false);
        fade->reset();
    }
}

void TBXPlayerProfileProgressionBarElements::RemoveTitlesBlocker() {
    if (titlesBlocker != 0) KVT::UI::KVTUIControlsHost::RemoveFrameRateBlocker(titlesBlocker);
    titlesBlocker = 0;
}

void TBXPlayerProfileProgressionBarElements::ShowTitlesView(bool withAnimation) {
    auto* list = titleList.Get();
    if (!list || !dataSource) return;
    if (!hasInitializedList) {
        hasInitializedList = true;
        list->Init();
    }
    list->GenerateListData();
    list->ReloadListData();
    const float scroll = dataSource->GetTitlesScrollPercent();
    if (scroll < 0.0f)
        list->ScrollToSelectedItem();
    else
        list->ScrollToPercent(scroll);
    hasShownTitlesList = true;
    dataSource->SetTitlePopupVisible(true);
    list->GetObject().SetActive(true);
    StopTitlesTweens();
    auto* group = titlesCanvasGroup.Get();
    auto* backdrop = titlesDarkeningBG.Get();
    if (withAnimation) {
        KVT::UI::KVTUIControlsHost::PlayAudioHook("progressionTitlePickerShow");
        const auto easing =
            static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(titlesShowHideAlphaTween);
        if (group) {
            listFade = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
                0.0f, 1.0f, group, titlesShowHideDuration, 0.0f, easing);
            listFade->Start();
        }
        if (backdrop) {
            backdropFade = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
                0.0f, 1.0f, backdrop, titlesShowHideDuration, 0.0f, easing);
            backdropFade->Start();
        }
    } else {
        if (group) group->SetAlpha(1.0f);
        if (backdrop) backdrop->SetAlpha(1.0f);
    }
    SetBackdropActive(true);
    if (titlesBlocker == 0) {
        Engine::Handle<KVT::Progression::KVTTitleScrollList> handle(list);
        titlesBlocker = KVT::UI::KVTUIControlsHost::AddFrameRateBlocker([handle] {
            const auto* l = handle.Get();
            return l && l->TitlesListFrameRateBlocker();
        });
    }
}

void TBXPlayerProfileProgressionBarElements::HideTitlesView(bool withAnimation) {
    auto* list = titleList.Get();
    if (!list) {
        if (dataSource) dataSource->SetTitlePopupVisible(false);
        return;
    }
    if (hasShownTitlesList) {
        hasShownTitlesList = false;
        if (titlesSource) titlesSource->MarkAllTitlesAsSeen();
        if (allNewTitlesSeen) allNewTitlesSeen();
        SetTitleBadgeVisible(false);
    }
    StopTitlesTweens();
    auto* group = titlesCanvasGroup.Get();
    auto* backdrop = titlesDarkeningBG.Get();
    SetBackdropActive(false);
    if (withAnimation && list->GetObject().IsActiveSelf()) {
        if (dataSource) dataSource->SetTitlesScrollPercent(-1.0f);
        KVT::UI::KVTUIControlsHost::PlayAudioHook("progressionTitlePickerHide");
        const auto easing =
            static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(titlesShowHideAlphaTween);
        Engine::Handle<TBXPlayerProfileProgressionBarElements> self(this);
        if (group) {
            listFade = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
                group->Alpha(), 0.0f, group, titlesShowHideDuration, 0.0f, easing, [self] {
                    if (auto* e = self.Get()) e->HideTitlesView(false);
                });
            listFade->Start();
        }
        if (backdrop) {
            backdropFade = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
                backdrop->Alpha(), 0.0f, backdrop, titlesShowHideDuration, 0.0f, easing);
            backdropFade->Start();
        }
        if (group) return;
    }
    list->StopScrolling();
    if (group) group->SetAlpha(0.0f);
    if (backdrop) backdrop->SetAlpha(0.0f);
    if (dataSource) dataSource->SetTitlePopupVisible(false);
    list->GetObject().SetActive(false);
    RemoveTitlesBlocker();
}

void TBXPlayerProfileProgressionBarElements::HandleTitleViewItemSelected(
    const KVT::Progression::KVTTitleData& title) {
    if (!titlesSource) return;
    if (title.titleID == titlesSource->GetSelectedTitleID()) {
        HideTitlesView(true);
        return;
    }
    KVT::UI::KVTUIControlsHost::PlayAudioHook("progressionTitlePickerPick");
    titlesSource->SetSelectedTitleID(title.titleID);
    if (auto* l = titleText.Get(); l && dataSource) l->SetText(dataSource->GetCurrentTitle());
}

void TBXPlayerProfileProgressionBarElements::HandleTitleGenderSelected(KVT::UI::KVTGender gender) {
    if (const auto* group = titlesCanvasGroup.Get(); !group || group->Alpha() > 0.99f)
        KVT::UI::KVTUIControlsHost::PlayAudioHook(gender == KVT::UI::KVTGender::Male
                                                      ? "progressionGenderMalePicked"
                                                      : "progressionGenderFemalePicked");
    if (titlesSource) titlesSource->SetTitleGenderSelected(gender);
    if (auto* l = titleText.Get(); l && dataSource) l->SetText(dataSource->GetCurrentTitle());
}

void TBXPlayerProfileProgressionBarElements::HandleTitleScrollChanged(float percent) {
    if (dataSource) dataSource->SetTitlesScrollPercent(percent);
}

void TBXPlayerProfileProgressionBarElements::OnDestroyed() {
    StopClip();
    StopTitlesTweens();
    RemoveTitlesBlocker();
}

}  // namespace TBX::Profile
