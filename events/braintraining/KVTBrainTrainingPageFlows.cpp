// The brain-training page flows: opening and closing the event page with its
// controls, selection from the events hub, the first-time overlay, and the
// new-event and event-ended prompts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "events/braintraining/KVTBrainTrainingEventPage.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/framework/KVTEventTexts.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/minigames/KVTMiniGameBase.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::BrainTraining {

namespace {
// Gives an empty string when the event has no definition or its name is not valid, so the prompts
// below are still built, with nothing in the place of the name.
std::string EventName(const KVTBrainTrainingEventInstance& e) {
    const auto& d = e.eventDefinition();
    if (!d || !d->GetEventName().IsValid()) return {};
    return KVTEventTexts::Get(d->GetEventName().kvtKey);
}
// The name is the sole format argument, so a text refers to it as {0}.
std::string WithName(std::string_view key, const std::string& name) {
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), std::vector<std::string>{name});
}
}  // namespace

// Returns the page that is already open without running `onShown` or applying the new options; a
// page still being dismissed counts as open, because the pointer is cleared only when its
// dismissal ends. Returns null without an active event or when the page cannot be made. Otherwise
// it creates the page, configures it, wires its buttons and then presents it, in that order, so
// that no button is shown before it has its callback.
KVTIBrainTrainingEventPage* KVTBrainTrainingEventsManager::ShowEventPage(
    const std::string& eventPageOpenedFrom, bool animate, std::function<void()> onShown,
    bool showHubOnDismiss) {
    if (eventPageController_ != nullptr) return eventPageController_;
    auto a = activeEvent();
    if (!a) return nullptr;
    LoadMusicProviderIfAny();
    brainServices.PlaySound("sagaMapOpen");
    KVTIBrainTrainingEventPage* page = CreateEventPage();
    if (page == nullptr) return nullptr;
    eventPageController_ = page;
    eventPageDismissing_ = false;
    // The pending badge flag is handed over before it is cleared on the next line. In the other
    // order the page would always be told that no badge is waiting; without the clearing, every
    // later opening would announce the same badge again.
    page->ConfigureBrainTrainingEvent(*a, GetMiniGame(), a->hasPendingBadgeAnimation);
    a->hasPendingBadgeAnimation = false;
    if (a->IsEventCompleted()) OnEventDealReset(false);

    // The options of this opening are captured by value, so going back uses the same animation
    // choice and hub choice however much later the button is pressed.
    page->SetBackButtonCallback(
        [this, animate, showHubOnDismiss] { BackFromPage(animate, showHubOnDismiss); });
    // The event is looked up at the press and not captured at opening, since it may have been
    // completed or have ended while the page was open. For a completed event the button leaves the
    // page and opens the reward collection instead of starting the mini-game.
    page->SetPlayMiniGameButtonCallback([this, animate, showHubOnDismiss] {
        auto e = activeEvent();
        if (e && e->IsEventCompleted()) {
            BackFromPage(animate, showHubOnDismiss);
            S::Run(brainServices.showEventsRewardCollection);
            return;
        }
        OnPlayMiniGameButtonPressed();
        lastKnownEntryPoint_ = DealEntryPoint::PlayMiniGameButton;
        LogAnalytics("ClickedBrainTrainingEventPlayMiniGameButton", MiniGameParams());
    });
    page->SetSettingsButtonCallback([this] { S::Run(brainServices.showSettingsMenu); });
    page->SetFTUEButtonCallback([this] { ShowFTUEOverlay(false); });
    page->SetRewardsButtonCallback([this] { S::Run(brainServices.showEventsRewardCollection); });
    // Unlike the play button, the picture does nothing once the event is completed or no longer
    // active. Its own entry point value keeps the two ways into the mini-game apart.
    page->SetMiniGameImgButtonCallback([this] {
        auto e = activeEvent();
        if (!e || e->IsEventCompleted()) return;
        OnPlayMiniGameButtonPressed();
        lastKnownEntryPoint_ = DealEntryPoint::MiniGameIconButton;
        LogAnalytics("ClickedBrainTrainingEventMiniGameIcon", MiniGameParams());
    });
    page->SetCardGameImgButtonCallback([this] {
        auto e = activeEvent();
        if (!e || e->IsEventCompleted()) return;
        // This closes the page and the hub without animation, after which the page's music is
        // stopped. BackFromPage is not used here because it could open the hub again.
        OnCardGameButtonPressed();
        HandleStopMusic();
        if (brainServices.setLastEntryPoint)
            brainServices.setLastEntryPoint(DealEntryPoint::CardIconButton);
        LogAnalytics("ClickedBrainTrainingEventCardIcon");
    });

    // The entry point and the callback are held by the closure itself, because presenting may
    // finish long after this method has returned.
    auto shown = [this, eventPageOpenedFrom, onShown = std::move(onShown)] {
        OnEventPageShown(eventPageOpenedFrom, onShown);
    };
    PresentEventPage(*page, animate, std::move(shown));
    // The refused points are zeroed once the page has been configured from the event. Points
    // refused from here on are counted afresh: two later refusals of one point each leave 2
    // pending for the next opening.
    a->SetMiniGamePendingInvalidPoints(0);
    a->SetCardGamePendingInvalidPoints(0);
    return page;
}

