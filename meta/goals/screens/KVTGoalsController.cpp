/*
 * Runs the goals screen from showing to dismissal and wires the buttons and sounds of its layouts.
 * Before the view appears it composes a step queue: the old goals' award, the flip to the next
 * goals, then the current goals' award or, when nothing is awarded, a tutorial or scroll step. The
 * queue starts once the view is up, and each frame drives it together with the countdown and the
 * failsafe timer. Buttons are locked at showing and freed by whichever comes first, the end of the
 * queue or the failsafe. Button handlers pass through the goals manager, which may be absent.
 */
#include "meta/goals/screens/KVTGoalsController.h"

#include <cmath>
#include <utility>

#include "content/localization/KVTLocalization.h"
#include "engine/ui/RectTransform.h"
#include "foundations/flow/KVTSequenceableAction.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Goals {

KVTGoalsController::KVTGoalsController() = default;

// The subscription flag is still set only if the screen goes away without passing through
// ViewWillBeDismissed, which removes the delegate and clears the flag itself.
KVTGoalsController::~KVTGoalsController() {
    if (auto* m = Manager(); m && subscribedToNewGoals_)
        m->onNewGoalsReady -= Common::KVTDelegate<>(this, &KVTGoalsController::OnNewGoalsReady);
    sequencesQueue.CancelAllSequences(false);
}

void KVTGoalsController::OnDestroyed() {
    sequencesQueue.CancelAllSequences(false);
}

// An explicitly set manager wins over the registered one. The result can be null, so callers test
// it before use.
KVTGoalsManager* KVTGoalsController::Manager() const {
    return goalsManager ? goalsManager : KVTGoalsManager::instance();
}

void KVTGoalsController::Sound(std::string_view hook) const {
    if (services.playAudioHook) services.playAudioHook(hook);
}

// ---------------------------------------------------------------------------
// Building

void KVTGoalsController::Init(const UI::KVTLayout& currentLayout,
                              const UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    auto* m = Manager();
    ForEach([this, m](KVTGoalsElements& e) {
        e.goalsManager = goalsManager;
        // Sounds go through the services as they are when they play.
        e.playAudioHook = [this](std::string_view hook) { Sound(hook); };
        // These callbacks hold the controller as a raw pointer. That works because the layouts are
        // its children and are freed before it. They are set before e.Init() runs.
        for (auto& v : e.goalViews)
            if (auto* view = v.Get()) {
                view->playAudioHook = [this](std::string_view h) { Sound(h); };
                view->playAudioHookVariant = [this](std::string_view h, std::size_t variant) {
                    if (services.playAudioHookVariant) services.playAudioHookVariant(h, variant);
                };
            }
        e.Init();
        e.onButtonDoneClicked = [this] { HandleDoneButtonClicked(); };
        e.onPlayClicked = [this](std::int32_t i) { HandlePlayButtonClicked(i); };
        e.onSkipClicked = [this](std::int32_t i) { HandleSkipButtonClicked(i); };
        e.onInfoButtonClicked = [this] { HandleInfoButtonClicked(); };
        // The handler is bound only if the feature is on at this moment; whether the button shows
        // is decided at each showing, in ViewWillBeShown.
        if (m && m->isNewGoalsButtonFeatureEnabled)
            e.onNewGoalsButtonClicked = [this] { HandleNewGoalsButtonClicked(); };
    });
    // The localized prefix is looked up once and kept, so a countdown tick only copies it and
    // appends digits.
    timeLeftLabelString = Content::KVTLocalization::Get(Content::LocKey::KVT::TIME_LEFT) + " ";
    // Room for the prefix and "000:00:00", so the countdown never grows it.
    timeLeftSB.reserve(timeLeftLabelString.size() + 9);
}

// ---------------------------------------------------------------------------
// Showing and dismissing

