/*
 * Fills one leaderboard row from a participant record and changes its parts while the hub
 * animates. Populate is the entry point: it stores the record and copies its ranks into the row,
 * then sets avatar, name, points, arrow and zone art from them. Later calls read that stored
 * state, so a row that was never populated reports no human and no promotion and skips its arrow
 * and badge updates. The animation code moves the row by its anchored y and fades the badge, its
 * label and the arrow through fractions of their base alphas. Widgets are reached through handles
 * tested before use, so a row without some of them still works.
 */
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using LineItem = TBXLeaguesHubLeaderboardLineItemView;

// Adds the plus by hand because std::to_string writes a sign for negative values alone: 12 gives
// "+12", -3 gives "-3" and 0 gives "0".
std::string FormatSignedLeaguesPoints(std::int32_t points) {
    if (points > 0) return "+" + std::to_string(points);
    return std::to_string(points);
}

// Binds the names used in the screen data to the members. A name changed here no longer matches
// data that still uses the old one.
void LineItem::DescribeFields(Engine::FieldTable<LineItem> t) {
    t.Field("rankNumberLabel", &LineItem::rankNumberLabel)
        .Field("avatarView", &LineItem::avatarView)
        .Field("avatarName", &LineItem::avatarName)
        .Field("lineItemButton", &LineItem::lineItemButton)
        .Field("editContainer", &LineItem::editContainer)
        .Field("tournamentWinnerContainer", &LineItem::tournamentWinnerContainer)
        .Field("pointsReceivedBadgeImage", &LineItem::pointsReceivedBadgeImage)
        .Field("pointsReceivedLabel", &LineItem::pointsReceivedLabel)
        .Field("movementIcon", &LineItem::movementIcon)
        .Field("movementUpSprite", &LineItem::movementUpSprite)
        .Field("movementDownSprite", &LineItem::movementDownSprite)
        .Field("pointsNumberLabel", &LineItem::pointsNumberLabel)
        .Field("nameContainer", &LineItem::nameContainer)
        .Field("editNameImage", &LineItem::editNameImage)
        .Field("celebrationAnimationParent", &LineItem::celebrationAnimationParent)
        .Field("promoZoneBorderContainer", &LineItem::promoZoneBorderContainer)
        .Field("promoZoneRankContainer", &LineItem::promoZoneRankContainer)
        .Field("promoZoneTintedImage", &LineItem::promoZoneTintedImage)
        .Field("imagesByNumber", &LineItem::imagesByNumber)
        .Field("pointsBadgeAnimationComponent", &LineItem::pointsBadgeAnimationComponent)
        .Field("pointsBadgeLandAnimation", &LineItem::pointsBadgeLandAnimation);
}

// A celebration that is still waiting or running is taken off when the row goes; a completed one
// is left alone. Moving the pointer out first leaves the member empty while Remove runs.
LineItem::~TBXLeaguesHubLeaderboardLineItemView() {
    if (auto c = std::move(celebration_); c && !c->tweenCompleted()) c->Remove(false, false);
}

// Depends on currentParticipant through IsHuman, so Populate must have stored the record first.
// Rows of rivals, and rows without the reward element, return before the unlocked trophy is looked
// up.
void LineItem::UpdatePlayerAvatarReward() {
    auto* rewards = TBX::Rewards::TBXUnlockableRewardsManager::instance();
    auto* avatar = avatarView.Get();
    auto* slot = avatar ? avatar->avatarRewardContainer.Get() : nullptr;
    using TBX::DynamicEvent::TBXDynamicEventAvatarRewardElement;
    auto* element = slot ? slot->Find<TBXDynamicEventAvatarRewardElement>() : nullptr;
    if (!rewards || !element || !IsHuman()) return;
    using TBX::Rewards::TBXAvatarTrophyReward;
    const auto trophy = rewards->GetUnlockedRewardForChannel<TBXAvatarTrophyReward>(
        std::string(TBXAvatarTrophyReward::REWARD_CHANNEL));
    if (!trophy) {
        element->SetDisplayedReward(nullptr);
        return;
    }
    Engine::World& world = GetWorld();
    // Turns a sprite that fails to load into an empty optional, so the trophy and its frame can be
    // missing independently of each other.
    const auto load = [&world](const std::string& name) -> std::optional<Engine::Sprite> {
        auto sprite = LoadSpriteAtPath(world, name);
        return sprite ? std::optional<Engine::Sprite>(*sprite) : std::nullopt;
    };
    const TBX::DynamicEvent::TBXAvatarTrophySprites sprites{load(trophy->avatarTrophy),
                                                            load(trophy->avatarTrophyFrame)};
    element->SetDisplayedReward(&sprites);
}