// Runs when the page has been presented, or at once if there is nothing to present it with. The
// caller's callback comes first, then music, overlay and analytics. An empty entry point means
// that the opening is not logged.
void KVTBrainTrainingEventsManager::OnEventPageShown(const std::string& eventPageOpenedFrom,
                                                     const std::function<void()>& onShown) {
    if (onShown) onShown();
    HandlePlayMusic();
    if (ShouldShowFTUEOverlay()) ShowFTUEOverlay(true);
    if (!eventPageOpenedFrom.empty())
        LogAnalytics("OpenedBrainTrainingEventPage",
                     {{"parameter_brain_training_event_page_entry_point", eventPageOpenedFrom}});
}

// The hub is opened without waiting for the page's dismissal to finish, so both can be on screen
// during an animated close. The music is stopped whether or not the hub follows.
void KVTBrainTrainingEventsManager::BackFromPage(bool animate, bool showHubOnDismiss) {
    DismissEventPage(animate);
    if (showHubOnDismiss)
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
    HandleStopMusic();
}

// Does nothing without a page, without an active event or while an earlier dismissal is running,
// so a double press on the back button starts one dismissal only.
void KVTBrainTrainingEventsManager::DismissEventPage(bool animate) {
    auto a = activeEvent();
    if (eventPageController_ == nullptr || !a || eventPageDismissing_) return;
    // The totals at closing become the starting values for later point animations: closing with 7
    // card points records 7 as the start, and points earned afterwards lie above it.
    a->cardGameAnimationStartPoints = a->cardGamePoints;
    a->miniGameAnimationStartPoints = a->miniGamePoints;
    KVTIBrainTrainingEventPage* page = eventPageController_;
    // The pointer is compared before it is cleared, so a late completion for this page cannot wipe
    // out a different page stored in the meantime.
    auto done = [this, page] {
        if (eventPageController_ == page) eventPageController_ = nullptr;
        eventPageDismissing_ = false;
    };
    // Must be set before the call below, because without a UI manager the completion runs inside
    // that call. Set afterwards, the flag would stay true with no dismissal running.
    eventPageDismissing_ = true;
    DismissEventPageView(*page, animate, std::move(done));
}

bool KVTBrainTrainingEventsManager::IsBrainTrainingEventPageActive() const {
    return eventPageController_ != nullptr && eventPageController_->IsActiveAndEnabled();
}

void KVTBrainTrainingEventsManager::ShowEventView(const std::string& entryPoint) {
    ShowEventPage(entryPoint, false, {}, true);
}

