/*
 * Runs the hub panel that announces the next game: status text, play button, avatars, menu badge,
 * toast and ruleset editor. Populate decides between online play and the leagues game, fills the
 * panel and stores the matching playAction_, which OnPlayButtonClicked later runs. The content's
 * entry is split over calls that belong in order: SetupContentInAnimation,
 * AddContentInAnimationOnBegan, StartContentInAnimation. rulesetEditViewActive records whether the
 * editor is open, and SyncFromOldLayout carries that state from one layout's panel to another.
 * Callbacks that need the panel reach it through a handle and skip it once it is gone.
 */
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"

#include <exception>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXIDailyChallengerLeaguesHubToast.h"
#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "competition/leagues/screens/TBXLeaguesEmoteBubbleView.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/cardgame/TBXUIManager.h"

namespace TBX::Leagues {

using Panel = TBXLeaguesHubNextGameView;

// rulesetView, rulesetEditView and the toast banner are bound as general components and cast to
// their interfaces when used, so a component of another type behaves as if the field were empty.
void Panel::DescribeFields(Engine::FieldTable<Panel> t) {
    t.Field("layoutType", &Panel::_layoutType)
        .Field("leagueGameStatusContainer", &Panel::leagueGameStatusContainer)
        .Field("leagueGameStatusLabel", &Panel::leagueGameStatusLabel)
        .Field("onlineGameStatusLabel", &Panel::onlineGameStatusLabel)
        .Field("buttonPlay", &Panel::buttonPlay)
        .Field("buttonPlayLabel", &Panel::buttonPlayLabel)
        .Field("optionalMenuButton", &Panel::optionalMenuButton)
        .Field("nextDealFlasher", &Panel::nextDealFlasher)
        .Field("onlineContainer", &Panel::onlineContainer)
        .Field("leagueOpponentsContainer", &Panel::leagueOpponentsContainer)
        .Field("firstOpponentGodrayContainer", &Panel::firstOpponentGodrayContainer)
        .Field("vsIconParent", &Panel::vsIconParent)
        .Field("leagueOpponents", &Panel::leagueOpponents)
        .Field("playerTeamAvatars", &Panel::playerTeamAvatars)
        .Field("contentAnimationComponent", &Panel::contentAnimationComponent)
        .Field("contentInAnimation", &Panel::contentInAnimation)
        .Field("contentOutHoldAnimation", &Panel::contentOutHoldAnimation)
        .Field("specialOpponentOptOutButton", &Panel::specialOpponentOptOutButton)
        .Field("watchAdIcon", &Panel::watchAdIcon)
        .Field("specialOpponentEmoteBubble", &Panel::specialOpponentEmoteBubble)
        .Field("specialOpponentBloopAnimation", &Panel::specialOpponentBloopAnimation)
        .Field("specialOpponentBloopClip", &Panel::specialOpponentBloopClip)
        .Field("rulesetView", &Panel::rulesetView)
        .Field("dividerObject", &Panel::dividerObject)
        .Field("rulesetEditView", &Panel::rulesetEditView)
        .Field("containerGroup", &Panel::containerGroup)
        .Field("rulesetTweenDuration", &Panel::rulesetTweenDuration)
        .Field("newRulesetAnimation", &Panel::newRulesetAnimation)
        .Field("dailyChallengerLeaguesHubToastContainer",
               &Panel::dailyChallengerLeaguesHubToastContainer)
        .Field("dailyChallengerLeaguesHubToastBanner",
               &Panel::dailyChallengerLeaguesHubToastBanner);
}

namespace {

using TBX::Online::TBXIOnlineGameManager;

// Empties the caller's pointer before removing the tween, so a callback that looks at the member
// during removal no longer finds it. A null or completed tween is just dropped. withCompletion is
// passed on as the second argument of Remove.
void RemoveTween(KVT::UI::KVTTweenerPtr& tween, bool withCompletion) {
    if (auto running = std::move(tween); running && !running->tweenCompleted())
        running->Remove(true, withCompletion);
}

}  // namespace

bool Panel::IsOnlineLeaguesHubActive() {
    return TBXIOnlineGameManager::IsOnlineEnabled() &&
           TBXIOnlineGameManager::IsPlayingAnOnlineGame();
}

// These tweens could otherwise outlive the panel that started them. They are removed without
// completion, so tearing the panel down does not set off follow-up work such as the emote.
Panel::~TBXLeaguesHubNextGameView() {
    CancelContentInAnimation();
    RemoveTween(bloopAnimationDelayTween, false);
    RemoveTween(newRulesetAnimationTweener, false);
}

// Returns a reference, so the empty fallback has to be static to outlive the call. It reads the
// league label, which SetNextGameLabel leaves untouched while the online label is in use.
const std::string& Panel::StatusText() const {
    static const std::string kNone;
    const auto* label = leagueGameStatusLabel.Get();
    return label ? label->GetText() : kNone;
}

void Panel::Populate() {
    auto* leagues = TheLeaguesManager();
    // Set before the state methods run, because PopulateLeaguesState reads it for the texts and to
    // rule out the special opponent's marking. An active game and a saved suspended one both count
    // as resuming.
    resuming_ =
        leagues && (leagues->IsLeaguesGameActive() || leagues->HasSuspendedLeaguesGameSaved());
    if (auto* status = leagueGameStatusContainer.Get()) status->SetActive(true);
    // Populate runs repeatedly on the same buttons. Without clearing the listeners first, one
    // press would run the action once for each earlier Populate.
    if (auto* play = buttonPlay.Get()) play->onClick.RemoveAllListeners();
    if (auto* menu = optionalMenuButton.Get()) menu->onClick.RemoveAllListeners();
    std::string status;
    std::string label;
    if (IsOnlineLeaguesHubActive())
        PopulateOnlineState(status, label);
    else
        PopulateLeaguesState(status, label);
    SetNextGameLabel(false, status);
    if (auto* text = buttonPlayLabel.Get()) text->SetText(label);
    Engine::Handle<Panel> self(this);
    if (auto* play = buttonPlay.Get())
        play->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnPlayButtonClicked();
        });
    if (auto* menu = optionalMenuButton.Get()) {
        const bool shown = ShouldShowMenuButton();
        menu->GetObject().SetActive(shown);
        menu->onClick.AddListener([self] {
            if (auto* manager = TheLeaguesManager()) manager->OnMenuButtonOnLeaguesHubUIPressed();
            // The handle is resolved after the manager's call, so a panel destroyed while the
            // press was handled is not touched. Pressing the menu also counts as having seen the
            // toast.
            if (auto* panel = self.Get()) {
                panel->CancelDailyChallengerToastAnimation(true);
                panel->RefreshBadges();
            }
        });
        if (shown) RefreshBadges();
    }
    if (auto* rulesets = GetRulesetView()) {
        // Rulesets belong to the leagues game, so the view is hidden during online play even with
        // the capability on, and it is populated just when shown.
        const bool shown =
            leagues && leagues->isRulesetCapabilityEnabled() && !IsOnlineLeaguesHubActive();
        rulesets->SetShown(shown);
        if (shown) rulesets->Populate();
    }
    AttemptToAnimateDailyChallengerToast();
    UpdateAvatars();
    if (auto* flasher = nextDealFlasher.Get())
        flasher->SetFlashing(true, 0.8f, 1.5f, 0.2f, true,
                             KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
    // Remembers the hub element displayed at this moment, for StartAnimationsForRulesetEditView to
    // animate. If there is none, the handle stays empty and the editor opens and closes without an
    // animation.
    auto* ui = TBXLeaguesUIManager::Current();
    auto* hub = ui ? ui->leaguesHubController.Get() : nullptr;
    leaguesHubElement =
        Engine::Handle<TBXLeaguesHubElements>(hub ? hub->currentlyDisplayedElement : nullptr);
}

