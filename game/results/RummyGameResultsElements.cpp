/*
 * Fills one layout of the game results, runs its page turns and buttons, and manages the delays
 * its animations use. Init copies the content, wires the header and buttons, fills page one's
 * boxes, then has the subclass set up page two through SetupPageTwo, so later steps read the
 * stored copy. Subclass animations queue their steps with After and end in OnAnimationsFinished,
 * which gives the buttons back. Button presses leave through callbacks on the controller, and some
 * of these may destroy the layout, so work on its members has to come before them.
 */
#include "game/results/RummyGameResultsElements.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/TBXILeaguesPointsTallyBadge.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

namespace {
// An unset handle is skipped here and in the helpers below, so a template may leave out optional
// parts.
void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
template <typename T>
void Show(const Engine::Handle<T>& part, bool visible) {
    if (auto* p = part.Get()) p->GetObject().SetActive(visible);
}
// This overload is preferred over the template for plain objects, which are switched directly
// rather than through GetObject.
void Show(const Engine::Handle<Engine::Object>& part, bool visible) {
    if (auto* p = part.Get()) p->SetActive(visible);
}
// Turns the button on as well as relabelling it, since an earlier step or an earlier Init may have
// hidden it.
void SetButton(const Engine::Handle<KVT::UI::KVTTMPButton>& button, const std::string& text,
               std::function<void()> action) {
    auto* b = button.Get();
    if (!b) return;
    b->GetObject().SetActive(true);
    SetText(b->label, text);
    // Old listeners go first: the back button can mean Next or Close, and a second Init would
    // otherwise leave both actions on one press.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}
}  // namespace

// Ties the names used for the template's parts to the members. The two-seat subclass calls this
// for the shared fields before it adds its own.
void RummyGameResultsElements::DescribeFields(Engine::FieldTable<RummyGameResultsElements> t) {
    using E = RummyGameResultsElements;
    KVT::UI::DescribeLayoutPresentationFields(t)
        .Field("headerLabel", &E::headerLabel)
        .Field("headerView", &E::headerView)
        .Field("backButton", &E::backButton)
        .Field("nextButton", &E::nextButton)
        .Field("rematchButton", &E::rematchButton)
        .Field("rematchRVIcon", &E::rematchRVIcon)
        .Field("rematchSubtitleLabel", &E::rematchSubtitleLabel)
        .Field("contentView", &E::contentView)
        .Field("pageOne", &E::pageOne)
        .Field("pageTwo", &E::pageTwo)
        .Field("pageOneBoxes", &E::pageOneBoxes)
        .Field("pageOneSubheader", &E::pageOneSubheader)
        .Field("pageOneMessage", &E::pageOneMessage)
        .Field("pageOneRoundNumberLabel", &E::pageOneRoundNumberLabel)
        .Field("specialOpponentProgressionWidget", &E::specialOpponentProgressionWidget);
}

// The blocker's predicate and many timer actions hold a bare pointer to this layout, so both are
// withdrawn before the members go. Timers that have already completed are skipped.
RummyGameResultsElements::~RummyGameResultsElements() {
    RemoveFrameRateBlocker();
    for (auto& t : timers)
        if (t && !t->tweenCompleted()) t->Remove(false, false);
}

// Can run again on the same layout: it sets the visibility of each button anew and clears the
// pressed flag. The content is stored before anything else, because SetupPageTwo, the header text
// and the button handlers all read the member and not the argument.
void RummyGameResultsElements::Init(RummyGameResultsController& owner, bool inEndGameFlow,
                                    const RummyGameResultsContent& gameContent) {
    controller = &owner;
    displayedInEndGameFlow = inEndGameFlow;
    content = gameContent;
    if (auto* view = headerView.Get()) {
        // The header shows the leagues content for a leagues game, the
        // special opponent's for a game against it, the online content while
        // an online game is played.
        const bool leaguesGame = content.leagues.isLeaguesGame;
        // Both answers are taken by value, so the header's predicates keep the game kind as it was
        // at Init. Whether an online game is being played is asked live instead.
        const bool specialGame = content.leagues.specialOpponentGame();
        view->game.isLeaguesGame = [leaguesGame] { return leaguesGame; };
        view->game.isSpecialOpponentGame = [specialGame] { return specialGame; };
        view->game.isOnlineGame = &TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame;
        view->Populate([this](bool isLeft) { controller->OnPageButtonDown(isLeft, true); });
    }
    Show(rematchButton, false);
    Show(rematchRVIcon, false);
    Show(rematchSubtitleLabel, false);
    const RummyGameResultsLeagues& leagues = content.leagues;
    // Eligibility alone is not enough: with inEndGameFlow false, an eligible game still gets the
    // ordinary Next or New Game button.
    willOfferRematch = inEndGameFlow && leagues.rematchEligible;
    if (willOfferRematch) {
        // Next gives way to the rematch; the back button carries Next.
        Show(nextButton, false);
        SetButton(rematchButton, KVTLocalization::Get(LocKey::Game::REMATCH_BUTTON),
                  [this] { OnRematchButtonPressed(); });
        Show(rematchRVIcon, leagues.rematchNeedsVideo);
        Show(rematchSubtitleLabel, true);
        SetText(rematchSubtitleLabel, KVTLocalization::Get(LocKey::Game::REMATCH_SUBTITLE));
        SetButton(backButton, KVTLocalization::Get(LocKey::KVT::NEXT),
                  [this] { OnNextButtonPressed(); });
    } else {
        // The label has to agree with what OnNextButtonPressed does. Outside the end-game flow, a
        // game that awards leagues points reads Next and opens the leagues hub, and any other
        // reads New Game and starts one.
        SetButton(nextButton,
                  leagues.awardsLeaguesPoints ? KVTLocalization::Get(LocKey::KVT::NEXT)
                                              : KVTLocalization::Get(LocKey::Game::NEW_GAME),
                  [this] { OnNextButtonPressed(); });
        if (leagues.awardsLeaguesPoints)
            Show(backButton, false);
        else
            SetButton(backButton, KVTLocalization::Get(LocKey::KVT::CLOSE),
                      [this] { CloseGameResultsScreen(); });
    }
    alreadyPressedNextButton = false;

    // Page one: the final scores.
    for (std::size_t i = 0; i < pageOneBoxes.size(); ++i) {
        // Boxes and players are paired by index. With four boxes and two players, boxes 0 and 1
        // are filled and boxes 2 and 3 are hidden; players beyond the last box are not shown.
        RummyScoreBox* box = pageOneBoxes[i].Get();
        if (!box) continue;
        if (i >= content.players.size()) {
            box->GetObject().SetActive(false);
            continue;
        }
        box->GetObject().SetActive(true);
        box->Init(RummyScoreBoxState::RoundResults);
        box->SetCurrentRoundScoreText(content.players[i].roundScoreText);
        box->SetTotalScoreText(content.players[i].totalScoreText);
        box->SetAvatarPicture(content.players[i].avatar);
        // The outline goes by the player's seat, not by the index i, because a box's position in
        // the list need not equal the seat number.
        box->SetAvatarOutlineEnabled(IsSpecialOpponentSeat(content.players[i].seat));
    }
    SetText(pageOneRoundNumberLabel,
            KVTLocalization::Get(LocKey::Game::ROUND_NUMBER, content.rounds));
    SetText(pageOneMessage,
            KVTLocalization::Get(LocKey::Game::GAME_RESULTS_PAGE_ONE_MESSAGE, content.targetScore));
    Show(pageOne, false);
    SetupPageTwo();
    Show(pageTwo, true);
    SetHeaderForPage(false);
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [this] {
            const Engine::Object* two = pageTwo.Get();
            return two && two->IsActiveSelf();
        });
}