// The selected instance is not used: the page shows whichever event is active. The click is logged
// whether or not a page could be opened.
void KVTBrainTrainingEventsManager::HandleEventSelectedTyped(const std::shared_ptr<Instance>&) {
    ShowEventPage("EventHub", false, {}, true);
    LogAnalytics(
        "ClickedEventHubPlayCurrentEvent",
        {{"parameter_current_event", "BrainTrainingEvent"},
         {"parameter_current_event_type", "BrainTrainingEvent"},
         {"parameter_current_event_week", "Week " + std::to_string(GetCurrentWeekIndex())}});
}

// Marking the attempt has an effect on both prompts: the new-event prompt is no longer offered,
// and the event-ended prompt becomes possible.
void KVTBrainTrainingEventsManager::OnPlayMiniGameButtonPressed() {
    if (auto a = activeEvent()) a->MarkEventAttempted();
    brainServices.PlaySound("brainEventPageMiniGameButton");
}

void KVTBrainTrainingEventsManager::OnCardGameButtonPressed() {
    brainServices.PlaySound("brainEventPageCardButton");
    DismissEventPage(false);
    if (auto* hub = Hub::instance()) hub->DismissEventsHub(false);
}

std::map<std::string, std::string, std::less<>> KVTBrainTrainingEventsManager::MiniGameParams()
    const {
    // Without a mini-game the parameter is still sent, with an empty value.
    const auto* g = GetMiniGame();
    return {{"parameter_mini_game", g ? g->GetMiniGameTypeName() : std::string()}};
}

// ---------------------------------------------------------------------------
// The views through the UI manager

KVTIBrainTrainingEventPage* KVTBrainTrainingEventsManager::CreateEventPage() {
    // Needs the UI manager and its root canvas, and gives null without them. The template path
    // comes from the UI configuration or else from the default; a template that yields no page is
    // logged with its path.
    auto* ui = brainServices.uiManager;
    auto* canvas = ui ? ui->GetUIRootCanvas() : nullptr;
    if (!canvas) return nullptr;
    const std::string path =
        brainServices.PathOf(PAGE_CONTROLLER_PATH_ENTRY, DEFAULT_PAGE_CONTROLLER_PATH);
    auto* page = KVT::UI::InstantiateMultiLayoutUI<KVTBrainTrainingEventPageController>(
        *ui, canvas->GetWorld(), path, &canvas->GetObject());
    if (!page)
        Common::KVTLogger::LogError("KVTBrainTrainingEventsManager: no event page in \"" + path +
                                    "\"");
    return page;
}

// If there is no UI manager, or the page is not a presentable view, `done` runs immediately, so
// music, overlay and analytics still follow.
void KVTBrainTrainingEventsManager::PresentEventPage(KVTIBrainTrainingEventPage& page, bool animate,
                                                     std::function<void()> done) {
    auto* ui = brainServices.uiManager;
    auto* view = dynamic_cast<KVT::UI::KVTIPresentableUIView*>(&page);
    if (!ui || !view) {
        if (done) done();
        return;
    }
    ui->ShowView(view, nullptr, std::move(done), animate, true, false);
}

// Takes the view off the screen, then destroys its object and only then calls `done`. The
// manager's page pointer is therefore cleared after the object has been handed over for
// destruction.
void KVTBrainTrainingEventsManager::DismissEventPageView(KVTIBrainTrainingEventPage& page,
                                                         bool animate, std::function<void()> done) {
    auto* ui = brainServices.uiManager;
    auto* view = dynamic_cast<KVT::UI::KVTIPresentableUIView*>(&page);
    auto* component = dynamic_cast<Engine::Component*>(&page);
    Engine::Handle<Engine::Object> object;
    // A handle is kept instead of a pointer, since something else may destroy the object during
    // the dismissal; Get() then gives null and the destruction is skipped.
    if (component) object = Engine::Handle<Engine::Object>(&component->GetObject());
    // Once the page is gone its object goes with it.
    auto finish = [object, done = std::move(done)] {
        if (auto* o = object.Get()) o->GetWorld().Destroy(*o);
        if (done) done();
    };
    if (!ui || !view) {
        finish();
        return;
    }
    // Shared ownership lets both the dismissal callback and the fallback below reach the same
    // closure. A false result from DismissView is taken to mean that the callback will not come,
    // so the closure is run here.
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    if (!ui->DismissView(
            view, nullptr, [shared] { (*shared)(); }, animate, true, true))
        (*shared)();
}