// Fills in the online variant. The ad icon appears when ads are enabled and the online manager
// does not use interstitials in place of rewarded ads; its picture depends on whether the player
// holds an online ticket.
void Panel::PopulateOnlineState(std::string& status, std::string& label) {
    auto* online = TBXIOnlineGameManager::instance();
    if (auto* icon = watchAdIcon.Get()) {
        const auto* ads = KVT::Common::KVTIAdManager::instance();
        const bool shown = ads && ads->AreAdsEnabled() && online &&
                           !online->UsesInterstitialsInPlaceOfRewardedAds();
        icon->GetObject().SetActive(shown);
        if (online) {
            const auto& pictures = online->configuration;
            // If the sprite does not load, the icon keeps the picture it had.
            if (auto sprite = LoadSpriteAtPath(GetWorld(), online->HasOnlineTicket()
                                                               ? pictures.playMenuFreePlaySprite
                                                               : pictures.playMenuWatchAdSprite))
                icon->SetSprite(*sprite);
        }
    }
    if (auto* opponents = leagueOpponentsContainer.Get()) opponents->SetActive(false);
    status = LeaguesText("TBX_ONLINE_LEAGUES_HUB_NEXT_GAME");
    label = LeaguesText("PLAY");
    // The manager is looked up at the press rather than captured, so the action does not hold a
    // pointer from the time of Populate.
    playAction_ = [] {
        if (auto* manager = TBXIOnlineGameManager::instance())
            manager->OnPlayerInitiatesOnlineGameThroughUI("MPGameResults");
    };
}

