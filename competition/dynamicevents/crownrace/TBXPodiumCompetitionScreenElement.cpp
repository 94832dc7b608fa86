/*
 * Extends the paged element with a history page and adapts the footer buttons and sounds to the
 * running or finishing form of the screen. The controller is stored before the base set-up runs,
 * because the footer code asks it whether the event is finishing. The footer overrides let the
 * base arrange its buttons first and then correct the result. Page changes go through the
 * controller when there is one and otherwise through this element alone.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenElement.h"

#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "foundations/timers/KVTTimerManager.h"

namespace TBX::DynamicEvent {

using Element = TBXPodiumCompetitionScreenElement;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    TBXDynamicEventScreenPagedElementBase::DescribeFields(
        t.As<TBXDynamicEventScreenPagedElementBase>());
    t.Field("historyButton", &Element::historyButton).Field("historyView", &Element::historyView);
}

void Element::StoreController(TBXIDynamicEventScreenPagedController* argController) {
    // The cast leaves null for a controller of another type. The element then counts as not
    // finishing and changes pages by itself.
    controller = dynamic_cast<TBXPodiumCompetitionScreenController*>(argController);
}

bool Element::IsFinishing() const {
    return controller && controller->isFinishingEvent;
}

bool Element::isHistorySupported() const {
    return historyView.Get() && eventManager && eventManager->SupportsHistory();
}

// The hook is a pointer to a string member, so the caller names the sound and it is looked up in
// the current manager's hooks. With a manager of another type, or none, nothing plays.
void Element::PlaySound(std::string TBXPodiumCompetitionAudioHooks::*hook) const {
    if (const auto* manager =
            dynamic_cast<PodiumCompetition::TBXPodiumCompetitionManager*>(eventManager))
        TBXPodiumCompetitionAudioHooks::Play(manager->GetAudioHooks().*hook);
}

void Element::PopulateContentViewsAndFooter() {
    TBXDynamicEventScreenPagedElementBase::PopulateContentViewsAndFooter();
    auto* history = historyView.Get();
    // Only a supported history page joins the content views and is initialised. An unsupported one
    // is switched off, and its button gets no callback.
    if (!isHistorySupported()) {
        if (history) history->GetObject().SetActive(false);
        return;
    }
    allContentViews.push_back(history);
    history->Init(eventManager, optionalEventInstance, this);
    if (auto* button = historyButton.Get()) {
        button->SetCallback([this] { OnHistoryButtonPressed(); });
        if (IsFinishing())
            button->SetTextAndImage(
                KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::NEXT), std::nullopt);
    }
}

void Element::ToggleHistoryScreenOnOffIfNeeded() {
    auto* history = historyView.Get();
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    if (!isHistorySupported() || currentPageView == history || !timers) return;
    // The callbacks hold a handle rather than this, since the element may be gone before the frame
    // timers fire. Get then gives null and they do nothing.
    Engine::Handle<Element> self(this);
    timers->StartFrameTimer(HISTORY_BUILD_ON_FRAME, [self](KVT::Timer::KVTTimerBase&) {
        auto* element = self.Get();
        if (auto* page = element ? element->historyView.Get() : nullptr)
            page->GetObject().SetActive(true);
    });
    timers->StartFrameTimer(HISTORY_BUILD_OFF_FRAME, [self](KVT::Timer::KVTTimerBase&) {
        auto* element = self.Get();
        auto* page = element ? element->historyView.Get() : nullptr;
        // The player may have opened the page in between: it stays then.
        if (page && element->currentPageView != page) page->GetObject().SetActive(false);
    });
}

void Element::ConfigureFooterForPage(TBXDynamicEventScreenPagedContentView* page) {
    TBXDynamicEventScreenPagedElementBase::ConfigureFooterForPage(page);
    if (!page || page != historyView.Get()) return;
    if (auto* close = closeButton.Get()) close->GetObject().SetActive(true);
    // In the finishing form there is no way back from the history page to the stands, so closing
    // is the only step left.
    if (auto* back = backButton.Get()) back->GetObject().SetActive(!IsFinishing());
    if (auto* history = historyButton.Get()) history->GetObject().SetActive(false);
}

void Element::ConfigureFooterForMainScreen() {
    TBXDynamicEventScreenPagedElementBase::ConfigureFooterForMainScreen();
    if (IsFinishing())
        if (auto* close = closeButton.Get()) close->GetObject().SetActive(false);
    if (auto* history = historyButton.Get()) history->GetObject().SetActive(isHistorySupported());
}

void Element::OnCloseButtonPressed() {
    PlaySound(&TBXPodiumCompetitionAudioHooks::endAlternateCloseButton);
    if (controller) controller->DismissEventScreen();
}

void Element::OnBackButtonPressed() {
    PlaySound(&TBXPodiumCompetitionAudioHooks::statsBackButtonPressed);
    if (controller)
        controller->ShowPage<TBXDynamicEventMainScreenContentView>(ENTRY_EVENT_HUB);
    else
        ShowPage<TBXDynamicEventMainScreenContentView>(ENTRY_EVENT_HUB);
}

void Element::OnHistoryButtonPressed() {
    // The next-step sound needs both the finishing form and the main page on show. Any other press
    // gets the ordinary history sound.
    const bool onMain = currentPageView && currentPageView == mainView.Get();
    PlaySound(IsFinishing() && onMain ? &TBXPodiumCompetitionAudioHooks::endAlternateNextButton
                                      : &TBXPodiumCompetitionAudioHooks::openHistoryPressed);
    if (controller)
        controller->ShowPage<HistoryPage>(ENTRY_EVENT_HUB);
    else
        ShowPage<HistoryPage>(ENTRY_EVENT_HUB);
}

void Element::OnViewShown() {
    if (controller) controller->PlayAnimationCallback();
}

}  // namespace TBX::DynamicEvent
