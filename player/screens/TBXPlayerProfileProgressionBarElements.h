#pragma once
// One layout of an XP bar with the avatar button: the XP bar's layout (the
// title, level, XP, titles list, award) and the avatar picture whose badge
// asks the player to look at the customizations. The avatar button nudges
// (a quick pulse) while there are newly unlocked cosmetics and idles (a slow
// breath) otherwise: two animation clips played by the avatar's clip player.
//
// Data fields: those of KVTProgressionElements, "avatarButton" (KVTButton
// id), "avatarImage" (Image id), "avatarButtonBadge" (object id),
// "avatarAnimationComponent" (ClipAnimationComponent id), the clips
// "nudgeAnimationClip" and "idleAnimationClip" (null for none; without a
// nudge clip the avatar does not move).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "player/screens/TBXProfileProgressionData.h"
#include "ui/controls/buttons/KVTButton.h"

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
    // The badge is evaluated again first, then the bar lays itself out.
    void HandleScreenSizeChanged() override;
    void SetBadgeVisible(bool visible);
    // The nudge while it is allowed (and not already playing), else the idle clip.
    void PlayAvatarButtonAnimationIfPossible();
    bool IsNudgePlaying() const { return IsClipPlaying(NUDGE_CLIP); }
    bool IsIdlePlaying() const { return IsClipPlaying(IDLE_CLIP); }
    void ToggleTitlesView() { ToggleShowHideTitlesList(); }

    Engine::Handle<KVT::UI::KVTButton> avatarButton;
    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<Engine::Object> avatarButtonBadge;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> avatarAnimationComponent;
    std::shared_ptr<const Engine::Anim::AnimationClip> nudgeAnimationClip;
    std::shared_ptr<const Engine::Anim::AnimationClip> idleAnimationClip;
    bool progressionHeaderInteractable = true;
    // The avatar picture, shown untinted; none keeps what the image shows.
    // Set by the owner.
    std::function<std::shared_ptr<Engine::Texture>()> avatarPicture;
    // Whether the avatar may nudge (newly unlocked cosmetics); set by the owner.
    std::function<bool()> isAbleToShowNudgeAnimation;
    // Whether the badge shows; set by the owner.
    std::function<bool()> isAbleToShowBadge;

private:
    // The names the clips are played under by the clip player.
    static constexpr const char* NUDGE_CLIP = "nudge";
    static constexpr const char* IDLE_CLIP = "idle";
    bool IsClipPlaying(const char* name) const;
};

}  // namespace TBX::Profile
