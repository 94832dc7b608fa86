/*
 * Holds the widgets of one hub layout and passes calls on to them: a header, the leaderboard, the
 * buttons and the next-game panel, which Init instantiates from a footer template. Refresh fills
 * the header, list and panel with current data, and DoUpdate gives the same three their frame.
 * Presses travel outwards through callbacks that the controller sets after Init, so they are
 * tested at the moment of the click. Which of the two headers is in use is worked out anew on each
 * call from the leagues manager's season state. Tweeners are members of the element and are ended
 * with it.
 */
#include "competition/leagues/screens/TBXLeaguesHubElements.h"

#include "ui/framework/tween/KVTClipAnimationTweener.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Leagues {

using Elements = TBXLeaguesHubElements;

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("buttonClose", &Elements::buttonClose)
        .Field("buttonHelp", &Elements::buttonHelp)
        .Field("playerTier", &Elements::playerTier)
        .Field("activeLeaguesSeasonPlayerTier", &Elements::activeLeaguesSeasonPlayerTier)
        .Field("nextGameFooterContainer", &Elements::nextGameFooterContainer)
        .Field("widgetPlacements", &Elements::widgetPlacements)
        .Field("leaderboard", &Elements::leaderboard)
        .Field("pinnedPromotionZone", &Elements::pinnedPromotionZone)
        .Field("nextGameAnimationComponent", &Elements::nextGameAnimationComponent)
        .Field("nextGameInAnimation", &Elements::nextGameInAnimation)
        .Field("nextGameOutHoldAnimation", &Elements::nextGameOutHoldAnimation)
        .Field("rulesetAnimation", &Elements::rulesetAnimation)
        .Field("minimumPointsNumberLabelTravelDuration",
               &Elements::minimumPointsNumberLabelTravelDuration)
        .Field("intendedTotalPointsNumberLabelTravelDuration",
               &Elements::intendedTotalPointsNumberLabelTravelDuration);
}

// A tweener member added to this class has to join the list below as well, since one left out is
// not stopped here.
Elements::~TBXLeaguesHubElements() {
    // Late completions find the element gone through their handles; the
    // tweens themselves stop here without running anything.
    for (auto* t :
         {&pointsBadgeAnimationTweener, &nextGameAnimationTweener, &pointsDisappearGenericTweener,
          &scrollAboveFooter, &tallyBadgeTimer, &promotionFlowTimer, &rulesetAnimationTweener})
        EndTweener(*t, false, false);
}

void Elements::Init() {
    Engine::Handle<Elements> self(this);
    if (auto* close = buttonClose.Get()) {
        // Clearing first means that a second Init does not make one click fire twice. It also
        // drops any listener that was on the button before.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->HandleCloseButtonClicked(true);
        });
    }
    if (auto* help = buttonHelp.Get()) {
        help->onClick.RemoveAllListeners();
        help->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->HandleHelpButtonClicked();
        });
    }
    auto* ui = TBXLeaguesUIManager::Current();
    // The footer is chosen by this element's layout type. Without a match the error is logged and
    // the layout goes on without a next-game panel, which is why later uses of nextGame check for
    // null.
    auto footer = ui ? ui->GetLeaguesHubNextGameFooter(layoutType()) : nullptr;
    Engine::Object* container = nextGameFooterContainer.Get();
    if (!footer) {
        KVT::Common::KVTLogger::LogError(
            "Leagues hub: no next-game footer template in the screen table matches this layout.");
    } else if (Engine::Object* panel =
                   GetWorld().Instantiate(*footer, container ? container : &GetObject())) {
        nextGame =
            Engine::Handle<TBXLeaguesHubNextGameView>(panel->Find<TBXLeaguesHubNextGameView>());
        if (auto* view = nextGame.Get()) {
            view->dismissRootViewAction = [self] {
                if (auto* e = self.Get()) e->HandleCloseButtonClicked(false);
            };
            // The controller sets onSpecialOpponentOptOutClicked only after Init returns, so the
            // lambda looks it up through the element at click time; a copy taken here would still
            // be empty.
            view->onSpecialOpponentOptOutButtonPressed = [self] {
                if (auto* e = self.Get(); e && e->onSpecialOpponentOptOutClicked)
                    e->onSpecialOpponentOptOutClicked();
            };
        } else {
            KVT::Common::KVTLogger::LogError(
                "Leagues hub: the next-game footer template has no TBXLeaguesHubNextGameView.");
        }
    }
    if (auto* widgets = widgetPlacements.Get()) widgets->SetActive(true);
    // Starts hidden; from then on DoUpdate decides on each frame whether it shows.
    if (auto* pinned = pinnedPromotionZone.Get()) pinned->GetObject().SetActive(false);
    if (auto* header = GetActiveHeader()) header->Populate();
}