// Fills in the leagues variant. It undoes what PopulateOnlineState may have left on the same
// panel, hiding the ad icon and showing the opponents again.
void Panel::PopulateLeaguesState(std::string& status, std::string& label) {
    auto* leagues = TheLeaguesManager();
    if (auto* icon = watchAdIcon.Get()) icon->GetObject().SetActive(false);
    if (auto* opponents = leagueOpponentsContainer.Get()) opponents->SetActive(true);
    if (leagues && resuming_) {
        status = LeaguesText(leagues->leaguesConfiguration.nextGameResumeStatusText);
        label = LeaguesText(leagues->leaguesConfiguration.nextGameResumeButtonText);
    } else {
        status = leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameReadyStatusText)
                         : std::string();
        label = LeaguesText("PLAY");
    }
    Engine::Handle<Panel> self(this);
    playAction_ = [self] {
        if (auto* panel = self.Get()) panel->OnLeaguesDealPlayButton();
    };
    // A rematch against the special opponent is not marked: it cannot be opted out of.
    const auto* opponents = leagues ? leagues->specialOpponentManager() : nullptr;
    // Opt-out button and rays share this one condition, so they appear together. A game being
    // resumed is excluded, even when its opponent is the special one.
    const bool special = leagues && !resuming_ && leagues->isSpecialOpponentCapabilityEnabled() &&
                         opponents &&
                         opponents->IsCurrentMatchASpecialOpponentMatchWithoutRematch();
    if (auto* optOut = specialOpponentOptOutButton.Get()) {
        optOut->GetObject().SetActive(special);
        optOut->onClick.RemoveAllListeners();
        optOut->onClick.AddListener([self] {
            // The callback is read at the press, so it may be set or replaced after Populate.
            // While it is empty the button does nothing.
            if (auto* panel = self.Get(); panel && panel->onSpecialOpponentOptOutButtonPressed)
                panel->onSpecialOpponentOptOutButtonPressed();
        });
    }
    if (auto* rays = firstOpponentGodrayContainer.Get()) rays->SetActive(special);
}

// The connection check comes first: when it blocks, the method returns before the root view is
// dismissed or a game begins, leaving the panel as it was. Otherwise the view is dismissed, the
// action runs, and then points, ranks and promotion state are refreshed.
void Panel::OnPlayButtonClicked() {
    const auto restricted = [] {
        const auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads && ads->ShouldShowNoInternetRestriction();
    };
    const auto* manager = TheLeaguesManager();
    if (manager && manager->enableNoInternetRestrictionsForRestrictedCountries && restricted()) {
        auto* ui = TBXLeaguesUIManager::Current();
        if (auto* shell = ui ? dynamic_cast<KVT::UI::KVTUIManager*>(&ui->ui()) : nullptr)
            shell->ShowRepeatableNetworkNotAvailableMessageBox(
                [restricted] { return !restricted(); }, nullptr);
        return;
    }
    if (dismissRootViewAction) dismissRootViewAction();
    // playAction_ is empty until Populate has run, and a press then falls back to the leagues
    // game.
    if (playAction_)
        playAction_();
    else
        OnLeaguesDealPlayButton();
    // The manager is fetched again because the action in between may have changed what
    // TheLeaguesManager returns.
    if (auto* leagues = TheLeaguesManager()) {
        leagues->RefreshPointsAndRanks();
        leagues->RefreshIsPromoting();
    }
}