void KVTGoalsController::ViewWillBeShown() {
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (ui) {
        ui->DismissToasts("NewGoals");
        ui->DismissToasts("GoalProgress");
    }
    FitPopupOnScreenIfNeeded();
    SetButtonsInteractable(false);
    // Steps left from an earlier showing must go before new ones are enqueued, or they would play
    // first.
    sequencesQueue.CancelAllSequences(false);
    const bool tapToSkip = ui && ui->IsTapToSkipWinAnimEnabled();
    if (tapToSkip) ui->DismissWinningAnimationCollectionPopup();
    auto* m = Manager();
    if (!m) {
        // Nothing to present: the failsafe alone frees the buttons.
        timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT;
        timeSinceShown = 0.0f;
        return;
    }

    // Old goals are awarded ahead of the flip below, while the cards still show them. After the
    // flip there would be no old card left to tick.
    const bool oldAward = m->IsAnyOldGoalAwarded() && shouldAwardGoalsIfNeeded;
    if (oldAward) EnqueueAwardPresentation(true);
    if (m->hasOldGoals()) {
        // The cleanup stays empty unless tap-to-skip is on, so an interrupted flip is completed
        // here only in that mode.
        Sequences::KVTSequenceableAction::CleanupAction cleanup;
        if (tapToSkip) {
            cleanup = [this](bool interrupted) {
                if (!interrupted) return;
                // The current step tells whether the flip had begun. If another step was running,
                // the flip is still owed and is done without a completion callback, since no queue
                // step is waiting for it.
                if (sequencesQueue.currWinningSequence() != flipAnimSequence.get()) {
                    // The flip never started: flip at once.
                    SetButtonsInteractable(true);
                    FlipToNextGoals(nullptr);
                }
                // The exchange empties the member list before the first timer is removed, so
                // anything a removal triggers finds an empty list and cannot disturb this loop.
                for (auto& t : std::exchange(flipGoalAnimCountdownTimers, {}))
                    if (t) t->Remove(true, true);
            };
        }
        auto flip = std::make_shared<Sequences::KVTSequenceableAction>(
            [this](std::function<void()> done) { FlipToNextGoals(std::move(done)); }, cleanup, true,
            false);
        // Kept so that the cleanup above can compare it with the queue's current step.
        if (tapToSkip) flipAnimSequence = flip;
        sequencesQueue.Enqueue({flip});
    }
    // Three cases set the failsafe: current goals awarded or only old ones awarded give 15
    // seconds, no award gives 6. In both award cases the skip buttons are hidden too.
    if (m->IsAnyCurrentGoalAwarded() && shouldAwardGoalsIfNeeded) {
        EnqueueAwardPresentation(false);
        SetSkipButtonsVisible(false);
        timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD;
    } else if (oldAward) {
        SetSkipButtonsVisible(false);
        timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD;
    } else {
        timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT;
        // With no award to present, the queue gets one closing step: the tutorial if it has never
        // been shown, otherwise a scroll. Each path calls done or hands it on; a path that dropped
        // it would leave the step unfinished and the buttons waiting for the failsafe.
        sequencesQueue.Enqueue({std::make_shared<Sequences::KVTSequenceableAction>(
            [this, m](std::function<void()> done) {
                if (m->hasEverShownGoalsTutorial) {
                    ScrollToNextRelevantGoal(std::move(done));
                } else if (services.showGoalsTutorialPopup) {
                    services.showGoalsTutorialPopup(std::move(done));
                } else {
                    done();
                }
            },
            nullptr, true, false)});
    }
    SetNewGoalsButtonsVisible(m->isNewGoalsButtonFeatureEnabled && m->AreAllNormalGoalsAwarded());
    // The flag keeps a second showing without a dismissal between from adding the delegate twice.
    if (!subscribedToNewGoals_) {
        m->onNewGoalsReady += Common::KVTDelegate<>(this, &KVTGoalsController::OnNewGoalsReady);
        subscribedToNewGoals_ = true;
    }
    // Zero arms the failsafe in DoUpdate; a negative value means it is off.
    timeSinceShown = 0.0f;
}

