/*
 * Shows the special opponent's leaderboard row according to a state read from the manager and
 * cached in currentSpecialOpponentLineItemState. Populate takes a first reading, DoUpdate repeats
 * it during a cooldown, and a tap reads it again before acting. In the end-of-game flow a ready
 * row starts out transparent and untappable: Populate builds a fade,
 * OnLeaguesHubPointsAnimationFinished starts it, and its completion restores alpha and button.
 * Whatever cuts the fade short has to reach that same completion, except destruction.
 */
#include "competition/leagues/screens/TBXSpecialOpponentLeaguesHubLeaderboardLineItemView.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesEmoteBubbleView.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/services/KVTIAdManager.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues::SpecialOpponent {

using Row = TBXSpecialOpponentLeaguesHubLeaderboardLineItemView;

namespace {

TBXSpecialOpponentManager* SpecialManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

bool AdsEnabled() {
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    return ads && ads->AreAdsEnabled();
}

void SetGraphicAlpha(Engine::UI::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto colour = graphic->GetColor();
    colour.a = alpha;
    graphic->SetColor(colour);
}

}  // namespace

void Row::DescribeFields(Engine::FieldTable<Row>& t) {
    TBXLeaguesHubLeaderboardLineItemView::DescribeFields(
        t.As<TBXLeaguesHubLeaderboardLineItemView>());
    t.Field("textBelowSpecialOpponentName", &Row::textBelowSpecialOpponentName)
        .Field("watchAdIcon", &Row::watchAdIcon)
        .Field("clockObject", &Row::clockObject)
        .Field("textContainerBelowSpecialOpponentName", &Row::textContainerBelowSpecialOpponentName)
        .Field("specialOpponentEmoteBubble", &Row::specialOpponentEmoteBubble);
}

// The id is recorded even when no bubble resolves, so emotesPlayed_ lists requests rather than
// emotes seen.
void Row::PlayEmoteInBubble(std::int32_t emoteId) {
    emotesPlayed_.push_back(emoteId);
    if (auto* bubble = specialOpponentEmoteBubble.Get())
        bubble->TryPlayEmote(TBX::Emotes::TBXEmoteRequest::GetDefaultRequest(emoteId));
}

Row::~TBXSpecialOpponentLeaguesHubLeaderboardLineItemView() {
    // The completion is suppressed: it would act on the widgets of a row being torn down.
    EndAppearTween(false);
}

void Row::OnCreated() {
    TBXLeaguesHubLeaderboardLineItemView::OnCreated();
    if (auto* icon = watchAdIcon.Get()) icon->GetObject().SetActive(false);
}

void Row::Populate(const TBXLeaguesTierDefinition* tierDefinition,
                   const TBXLeaguesParticipantData* participant) {
    TBXLeaguesHubLeaderboardLineItemView::Populate(tierDefinition, participant);
    UpdateSpecialOpponentLeaderboardLineItemFromCurrentState();
    if (auto* avatar = avatarView.Get())
        if (auto* outline = avatar->specialOpponentAvatarOutlineComponent.Get())
            outline->SetActive(true);
    if (auto* button = lineItemButton.Get()) {
        // Clearing first keeps a repeated Populate from stacking handlers, where one tap would run
        // the action twice; it also drops any listener the base class added.
        button->onClick.RemoveAllListeners();
        // The closure holds a handle, not this, so a tap that arrives after the row is gone does
        // nothing.
        Engine::Handle<Row> self(this);
        button->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->HandleLineItemButtonClicked();
        });
    }
    // A ready row outside the end-of-game flow plays its emote at once; within it, emote and fade
    // both wait for the points animation.
    if (currentSpecialOpponentLineItemState == SpecialOpponentState::READY_TO_CHALLENGE_RV) {
        if (isShowingFromEndGameFlow)
            SetupSpecialOpponentRVIconAppearTweener();
        else
            PlaySpecialOpponentEmote();
    }
}