// With neither an active nor a suspended game, a new one starts. An active game is resumed unless
// its round results are showing, in which case the press is ignored. A game that is merely
// suspended skips that check and resumes.
void Panel::OnLeaguesDealPlayButton() {
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    const bool active = leagues->IsLeaguesGameActive();
    if (!active && !leagues->HasSuspendedLeaguesGameSaved()) {
        leagues->StartGame();
        return;
    }
    auto* ui = TBXLeaguesUIManager::Current();
    if (active && ui && ui->isRoundResultsShowing && ui->isRoundResultsShowing()) return;
    leagues->ResumeGame();
}

// The online label is used just for the ready state of online play, and when that label exists. A
// waiting text goes to the league label even online, so each path switches off the other's label
// and sets the online container to match.
void Panel::SetNextGameLabel(bool isWaitingState, const std::string& text) {
    if (!isWaitingState && IsOnlineLeaguesHubActive() && onlineGameStatusLabel.Get()) {
        onlineGameStatusLabel->SetText(text);
        if (auto* label = leagueGameStatusLabel.Get()) label->GetObject().SetActive(false);
        if (auto* online = onlineContainer.Get()) online->SetActive(true);
        return;
    }
    if (auto* label = leagueGameStatusLabel.Get()) {
        label->SetText(text);
        label->GetObject().SetActive(true);
    }
    if (auto* online = onlineGameStatusLabel.Get()) online->GetObject().SetActive(false);
    if (auto* online = onlineContainer.Get()) online->SetActive(false);
}

// Gives an empty text without a leagues manager, except in online play, which does not need one.
std::string Panel::GetReadyStatusNextGameText() const {
    if (IsOnlineLeaguesHubActive()) return LeaguesText("TBX_ONLINE_LEAGUES_HUB_NEXT_GAME");
    const auto* leagues = TheLeaguesManager();
    return leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameReadyStatusText)
                   : std::string();
}

std::string Panel::GetWaitingStatusNextGameText() const {
    if (IsOnlineLeaguesHubActive()) return LeaguesText("TBX_ONLINE_LEAGUES_HUB_WAITING");
    const auto* leagues = TheLeaguesManager();
    return leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameWaitingStatusText)
                   : std::string();
}

void Panel::SetButtonsEnabled(bool enabled) {
    if (auto* play = buttonPlay.Get()) play->SetEnabled(enabled);
    if (auto* menu = optionalMenuButton.Get()) menu->SetEnabled(enabled);
}

// Waiting disables both buttons and takes the toast away without marking it as seen, so the toast
// may come back when the wait ends.
void Panel::SetIsWaiting(bool isWaiting) {
    isWaiting_ = isWaiting;
    SetNextGameLabel(isWaiting,
                     isWaiting ? GetWaitingStatusNextGameText() : GetReadyStatusNextGameText());
    SetButtonsEnabled(!isWaiting);
    if (isWaiting)
        CancelDailyChallengerToastAnimation(false);
    else
        AttemptToAnimateDailyChallengerToast();
}

// Sets interactable, a separate flag from the enabled one that SetIsWaiting drives through
// SetButtonsEnabled, so neither call overwrites the other's setting.
void Panel::SetAllButtonsInteractable(bool interactable) {
    if (auto* play = buttonPlay.Get()) play->SetInteractable(interactable);
    if (auto* menu = optionalMenuButton.Get()) menu->SetInteractable(interactable);
}

void Panel::PlayOutHoldAnimation() {
    auto* player = contentAnimationComponent.Get();
    if (!player || !contentOutHoldAnimation) return;
    // The hidden pose: the clip's end, held.
    auto hold = KVT::UI::KVTClipAnimationTweener::Create(player, contentOutHoldAnimation);
    hold->Play(true);
    // Ending the tween right after Play jumps to the last frame within this call, so no pointer
    // needs to be kept for a later cancel.
    hold->EndTween(true, false);
}

// Prepares the entry but does not start it, which leaves the caller room to add start callbacks. A
// second call replaces an entry prepared or running before it.
void Panel::SetupContentInAnimation(float delay, std::function<void()> onCompleted) {
    CancelContentInAnimation();
    Engine::Handle<Panel> self(this);
    auto done = [self, onCompleted = std::move(onCompleted)] {
        if (auto* panel = self.Get()) panel->AttemptToAnimateDailyChallengerToast();
        if (onCompleted) onCompleted();
    };
    // Without a player or clip, a plain timer of the same delay stands in, so the toast attempt
    // and onCompleted still follow and callers need not know whether an animation exists.
    auto* player = contentAnimationComponent.Get();
    if (player && contentInAnimation)
        contentInAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
            player, contentInAnimation, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            std::move(done));
    else
        contentInAnimationTweener =
            std::make_shared<KVT::UI::KVTGenericTweener>(delay, std::move(done));
}