// The record is stored before anything else because IsHuman and the reward update read it. With a
// null participant the row just drops its record: ranks, texts and images stay as they were.
void LineItem::Populate(const TBXLeaguesTierDefinition* tierDefinition,
                        const TBXLeaguesParticipantData* participant) {
    currentParticipant = participant;
    if (!participant) return;
    // The ranks are copies, so OverrideRank can change what this row counts as without touching
    // the shared record.
    tierRank = participant->currentRankInTier;
    previousTierRank = participant->previousRankInTier;
    // The badge starts hidden and stays so until UpdatePointsReceivedLabel turns it on.
    SetPointsBadgeActive(false);
    const auto& definition = participant->participantDefinition;
    const std::string name = definition ? definition->GetName() : std::string();
    // The pencil shows on the user's own row while the name is still the default one, so it goes
    // away once a nickname has been chosen.
    if (auto* pencil = editNameImage.Get())
        pencil->GetObject().SetActive(participant->isHumanPlayer &&
                                      name == TBXLeaguesManager::HUMAN_PLAYER_DEFAULT_NAME);
    if (auto* container = nameContainer.Get()) container->SetActive(true);
    if (auto* winner = tournamentWinnerContainer.Get()) {
        const auto* ui = TBXLeaguesUIManager::Current();
        winner->SetActive(ui && definition &&
                          ui->TournamentWinners().IsACurrentTournamentWinner(*definition));
    }
    // A row that was faded out earlier must be opaque again before it shows a new participant.
    ResetAlphas();
    ClearCelebrationAnimation();
    if (participant->isHumanPlayer) {
        if (auto* edit = editContainer.Get()) edit->SetActive(true);
        if (auto* button = lineItemButton.Get()) {
            // Populate can run many times on the same row; without this, one tap would fire the
            // handler once per earlier call.
            button->onClick.RemoveAllListeners();
            // The listener holds a handle instead of a raw pointer, so a click that arrives after
            // the row is gone does nothing.
            Engine::Handle<LineItem> self(this);
            button->onClick.AddListener([self] {
                if (auto* row = self.Get()) row->HandleLineItemButtonClicked();
            });
        }
        // Rank 1 is the top, so a smaller number is a rise: from 5 to 3 gives 1 (up), from 3 to 5
        // gives -1 (down), and an equal rank hides the arrow.
        SetArrow(previousTierRank < tierRank ? -1 : (tierRank < previousTierRank ? 1 : 0));
        if (auto* avatar = avatarView.Get())
            avatar->SetAvatar(TBXLeaguesUIManager::GetActiveLeaguesPlayerAvatar(0, true));
        UpdatePlayerAvatarReward();
    } else {
        if (auto* edit = editContainer.Get()) edit->SetActive(false);
        SetArrow(0);
        if (auto* avatar = avatarView.Get())
            avatar->SetAvatar(definition ? definition->GetAvatarSprite() : nullptr);
    }
    UpdatePlayerPointsNumberLabel(participant->currentPoints);
    SetNickname(name);
    ShowRankNumber(tierRank);
    // Without a tier definition, or when its sprite does not load, the badge keeps the image it
    // already has.
    if (auto* badge = pointsReceivedBadgeImage.Get(); badge && tierDefinition)
        if (auto sprite = LoadLeaguesSprite(GetWorld(), tierDefinition->pointsBadgeSprite))
            badge->SetSprite(sprite);
    SetPromotionZoneColorsIfNeeded();
}

void LineItem::HandleLineItemButtonClicked() {
    if (auto* ui = TBXLeaguesUIManager::Current(); ui && ui->onUserRowTapped) ui->onUserRowTapped();
}

void LineItem::SetNickname(const std::string& nickname) {
    if (auto* label = avatarName.Get()) label->SetText(nickname);
}