TBXLeaguesHubNextGameView* Elements::GetLeaguesHubNextGameView() const {
    return nextGame.Get();
}

TBXLeaguesHubPlayerTierView* Elements::GetActiveLeaguesSeasonPlayerTierView() const {
    return activeLeaguesSeasonPlayerTier.Get();
}

Engine::UI::RectTransform* Elements::GetSeasonBadgeTransform() const {
    auto* seasons = activeLeaguesSeasonPlayerTier.Get();
    // Null whenever the plain header is in use, even if the template has a seasons view, so
    // callers must be ready for no target.
    return IsSeasonsHeaderEnabled() && seasons ? seasons->GetSeasonBadgeCollectionBadgeTransform()
                                               : nullptr;
}

bool Elements::IsSeasonsHeaderEnabled() const {
    const auto* leagues = TheLeaguesManager();
    return leagues && leagues->areSeasonsActive();
}

TBXLeaguesHubPlayerTierView* Elements::GetActiveHeader() const {
    auto* seasons = activeLeaguesSeasonPlayerTier.Get();
    // With seasons active but no seasons view in the template, the plain header is used instead,
    // so the layout still has a header.
    return IsSeasonsHeaderEnabled() && seasons ? seasons : playerTier.Get();
}

void Elements::Refresh(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) {
    const bool seasons = IsSeasonsHeaderEnabled();
    if (auto* header = GetActiveHeader()) header->Populate();
    if (auto* s = activeLeaguesSeasonPlayerTier.Get()) s->GetObject().SetActive(seasons);
    // The plain header is visible exactly when it is the active one. With seasons on and a seasons
    // view present it is hidden here; with seasons on but no such view, GetActiveHeader returns
    // the plain header, so this line skips it and the next one shows it.
    if (auto* p = playerTier.Get(); p && p != GetActiveHeader()) p->GetObject().SetActive(false);
    if (auto* p = playerTier.Get(); p && p == GetActiveHeader()) p->GetObject().SetActive(true);
    if (auto* list = leaderboard.Get()) list->Populate(needsToPlayRankAnimation);
    if (auto* panel = nextGame.Get()) panel->Populate();
    if (auto* widgets = widgetPlacements.Get()) widgets->SetActive(true);
    // Scrolling waits until the list has been populated, so it aims at the player's row in the new
    // order and not in the old one.
    if (shouldScrollToPlayer) ScrollToPlayer();
}

void Elements::DoUpdate(float deltaTime) {
    if (auto* header = GetActiveHeader()) header->DoUpdate();
    if (auto* list = leaderboard.Get()) list->DoUpdate(deltaTime);
    if (auto* panel = nextGame.Get()) panel->DoUpdate(deltaTime);
    if (auto* pinned = pinnedPromotionZone.Get()) {
        const auto* leagues = TheLeaguesManager();
        const auto* list = leaderboard.Get();
        // The pinned copy stands in for the real promotion zone: it shows only in a champions tier
        // with such a zone, and only while the list reports its own zone off screen. Without a
        // manager or a list it is hidden.
        pinned->GetObject().SetActive(leagues && leagues->IsInChampionsTierWithPromotionZone() &&
                                      list && !list->IsPromotionZoneOnScreen());
    }
}

void Elements::PlayRulesetAnimation(bool forwards, bool skipToEnd,
                                    std::function<void()> onComplete) {
    // A ruleset animation still running is ended before its tweener is replaced, so two of them do
    // not drive the same component at once.
    EndTweener(rulesetAnimationTweener, true, false);
    auto* player = nextGameAnimationComponent.Get();
    // A template without the component or the clip still gets its completion, at once, so a caller
    // waiting for the animation to end is not left hanging.
    if (!player || !rulesetAnimation) {
        if (onComplete) onComplete();
        return;
    }
    rulesetAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
        player, rulesetAnimation, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
    rulesetAnimationTweener->Play(forwards);
    // Skipping still starts the tween and then ends it within the same call, so onComplete can run
    // before this method returns. Callers should have their state ready beforehand.
    if (skipToEnd) rulesetAnimationTweener->EndTween(true, true);
}