// Has an effect just between SetupContentInAnimation and the start. With nothing set up the
// callback is dropped, not kept for a later setup.
void Panel::AddContentInAnimationOnBegan(std::function<void()> callback) {
    if (contentInAnimationTweener && callback)
        contentInAnimationTweener->startCallbacks.Add(std::move(callback));
}

void Panel::StartContentInAnimation() {
    if (contentInAnimationTweener) contentInAnimationTweener->Start();
}

// Removes the entry without completion, so a cancelled entry does not report itself as done
// through onCompleted.
void Panel::CancelContentInAnimation() {
    if (auto running = std::move(contentInAnimationTweener); running && !running->tweenCompleted())
        running->Remove(true, false);
}

// Switches the slot on as a side effect, so a caller that wants it hidden has to do so afterwards.
void Panel::FillSlot(TBXLeaguesHubAvatarView& slot, int player, bool isAppUser) {
    slot.GetObject().SetActive(true);
    slot.SetAvatar(TBXLeaguesUIManager::GetActiveLeaguesPlayerAvatar(player, isAppUser));
}

void Panel::UpdateAvatars() {
    const auto* leagues = TheLeaguesManager();
    const int players =
        leagues ? static_cast<int>(leagues->GetActiveLeaguesPlayersInCurrentGame().size()) : 0;
    // A single team slot cannot stand for one side of a duel with more than two players. With 3
    // players and one slot, that slot and the vs icon are hidden, and the opponent slots show
    // players 1 and 2.
    const bool hideTeam = playerTeamAvatars.size() == 1 && players > 2;
    for (std::size_t i = 0; i < playerTeamAvatars.size(); ++i) {
        auto* slot = playerTeamAvatars[i].Get();
        if (!slot) continue;
        FillSlot(*slot, static_cast<int>(i), i == 0);
        // Has to follow FillSlot, which would otherwise switch the slot back on. Player 0 is the
        // app's user.
        slot->GetObject().SetActive(!hideTeam);
    }
    if (auto* vs = vsIconParent.Get()) vs->SetActive(!hideTeam);
    FillOpponentSlots(players);
}

// Slot j shows player j + 1, since player 0 is the user. With 3 players and 4 slots, the first two
// show players 1 and 2 and the rest are hidden. Without a leagues manager the count is 0 and the
// existing slots are hidden.
void Panel::FillOpponentSlots(int players) {
    const auto* leagues = TheLeaguesManager();
    for (std::size_t j = 0; j < leagueOpponents.size(); ++j) {
        auto* slot = leagueOpponents[j].Get();
        if (!slot) continue;
        const int player = static_cast<int>(j) + 1;
        if (player < players) {
            FillSlot(*slot, player, false);
            slot->SetOutlineEnabled(leagues && leagues->isSpecialOpponentCapabilityEnabled() &&
                                    TBXLeaguesUIManager::IsSpecialOpponent(player));
        } else {
            slot->GetObject().SetActive(false);
        }
    }
}

// Unlike the general panel, this one keeps the team avatars and the vs icon visible whatever the
// number of players.
void TBXLeaguesHub1v1NextGameView::UpdateAvatars() {
    const auto* leagues = TheLeaguesManager();
    const int players =
        leagues ? static_cast<int>(leagues->GetActiveLeaguesPlayersInCurrentGame().size()) : 0;
    if (auto* vs = vsIconParent.Get()) vs->SetActive(true);
    for (std::size_t i = 0; i < playerTeamAvatars.size(); ++i)
        if (auto* slot = playerTeamAvatars[i].Get()) FillSlot(*slot, static_cast<int>(i), i == 0);
    FillOpponentSlots(players);
}

// Stops what could go on after the panel leaves the screen: flashing, the delayed emote, the
// content's entry and the toast. Dismissing the panel while the toast is up counts as having seen
// it.
void Panel::OnViewDismissed() {
    if (auto* flasher = nextDealFlasher.Get())
        flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true,
                             KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
    CancelBloopDelayTweenAndSpecialOpponentEmote();
    CancelContentInAnimation();
    if (auto* rulesets = GetRulesetView()) rulesets->OnViewDismissed();
    CancelDailyChallengerToastAnimation(true);
}