void RummyGameResultsElements::RemoveFrameRateBlocker() {
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
}

bool RummyGameResultsElements::IsSpecialOpponentSeat(int seat) const {
    return content.leagues.specialOpponentGame() && seat == content.leagues.specialOpponentSeat;
}

// Losing to a special opponent gets the general final-results title; only a win names the
// opponent. The text goes to the header view if there is one, and to the plain label otherwise.
void RummyGameResultsElements::SetHeaderForPage(bool pageOneShown) {
    const RummyGameResultsLeagues& leagues = content.leagues;
    std::string text;
    if (pageOneShown)
        text = KVTLocalization::Get(LocKey::Game::MID_GAME_ROUND_HEADER, content.rounds);
    else if (leagues.specialOpponentGame() && leagues.didBeatSpecialOpponent)
        text = KVTLocalization::Get(LocKey::KVT::TBX_SPECIAL_OPPONENT_RESULTS_HEADER_WIN,
                                    leagues.specialOpponentName);
    else
        text = KVTLocalization::Get(LocKey::Game::GAME_RESULTS_FINAL_RESULTS);
    if (auto* view = headerView.Get())
        view->SetHeaderLabel(text);
    else
        SetText(headerLabel, text);
}

// Changes visibility, arrows and title only. Timers keep running, so a delayed step of page two
// can still fire while page one shows.
void RummyGameResultsElements::ShowPage(bool pageOneShown) {
    Show(pageOne, pageOneShown);
    Show(pageTwo, !pageOneShown);
    // The arrow towards the page shown goes; the other leads back.
    if (auto* view = headerView.Get()) view->SetArrowButtonInteraction(pageOneShown);
    SetHeaderForPage(pageOneShown);
}