void Row::UpdateSpecialOpponentLeaderboardLineItemFromCurrentState() {
    const auto* special = SpecialManager();
    // Without a manager the cached state and the widgets stay as they were.
    if (!special) return;
    currentSpecialOpponentLineItemState = special->GetSpecialOpponentStateForLeaderboardLineItem();
    const auto show = [](const Engine::Handle<Engine::Object>& o, bool active) {
        if (auto* object = o.Get()) object->SetActive(active);
    };
    auto* icon = watchAdIcon.Get();
    auto* text = textBelowSpecialOpponentName.Get();
    auto* button = lineItemButton.Get();
    const bool online = KVT::Common::KVTUtil::IsInternetAvailable();
    switch (currentSpecialOpponentLineItemState) {
        case SpecialOpponentState::DEFAULT:
            if (icon) icon->GetObject().SetActive(false);
            if (text) text->GetObject().SetActive(false);
            show(textContainerBelowSpecialOpponentName, false);
            show(clockObject, false);
            if (button) button->SetInteractable(false);
            break;
        case SpecialOpponentState::READY_TO_CHALLENGE_RV:
            // The icon depends on ads being enabled, but the row stays tappable without them and
            // also when offline, where just the text changes.
            if (icon) icon->GetObject().SetActive(AdsEnabled());
            if (text) {
                text->GetObject().SetActive(true);
                text->SetText(LeaguesText(online
                                              ? "TBX_SPECIAL_OPPONENT_LEADERBOARD_TAP_TO_CHALLENGE"
                                              : "NO_INTERNET_TITLE"));
            }
            show(textContainerBelowSpecialOpponentName, true);
            show(clockObject, false);
            if (button) button->SetInteractable(true);
            break;
        case SpecialOpponentState::IN_COOLDOWN: {
            if (icon) icon->GetObject().SetActive(false);
            show(clockObject, true);
            // Tappable during the cooldown because a tap then plays the sleeping emote.
            if (button) button->SetInteractable(true);
            show(textContainerBelowSpecialOpponentName, true);
            if (!text) break;
            text->GetObject().SetActive(true);
            if (!online) {
                specialOpponentTimer.ClearStatusData();
                text->SetText(LeaguesText("NO_INTERNET_TITLE"));
                break;
            }
            const bool ended = specialOpponentTimer.TryUpdateTimer(
                *text, special->GetNextSpecialOpponentCooldownDate(),
                TBXSpecialOpponentSystemConfiguration::CurrentTime(),
                LeaguesText("TBX_SPECIAL_OPPONENT_LEADERBOARD_COOLDOWN"), false);
            // The timer can end while the manager still reports the cooldown. The container,
            // switched on above in each pass, is then hidden again until a later pass reads a new
            // state.
            if (ended) show(textContainerBelowSpecialOpponentName, false);
            break;
        }
        // Nothing is touched: the row keeps whatever look it had.
        case SpecialOpponentState::NOT_SUPPORTED:
            break;
    }
}

// Polls during the cooldown alone. The pass that reads another state stores it, which ends the
// polling by itself.
void Row::DoUpdate(float /*deltaTime*/) {
    if (currentSpecialOpponentLineItemState == SpecialOpponentState::IN_COOLDOWN)
        UpdateSpecialOpponentLeaderboardLineItemFromCurrentState();
}

void Row::HandleLineItemButtonClicked() {
    auto* special = SpecialManager();
    if (!special) return;
    // Read afresh because the cached state can be stale: outside a cooldown DoUpdate does not
    // renew it. In a state other than the two below the tap is ignored.
    currentSpecialOpponentLineItemState = special->GetSpecialOpponentStateForLeaderboardLineItem();
    if (currentSpecialOpponentLineItemState == SpecialOpponentState::READY_TO_CHALLENGE_RV)
        special->AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket();
    else if (currentSpecialOpponentLineItemState == SpecialOpponentState::IN_COOLDOWN)
        PlayEmoteInBubble(EMOTE_SLEEPING);
}