// --- Menu button badge, layout change --------------------------------------------------

bool Panel::ShouldShowMenuButton() const {
    const auto* leagues = TheLeaguesManager();
    // AttemptToAnimateDailyChallengerToast relies on the button check made here when it later
    // dereferences optionalMenuButton.
    return optionalMenuButton.Get() && leagues && leagues->ShouldShowMenuButtonOnLeaguesHubUI();
}

void Panel::RefreshBadges() {
    auto* ui = TBX::UI::TBXUIManager::TBXInstance();
    auto* menu = optionalMenuButton.Get();
    if (!ui || !menu) return;
    // The badge is attached on first use and kept. If loading throws, the error is logged and the
    // handle stays empty, so the next refresh tries again while the panel works on without a
    // badge.
    if (!optionalMenuButtonBadge.Get()) {
        try {
            optionalMenuButtonBadge =
                Engine::Handle<KVT::UI::KVTBadge>(KVT::UI::KVTBadge::Attach(&menu->GetObject()));
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogErrorFormat("Leagues hub: the menu badge does not load: {0}",
                                                   e.what());
            return;
        }
    }
    if (auto* badge = optionalMenuButtonBadge.Get())
        badge->GetObject().SetActive(ui->ShouldBadgePlayMenu());
}

// The toast is cancelled and marked as seen if it was up, so a layout change does not bring it
// back through a later attempt on the strength of an unseen date.
void Panel::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* rulesets = GetRulesetView()) rulesets->HandleScreenSizeChanged(layout);
    CancelDailyChallengerToastAnimation(true);
    RefreshBadges();
}

// --- The special opponent's pop-in and emote --------------------------------------------

void Panel::PlaySpecialOpponentAnimationsFromCompletingRV(
    const TBXSpecialOpponentProgressArchive* archive) {
    // The emote is meant to follow the pop-in, so without the animation component neither plays.
    auto* player = specialOpponentBloopAnimation.Get();
    if (!player) return;
    PlaySpecialOpponentBloopAnimationInLeaguesHub();
    // A repeated call drops the emote still waiting from the previous one, so two quick calls do
    // not end in two delayed emotes.
    RemoveTween(bloopAnimationDelayTween, false);
    // The archive lives with the special-opponent manager; it is looked up
    // again when the delay ends, in case it went away meanwhile.
    const std::int32_t opponentId =
        archive && archive->specialOpponentConfig ? archive->specialOpponentConfig->UniqueId() : -1;
    Engine::Handle<Panel> self(this);
    // The delay equals the clip's length, so the emote comes as the pop-in ends. Without a clip
    // the length is 0 and nothing is waited for.
    const float length = specialOpponentBloopClip ? specialOpponentBloopClip->Length() : 0.0f;
    bloopAnimationDelayTween =
        std::make_shared<KVT::UI::KVTGenericTweener>(length, [self, opponentId] {
            auto* panel = self.Get();
            if (!panel) return;
            panel->bloopAnimationDelayTween.reset();
            panel->PlaySpecialOpponentEmoteFromLeaguesHUB(
                TBXLeaguesUIManager::FindSpecialOpponentArchive(opponentId));
        });
    bloopAnimationDelayTween->Start();
}

void Panel::PlaySpecialOpponentBloopAnimationInLeaguesHub() {
    auto* player = specialOpponentBloopAnimation.Get();
    if (!player || !specialOpponentBloopClip) return;
    // No pointer to this tweener is kept, so CancelBloopDelayTweenAndSpecialOpponentEmote acts on
    // the delay and the emote but not on this clip.
    KVT::UI::KVTClipAnimationTweener::Create(player, specialOpponentBloopClip)->Play(true);
}

void Panel::PlaySpecialOpponentEmoteFromLeaguesHUB(
    const TBXSpecialOpponentProgressArchive* archive) {
    auto* bubble = specialOpponentEmoteBubble.Get();
    if (!bubble || !archive || !archive->specialOpponentConfig) return;
    const std::int32_t emote = archive->specialOpponentConfig->GetEmoteId();
    // An emote id of 0 or below means there is none to play.
    if (emote > 0) bubble->TryPlayEmote(TBX::Emotes::TBXEmoteRequest::GetDefaultRequest(emote));
}