void KVTBrainTrainingEventsManager::PresentFTUEOverlay() {
    auto* ui = brainServices.uiManager;
    auto* canvas = ui ? ui->GetUIRootCanvas() : nullptr;
    if (!canvas) return;
    const std::string path =
        brainServices.PathOf(FTUE_CONTROLLER_PATH_ENTRY, DEFAULT_FTUE_CONTROLLER_PATH);
    auto* overlay = KVT::UI::InstantiateMultiLayoutUI<KVTBrainTrainingEventFtueController>(
        *ui, canvas->GetWorld(), path, &canvas->GetObject());
    if (!overlay) {
        Common::KVTLogger::LogError("KVTBrainTrainingEventsManager: no first-time overlay in \"" +
                                    path + "\"");
        return;
    }
    // The handle is checked before the raw overlay pointer is used, so a dismissal asked for after
    // the overlay's object has gone does nothing. The captured UI manager has to outlive the
    // overlay.
    Engine::Handle<Engine::Object> object(&overlay->GetObject());
    overlay->dismissThroughUIManager = [object, overlay, ui] {
        if (object.Get()) ui->DismissView(overlay);
    };
    ui->ShowView(overlay);
}

KVT::UI::KVTPlayfieldButtonToastController* KVTBrainTrainingEventsManager::MakeToastInstance(
    const std::string& templatePath) {
    // Gives null without a canvas and logs nothing itself, so the caller has to handle a missing
    // toast.
    auto* ui = brainServices.uiManager;
    auto* canvas = ui ? ui->GetUIRootCanvas() : nullptr;
    if (!canvas) return nullptr;
    return KVT::UI::InstantiateMultiLayoutUI<KVT::UI::KVTPlayfieldButtonToastController>(
        *ui, canvas->GetWorld(), templatePath, &canvas->GetObject());
}

// ---------------------------------------------------------------------------
// First-time overlay

void KVTBrainTrainingEventsManager::ShowFTUEOverlay(bool firstViewing) {
    brainServices.PlaySound(firstViewing ? "brainEventPageFTUEShown"
                                         : "brainEventPageInfoButtonPressed");
    PresentFTUEOverlay();
    // Set for both kinds of viewing: opening the overlay with the info button also stops it from
    // appearing by itself on a later page opening.
    hasViewedFTUEOverlay_ = true;
}

bool KVTBrainTrainingEventsManager::ShouldShowFTUEOverlay() const {
    auto a = activeEvent();
    if (hasViewedFTUEOverlay_ || !a) return false;
    // The overlay is held back while a badge or points are animating, so it does not cover them.
    // The viewed flag stays false in that case, and the next page opening asks again.
    return !a->isBadgeAnimating && !a->areCardGamePointsAnimating && !a->areMiniGamePointsAnimating;
}

// ---------------------------------------------------------------------------
// Prompts