void KVTGoalsController::StartQueue() {
    sequencesQueue.BeginSequences([this] { OnSequencesComplete(); });
}

// Steps are enqueued in ViewWillBeShown but begin only here, so none plays before the view is up.
void KVTGoalsController::ViewWasShown() {
    StartQueue();
}

void KVTGoalsController::ViewWillBeDismissed() {
    if (auto* m = Manager(); m && subscribedToNewGoals_) {
        m->onNewGoalsReady -= Common::KVTDelegate<>(this, &KVTGoalsController::OnNewGoalsReady);
        subscribedToNewGoals_ = false;
        // The badge is refreshed only along with the unsubscription, so a repeated call does not
        // refresh it again.
        if (m->updateGoalsButtonBadge) m->updateGoalsButtonBadge();
    }
    sequencesQueue.CancelAllSequences(false);
    // Comes after the cancel because the flip step's cleanup can turn the buttons on; this order
    // leaves them off.
    SetButtonsInteractable(false);
}

// The screen's object ends with its dismissal. Callbacks that may run later, such as those of
// message boxes, therefore hold a Handle and test it.
void KVTGoalsController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const UI::KVTPresentationParams* KVTGoalsController::GetPresentationParams() {
    return Displayed() ? Displayed()->GetPresentationParams() : nullptr;
}

Engine::Object* KVTGoalsController::GetPresentationTarget() {
    return Displayed() ? Displayed()->GetPresentationTarget() : nullptr;
}

void KVTGoalsController::FitPopupOnScreenIfNeeded() {
    auto* e = Displayed();
    auto* target = e ? e->GetPresentationTarget() : nullptr;
    auto* rect = target ? Engine::UI::RectTransform::Of(*target) : nullptr;
    auto* screen = Engine::UI::RectTransform::Of(GetObject());
    if (!rect || !screen) return;
    // The height saved by an earlier shrink is put back before measuring, so the popup can grow
    // again. If its height equals its size delta, a 1200 popup on a 1000 screen saves 1200 and
    // becomes 1000; on a later 1400 screen it returns to 1200 and stays. The saved height lives in
    // each layout, and zero means it was never shrunk.
    if (e->originalSizeDeltaY > 0)
        rect->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, e->originalSizeDeltaY);
    const float screenHeight = screen->GetRect().height;
    if (rect->GetRect().height > screenHeight) {
        e->originalSizeDeltaY = rect->SizeDelta().y;
        rect->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, screenHeight);
    }
}

void KVTGoalsController::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // The fit is put off through a zero-length tween, and the screen may be gone by then, hence
    // the Handle.
    Engine::Handle<KVTGoalsController> self(this);
    std::make_shared<UI::KVTGenericTweener>(0.0f, [self] {
        if (auto* c = self.Get()) c->FitPopupOnScreenIfNeeded();
    })->Start();
    if (!awardSequenceRunning) return;
    // The XP bar takes the new layout too; the current step jumps to its end
    // state and the queue waits a frame.
    if (services.progressionScreenSizeChanged) services.progressionScreenSizeChanged(layout);
    // The waiting step must be in front before SkipSequence ends the current one, otherwise the
    // queue would move straight on to the next award step.
    sequencesQueue.InsertAtFront(std::make_shared<Sequences::KVTSequenceableAction>(
        [](std::function<void()> done) {
            std::make_shared<UI::KVTGenericTweener>(0.0f, std::move(done))->Start();
        },
        nullptr, false, false));
    sequencesQueue.SkipSequence();
}

// ---------------------------------------------------------------------------
// Frames