// Positive points up, negative down, zero hides the icon. If the texture for the direction is
// missing, the icon is still shown with its current sprite.
void LineItem::SetArrow(int direction) {
    auto* icon = movementIcon.Get();
    if (!icon) return;
    if (direction == 0) {
        icon->GetObject().SetActive(false);
        return;
    }
    const auto& texture = direction > 0 ? movementUpSprite : movementDownSprite;
    if (texture) icon->SetSprite(Engine::Sprite::FromTexture(texture));
    icon->GetObject().SetActive(true);
}

// Promotion wins over the rank comparison: a promoting participant who stays at rank 1 still gets
// the up arrow. Unlike Populate, this can also give a rival's row an arrow.
void LineItem::UpdateMovementIcon() {
    if (!currentParticipant) return;
    if (currentParticipant->isPromoting)
        SetArrow(1);
    else
        SetArrow(tierRank < previousTierRank ? 1 : (tierRank > previousTierRank ? -1 : 0));
}

void LineItem::UpdatePointsReceivedLabel() {
    if (!currentParticipant) return;
    const std::int32_t received = currentParticipant->GetPendingPoints();
    // A rival with nothing pending keeps its badge as it is, while the user's row goes on and
    // shows "0".
    if (received == 0 && !currentParticipant->isHumanPlayer) return;
    SetPointsBadgeActive(true);
    if (auto* label = pointsReceivedLabel.Get())
        label->SetText(FormatSignedLeaguesPoints(received));
}

void LineItem::UpdatePlayerPointsNumberLabel(std::int32_t points) {
    if (auto* label = pointsNumberLabel.Get())
        label->SetText(KVT::Content::LocalizationExtensions::ToDelimitedString(points));
}

void LineItem::SetPointsBadgeAnimationClip() {
    // The clip tweener takes the landing clip by itself; nothing to swap here.
}

void LineItem::SetPointsBadgeActive(bool active) {
    if (auto* badge = pointsReceivedBadgeImage.Get()) badge->GetObject().SetActive(active);
}

void LineItem::SetMovementIconActive(bool active) {
    if (auto* icon = movementIcon.Get()) icon->GetObject().SetActive(active);
}

// Colours are read back and written with a new alpha, so the tint of the graphic survives a fade.
void LineItem::SetAlpha(Engine::UI::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}

void LineItem::SetPointsBadgeAlpha(float f) {
    SetAlpha(pointsReceivedBadgeImage.Get(), f * POINTS_BADGE_BASE_ALPHA);
}
void LineItem::SetPointsReceivedLabelAlpha(float f) {
    SetAlpha(pointsReceivedLabel.Get(), f * POINTS_RECEIVED_LABEL_BASE_ALPHA);
}
// The argument is a fraction of the base alpha, not the alpha itself: 1 gives 0.6 and 0.5 gives
// 0.3, so a fade starts from the icon's normal look.
void LineItem::SetMovementIconAlpha(float f) {
    SetAlpha(movementIcon.Get(), f * MOVEMENT_ICON_BASE_ALPHA);
}
void LineItem::ResetAlphas() {
    SetPointsBadgeAlpha(1.0f);
    SetPointsReceivedLabelAlpha(1.0f);
    SetMovementIconAlpha(1.0f);
}

void LineItem::SetItemViewPosition(float y) {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        auto p = rect->AnchoredPosition();
        p.y = y;
        rect->SetAnchoredPosition(p);
    }
}

// A row without a RectTransform reports 0, which a caller cannot tell from a real position of 0.
float LineItem::GetItemViewPosition() const {
    const auto* rect = Engine::UI::RectTransform::Of(GetObject());
    return rect ? rect->AnchoredPosition().y : 0.0f;
}

float LineItem::GetHeight() const {
    const auto* rect = Engine::UI::RectTransform::Of(GetObject());
    return rect ? rect->SizeDelta().y : 0.0f;
}

bool LineItem::HasPromoted() const {
    return currentParticipant && currentParticipant->isPromoting;
}

bool LineItem::IsHuman() const {
    return currentParticipant && currentParticipant->isHumanPlayer;
}

KVT::UI::KVTTweenerPtr LineItem::GetParticipantRankTransitionTweener(
    float prevY, float newY, float duration, float delay,
    KVT::UI::KVTTweenerBase::TweenEasing easing) {
    Engine::Handle<LineItem> self(this);
    return std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, prevY, newY](float f, bool) {
            if (auto* row = self.Get()) row->SetItemViewPosition(prevY + (newY - prevY) * f);
        },
        duration, delay, easing);
}