void Panel::CancelBloopDelayTweenAndSpecialOpponentEmote() {
    RemoveTween(bloopAnimationDelayTween, false);
    if (auto* bubble = specialOpponentEmoteBubble.Get()) bubble->CancelCurrentEmote();
}

// --- The daily challenger's toast (no daily challenger in this game) ----------------------

TBXIDailyChallengerLeaguesHubToastBanner* Panel::ToastBanner() const {
    return dynamic_cast<TBXIDailyChallengerLeaguesHubToastBanner*>(
        dailyChallengerLeaguesHubToastBanner.Get());
}

// Called from Populate, at the end of a wait and after the content's entry, so it tests every
// condition itself. The banner heads for the menu button, which is why the toast is left out when
// that button is not to be shown. The analytics event is logged once for each animation started.
void Panel::AttemptToAnimateDailyChallengerToast() {
    auto* container = dailyChallengerLeaguesHubToastContainer.Get();
    auto* banner = ToastBanner();
    const auto* source = TBXIDailyChallengerLeaguesHubToastSource::instance();
    if (!ShouldShowMenuButton() || !container || !banner || !source ||
        !source->ShouldShowLeaguesHubDailyChallengerToast())
        return;
    container->SetActive(true);
    banner->AnimateToastToMenu(&optionalMenuButton->GetObject());
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "DCToastShow", nullptr);
}

void Panel::CancelDailyChallengerToastAnimation(bool markAsSeen) {
    auto* container = dailyChallengerLeaguesHubToastContainer.Get();
    auto* banner = ToastBanner();
    // A toast that is not up ends the method here, so markAsSeen records today's date just when
    // there was a toast to see.
    if (!container || !banner || !container->IsActiveSelf()) return;
    container->SetActive(false);
    banner->CancelAnimation();
    if (auto* source = TBXIDailyChallengerLeaguesHubToastSource::instance(); source && markAsSeen)
        source->SetLastSeenLeaguesHubToastDate(KVT::Common::KVTDateTime::Today());
}

// --- The ruleset parts ---------------------------------------------------------------------

TBXILeaguesRulesetNextGameView* Panel::GetRulesetView() const {
    return dynamic_cast<TBXILeaguesRulesetNextGameView*>(rulesetView.Get());
}

TBXILeaguesRulesetEditMenu* Panel::GetRulesetEditView() const {
    return dynamic_cast<TBXILeaguesRulesetEditMenu*>(rulesetEditView.Get());
}

// Prepares the ruleset editor once, on the first update in which the panel is active in the
// hierarchy. The flag is set before the delayed step so that the following frames do not start it
// again.
void Panel::DoUpdate(float /*deltaTime*/) {
    auto* editor = GetRulesetEditView();
    if (!editor || rulesetEditViewInitialized || !GetObject().IsActiveInHierarchy()) return;
    rulesetEditViewInitialized = true;
    editor->SetActive(true);
    RulesetEditViewDelayedInit(0.1f, nullptr);
}

// Initialises the editor after the delay and then hides it until it is opened. onComplete is
// skipped if the panel or its editor is gone by then. The timer is not kept in a member, so it
// cannot be cancelled from the panel.
void Panel::RulesetEditViewDelayedInit(float delay, std::function<void()> onComplete) {
    Engine::Handle<Panel> self(this);
    auto wait = std::make_shared<KVT::UI::KVTGenericTweener>(
        delay, [self, onComplete = std::move(onComplete)] {
            auto* panel = self.Get();
            auto* editor = panel ? panel->GetRulesetEditView() : nullptr;
            if (!editor) return;
            editor->Init();
            // Without a ruleset manager there is no ruleset to save on closing.
            editor->SetActive(false);
            if (onComplete) onComplete();
        });
    wait->Start();
}