void KVTGoalsController::AppendTimeLeft(std::int64_t seconds, std::string& out) {
    // A negative time is shown as zero. Hours do not wrap into days: 3725 gives "01:02:05" and
    // 360000 gives "100:00:00".
    if (seconds < 0) seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const int minutes = static_cast<int>((seconds / 60) % 60);
    const int secs = static_cast<int>(seconds % 60);
    // Hours are produced lowest digit first and then written out backwards. The largest 64-bit
    // second count has 16 hour digits, so 24 places are enough.
    char digits[24];
    int n = 0;
    std::int64_t h = hours;
    do {
        digits[n++] = static_cast<char>('0' + h % 10);
        h /= 10;
    } while (h > 0);
    // Pads a single digit to two; being stored last, the zero comes out first.
    if (n < 2) digits[n++] = '0';
    while (n > 0) out.push_back(digits[--n]);
    out.push_back(':');
    out.push_back(static_cast<char>('0' + minutes / 10));
    out.push_back(static_cast<char>('0' + minutes % 10));
    out.push_back(':');
    out.push_back(static_cast<char>('0' + secs / 10));
    out.push_back(static_cast<char>('0' + secs % 10));
}

void KVTGoalsController::UpdateCountdown(float realDelta) {
    // Both timers start at the largest float, so the first frame with a manager reads the real
    // refresh time. After that the value is counted down locally and read again after more than 10
    // seconds, or on any frame where it has reached zero.
    secondsSinceLastTimeSync += realDelta;
    approxSecondsToRefreshTime -= realDelta;
    auto* m = Manager();
    if (m && (secondsSinceLastTimeSync > SECONDS_BETWEEN_TIME_SYNCS ||
              approxSecondsToRefreshTime <= 0.0f)) {
        approxSecondsToRefreshTime = static_cast<float>(
            (m->nextGoalRefreshTime() - Common::KVTDateTime::Now()).TotalSeconds());
        secondsSinceLastTimeSync = 0.0f;
    }
    // The fraction is cut off, so 59.9 and 59.1 both give 59 and the labels are rebuilt only when
    // the whole second changes.
    const auto whole = static_cast<std::int32_t>(approxSecondsToRefreshTime);
    if (whole == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = whole;
    timeLeftSB.assign(timeLeftLabelString);
    AppendTimeLeft(whole, timeLeftSB);
    ForEach([this](KVTGoalsElements& e) { e.SetTimeLeftSB(timeLeftSB); });
}

void KVTGoalsController::DoUpdate(Common::KVTTimeVals timeVals) {
    // The countdown follows real time, while the failsafe below adds up game time, so the two can
    // run at different rates.
    UpdateCountdown(timeVals.deltaRealTime());
    sequencesQueue.DoUpdate(timeVals);
    if (timeSinceShown >= 0.0f) {
        timeSinceShown += timeVals.deltaGameTime();
        if (timeSinceShown >= timeToFailsafeRefresh) {
            SetButtonsInteractable(true);
            // Disarms the failsafe so that it fires once per showing.
            timeSinceShown = -1.0f;
        }
    }
}

// ---------------------------------------------------------------------------
// Forwarded to every layout

void KVTGoalsController::SetPlayButtonsVisible(bool visible) {
    ForEach([visible](KVTGoalsElements& e) { e.SetPlayButtonsVisible(visible); });
}
void KVTGoalsController::SetSkipButtonsVisible(bool visible) {
    ForEach([visible](KVTGoalsElements& e) { e.SetSkipButtonsVisible(visible); });
}
void KVTGoalsController::SetNewGoalsButtonsVisible(bool visible) {
    ForEach([visible](KVTGoalsElements& e) { e.SetNewGoalsButtonsVisible(visible); });
}
void KVTGoalsController::SetTMPSpriteAssetForDescText(const std::string& spriteAsset) {
    ForEach([&spriteAsset](KVTGoalsElements& e) { e.SetTMPSpriteAssetForDescText(spriteAsset); });
}
void KVTGoalsController::SetButtonsInteractable(bool interactable) {
    ForEach([interactable](KVTGoalsElements& e) { e.SetAllButtonsInteractable(interactable); });
}
void KVTGoalsController::CancelGoalFlipTweens() {
    ForEach([](KVTGoalsElements& e) { e.StopAllGoalFlipTweeners(); });
}
void KVTGoalsController::ReloadGoalView() {
    ForEach([](KVTGoalsElements& e) { e.ReloadGoalView(); });
}
void KVTGoalsController::EnableGoalViews() {
    ForEach([](KVTGoalsElements& e) {
        for (auto& v : e.goalViews)
            if (auto* view = v.Get()) view->SetViewEnabled(true, false);
    });
}

// The normal end of a showing, reached through the callback given to BeginSequences.
void KVTGoalsController::OnSequencesComplete() {
    SetButtonsInteractable(true);
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (ui && ui->IsTapToSkipWinAnimEnabled()) ui->SetTapToSkipVisibility(false, true, 0.0f);
}

// Matches the current-goal award case of ViewWillBeShown; an award for old goals alone does not
// count.
bool KVTGoalsController::WillShowGoalAnimations() const {
    auto* m = Manager();
    return m && m->IsAnyCurrentGoalAwarded() && shouldAwardGoalsIfNeeded;
}

bool KVTGoalsController::DoSimpleSkipOfGoalsAnimationsSequence() {
    // The flag is true by default, so without an award under way this refuses and leaves the
    // screen open.
    if (goalAwardSequenceDone) return false;
    sequencesQueue.CancelAllSequences(true);
    if (auto* m = Manager()) m->AwardAndUpdateGoalsDuringSimpleSkipOfGoalsAnimationSequence();
    CloseGoalsDialog();
    return true;
}

void KVTGoalsController::CloseGoalsDialog() {
    // Only a showing screen closes: a second tap while it leaves does nothing.
    if (auto* stack = services.viewStack) {
        if (!stack->IsViewDisplayed(this) || stack->IsDismissing(this)) return;
        stack->DismissView(this, nullptr, {}, true, true, true);
    }
    // Without a view stack only this callback runs. It is copied first, so it may replace the
    // member while it is running.
    if (auto done = delOnDoneButtonPressed) done();
}

// ---------------------------------------------------------------------------
// Buttons

bool KVTGoalsController::HandleBackButtonPressed() {
    // Back acts like the done button and only while that button can be pressed. The press counts
    // as handled either way, so it does not pass on to anything else while the buttons are locked.
    if (Displayed() && Displayed()->GetDoneButtonInteractable()) CloseGoalsDialog();
    return true;
}

void KVTGoalsController::HandleDoneButtonClicked() {
    CloseGoalsDialog();
}

void KVTGoalsController::HandleInfoButtonClicked() {
    if (services.showGoalsTutorialPopup) services.showGoalsTutorialPopup(nullptr);
}

void KVTGoalsController::HandleNewGoalsButtonClicked() {
    Sound("uiButtonRV");
    if (auto* m = Manager()) m->RefreshGoalsFromNewGoalsButton();
}

void KVTGoalsController::HandleSkipButtonClicked(std::int32_t slot) {
    auto* m = Manager();
    KVTGoal* goal = m ? m->GetActiveGoalAtIndex(slot) : nullptr;
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (!m || !goal) return;
    // The message box may be answered after the screen is gone; the Handle then turns the skip
    // into nothing.
    Engine::Handle<KVTGoalsController> self(this);
    auto skip = [self, slot] {
        if (auto* c = self.Get()) c->SkipGoal(slot);
    };
    using Color = Common::KVTMessageBoxButton::ButtonColor;
    // The first skip ever asks for confirmation, and later ones ask only if the goal has active
    // progress. Without a UI manager the goal is skipped unasked.
    if (!m->hasEverSkippedGoal && ui) {
        Common::KVTMessageBoxConfig box;
        box.title = "GOAL_SKIP_TITLE";
        box.image = "Message Box Images/img_messagebox_skip";
        box.message = "GOAL_SKIP_MESSAGE_UNLIMITED";
        box.button1 = {"CANCEL", nullptr, Color::Red};
        box.button2 = {"YES", skip, Color::Blue};
        ui->ShowMessageBox(std::move(box));
    } else if (goal->HasActiveProgress() && ui) {
        Common::KVTMessageBoxConfig box;
        box.title = "GOAL_SKIP_IN_PROGRESS_TITLE";
        box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
        box.message = "GOAL_SKIP_IN_PROGRESS_MESSAGE";
        box.button1 = {"CANCEL", nullptr, Color::Red};
        box.button2 = {"GOAL_SKIP_IN_PROGRESS_CONFIRM_BUTTON", skip, Color::Blue};
        ui->ShowMessageBox(std::move(box));
    } else {
        skip();
    }
}

void KVTGoalsController::SkipGoal(std::int32_t slot) {
    bool scrolling = false;
    // A skip during a scroll in any layout is dropped, not postponed.
    ForEach([&scrolling](KVTGoalsElements& e) { scrolling = scrolling || e.IsScrolling(); });
    auto* m = Manager();
    if (scrolling || !m) return;
    // The manager changes the goal before the cards move. Each layout looks up the slot's goal
    // when its scroll ends, so the flip shows the one active at that time.
    m->SkipGoalAtIndex(slot);
    ForEach([m, slot](KVTGoalsElements& e) {
        Engine::Handle<KVTGoalsElements> layout(&e);
        e.ScrollToGoalAtIndex(
            slot, true,
            [layout, m, slot] {
                if (auto* l = layout.Get())
                    l->AnimateFlipToGoal(slot, m->GetActiveGoalAtIndex(slot), nullptr);
            },
            false);
    });
}

void KVTGoalsController::HandlePlayButtonClicked(std::int32_t slot) {
    auto* m = Manager();
    if (!m) return;
    Engine::Handle<KVTGoalsController> self(this);
    auto deal = [self, slot] {
        if (auto* c = self.Get()) c->DealGoalGame(slot);
    };
    // With a game in progress, dealing waits for a forfeit dialog, the custom one taking
    // precedence over the service's. If neither is set, the tap has no effect.
    const bool inProgress = services.isGameInProgress && services.isGameInProgress();
    if (!inProgress) {
        deal();
    } else if (delCreateCustomForfeitDialog) {
        delCreateCustomForfeitDialog(deal);
    } else if (services.showDealForfeitPopup) {
        // The goals variant of the popup needs both: the goal requires a specific deal, and the
        // current game is valid for it.
        const bool goalsVariant = m->IsSpecificDealRequiredForGoalAtIndex(slot) &&
                                  m->IsCurrentGameValidForGoalAtIndex(slot);
        services.showDealForfeitPopup(deal, goalsVariant);
    }
}

void KVTGoalsController::DealGoalGame(std::int32_t slot) {
    auto* m = Manager();
    if (services.viewStack) services.viewStack->DismissView(this, nullptr, {}, true, true, true);
    for (const auto& action : onCloseToDealGoalGame)
        if (action) action();
    if (auto* ui = Common::KVTIUIManagerBase::instance())
        ui->DismissWinningAnimationCollectionPopup();
    // Without a manager the screen still closes and the close actions still run, but nothing is
    // dealt and the dealt callback stays silent.
    if (!m) return;
    // Logged before the deal, so the event describes the goal as it stood when play was pressed.
    if (KVTGoal* goal = m->GetActiveGoalAtIndex(slot))
        m->LogGoalAnalyticEvent("GoalScreenStart", *goal);
    m->DealGameForGoalAtIndex(slot);
    if (auto dealt = onGoalGameDealt) dealt();
}

}  // namespace KVT::Goals
