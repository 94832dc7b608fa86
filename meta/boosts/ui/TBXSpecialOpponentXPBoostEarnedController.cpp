/*
 * Runs the XP-boost popup from its texts to the badge's landing on the progression bar. The
 * controller's Populate hands each layout element a shared completion and a close callback. The
 * close button, the back key or ViewWasShown in skip mode then starts the displayed element's
 * flight, which moves the badge under the UI root, waits out its entrance, closes the popup and
 * sends the badge to the coin. The callbacks must therefore be set before the view is shown, and
 * whatever the arrival needs is captured apart from the popup.
 */
#include "meta/boosts/ui/TBXSpecialOpponentXPBoostEarnedController.h"

#include <utility>

#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "meta/boosts/ui/TBXISpecialOpponentAudioHooks.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/manager/KVTIProgressionView.h"

namespace TBX::Boosts {

using KVT::Content::KVTLocalization;
using LocKey = KVT::Content::LocKey;
using TravelBadge = TBX::Leagues::TBXLeaguesGenericTravelAnimationBadge;

namespace {

KVT::UI::KVTUIManager* UIManager() {
    return KVT::UI::KVTUIManager::instance();
}

}  // namespace

void TBXSpecialOpponentXPBoostEarnedElement::DescribeFields(
    Engine::FieldTable<TBXSpecialOpponentXPBoostEarnedElement>& t) {
    using E = TBXSpecialOpponentXPBoostEarnedElement;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("closeButton", &E::closeButton)
        .Field("doubleXPPopupHeaderText", &E::doubleXPPopupHeaderText)
        .Field("doubleXPPopupBodyText", &E::doubleXPPopupBodyText)
        .Field("boostBadge", &E::boostBadge)
        .Field("popupBody", &E::popupBody);
}

void TBXSpecialOpponentXPBoostEarnedElement::Populate(
    std::function<void()> onComplete, std::function<void()> onClose,
    const std::optional<std::string>& alternateText) {
    completionAction = std::move(onComplete);
    closeAction = std::move(onClose);
    if (auto* l = doubleXPPopupHeaderText.Get())
        l->SetText(KVTLocalization::Get(LocKey::KVT::TBX_DOUBLE_XP_FTUE_TITLE));
    // Only a missing alternateText falls back to the standard body; a present but empty string is
    // shown as it is.
    if (auto* l = doubleXPPopupBodyText.Get())
        l->SetText(alternateText ? *alternateText
                                 : KVTLocalization::Get(LocKey::TBX::TBX_DOUBLE_XP_FTUE_BODY));
    if (auto* b = closeButton.Get()) {
        if (auto* label = b->label.Get())
            label->SetText(KVTLocalization::Get(LocKey::KVT::AWESOME));
        b->onClick.RemoveAllListeners();
        Engine::Handle<TBXSpecialOpponentXPBoostEarnedElement> self(this);
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->HandleCloseButton();
        });
    }
}

void TBXSpecialOpponentXPBoostEarnedElement::PlayAudio(std::string_view hook) const {
    if (audioHooks) audioHooks->PlaySpecialOpponentAudio(hook);
}

void TBXSpecialOpponentXPBoostEarnedElement::HandleCloseButton() {
    // Checked here as well as in StartBadgeFlight, because the continue sound would otherwise play
    // again on a second press.
    if (flightStarted) return;
    PlayAudio("boostFTUEPopupContinue");
    StartBadgeFlight(false);
}

void TBXSpecialOpponentXPBoostEarnedElement::StartBadgeFlight(bool skipping) {
    // One flight per popup: a second tap or back key changes nothing.
    if (flightStarted) return;
    flightStarted = true;
    auto* ui = UIManager();
    Engine::UI::RectTransform* root = ui ? ui->uiRoot.Get() : nullptr;
    Engine::Object* badge = boostBadge.Get();
    if (badge && root) {
        if (skipping) {
            badge->GetTransform().SetPosition(root->GetTransform().Position());
            if (auto* body = popupBody.Get()) body->SetActive(false);
        }
        // The badge outlives the popup: it moves under the UI root where it stands.
        badge->SetParent(&root->GetObject(), true);
        if (auto* travel = badge->Find<TravelBadge>()) travel->InitiateBadgeTransition();
    }
    // No badge, or one without the travel component, gives a wait of zero, and the next step runs
    // straight away.
    const auto* travel = badge ? badge->Find<TravelBadge>() : nullptr;
    const float seconds = travel ? travel->beforeTransitionDelayTime : 0.0f;
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    Engine::Handle<TBXSpecialOpponentXPBoostEarnedElement> self(this);
    if (!timers || seconds <= 0.0f) {
        SendBadgeToTheBar();
        return;
    }
    // SendBadgeToTheBar is reached from the timer through a handle, so an element destroyed during
    // the wait is not touched. The member keeps the timer within reach of OnDestroyed.
    delay =
        std::make_shared<KVT::Timer::KVTCountdownTimer>(seconds, [self](KVT::Timer::KVTTimerBase&) {
            if (auto* e = self.Get()) e->SendBadgeToTheBar();
        });
    timers->StartTimer(delay);
}