bool KVTBrainTrainingEventsManager::AttemptToShowNewEventPrompt() {
    auto a = activeEvent();
    // Offered only for an active event that is neither attempted nor completed and whose prompt
    // has not been seen. The mark set at the end keeps it to one showing per event.
    if (!a || a->HasEventBeenAttempted() || a->IsEventCompleted() || a->HasSeenEventStartedPopup())
        return false;
    const std::string name = EventName(*a);
    const std::string popup = Common::FormatCompositeLenient(
        "{0}{1}", std::vector<std::string>{"BrainTrainingEvent", "FirstPrompt"});
    KVTBrainTrainingPromptRequest r;
    r.titleText = WithName("BRAIN_TRAINING_EVENT_BEGIN_PROMPT_HEADER", name);
    r.mainText = WithName("BRAIN_TRAINING_EVENT_BEGIN_PROMPT_BODY", name);
    r.button1Text = KVTEventTexts::Get("PLAY_NOW");
    r.button2Text = KVTEventTexts::Get("TRY_LATER");
    r.image = a->GetEventPromptIcon();
    r.showTimer = true;
    r.popupName = popup;
    r.optionOneAnalytics = "PlayNow";
    r.optionTwoAnalytics = "TryLater";
    r.playAction = [this, popup] {
        // The parts join to "TryNow_BrainTrainingEventFirstPrompt". The popup name is captured by
        // value, because the request has been moved away by the time the button is pressed.
        if (brainServices.setLastEntryPoint)
            brainServices.setLastEntryPoint(Common::FormatCompositeLenient(
                "{0}_{1}", std::vector<std::string>{"TryNow", popup}));
        // A goals deal in progress takes precedence: the forfeit popup is shown and this action
        // does not go on to open the event page.
        if (S::Ask(brainServices.isGoalsDealInProgress)) {
            S::Run(brainServices.showDealForfeitPopup);
            return;
        }
        ShowEventPage("BrainTrainingEventFirstPromptPlayNow", false, {}, true);
    };
    // With a game in progress, closing simply returns to it; otherwise the play menu is shown so
    // that the player is not left without a screen.
    r.closeAction = [this] {
        if (!S::Ask(brainServices.isGameInProgress)) S::Run(brainServices.showPlayMenu);
    };
    if (brainServices.showEventsPrompt) brainServices.showEventsPrompt(std::move(r));
    a->MarkEventStartedPopupSeen();
    return true;
}

bool KVTBrainTrainingEventsManager::AttemptToShowEventExpiredPrompt() {
    auto e = expiredEvent();
    // The counterpart of the new-event prompt: it concerns the expired event, and only one that
    // was attempted but not completed.
    if (!e || !e->HasEventBeenAttempted() || e->IsEventCompleted() || e->HasSeenEventEndedPopup())
        return false;
    const std::string name = EventName(*e);
    KVTBrainTrainingPromptRequest r;
    r.titleText = WithName("BRAIN_TRAINING_EVENT_ENDED_PROMPT_HEADER", name);
    r.mainText = WithName("BRAIN_TRAINING_EVENT_ENDED_PROMPT_BODY", name);
    r.button1Text = KVTEventTexts::Get("GENERAL_TRY_NOW");
    r.button2Text = KVTEventTexts::Get("BRAIN_TRAINING_EVENT_NOT_NOW_BUTTON");
    r.image = e->GetEventPromptIcon();
    r.popupName = Common::FormatCompositeLenient(
        "{0}{1}", std::vector<std::string>{"BrainTrainingEvent", "HasEnded"});
    r.optionOneAnalytics = "TryNow";
    r.optionTwoAnalytics = "NotNow";
    // The hub is looked up at the press, as it may not exist any more by then. The event has
    // ended, so the button leads to the hub and not to an event page.
    r.playAction = [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    };
    r.closeAction = [this] {
        if (!S::Ask(brainServices.isGameInProgress)) S::Run(brainServices.showPlayMenu);
    };
    if (brainServices.showEventsPrompt) brainServices.showEventsPrompt(std::move(r));
    S::Run(brainServices.setUIForAfterGame);
    e->MarkEventEndedPopupSeen();
    return true;
}

}  // namespace KVT::Events::BrainTraining