// Close presses and the panel's own dismissal both come through here, so the avatar unloading and
// the refresh of points and ranks happen before the controller is asked to dismiss the view.
void Elements::HandleCloseButtonClicked(bool userPressedCloseButton) {
    // The leagues avatars are loaded for the hub's rows and panel: they go
    // with it, and every seat draws its avatar again.
    auto* leagues = TheLeaguesManager();
    if (auto* assets = TBX::Assets::TBXAssetBundleAssetManager::instance(); assets && leagues) {
        assets->UnloadAllLeaguesAvatarAssets();
        leagues->RefreshAllAvatars();
    }
    if (leagues) {
        leagues->RefreshPointsAndRanks();
        leagues->RefreshIsPromoting();
    }
    // The handle is copied because the callback on the next line leads to the hub's dismissal,
    // which ends in its destruction. Afterwards the panel is reached through this copy and not
    // through the member, and an empty result skips the ruleset step.
    const Engine::Handle<TBXLeaguesHubNextGameView> panelHandle = nextGame;
    if (onButtonCloseClicked) onButtonCloseClicked(userPressedCloseButton);
    // A ruleset editor left open in the panel closes with the hub.
    if (auto* panel = panelHandle.Get(); panel && panel->rulesetEditViewActive) {
        PlayNamedAudio("rulesetClose");
        panel->StartAnimationsForRulesetEditView(false, false, nullptr);
    }
}

void Elements::HandleHelpButtonClicked() {
    auto* ui = TBXLeaguesUIManager::Current();
    if (!ui) return;
    const auto* leagues = TheLeaguesManager();
    // Without a leagues manager the test is false and the general info popup opens.
    if (leagues && leagues->IsInChampionsTierWithPromotionZone())
        ui->ShowChampionsLeaguesInfoPopup();
    else
        ui->ShowLeaguesInfoPopup();
}

void Elements::ScrollToPlayer() {
    if (auto* list = leaderboard.Get()) list->ScrollToPlayer(false);
}

void Elements::SetAllButtonsInteractable(bool interactable) {
    if (auto* close = buttonClose.Get()) close->SetInteractable(interactable);
    if (auto* help = buttonHelp.Get()) help->SetInteractable(interactable);
    if (auto* list = leaderboard.Get()) list->SetAllButtonsInteractable(interactable);
    if (auto* panel = nextGame.Get()) panel->SetAllButtonsInteractable(interactable);
}

void Elements::SetLeaderboardListviewPlayerName(const std::string& nickname) {
    // Only the player's own row is renamed; when the list has no such row yet, nothing happens.
    if (auto* list = leaderboard.Get())
        if (auto* user = list->GetLeaderboardPlayer()) user->SetNickname(nickname);
}

void Elements::OnViewWillBeShown() {
    if (auto* panel = nextGame.Get()) panel->OnViewWillBeShown();
    if (auto* list = leaderboard.Get()) list->OnViewWillBeShown();
}

void Elements::OnViewWillBeDismissed() {
    // The tally badge is held by the UI manager and not by this element, so CancelAllTweeners
    // alone is not relied on for it. The controller makes this call for each layout, so the badge
    // can be asked to cancel more than once during one dismissal.
    if (auto* ui = TBXLeaguesUIManager::Current())
        if (auto* badge = ui->leaguesPointsTallyBadge.Get()) badge->CancelTransitionAnimation();
    CancelAllTweeners();
}

void Elements::OnViewDismissed() {
    // Runs while the hub's object still exists, as the controller destroys it only after each
    // layout has had this call.
    if (auto* panel = nextGame.Get()) panel->OnViewDismissed();
    if (auto* list = leaderboard.Get()) list->OnViewDismissed();
}

// The controller calls this on each layout after a layout change, so lists that are not displayed
// take the new total too.
void Elements::ForceUpdateLeaguesHub(std::int32_t points) {
    if (auto* list = leaderboard.Get()) list->ForceUpdateLeaguesHub(points);
}

}  // namespace TBX::Leagues
