// The card-game UI manager's smaller features: the goal trackers over the
// table, the toolbar Play button's badge, the emote picker, the curtains
// transition between screens and the daily challenger's calendar, toast and
// reveal popup.
#include <memory>

#include "engine/core/Object.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "online/TBXIOnlineGameManager.h"
#include "player/emotes/TBXICustomizeEmotePicker.h"
#include "ui/controls/toasts/KVTToastConfig.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/directory/TBXSubDefinitions.h"
#include "ui/shell/flows/KVTDailyChallengeCalendarRequests.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"

namespace TBX::UI {

using KVT::UI::KVTIPresentableUIView;
using KVT::UI::KVTUIManagerServices;

namespace {

// A view held across a wait: a scene component is asked whether it still
// lives, so a view destroyed behind the curtains is not touched.
struct HeldView {
    // Used as the set key and returned by Get() only after the liveness check, so for a component
    // this pointer is not followed on its own after a wait.
    KVTIPresentableUIView* view = nullptr;
    Engine::Handle<Engine::Component> component;
    bool isComponent = false;

    explicit HeldView(KVTIPresentableUIView* v) : view(v) {
        if (auto* c = dynamic_cast<Engine::Component*>(v)) {
            component = c;
            isComponent = true;
        }
    }
    // A null view gives null, since the cast in the constructor leaves isComponent false. A view
    // that is no component has no handle to ask, so it is returned as it is and has to outlive the
    // wait.
    KVTIPresentableUIView* Get() const {
        return !isComponent || component.IsAlive() ? view : nullptr;
    }
};

// The view's own presentation target wins; without one, a view that is a component stands for its
// scene object. Null means there is nothing to move, so callers test the result before they touch
// a transform.
Engine::Object* TargetOf(KVTIPresentableUIView* view) {
    if (!view) return nullptr;
    if (Engine::Object* target = view->GetPresentationTarget()) return target;
    auto* component = dynamic_cast<Engine::Component*>(view);
    return component ? &component->GetObject() : nullptr;
}

// Runs the action after the curtains' hold (at the next frame when there is none).
void AfterHold(float seconds, std::function<void()> action) {
    std::make_shared<KVT::UI::KVTGenericTweener>(seconds, std::move(action))->Start();
}

}  // namespace

// [SECTION] widgets over the table

Engine::Object* TBXUIManager::GetPlayfieldWidgetAnchorObject() const {
    return playfieldWidgetAnchor ? &playfieldWidgetAnchor->GetAnchorObject() : nullptr;
}

void TBXUIManager::PushPlayfieldWidgetTracker(TBXIWidgetTracker* tracker) {
    if (playfieldWidgetAnchor) playfieldWidgetAnchor->PushTracker(tracker);
}

void TBXUIManager::SetWidgetInteraction(bool allow) {
    if (playfieldWidgetAnchor) playfieldWidgetAnchor->SetTrackerInteractable(allow);
}

void TBXUIManager::ToggleToolbar(std::function<void()> onCompleted) {
    // The base toggles first because IsToolbarShowing() is read afterwards; asked before the call,
    // it would give the trackers the state the toolbar is leaving.
    KVTUIManager::ToggleToolbar(std::move(onCompleted));
    if (playfieldWidgetAnchor && toolBar)
        playfieldWidgetAnchor->SetTrackerVisibility(toolBar->IsToolbarShowing());
}

void TBXUIManager::ShowHUD(bool show) {
    KVTUIManager::ShowHUD(show);
    // Takes the argument and does not look at the toolbar, so whichever of ShowHUD and
    // ToggleToolbar ran last decides whether the trackers are visible.
    if (playfieldWidgetAnchor) playfieldWidgetAnchor->SetTrackerVisibility(show);
}

// [SECTION] play-menu badges

bool TBXUIManager::ShouldBadgePlayMenu() const {
    // The play menu's flow has the say when there is one; without it, the manager's own tutorial
    // check stands in. During a tutorial none of the badge sources below is asked.
    const bool nonTutorial = playMenuFlow ? playMenuFlow->AreNonTutorialPlayMenuFeaturesEnabled()
                                          : !IsTutorialGameActive();
    if (!nonTutorial) return false;
    using TBX::Online::TBXIOnlineGameManager;
    // The order matters: instance() is dereferenced only after IsOnlineEnabled() has answered yes.
    const bool ticketBadge = TBXIOnlineGameManager::IsOnlineEnabled() &&
                             TBXIOnlineGameManager::instance()->shouldBadgeForTicket;
    return ticketBadge || KVTUIManagerServices::Ask(dynamicEventCollectionWantsPlayBadge) ||
           KVTUIManagerServices::Ask(dailyChallengerShowsBadgeNotifications);
}

void TBXUIManager::RefreshPlayMenuBadges() {
    // A no from ShouldBadgePlayMenu leaves the Play button as it is. The leagues hub's badges are
    // refreshed in either case, also when there is no toolbar.
    if (toolBar && ShouldBadgePlayMenu()) toolBar->AttachBadgeToPlayButton();
    KVTUIManagerServices::Run(refreshLeaguesHubNextGameBadges);
}

// [SECTION] emote picker

KVT::UI::KVTICustomizePicker* TBXUIManager::ShowEmotePickerMenu(std::string_view openingPlace,
                                                                std::function<void()> argOnSave) {
    using Picker = KVT::UI::KVTICustomizePicker;
    // One customization picker at a time, of whatever kind: the request is dropped before it is
    // logged, and argOnSave is not kept.
    if (IsShowingUI<Picker>()) return nullptr;
    LogEvent("OpenEmoteSelector", {{"parameter_emote_entry_point", std::string(openingPlace)}});
    const auto* emotes = prefabDefs().GetSubDefinition<TBXEmoteLazyLoadingDefinitions>();
    // A missing sub-definition and a missing entry both end as an empty path, so the one test
    // below covers the two cases.
    const std::string path = emotes ? emotes->Path("customizeEmoteMenu") : std::string();
    if (path.empty()) {
        LogUnsetEntryOnce("customizeEmoteMenu");
        return nullptr;
    }
    auto* picker = KVT::UI::InstantiateControllerFromTemplate<Picker>(*this, World(), path);
    if (!picker) return nullptr;
    // The emote picker is set up with no hosting page before it is configured.
    auto* emotePicker = dynamic_cast<TBX::Customization::TBXICustomizeEmotePicker*>(picker);
    if (emotePicker) emotePicker->Init(nullptr);
    picker->Configure(Picker::CustomizationPage::SingleExtension,
                      customizationHost ? customizationHost->CustomizationOptions() : nullptr,
                      Picker::CustomizationType::Extension);
    // Only the emote picker has a save callback of its own. Another picker built from the template
    // gets the action on its preview button instead, so argOnSave is moved into exactly one of the
    // two.
    if (emotePicker)
        emotePicker->SetOnSaveCallback(std::move(argOnSave));
    else
        picker->SetPreviewButtonCB(std::move(argOnSave));
    ShowView(picker, nullptr, {}, true, true, false);
    return picker;
}

// [SECTION] curtains transition

void TBXUIManager::ShowViewWithCurtainsTransition(KVTIPresentableUIView* view,
                                                  std::function<void()> onComplete) {
    // On this return, and on the one for a view already waiting or displayed, onComplete is not
    // run. A caller must not count on it for a request that is turned down.
    if (!view) return;
    TBXCurtainTransitionView* curtains = curtainsTransitionView.Get();
    if (!curtains) {
        ShowView(view, nullptr, std::move(onComplete), true, true, false);
        return;
    }
    // While the curtains close, the view is not displayed yet, so IsViewDisplayed alone would let
    // a second request through. The set covers that gap, from here until showNow runs.
    if (curtainsShowingViews.count(view) || IsViewDisplayed(view)) return;
    curtainsShowingViews.insert(view);
    Engine::Object* target = TargetOf(view);
    // The gap is the view's size divided by GAP_FROM_ANCHOR_FACTOR. With a factor of 4, for
    // example, a view of 400 by 800 would get a gap of 100 by 200. Without a target it stays zero.
    const Engine::Vector2 gap =
        target ? CalculateViewSize(target) * (1.0f / GAP_FROM_ANCHOR_FACTOR) : Engine::Vector2{};
    const KVT::UI::KVTPresentationParams* params = view->GetPresentationParams();
    // The view's own presentation settings name the anchor it comes to rest at; a view without
    // settings takes the framework's default direction.
    const KVT::UI::KVTAnchor to = params ? params->presentParameters.toDirection
                                         : KVT::UI::KVTPresentationParameter::DEFAULT_TO_DIRECTION;
    const Engine::Vector2 offScreen = GetCanvasPosition(KVT::UI::KVTAnchor::Bottom, gap);
    const Engine::Vector2 onScreen = GetCanvasPosition(to, gap);
    // Parked at the bottom position until showNow puts it in place, so the view does not stand at
    // its final position while the curtains are still closing.
    if (target) target->GetTransform().SetLocalPosition({offScreen.x, offScreen.y, 0.0f});
    if (auto* dimmable = dynamic_cast<KVT::UI::KVTIDimmableView*>(view))
        if (auto* dimmer = dimmable->dimmer()) dimmer->Clear(true);

    const HeldView held(view);
    // Both outcomes of CloseCurtain run this same step, at once or after the hold. It keeps the
    // HeldView by value, so it can tell at that later moment whether the view still lives.
    auto showNow = [this, held, view, onScreen] {
        // Erased before the liveness check, and by pointer value alone. Were a destroyed view to
        // leave its address in the set, a later view created at the same address would be refused
        // as already waiting.
        curtainsShowingViews.erase(view);
        KVTIPresentableUIView* v = held.Get();
        if (!v) return;
        // The target is looked up again from the living view; the one found before the wait may be
        // gone by now.
        if (Engine::Object* t = TargetOf(v))
            t->GetTransform().SetLocalPosition({onScreen.x, onScreen.y, 0.0f});
        ShowView(v, nullptr, {}, false, false, false);
    };
    // The curtains can be destroyed during the closing or the hold, so the callbacks ask this
    // handle each time instead of keeping the raw pointer.
    Engine::Handle<TBXCurtainTransitionView> curtainsHandle(curtains);
    curtains->CloseCurtain(
        [curtainsHandle, showNow, onComplete = std::move(onComplete)](bool interrupted) {
            // An interrupted closing skips the hold and the opening: the view is shown at once,
            // the curtains are sent to the top after it because showing it may change the order,
            // and onComplete follows directly.
            if (interrupted) {
                showNow();
                if (auto* c = curtainsHandle.Get()) c->SendToTop();
                if (onComplete) onComplete();
                return;
            }
            TBXCurtainTransitionView* c = curtainsHandle.Get();
            // With the curtains gone the hold is zero seconds, and the view is still shown through
            // the same path.
            AfterHold(c ? c->transitionHoldSeconds() : 0.0f, [curtainsHandle, showNow, onComplete] {
                showNow();
                // Asked again because the hold is another wait. onComplete runs after the opening
                // when the curtains live and directly when they do not, so the caller hears back
                // even if the view itself was destroyed meanwhile.
                if (auto* c = curtainsHandle.Get())
                    c->OpenCurtain([onComplete](bool) {
                        if (onComplete) onComplete();
                    });
                else if (onComplete)
                    onComplete();
            });
        });
}

void TBXUIManager::DismissViewWithCurtainsTransition(KVTIPresentableUIView* view,
                                                     std::function<void()> onComplete) {
    if (!view) return;
    TBXCurtainTransitionView* curtains = curtainsTransitionView.Get();
    if (!curtains) {
        DismissView(view, nullptr, std::move(onComplete), true, true, true);
        return;
    }
    // IsDismissing knows only dismissals that have started; the set covers those still waiting for
    // the curtains. A view that is not displayed has nothing to dismiss. In all three cases
    // onComplete is not run.
    if (IsDismissing(view) || curtainsDismissingViews.count(view) || !IsViewDisplayed(view)) return;
    curtainsDismissingViews.insert(view);
    const HeldView held(view);
    auto dismissNow = [this, held, view] {
        // As when showing, the entry goes first, so a view destroyed behind the curtains does not
        // stay listed as waiting.
        curtainsDismissingViews.erase(view);
        if (KVTIPresentableUIView* v = held.Get()) DismissView(v, nullptr, {}, false, true, true);
    };
    Engine::Handle<TBXCurtainTransitionView> curtainsHandle(curtains);
    curtains->CloseCurtain([curtainsHandle, dismissNow,
                            onComplete = std::move(onComplete)](bool interrupted) {
        if (interrupted) {
            dismissNow();
            // Unlike the showing case, the curtains are told to open here, and onComplete does not
            // wait for that opening.
            if (auto* c = curtainsHandle.Get()) c->OpenCurtain({});
            if (onComplete) onComplete();
            return;
        }
        TBXCurtainTransitionView* c = curtainsHandle.Get();
        AfterHold(c ? c->transitionHoldSeconds() : 0.0f, [curtainsHandle, dismissNow, onComplete] {
            dismissNow();
            if (auto* c = curtainsHandle.Get())
                c->OpenCurtain([onComplete](bool) {
                    if (onComplete) onComplete();
                });
            else if (onComplete)
                onComplete();
        });
    });
}

// [SECTION] daily challenger

KVT::Common::KVTIDailyChallengesScreen* TBXUIManager::CreateDailyChallengesMenu() {
    KVT::Common::KVTIDailyChallengesScreen* menu = KVTUIManager::CreateDailyChallengesMenu();
    // Set at creation, so a calendar made through ShowDailyChallengesUI closes through the same
    // handler, with its toast, leagues hub and log event.
    if (menu) menu->SetOnCloseButtonCallback([this] { OnDailyChallengerCloseButtonPressed(); });
    return menu;
}

KVT::UI::KVTICustomizePreview* TBXUIManager::ShowCustomizePreviewer(
    KVT::UI::KVTCustomizeMode mode, BackgroundPtr background, CardFacePtr cardFace,
    CardBackPtr cardBack, std::function<void()> onSet, std::function<void()> onCancel) {
    // The look in use now, compared by id once the choice is applied.
    const KVT::UI::KVTCustomizationChoice inUse = customizationHost
                                                      ? customizationHost->CurrentCustomization()
                                                      : KVT::UI::KVTCustomizationChoice{};
    // Nothing chosen is no change, and a choice where nothing was in use is one. Otherwise the ids
    // decide: choosing again the background already in use gives false, even through another
    // object.
    const auto differs = [](const auto& chosen, const auto& before) {
        return chosen && (!before || chosen->UniqueId() != before->UniqueId());
    };
    // Worked out before the choices are moved into the base call below, which may leave them
    // empty. The card face is left out, so changing only the face does not bring up the
    // tournament's popup.
    const bool changesTournamentLook =
        differs(background, inUse.background) || differs(cardBack, inUse.cardBack);
    auto set = [this, changesTournamentLook, onSet = std::move(onSet)] {
        if (onSet) onSet();
        // The tournament is asked about when the choice is applied, not when the previewer opens,
        // and after onSet, so the popup follows a change already made.
        if (changesTournamentLook && KVTUIManagerServices::Ask(isTournamentGameActive))
            KVTUIManagerServices::Run(showTournamentCustomizationUpdatePopup);
    };
    return KVTUIManager::ShowCustomizePreviewer(mode, std::move(background), std::move(cardFace),
                                                std::move(cardBack), std::move(set),
                                                std::move(onCancel));
}

KVT::Common::KVTIDailyChallengesScreen* TBXUIManager::ShowDailyChallengesUI(
    std::function<void()> onTweenIn, const std::string& entryPoint) {
    PauseGameplayTimer();
    KVT::Common::KVTIDailyChallengesScreen* menu = dailyChallengesScreen();
    // The kept screen is used again when there is one; only a missing one is created.
    if (!menu && !(menu = CreateDailyChallengesMenu())) return nullptr;
    menu->SelectDay(GetBestDailyChallengeSelection());
    // The view comes from dailyChallengesView() and not from menu, so creating the menu must also
    // have set the screen this accessor returns.
    ShowView(dailyChallengesView(), nullptr, std::move(onTweenIn), true, true, false);
    // Holds only until play is pressed: OnDailyChallengePlayPressed then writes an entry point
    // based on the chosen day's state.
    menu->dealEntryPoint() = entryPoint;
    if (auto* dc = KVT::Common::KVTIDailyChallengesManager::instance()) dc->OnUIShown();
    LogEvent("ShowDailyDeals");
    return menu;
}

void TBXUIManager::OnDailyChallengePlayPressed() {
    // Comes before everything else so that the leagues game is already put aside when either
    // branch below starts a deal.
    KVTUIManagerServices::Run(suspendLeaguesGame);
    const KVT::System::DateTime date = GetSelectedDate();
    const auto* dc = KVT::Common::KVTIDailyChallengesManager::instance();
    // Without a manager both answers are false, so the day counts as not completed and takes the
    // calendar's way.
    const bool completed = dc && dc->archives().HasChallengeBeenCompleted(date);
    const bool replayable = dc && dc->IsValidReplayDate(date);
    const std::string entry = KVT::UI::CalendarPlayEntryPoint(completed, replayable);
    if (auto* menu = dailyChallengesScreen()) menu->dealEntryPoint() = entry;
    // Recorded before the deal is started, so that whatever reads the last known entry point while
    // dealing finds this one.
    if (services().setLastKnownEntryPoint) services().setLastKnownEntryPoint(entry);
    // A day already won is dealt again as it is; another goes the calendar's way.
    if (completed) {
        if (services().dealDailyChallenge) services().dealDailyChallenge(date);
    } else {
        OnDailyChallengesMenuPlayPressed();
    }
    SendDailyChallengeButtonAnalytics(date);
    // Dismisses directly and not through the close button's handler, which could also show the
    // resume toast or open the leagues hub.
    DismissDailyChallengesUI();
}

void TBXUIManager::OnDailyChallengerCloseButtonPressed() {
    if (!IsDailyChallengesUIShowing()) return;
    DismissDailyChallengesUI();
    // The toast is for a deal already on the table. ShowDailyChallengeToast asks isDealing again,
    // and with the answer still no it picks the text with RESUME in its key.
    if (!KVTUIManagerServices::Ask(services().isDealing)) ShowDailyChallengeToast();
    if (!KVTUIManagerServices::Ask(services().isGameInProgress))
        KVTUIManagerServices::Run(openLeaguesHub);
    LogEvent(KVTUIManagerServices::Routing::TreasureData, "DCCalendarClose", {});
}

void TBXUIManager::DismissDailyChallengesUI() {
    // The result screens may be null, and each view is tested on its own, so calling this with
    // nothing open, or while a dismissal is running, starts no second one.
    for (KVTIPresentableUIView* view : {dailyChallengesView(), dailyChallengerResultsWinController,
                                        dailyChallengerResultsLoseController})
        if (view && IsViewDisplayed(view) && !IsDismissing(view))
            DismissView(view, nullptr, {}, true, true, true);
}

void TBXUIManager::ShowDailyChallengeToast() {
    ShowDailyChallengerToast(KVTUIManagerServices::Ask(services().isDealing));
}

void TBXUIManager::ShowDailyChallengerToast(bool isDealing) {
    const auto* dc = KVT::Common::KVTIDailyChallengesManager::instance();
    const KVT::Common::KVTDealBase* deal = CurrentDeal();
    // The manager and the deal are tested before deal->date is read. The toast then needs that
    // date's challenge to be in progress and no replay to be running.
    if (!dc || !deal || !dc->IsChallengeInProgress(deal->date) ||
        KVTUIManagerServices::Ask(services().isReplayRunning))
        return;
    const std::string text = TextFormat(isDealing ? "DAILY_CHALLENGER_INGAME_YOUROPPONENT"
                                                  : "DAILY_CHALLENGER_INGAME_RESUME_YOUROPPONENT",
                                        dc->FormatDailyChallengeDateRegionAware(deal->date));
    auto config = std::make_shared<KVT::UI::KVTToastConfig>(
        text, KVT::UI::ToastImages::DailyChallenge, DAILY_CHALLENGE_TOAST_SHOW_DURATION, nullptr,
        nullptr, true);
    EnqueueToast(KVT::UI::KVTToastManager::ToastType::DailyChallenge, std::move(config));
}

TBXIDailyChallengerFeatureReveal* TBXUIManager::ShowDailyChallengerFeatureRevealPopup() {
    auto* built =
        InstantiateEntry<KVT::UI::KVTIMultiLayoutUI>("dailyChallengerFeatureRevealControllerPath");
    // One object seen in three ways: the interface takes the button callbacks, the component gives
    // the handle and the scene object, and the view is what gets shown and dismissed.
    auto* popup = dynamic_cast<TBXIDailyChallengerFeatureReveal*>(built);
    auto* component = dynamic_cast<Engine::Component*>(built);
    auto* view = dynamic_cast<KVTIPresentableUIView*>(built);
    // A null from the template also lands here, since casting null gives null. An object that
    // lacks one of the three types is destroyed at once, so it does not stay in the scene unshown.
    if (!popup || !component || !view) {
        if (component) World().DestroyNow(component->GetObject());
        return nullptr;
    }
    dailyChallengerFeatureRevealController = component;
    // The callbacks keep their own handle, so they act on this popup even if the member has since
    // been pointed at a newer one.
    Engine::Handle<Engine::Component> handle(component);
    auto dismiss = [this, handle] {
        // Once the popup is destroyed the handle gives null and so does the cast, so a late press
        // dismisses nothing.
        if (auto* p = dynamic_cast<KVTIPresentableUIView*>(handle.Get()))
            DismissView(p, nullptr, {}, true, true, true);
    };
    // The buttons are wired before ShowView, so the popup is never on screen without its actions.
    popup->InitButtonCallbacks(
        [this, dismiss] {
            dismiss();
            ShowCalendarOrDealDailyChallenge();
        },
        dismiss);
    ShowView(view, nullptr, {}, true, true, false);
    return popup;
}

}  // namespace TBX::UI