// Tests this row's current rank against the span c fell through. If c went from 3 to 6, rows now
// at 3, 4, 5 and 6 match. Both ends are inclusive, so c itself matches too, and a caller that
// wants just the passed rows must leave it out.
bool LineItem::ParticipantOutRankedChallenger(const LineItem& c) const {
    return c.previousTierRank <= tierRank && tierRank <= c.tierRank;
}

// The mirror case for a rise: if c went from 6 to 3, rows now at 3 to 6 match, again including c.
// When c has not moved, both tests hold for its own rank and no other.
bool LineItem::ParticipantWasOutRankedByChallenger(const LineItem& c) const {
    return c.tierRank <= tierRank && tierRank <= c.previousTierRank;
}

// The tween has no per-frame work; it serves as a timer whose start callback shows the effect and
// plays the sound. Its end does not hide the effect, which stays on until
// ClearCelebrationAnimation, called by Populate. The row keeps a reference so its destructor can
// remove the tween.
KVT::UI::KVTTweenerPtr LineItem::DoCelebrationAnimation(float delay) {
    Engine::Handle<LineItem> self(this);
    celebration_ = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, 1.0f, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    celebration_->startCallbacks.Add([self] {
        auto* row = self.Get();
        if (!row) return;
        if (auto* effect = row->celebrationAnimationParent.Get()) effect->SetActive(true);
        PlayNamedAudio("championsCrossedPromotionLine");
    });
    return celebration_;
}

void LineItem::ClearCelebrationAnimation() {
    if (auto* effect = celebrationAnimationParent.Get()) effect->SetActive(false);
}

bool LineItem::IsInPromoZone() const {
    // Promotion zones belong to the champions tiers with a weekly zone (none
    // in this game: it has no champions manager).
    const auto* leagues = TheLeaguesManager();
    // The last promoting rank counts as inside: with 3 promoting places, rank 3 is in the zone and
    // rank 4 is not. Without a leagues manager the answer is false.
    return leagues && leagues->IsInChampionsTierWithPromotionZone() &&
           leagues->GetCurrentChampionTierNumPromotingParticipants() >= tierRank;
}

// Inside the promotion zone the number stands without its dot: "3" instead of "3.". The zone is
// judged by tierRank, not by the rank passed in, so the style holds steady while the shown place
// changes during the count.
void LineItem::ShowRankNumber(std::int32_t rank) {
    if (auto* label = rankNumberLabel.Get())
        label->SetText(std::to_string(rank) + (IsInPromoZone() ? "" : "."));
}

// Both containers are set for either outcome, so a row reused outside the zone loses its border
// and medal.
void LineItem::SetPromotionZoneColorsIfNeeded() {
    const bool inZone = IsInPromoZone();
    if (auto* rank = promoZoneRankContainer.Get()) rank->SetActive(inZone);
    if (auto* border = promoZoneBorderContainer.Get()) border->SetActive(inZone);
    // The empty check must come before the clamp below, whose upper bound would otherwise be -1,
    // under its lower bound of 0.
    if (!inZone || imagesByNumber.empty()) return;
    if (auto* medal = promoZoneTintedImage.Get()) {
        // Rank 1 takes image 0, and ranks beyond the list share the last image: with 3 images,
        // rank 5 gives index 4, clamped to 2. A rank of 0 is raised to index 0.
        const std::size_t index = static_cast<std::size_t>(std::clamp<std::int32_t>(
            tierRank - 1, 0, static_cast<std::int32_t>(imagesByNumber.size()) - 1));
        if (imagesByNumber[index])
            medal->SetSprite(Engine::Sprite::FromTexture(imagesByNumber[index]));
    }
}

void LineItem::SetAllButtonsInteractable(bool interactable) {
    if (auto* button = lineItemButton.Get()) button->SetInteractable(interactable);
}

Engine::UI::RectTransform* LineItem::GetPointsReceivedLabelRect() const {
    const auto* label = pointsReceivedLabel.Get();
    return label ? Engine::UI::RectTransform::Of(label->GetObject()) : nullptr;
}

}  // namespace TBX::Leagues