void TBXSpecialOpponentXPBoostEarnedElement::SendBadgeToTheBar() {
    delay.reset();
    // The badge and this element's callbacks outlive the popup's dismissal.
    Engine::Handle<Engine::Object> badge(boostBadge.Get());
    // Taken into locals before closeAction runs, since closing can destroy this element; below
    // that call no member is used.
    auto complete = std::move(completionAction);
    auto hooks = audioHooks;
    // Emptied before the call, so the close callback runs at most once and stays alive on the
    // stack even if the element goes.
    if (auto close = std::exchange(closeAction, nullptr)) close();
    if (hooks) hooks->PlaySpecialOpponentAudio("boostRewardAnimationStartMovement");
    auto* ui = UIManager();
    Engine::Object* coin = ui && ui->progressionBarController
                               ? ui->progressionBarController->GetCoinIconTransform()
                               : nullptr;
    auto* destination = coin ? coin->Find<Engine::UI::RectTransform>() : nullptr;
    auto* travel = badge.Get() ? badge.Get()->Find<TravelBadge>() : nullptr;
    auto arrived = [badge, complete = std::move(complete), hooks]() mutable {
        auto* ui = UIManager();
        auto* tbx = dynamic_cast<TBX::UI::TBXUIManager*>(ui);
        // The progression bar stays up while game results are showing; a manager that is not a
        // TBXUIManager has it hidden in any case.
        if (ui && !(tbx && tbx->IsGameResultsShowing())) ui->HideProgressionUI(nullptr);
        if (hooks) hooks->PlaySpecialOpponentAudio("boostRewardAnimationReachBar");
        if (complete) complete();
        // Destroyed by hand, because a badge moved under the UI root does not go with the popup.
        if (auto* b = badge.Get()) b->GetWorld().Destroy(*b);
    };
    // Without a badge or a coin to fly to, the flight ends at once: the
    // completion still runs, once.
    if (!travel || !destination) {
        arrived();
        return;
    }
    travel->SetBadgeToTravelToDestination(destination, std::move(arrived));
}

void TBXSpecialOpponentXPBoostEarnedElement::OnDestroyed() {
    if (delay) delay->Stop();
    delay.reset();
}

void TBXSpecialOpponentXPBoostEarnedController::DescribeFields(
    Engine::FieldTable<TBXSpecialOpponentXPBoostEarnedController>& t) {
    using C = TBXSpecialOpponentXPBoostEarnedController;
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVT::UI::KVTMultiLayoutUI<TBXSpecialOpponentXPBoostEarnedElement>>());
    t.Field("bgDim", &C::bgDim);
}

void TBXSpecialOpponentXPBoostEarnedController::Populate(
    std::function<void()> onComplete, bool argSkipToAnimation,
    const std::optional<std::string>& alternateText) {
    skipToAnimation = argSkipToAnimation;
    // A popup given no table of its own plays through the app's.
    if (auto* registered = TBXISpecialOpponentAudioHooks::instance())
        for (auto* e : instancedLayouts)
            if (e->audioHooks == nullptr) e->audioHooks = registered;
    Engine::Handle<TBXSpecialOpponentXPBoostEarnedController> self(this);
    // One completion for the popup, whichever layout flies its badge.
    auto shared = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (auto* e : instancedLayouts)
        e->Populate(
            [shared] {
                // The layouts share one function, and the exchange empties it before calling: with
                // two layouts, the first to finish runs it and the second finds it null.
                if (auto done = std::exchange(*shared, nullptr)) done();
            },
            [self] {
                auto* ui = KVT::UI::KVTUIManager::instance();
                if (auto* c = self.Get(); c && ui)
                    ui->DismissView(c, nullptr, {}, true, true, true);
            },
            alternateText);
}

void TBXSpecialOpponentXPBoostEarnedController::SetAudioHooks(
    TBXISpecialOpponentAudioHooks* hooks) {
    // Reaches only the layouts that exist at the time of the call. A table set before Populate is
    // kept; a null one is replaced there by the registered table, if there is one.
    for (auto* e : instancedLayouts) e->audioHooks = hooks;
}

void TBXSpecialOpponentXPBoostEarnedController::ViewWasShown() {
    // The progression bar is asked for first, because a flight without delay looks up the bar's
    // coin within the call below.
    if (auto* ui = KVT::UI::KVTUIManager::instance()) ui->ShowProgressionUI(true, nullptr);
    if (skipToAnimation && currentlyDisplayedElement)
        currentlyDisplayedElement->StartBadgeFlight(true);
}

void TBXSpecialOpponentXPBoostEarnedController::ViewWasDismissed() {
    // The popup is for one use. A badge already moved under the UI root is no longer its child and
    // flies on.
    GetWorld().Destroy(GetObject());
}

bool TBXSpecialOpponentXPBoostEarnedController::HandleBackButtonPressed() {
    // Back acts like the close button, and the method returns true even when no layout is
    // displayed or the flight has begun.
    if (currentlyDisplayedElement) currentlyDisplayedElement->HandleCloseButton();
    return true;
}

const KVT::UI::KVTPresentationParams*
TBXSpecialOpponentXPBoostEarnedController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* TBXSpecialOpponentXPBoostEarnedController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace TBX::Boosts