// Opens (forwards) or closes the ruleset editor. With the capability off, opening is refused but
// an editor still open can be closed. The early returns do not call onComplete, so a caller must
// not count on it when there is no editor or opening is refused.
void Panel::StartAnimationsForRulesetEditView(bool forwards, bool skipToEnd,
                                              std::function<void()> onComplete) {
    auto* editor = GetRulesetEditView();
    if (!editor) return;
    const auto* leagues = TheLeaguesManager();
    const bool capability = leagues && leagues->isRulesetCapabilityEnabled();
    if (!capability) {
        if (forwards || !rulesetEditViewActive) return;
        rulesetEditViewActive = false;
        editor->RefreshCells();
    } else if (forwards) {
        // The flag changes before the animation plays, so code that reads it in the meantime
        // already sees the state being moved to.
        rulesetEditViewActive = true;
        editor->Populate();
        editor->JumpToSelectedRuleset();
    } else {
        rulesetEditViewActive = false;
        editor->RefreshCells();
    }
    Engine::Handle<Panel> self(this);
    auto finished = [self, forwards, capability, onComplete = std::move(onComplete)] {
        if (auto* panel = self.Get()) {
            if (forwards) {
                if (auto* e = panel->GetRulesetEditView()) e->OnViewWasShown();
            } else {
                if (auto* view = panel->GetRulesetView()) view->OnRulesetEditClosed();
                // When the capability went away while the editor was open, the panel is filled
                // again on closing, which hides the ruleset view. The test uses the capability as
                // it was when closing began.
                if (!capability) panel->Populate();
            }
        }
        if (onComplete) onComplete();
    };
    auto* hub = leaguesHubElement.Get();
    // With no hub element to animate, the closing steps run at once, so views and onComplete are
    // served as after an animation.
    if (!hub) {
        finished();
        return;
    }
    hub->PlayRulesetAnimation(forwards, skipToEnd, std::move(finished));
}

// Brings this layout's editor in line with the old one. If the old editor was open, this one takes
// its card and is opened or resynced; if just this one is open, it is closed. If both are closed
// nothing happens and the card index is not copied.
void Panel::SyncFromOldLayout(TBXLeaguesHubNextGameView* oldElement) {
    auto* oldEditor = oldElement ? oldElement->GetRulesetEditView() : nullptr;
    auto* editor = GetRulesetEditView();
    if (!oldEditor || !editor) return;
    // Read now, because the old panel may be gone when the timers fire.
    const std::int32_t index = oldEditor->GetCardIndex();
    Engine::Handle<Panel> self(this);
    if (oldElement->rulesetEditViewActive) {
        // The 0.25 wait is longer than the 0.1 delay after which RulesetEditViewDelayedInit hides
        // the editor. A shorter one could let that step hide an editor just opened here.
        auto later = std::make_shared<KVT::UI::KVTGenericTweener>(0.25f, [self, index] {
            auto* panel = self.Get();
            auto* e = panel ? panel->GetRulesetEditView() : nullptr;
            if (!e) return;
            e->SetCardIndex(index);
            const auto* leagues = TheLeaguesManager();
            if (panel->rulesetEditViewActive) {
                e->ResyncCarousel();
            } else if (leagues && leagues->isRulesetCapabilityEnabled()) {
                e->SetActive(true);
                // Skips to the end, so the player sees the editor already open after the layout
                // change instead of watching it open again.
                panel->StartAnimationsForRulesetEditView(true, true, nullptr);
            }
        });
        later->Start();
    } else if (rulesetEditViewActive) {
        auto later = std::make_shared<KVT::UI::KVTGenericTweener>(0.01f, [self, index] {
            auto* panel = self.Get();
            auto* e = panel ? panel->GetRulesetEditView() : nullptr;
            if (!e) return;
            e->SetCardIndex(index);
            panel->StartAnimationsForRulesetEditView(false, true, nullptr);
        });
        later->Start();
    }
}

// The looping tweener is made on the first call and kept, so later calls play the same one again.
void Panel::StartNewRulesetUnlockedAnimation() {
    auto* player = contentAnimationComponent.Get();
    if (!player || !newRulesetAnimation) return;
    if (!newRulesetAnimationTweener)
        newRulesetAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
            player, newRulesetAnimation, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, {},
            KVT::UI::KVTTweenerBase::PlayStyle::Loop);
    newRulesetAnimationTweener->Play(true);
}

// Keeps the pointer, unlike the other cancel methods here, since StartNewRulesetUnlockedAnimation
// reuses the tweener. Stopping one that was not started or has completed does nothing.
void Panel::StopNewRulesetUnlockedAnimation() {
    if (newRulesetAnimationTweener && !newRulesetAnimationTweener->tweenCompleted())
        newRulesetAnimationTweener->Remove(true, false);
}

}  // namespace TBX::Leagues