void RummyGameResultsElements::RelayoutContent() {
    // This local hides the member of the same name: here content is the view's object, not the
    // game's results.
    Engine::Object* content = contentView.Get();
    auto* group = content ? content->Find<Engine::UI::VerticalLayoutGroup>() : nullptr;
    if (!group) return;
    group->SetEnabled(false);
    // One frame later (the next tween update), on again.
    auto again = std::make_shared<KVT::UI::KVTGenericTweener>(
        0.0f, [handle = Engine::Handle<Engine::UI::VerticalLayoutGroup>(group)] {
            if (auto* g = handle.Get()) g->SetEnabled(true);
        });
    // This tween stays out of the timers list on purpose of order: StopAllAnimations cancels what
    // is listed there, which would leave the layout group switched off.
    again->Start();
}

bool RummyGameResultsElements::IsPageOneActive() const {
    const Engine::Object* one = pageOne.Get();
    return one && one->IsActiveSelf();
}

// The back button is included because it carries Next when a rematch is offered.
void RummyGameResultsElements::SetNextButtonInteractable(bool interactable) {
    for (const auto* button : {&nextButton, &rematchButton, &backButton})
        if (auto* b = button->Get()) b->SetInteractable(interactable);
}

float RummyGameResultsElements::PresentDuration() const {
    return presentationParams.presentParameters.tweenDuration;
}

// Actions may capture a bare this, as the handle is checked before they run. Each delay is also
// kept in timers so that StopAllAnimations can cancel it; finished ones stay listed until that
// call clears them.
void RummyGameResultsElements::After(float seconds, Action action) {
    auto tween = std::make_shared<KVT::UI::KVTGenericTweener>(
        seconds, [handle = Engine::Handle<RummyGameResultsElements>(this), action] {
            // The layout may be gone when a delay outlives the screen.
            if (handle.Get() && action) action();
        });
    timers.push_back(tween);
    tween->Start();
}

// When dismissing, this only cancels. Otherwise it also brings the screen to its end state:
// buttons usable, the opponent's bar refreshed and the reward callback run.
void RummyGameResultsElements::StopAllAnimations(bool isDismissing) {
    if (!isDismissing) SetNextButtonInteractable(true);
    for (auto& t : timers)
        if (t && !t->tweenCompleted()) t->Remove(false, false);
    timers.clear();
    // The rest concerns the special opponent's bar and rewards, so other games are done once the
    // timers are gone.
    if (!content.leagues.specialOpponentGame()) return;
    if (auto* widget = specialOpponentProgressionWidget.Get()) {
        widget->CancelAnimations();
        if (!isDismissing) widget->Refresh();
    }
    if (!isDismissing && controller && controller->onShowSpecialOpponentRewards)
        controller->onShowSpecialOpponentRewards(displayedInEndGameFlow);
}

void RummyGameResultsElements::SetupPageTwoCommon() {
    auto* widget = specialOpponentProgressionWidget.Get();
    if (!widget) return;
    // Hidden first, so that a layout set up again for an ordinary game does not keep the bar of an
    // earlier one.
    widget->GetObject().SetActive(false);
    const RummyGameResultsLeagues& leagues = content.leagues;
    if (!leagues.specialOpponentGame()) return;
    widget->GetObject().SetActive(true);
    widget->PopulateForSpecialOpponent(leagues.specialOpponentId);
    // Has to follow the populate call, whose result it replaces with the state before the win.
    DrawSpecialOpponentBarBeforeWin();
    widget->SetGodraysEnabled(leagues.didBeatSpecialOpponent);
}

void RummyGameResultsElements::DrawSpecialOpponentBarBeforeWin() {
    if (!displayedInEndGameFlow || !content.leagues.specialOpponentGame() ||
        !content.leagues.didBeatSpecialOpponent)
        return;
    if (auto* widget = specialOpponentProgressionWidget.Get())
        widget->PopulateBeforeAnimatingProgress();
}

