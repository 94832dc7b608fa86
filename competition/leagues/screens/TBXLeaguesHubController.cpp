/*
 * Runs the hub screen over its set of layouts: data changes go to the elements of each layout,
 * while the frame update and the end-of-game animation go to the displayed one alone. Init wires
 * the elements' close and opt-out callbacks back to this class, and both lead to the UI or leagues
 * managers. The view callbacks bracket the hub's time on screen: what ViewWillBeShown preloads,
 * ViewWasDismissed unloads before it destroys the hub's object. isAnimationPlaying links the
 * end-of-game animation to the back key, which does nothing while the flag is up.
 */
#include "competition/leagues/screens/TBXLeaguesHubController.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "content/audio/KVTAudioHook.h"
#include "engine/core/World.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Leagues {

using Hub = TBXLeaguesHubController;

void Hub::DescribeFields(Engine::FieldTable<Hub>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXLeaguesHubElements>>());
    t.Field("dimmer", &Hub::_dimmer)
        .Field("onlyDimTablet", &Hub::_onlyDimTablet)
        .Field("clickingDimmerDismissesView", &Hub::_clickingDimmerDismissesView);
}

void Hub::Init(const KVT::UI::KVTLayout& currentLayout,
               const KVT::UI::KVTLayout& supportedLayouts) {
    // The base goes first because ForEachLayout below walks the elements that the base manages.
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<Hub> self(this);
    ForEachLayout([self](TBXLeaguesHubElements& e) {
        e.Init();
        // The callbacks hold a handle and resolve it on each call, so a click that arrives after
        // the hub is gone does nothing.
        e.onButtonCloseClicked = [self](bool pressed) {
            if (auto* hub = self.Get()) hub->HandleCloseButtonClicked(pressed);
        };
        e.onSpecialOpponentOptOutClicked = [self] {
            if (auto* hub = self.Get()) hub->HandleSpecialOpponentOptOutButtonClicked();
        };
    });
    // Setup leaves the object inactive. Nothing in this class turns it on again, so that is up to
    // whoever presents the hub.
    GetObject().SetActive(false);
}

void Hub::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* shown = currentlyDisplayedElement) shown->DoUpdate(timeVals.deltaRealTime());
}

void Hub::RefreshHub(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) {
    ForEachLayout([&](TBXLeaguesHubElements& e) {
        e.Refresh(shouldScrollToPlayer, needsToPlayRankAnimation);
    });
}

void Hub::HandleEndGameLeaguesHubAnimation() {
    if (!TheLeaguesManager()) return;
    // The flag goes up before the animation starts. In the other order, an animation that ended at
    // once would lower the flag first and then have it raised for good, leaving the back key
    // without effect.
    isAnimationPlaying = true;
    if (auto* shown = currentlyDisplayedElement) shown->HandleEndGameLeaguesHubAnimation();
}

void Hub::OnLeaguesHubPointsAnimationFinished() {
    // Lowering the flag gives the back key its effect again. The lists of all layouts are told,
    // not just the one that ran the animation, so the hidden ones do not stay behind.
    isAnimationPlaying = false;
    ForEachLayout([](TBXLeaguesHubElements& e) {
        if (auto* list = e.leaderboard.Get()) list->OnLeaguesHubPointsAnimationFinished();
    });
}

void Hub::UpdatePlayersNicknameInHubs(const std::string& nickname) {
    ForEachLayout([&](TBXLeaguesHubElements& e) { e.SetLeaderboardListviewPlayerName(nickname); });
}

void Hub::UpdateSpecialOpponentLeaderboardLineItemState() {
    ForEachLayout([](TBXLeaguesHubElements& e) {
        if (auto* list = e.leaderboard.Get()) list->UpdateSpecialOpponentLeaderboardLineItemState();
    });
}

// The flag is true for a press on the close button and false for the back key or a dismissal asked
// for by the next-game panel. The view is dismissed in each case, but the leagues manager hears of
// a cancel only for true.
void Hub::HandleCloseButtonClicked(bool userPressedCloseButton) {
    auto* ui = TBXLeaguesUIManager::Current();
    if (ui) ui->ui().DismissView(this);
    if (userPressedCloseButton)
        if (auto* leagues = TheLeaguesManager()) leagues->OnLeaguesHubClosedThroughCancelButton();
}

namespace {

// Gives null both when there is no leagues manager and when its opponent manager is of another
// type, so callers need a single null check.
TBXSpecialOpponentManager* SpecialOpponents() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

}  // namespace

void Hub::HandleSpecialOpponentOptOutButtonClicked() {
    auto* special = SpecialOpponents();
    auto* archive = special ? special->GetActiveSpecialOpponentProgressArchive() : nullptr;
    if (archive == nullptr) return;
    // The confirmation comes later: the archive is looked up again then, and
    // the panel slides in only while this hub is still there.
    Engine::Handle<Hub> self(this);
    // The id is taken before the popup opens, so the confirmation acts on the opponent the popup
    // was about even if another one is active by then.
    const std::int32_t opponent = special->ActiveSpecialOpponentUniqueId();
    special->ShowSpecialOpponentOptOutPopup(
        archive,
        [self, opponent] {
            auto* manager = SpecialOpponents();
            auto* confirmed =
                manager ? manager->GetSpecialOpponentProgressArchiveById(opponent) : nullptr;
            if (confirmed == nullptr) return;
            // The opt-out is processed on the archive before the manager tries to take the
            // opponent out of the next match. If the archive is no longer found, neither step runs
            // and the panel does not slide in.
            confirmed->ProcessOptOutOfSpecialOpponentMatch();
            manager->AttemptToRemoveSpecialOpponentFromNextLeaguesMatch();
            if (auto* hub = self.Get())
                if (auto* shown = hub->currentlyDisplayedElement) shown->AnimateNextGameIn();
        },
        nullptr);
}

