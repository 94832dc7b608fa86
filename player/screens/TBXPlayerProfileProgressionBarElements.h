#pragma once
// One layout of an XP bar with the avatar button: the XP bar's layout (the
// title, level, XP, titles list, award) and the avatar picture whose badge
// asks the player to look at the customizations. The avatar button nudges
// (a quick scale pulse) while there are newly unlocked cosmetics and idles
// (a slow breath) otherwise; both are tweens on the avatar.
//
// Data fields: those of KVTProgressionElements, "avatarButton" (KVTButton
// id), "avatarImage" (Image id), "avatarButtonBadge" (object id),
// "avatarAnimationComponent" (the object the clips scale), the clips
// "nudgeScale", "nudgeDuration", "idleScale", "idleDuration" (a duration of 0
// means no clip).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "player/screens/TBXProfileProgressionData.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace TBX::Profile {

class TBXPlayerProfileProgressionBarElements : public KVT::Progression::KVTProgressionElements {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t);

    void Init(KVT::Progression::KVTIProgressionElementsDataSource& source) override;
    void ReloadViewData() override;
    void SetInteractable(bool interactable) override;
    void UpdateProgressionAnimationsFromRotation() override {
        PlayAvatarButtonAnimationIfPossible();
    }
    void HandleScreenSizeChanged() override { KVTProgressionElements::HandleScreenSizeChanged(); }
    void SetBadgeVisible(bool visible);
    // The nudge while it is allowed (and not already playing), else the idle clip.
    void PlayAvatarButtonAnimationIfPossible();
    bool IsNudgePlaying() const { return playing == Playing::Nudge; }
    bool IsIdlePlaying() const { return playing == Playing::Idle; }
    void ToggleTitlesView() { ToggleShowHideTitlesList(); }

    Engine::Handle<KVT::UI::KVTButton> avatarButton;
    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<Engine::Object> avatarButtonBadge;
    Engine::Handle<Engine::Object> avatarAnimationComponent;
    // Each clip is a scale pulse there and back, repeated.
    float nudgeScale = 1.15f, nudgeDuration = 0.0f, idleScale = 1.04f, idleDuration = 0.0f;
    bool progressionHeaderInteractable = true;
    // The avatar picture, shown untinted; none keeps what the image shows.
    // Set by the owner.
    std::function<std::shared_ptr<Engine::Texture>()> avatarPicture;
    // Whether the avatar may nudge (newly unlocked cosmetics); set by the owner.
    std::function<bool()> isAbleToShowNudgeAnimation;

protected:
    void OnDestroyed() override;

private:
    enum class Playing { None, Nudge, Idle };
    void PlayClip(float scale, float duration, Playing which);
    void StopClip();

    std::shared_ptr<KVT::UI::KVTScaleTweener> clipTween;
    Playing playing = Playing::None;
};

}  // namespace TBX::Profile
