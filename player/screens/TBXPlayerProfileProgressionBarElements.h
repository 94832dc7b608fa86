#pragma once
// One layout of an XP bar with the avatar button: the title with level, the
// XP within the level as a fill and as text, the titles list that a tap on
// the title opens, and the avatar picture whose badge asks the player to
// look at the customizations. The avatar button nudges (a quick scale pulse)
// while there are newly unlocked cosmetics and idles (a slow breath)
// otherwise; both are tweens on the avatar.
//
// Data fields: those of KVTMultiLayoutElementBase, "titleText", "levelText",
// "xpText" (Label ids), "xpFill" (a RectTransform id whose right anchor
// follows the XP), "avatarButton" (KVTButton id), "avatarImage" (Image id),
// "avatarButtonBadge" (object id), "avatarAnimationComponent" (the object the
// clips scale), the clips "nudgeScale", "nudgeDuration", "idleScale",
// "idleDuration" (a duration of 0 means no clip), "titleButton" (KVTButton id),
// "titleBadge" (the new-titles badge object), the titles list: "titleList"
// (KVTTitleScrollList id), "titlesCanvasGroup" (CanvasGroup id),
// "titlesShowHideDuration", "titlesShowHideAlphaTween" (an easing),
// "titlesDarkeningBG" (CanvasGroup id of the backdrop, with a Button), the
// award's "experienceParticles" (KVTProgressionParticles id) flying into
// "xpProgressCoinIcon" (object id).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "meta/progression/bar/KVTTitleScrollList.h"
#include "player/screens/TBXProfileProgressionData.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
}

namespace TBX::Profile {

class TBXPlayerProfileProgressionBarElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t);

    void Init(TBXIProgressionElementsDataSource& source);
    void ReloadViewData();
    // The level, XP within it and the next threshold as an award shows them.
    void ShowFigures(std::int32_t level, std::int32_t since, std::int32_t next);
    void SetInteractable(bool interactable);
    void SetBadgeVisible(bool visible);
    // The nudge while it is allowed (and not already playing), else the idle clip.
    void PlayAvatarButtonAnimationIfPossible();
    void UpdateProgressionAnimationsFromRotation() { PlayAvatarButtonAnimationIfPossible(); }
    bool IsNudgePlaying() const { return playing == Playing::Nudge; }
    bool IsIdlePlaying() const { return playing == Playing::Idle; }
    // The titles list: opened by a tap on the title, closed by another tap,
    // by a tap on its backdrop or by picking the title already selected.
    void ToggleShowHideTitlesList();
    void ToggleTitlesView() { ToggleShowHideTitlesList(); }
    void ShowTitlesView(bool withAnimation);
    void HideTitlesView(bool withAnimation = false);
    bool IsTitlesViewShown() const;
    void HandleTitleDarkeningClicked() { HideTitlesView(true); }
    void HandleTitleViewItemSelected(const KVT::Progression::KVTTitleData& title);
    void HandleTitleGenderSelected(KVT::UI::KVTGender gender);
    void HandleTitleScrollChanged(float percent);
    void SetTitleBadgeVisible(bool visible);

    Engine::Handle<Engine::UI::Label> titleText, levelText, xpText;
    Engine::Handle<Engine::UI::RectTransform> xpFill;
    Engine::Handle<KVT::UI::KVTButton> avatarButton;
    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<Engine::Object> avatarButtonBadge;
    Engine::Handle<Engine::Object> avatarAnimationComponent;
    // Each clip is a scale pulse there and back, repeated.
    float nudgeScale = 1.15f, nudgeDuration = 0.0f, idleScale = 1.04f, idleDuration = 0.0f;
    Engine::Handle<KVT::UI::KVTButton> titleButton;
    Engine::Handle<Engine::Object> titleBadge;
    Engine::Handle<KVT::Progression::KVTTitleScrollList> titleList;
    Engine::Handle<Engine::UI::CanvasGroup> titlesCanvasGroup;
    float titlesShowHideDuration = 0.2f;
    std::int32_t titlesShowHideAlphaTween = 0;
    Engine::Handle<Engine::UI::CanvasGroup> titlesDarkeningBG;
    Engine::Handle<KVT::Progression::KVTProgressionParticles> experienceParticles;
    Engine::Handle<Engine::Object> xpProgressCoinIcon;
    bool progressionHeaderInteractable = true;
    // The avatar picture, shown untinted; none keeps what the image shows.
    // Set by the owner.
    std::function<std::shared_ptr<Engine::Texture>()> avatarPicture;
    // Whether the avatar may nudge (newly unlocked cosmetics); set by the owner.
    std::function<bool()> isAbleToShowNudgeAnimation;
    // The titles and their selection; without it the list does not open.
    // Set by the owner.
    KVT::Progression::KVTIProgressionTitlesSource* titlesSource = nullptr;
    // Called once the list closes after showing the new titles.
    std::function<void()> allNewTitlesSeen;

protected:
    void OnDestroyed() override;

private:
    enum class Playing { None, Nudge, Idle };
    void PlayClip(float scale, float duration, Playing which);
    void StopClip();

    TBXIProgressionElementsDataSource* dataSource = nullptr;
    std::shared_ptr<KVT::UI::KVTScaleTweener> clipTween;
    Playing playing = Playing::None;
    void SetBackdropActive(bool active);
    void RemoveTitlesBlocker();
    void StopTitlesTweens();
    bool hasInitializedList = false;
    bool hasShownTitlesList = false;
    int titlesBlocker = 0;
    std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener> listFade, backdropFade;
};

}  // namespace TBX::Profile