void Row::PlaySpecialOpponentEmote() {
    if (hasPlayedSpecialOpponentLineItemEmoteThisSession) return;
    const auto* special = SpecialManager();
    const auto* participant = currentParticipant;
    if (!special || !participant || !participant->participantDefinition) return;
    const std::int32_t emote = special->GetSpecialOpponentEmoteIdForSpecialOpponentId(
        participant->participantDefinition->uniqueId);
    // An id of zero or less plays nothing and leaves the flag unset, so a later call may still
    // play the emote.
    if (emote > 0) ToggleSpecialOpponentLeaderboardLineItemEmote(emote, true);
}

// With played false this just clears the flag, letting the emote play again. Otherwise the row
// moves to the last sibling index, for example 7 among 8 children, before the bubble plays.
void Row::ToggleSpecialOpponentLeaderboardLineItemEmote(std::int32_t emoteId, bool played) {
    hasPlayedSpecialOpponentLineItemEmoteThisSession = played;
    if (!played) return;
    // Drawn above the other rows while its emote shows.
    if (auto* parent = GetObject().Parent())
        GetObject().SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    PlayEmoteInBubble(emoteId);
}

void Row::SetRVAlphas(float f) {
    SetGraphicAlpha(watchAdIcon.Get(), f);
    SetGraphicAlpha(textBelowSpecialOpponentName.Get(), f);
}

void Row::EndAppearTween(bool callCompletion) {
    // The tweener is moved out of the member before Remove, so a completion that runs inside
    // Remove finds the member empty and cannot end the same tween again. A tween already completed
    // is just released.
    if (auto tween = std::move(specialOpponentRVIconAppearTweener);
        tween && !tween->tweenCompleted())
        tween->Remove(true, callCompletion);
    specialOpponentRVIconAppearTweener = nullptr;
}

void Row::SetupSpecialOpponentRVIconAppearTweener() {
    // The old fade must end first: its completion sets alpha to 1 and may enable the button, which
    // would undo the next two steps if it ran after them.
    EndAppearTween(true);
    if (auto* button = lineItemButton.Get()) button->SetInteractable(false);
    SetRVAlphas(0.0f);
    Engine::Handle<Row> self(this);
    // Built but not started here: the row stays at alpha 0 until the points animation is reported
    // finished.
    specialOpponentRVIconAppearTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self](float f, bool) {
            if (auto* row = self.Get()) row->SetRVAlphas(f);
        },
        RV_ICON_REAPPEAR_DURATION, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [self] {
            if (auto* row = self.Get()) row->OnSpecialOpponentRVAnimationCompleted();
        });
}

void Row::OnLeaguesHubPointsAnimationFinished() {
    if (currentSpecialOpponentLineItemState == SpecialOpponentState::READY_TO_CHALLENGE_RV) {
        PlaySpecialOpponentEmote();
        // Returns after starting the fade, because its completion does the final step; with a fade
        // absent or already started, control falls through and the row is finished at once.
        if (isShowingFromEndGameFlow && specialOpponentRVIconAppearTweener &&
            !specialOpponentRVIconAppearTweener->tweenStarted()) {
            specialOpponentRVIconAppearTweener->Start();
            return;
        }
    }
    OnSpecialOpponentRVAnimationCompleted();
}

void Row::OnSpecialOpponentRVAnimationCompleted() {
    SetRVAlphas(1.0f);
    if (auto* button = lineItemButton.Get())
        button->SetInteractable(
            currentSpecialOpponentLineItemState == SpecialOpponentState::READY_TO_CHALLENGE_RV ||
            currentSpecialOpponentLineItemState == SpecialOpponentState::IN_COOLDOWN);
}

void Row::CancelAnimations() {
    TBXLeaguesHubLeaderboardLineItemView::CancelAnimations();
    // The completion is requested so that a cancelled fade, say at alpha 0.3, still ends at 1 with
    // the button restored.
    EndAppearTween(true);
}

}  // namespace TBX::Leagues::SpecialOpponent
