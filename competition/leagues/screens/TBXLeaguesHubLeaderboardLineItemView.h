#pragma once
// One row of the hub leaderboard (also the champions promotion-zone
// separator): rank, avatar, name, total points, the points of the last game
// on their badge and the movement arrow. The row's anchored y is its place
// in the list, counted upward from the bottom of the list's content.
//
// Data fields: "rankNumberLabel", "avatarName", "pointsReceivedLabel",
// "pointsNumberLabel" (Label ids), "avatarView" (TBXLeaguesHubAvatarView id),
// "lineItemButton" (Button id), "editContainer", "tournamentWinnerContainer",
// "nameContainer", "celebrationAnimationParent", "promoZoneBorderContainer",
// "promoZoneRankContainer" (Object ids, optional), "pointsReceivedBadgeImage",
// "movementIcon", "editNameImage", "promoZoneTintedImage" (Image ids),
// "movementUpSprite", "movementDownSprite" (textures), "imagesByNumber"
// (textures), "pointsBadgeAnimationComponent" (ClipAnimationComponent id),
// "pointsBadgeLandAnimation" (clip).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Leagues {

class TBXLeaguesHubAvatarView;
class TBXLeaguesParticipantData;
class TBXLeaguesTierDefinition;

// "+#;-#;0": a sign on non-zero values, "0" for zero.
std::string FormatSignedLeaguesPoints(std::int32_t points);

class TBXLeaguesHubLeaderboardLineItemView : public Engine::Component {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;
    static constexpr float POINTS_BADGE_BASE_ALPHA = 1.0f;
    static constexpr float POINTS_RECEIVED_LABEL_BASE_ALPHA = 1.0f;
    static constexpr float MOVEMENT_ICON_BASE_ALPHA = 0.6f;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubLeaderboardLineItemView> t);
    ~TBXLeaguesHubLeaderboardLineItemView() override;

    virtual void Populate(const TBXLeaguesTierDefinition* tierDefinition,
                          const TBXLeaguesParticipantData* participant);
    virtual void DoUpdate(float /*deltaTime*/) {}
    virtual void HandleLineItemButtonClicked();
    virtual void SetNickname(const std::string& nickname);
    virtual void CancelAnimations() {}

    void UpdateMovementIcon();
    void UpdatePointsReceivedLabel();
    void UpdatePlayerPointsNumberLabel(std::int32_t points);
    void SetPointsBadgeAnimationClip();
    void SetPointsBadgeActive(bool active);
    void SetMovementIconActive(bool active);
    void SetPointsBadgeAlpha(float f);
    void SetPointsReceivedLabelAlpha(float f);
    void SetMovementIconAlpha(float f);
    void ResetAlphas();
    void SetItemViewPosition(float y);
    float GetItemViewPosition() const;
    float GetHeight() const;
    std::int32_t GetRank() const { return tierRank; }
    std::int32_t GetPreviousRank() const { return previousTierRank; }
    void OverrideRank(std::int32_t rank) { tierRank = previousTierRank = rank; }
    // The rank number the row shows: its rank, or while the points count the
    // place it stands at.
    void ShowRankNumber(std::int32_t rank);
    bool HasPromoted() const;
    bool IsHuman() const;
    // Moves the row's anchored y from prevY to newY (played once).
    KVT::UI::KVTTweenerPtr GetParticipantRankTransitionTweener(
        float prevY, float newY, float duration, float delay,
        KVT::UI::KVTTweenerBase::TweenEasing easing);
    // c moved down past this row / c moved up past this row.
    bool ParticipantOutRankedChallenger(const TBXLeaguesHubLeaderboardLineItemView& c) const;
    bool ParticipantWasOutRankedByChallenger(const TBXLeaguesHubLeaderboardLineItemView& c) const;
    // A 1 s tween after `delay` that shows the celebration and plays its sound.
    KVT::UI::KVTTweenerPtr DoCelebrationAnimation(float delay);
    void ClearCelebrationAnimation();
    bool IsInPromoZone() const;
    void SetPromotionZoneColorsIfNeeded();
    // The user's row shows the unlocked avatar trophy (none: the element
    // hides), when the expiring-rewards store exists.
    void UpdatePlayerAvatarReward();
    void SetAllButtonsInteractable(bool interactable);
    Engine::UI::RectTransform* GetPointsReceivedLabelRect() const;
    Engine::UI::Image* GetPointsReceivedBadgeImage() const {
        return pointsReceivedBadgeImage.Get();
    }
    Engine::Anim::ClipAnimationComponent* GetPointsBadgeAnimation() const {
        return pointsBadgeAnimationComponent.Get();
    }

    Engine::Handle<Engine::UI::Label> rankNumberLabel;
    Engine::Handle<TBXLeaguesHubAvatarView> avatarView;
    Engine::Handle<Engine::UI::Label> avatarName;
    Engine::Handle<Engine::UI::Button> lineItemButton;
    Engine::Handle<Engine::Object> editContainer;
    Engine::Handle<Engine::Object> tournamentWinnerContainer;
    Engine::Handle<Engine::UI::Image> pointsReceivedBadgeImage;
    Engine::Handle<Engine::UI::Label> pointsReceivedLabel;
    Engine::Handle<Engine::UI::Image> movementIcon;
    std::shared_ptr<Engine::Texture> movementUpSprite;
    std::shared_ptr<Engine::Texture> movementDownSprite;
    Engine::Handle<Engine::UI::Label> pointsNumberLabel;
    // The row's participant; the leagues manager keeps the records alive.
    const TBXLeaguesParticipantData* currentParticipant = nullptr;
    Engine::Handle<Engine::Object> nameContainer;
    Engine::Handle<Engine::UI::Image> editNameImage;
    Engine::Handle<Engine::Object> celebrationAnimationParent;
    Engine::Handle<Engine::Object> promoZoneBorderContainer;
    Engine::Handle<Engine::Object> promoZoneRankContainer;
    Engine::Handle<Engine::UI::Image> promoZoneTintedImage;
    std::vector<std::shared_ptr<Engine::Texture>> imagesByNumber;
    std::int32_t tierRank = 0;
    std::int32_t previousTierRank = 0;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> pointsBadgeAnimationComponent;
    ClipPtr pointsBadgeLandAnimation;

private:
    void SetArrow(int direction);
    static void SetAlpha(Engine::UI::Graphic* graphic, float alpha);
    KVT::UI::KVTTweenerPtr celebration_;
};

}  // namespace TBX::Leagues