bool Hub::HandleBackButtonPressed() {
    if (!isAnimationPlaying) HandleCloseButtonClicked(false);
    return true;
}

namespace {

// The hub opened after a leagues game: its help popup waits for the end of
// the animation.
bool IsAfterLeaguesGame(const TBXLeaguesManager& leagues) {
    // Both parts are needed: a leagues deal whose game is still active gives false, and so does a
    // deal that is not a leagues game.
    return leagues.IsCurrentDealLeaguesGame() && !leagues.IsLeaguesGameActive();
}

}  // namespace

void Hub::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    // Read before the base call, which can change currentlyDisplayedElement. The old element is
    // needed further down to hand over the panel's state and to end its animations.
    auto* shown = currentlyDisplayedElement;
    // A size change that keeps both orientation and device, such as a resize within landscape on a
    // tablet, stops here and leaves running animations alone.
    if (shown && shown->layoutType().orientation == currentLayout.orientation &&
        shown->layoutType().device == currentLayout.device)
        return;
    KVTPresentedMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    auto* now = currentlyDisplayedElement;
    if (!now) return;
    if (auto* panel = now->GetLeaguesHubNextGameView()) {
        panel->HandleScreenSizeChanged(currentLayout);
        // The new panel takes over the old panel's state only when the layout really changed; with
        // the same element still shown there is nothing to copy.
        if (shown && shown != now) panel->SyncFromOldLayout(shown->GetLeaguesHubNextGameView());
    }
    // The animation ran on the layout shown before: it ends there too, so
    // its end is reported now and nothing plays on in a hidden layout.
    if (shown && shown != now) shown->CancelAllLeaderboardHubAnimations();
    now->CancelAllLeaderboardHubAnimations();
    auto* leagues = TheLeaguesManager();
    // This check comes after the cancelling above, so animations end even when leagues are
    // unavailable or the hub is inactive. Only the data update and the popup are skipped then.
    if (!leagues || !leagues->IsAvailable() || !GetObject().IsActiveInHierarchy()) return;
    const auto* user = leagues->GetHumanPlayerParticipantData();
    const std::int32_t points = user ? user->currentPoints : 0;
    // Each layout gets the player's current points, or 0 without participant data, so a later
    // rotation does not bring up a list with an older total.
    ForEachLayout([points](TBXLeaguesHubElements& e) { e.ForceUpdateLeaguesHub(points); });
    if (!IsAfterLeaguesGame(*leagues)) leagues->ShowLeaguesInfoPopupIfNeeded();
    now->Refresh(false, false);
}

void Hub::ViewWillBeShown() {
    // The layouts not displayed stand where their presentation ends, so a
    // rotation while the hub is open shows the new layout in place.
    auto* ui = TBXLeaguesUIManager::Current();
    ForEachLayout([this, ui](TBXLeaguesHubElements& e) {
        e.OnViewWillBeShown();
        // The tweener is made only to be sampled at 1, the end of the presentation, and is never
        // played here. The displayed layout is left out, since sampling it would jump it to its
        // final place before it is presented.
        if (ui && &e != currentlyDisplayedElement)
            if (const auto* params = e.GetPresentationParams())
                if (auto tween = ui->ui().CreateTweener(e.GetPresentationTarget(),
                                                        params->presentParameters, false, {}))
                    tween->SampleTween(1, true);
        e.ScrollToPlayer();
    });
    // Loaded ahead so the sound is ready when a new tier is reached; ViewWasDismissed holds the
    // matching unload.
    if (auto* hook = GetAudio(TBXLeaguesAudioType::NewTierPopupSound)) hook->Preload();
}

void Hub::ViewWasShown() {
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    // Straight after a leagues game the help popup is held back, but the manager is still told
    // below that the hub is shown.
    if (!IsAfterLeaguesGame(*leagues)) leagues->ShowLeaguesInfoPopupIfNeeded();
    leagues->OnLeaguesHubUIShown();
}

void Hub::ViewWillBeDismissed() {
    ForEachLayout([](TBXLeaguesHubElements& e) { e.OnViewWillBeDismissed(); });
    // A season badge still flying towards this hub's header has nowhere to
    // land: it stops and goes.
    auto* ui = TBXLeaguesUIManager::Current();
    auto* badge = ui ? ui->leaguesAnimatedLeaguesBadge.Get() : nullptr;
    // Only a badge in transition is removed; one at rest is left as it is. The transition is
    // cancelled before the object is destroyed, and the UI manager's handle is cleared last so it
    // no longer refers to that badge.
    if (badge && badge->isTransitioning()) {
        badge->CancelTransitionAnimation();
        badge->GetWorld().Destroy(badge->GetObject());
        ui->leaguesAnimatedLeaguesBadge = {};
    }
}

void Hub::ViewWasDismissed() {
    ForEachLayout([](TBXLeaguesHubElements& e) { e.OnViewDismissed(); });
    if (auto* hook = GetAudio(TBXLeaguesAudioType::NewTierPopupSound)) hook->UnloadClip();
    if (auto* ui = TBXLeaguesUIManager::Current()) ui->OnHubDismissed(this);
    // Destruction comes last because the steps above still use this hub: its layouts are told of
    // the dismissal and the UI manager compares its own pointer with this one.
    GetWorld().Destroy(GetObject());
}

void Hub::ForceUpdateParticipantsNewRankPosition() {
    if (auto* shown = currentlyDisplayedElement)
        if (auto* list = shown->leaderboard.Get()) list->PositionLeaderboardParticipants();
}

}  // namespace TBX::Leagues