// Either path ends in OnAnimationsFinished. The widget's callback goes through a handle, since the
// layout may be gone by the time the bar has filled.
void RummyGameResultsElements::FinishAfterSpecialOpponentProgress() {
    auto* widget = specialOpponentProgressionWidget.Get();
    if (!widget || !content.leagues.specialOpponentGame() ||
        !content.leagues.didBeatSpecialOpponent) {
        OnAnimationsFinished();
        return;
    }
    widget->AnimateLastWinProgress([handle = Engine::Handle<RummyGameResultsElements>(this)] {
        if (auto* self = handle.Get()) self->OnAnimationsFinished();
    });
}

void RummyGameResultsElements::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* widget = specialOpponentProgressionWidget.Get()) widget->DoUpdate(timeVals);
}

void RummyGameResultsElements::HandleLayoutScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (!content.leagues.specialOpponentGame()) return;
    if (auto* widget = specialOpponentProgressionWidget.Get())
        widget->HandleScreenSizeChanged(layout);
}

// Needs a controller, which OnNextButtonPressed has checked.
void RummyGameResultsElements::FlyPointsTallyBadge() {
    RummyGameResultsController* owner = controller;
    TBXILeaguesPointsTallyBadge* tally =
        owner->leaguesPointsTallyBadge ? owner->leaguesPointsTallyBadge() : nullptr;
    // The tally is a bare pointer used again after a delay and after a callback, so this handle
    // tells whether its component still exists.
    Engine::Handle<Engine::Component> badge(tally ? &tally->BadgeComponent() : nullptr);
    // Must come before the After call below, because stopping clears the timers and would cancel
    // the new delay too. Passing true skips the base class's refresh and reward steps.
    StopAllAnimations(true);
    // With no badge to fly, the flow finishes at once instead of waiting for the growth step.
    if (!tally) {
        if (owner->onEndGameFlowFinished) owner->onEndGameFlowFinished();
        return;
    }
    tally->InitiateBadgeTransitionWithOriginImage(LeaguesPointsBadgeToAnimate());
    tally->SetPointsTallyBadgePoints(content.leagues.humanPointsChange);
    // The flow finishes once the badge has grown; the badge then flies on
    // above whatever the flow shows next.
    After(tally->InitialStepTime(), [owner, badge, tally] {
        if (owner->onEndGameFlowFinished) owner->onEndGameFlowFinished();
        if (badge.Get()) tally->ForceBadgeToTop();
    });
}

// The buttons are enabled before the completion action runs, so that action can still lock them
// again or close the screen.
void RummyGameResultsElements::OnAnimationsFinished() {
    SetNextButtonInteractable(true);
    if (onAnimationCompleteAction) onAnimationCompleteAction();
}

void RummyGameResultsElements::OnNextButtonPressed() {
    if (alreadyPressedNextButton || !controller) return;
    // Set before any callback, so a second press cannot start the next step twice. Init clears it.
    alreadyPressedNextButton = true;
    RummyGameResultsController* owner = controller;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "CongratsNewDeal",
                            nullptr);
    if (!displayedInEndGameFlow) {
        // Closing may destroy this layout: nothing of it is used after.
        auto next =
            content.leagues.awardsLeaguesPoints ? owner->onOpenLeaguesHub : owner->onNewGame;
        // The chosen callback was copied into a local beforehand, so it can still be called if
        // closing destroys this layout.
        CloseGameResultsScreen();
        if (next) next();
    } else if (content.leagues.awardsLeaguesPoints) {
        // The points tally badge carries the game's leagues points away.
        FlyPointsTallyBadge();
    } else if (owner->onEndGameFlowFinished) {
        owner->onEndGameFlowFinished();
    }
}

// Shares the pressed flag with Next, so a rematch can't start once Next was taken. Placement
// counts from 0, so any value but 0 means the person did not win.
void RummyGameResultsElements::OnRematchButtonPressed() {
    if (alreadyPressedNextButton || !controller) return;
    // A rematch against the special opponent who won has its own sound.
    if (content.leagues.specialOpponentGame() && content.humanPlacement != 0)
        controller->PlaySound("gameResultsLostToSpecialOpponentRematched",
                              RummyResultsSounds::kSingleSound);
    if (controller->onRematch) controller->onRematch();
}

// The callback may destroy this layout, so callers must not touch its members afterwards.
void RummyGameResultsElements::CloseGameResultsScreen() {
    if (controller && controller->onClose) controller->onClose();
}

}  // namespace Rummy::Results
