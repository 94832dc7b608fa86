// The community event's popups. Index: the layout base, choice, starting
// soon and time to play, hub, end, reward unlocked, type registration.
#include "competition/timedevents/KVTCommunityEventPopups.h"

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventPreview.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/base/services/KVTIAudioManager.h"

namespace KVT::TimedEvents {

using LocKVT = Content::LocKey::KVT;
using Content::KVTLocalization;

namespace {

// A handle that resolves to nothing is skipped, so a layout may leave a label unset and the rest
// of the popup is still filled in.
void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// Two links can be missing here, the button and its label handle. Both end up as a null label, and
// the text is then dropped.
void ButtonText(UI::KVTTMPButton* button, const std::string& text) {
    if (auto* label = button ? button->label.Get() : nullptr) label->SetText(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The layout base

void KVTCommunityEventElementsBase::DescribeFields(
    Engine::FieldTable<KVTCommunityEventElementsBase> t) {
    // The derived layouts call this through t.As before adding their own fields, so the fields
    // shared by the popups are declared in one place.
    UI::DescribeLayoutPresentationFields(t);
    t.Field("_buttonDone", &KVTCommunityEventElementsBase::_buttonDone);
}

// The pointer is borrowed; the manager's activeEvent keeps ownership. Null stands both for no
// manager and for a manager without an event, so callers need only one check.
KVTCommunityEventData* KVTCommunityEventElementsBase::ActiveEvent() {
    auto* manager = Manager();
    return manager ? manager->activeEvent.get() : nullptr;
}

// The old listeners go first, so running a layout's Init again leaves one action on the button
// instead of two. A null button is accepted, which lets callers pass the result of Get() directly.
void KVTCommunityEventElementsBase::OnClick(UI::KVTTMPButton* button,
                                            std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void KVTCommunityEventElementsBase::Init() {
    // The listener holds a handle rather than this, and looks the layout up on each click, so a
    // click that comes after the layout is gone does nothing.
    Engine::Handle<KVTCommunityEventElementsBase> self(this);
    OnClick(buttonDone(), [self] {
        // The call is virtual, so the choice popup's override runs here without wiring its own
        // listener.
        if (auto* e = self.Get()) e->HandleDoneButtonClicked();
    });
}

// The click is reported and the sound started before the close, because closing can lead to the
// destruction of this layout's object. The false marks the done button; the hub button of the time
// to play popup reports true.
void KVTCommunityEventElementsBase::HandleDoneButtonClicked() {
    if (auto* manager = Manager()) manager->GetAnalytics().DidClickPopupButton(popupType, false);
    PlayDoneButtonAudio();
    WillClosePopup();
}

void KVTCommunityEventElementsBase::PlayDoneButtonAudio() {
    if (auto* audio = Common::KVTIAudioManager::instance())
        audio->PlayCoreSound("defaultButtonTapSound", {}, 0.0f, 1.0f);
}

// The controller sets the callback only after the layout's Init has returned, so a call made
// during Init closes nothing.
void KVTCommunityEventElementsBase::WillClosePopup() {
    if (onWillClosePopup) onWillClosePopup();
}

// ---------------------------------------------------------------------------------------
// Choice

void KVTCommunityEventChoiceItemView::DescribeFields(
    Engine::FieldTable<KVTCommunityEventChoiceItemView>& t) {
    using V = KVTCommunityEventChoiceItemView;
    t.Field("checkMark", &V::checkMark)
        .Field("button", &V::button)
        .Field("text", &V::text)
        .Field("rewardImages", &V::rewardImages);
}

// Binds one selectable entry to a variant. Only the address of argVariant is kept, so the event's
// variant list must neither be reallocated nor freed while this view is in use.
void KVTCommunityEventChoiceItemView::Init(const KVTCommunityEventVariant& argVariant,
                                           std::function<void()> onClick) {
    variant = &argVariant;
    SetText(text, variant->displayName);
    if (auto* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(onClick));
    }
    // The tick is the only record of the selection, so one left active in the layout data would
    // count as a choice if it were not cleared here.
    SetSelected(false);
    // The loader gets its target images before Load is called; the same order is kept in the other
    // popups.
    resources.rawImages = rewardImages;
    resources.Load(variant->GetPreviewDefinitionsForRewards(false));
}

// The state is read back from the check mark object itself. A view without one never counts as
// selected, so each click on it asks to be enabled.
bool KVTCommunityEventChoiceItemView::IsSelected() const {
    const auto* mark = checkMark.Get();
    return mark && mark->IsActiveSelf();
}

void KVTCommunityEventChoiceItemView::SetSelected(bool selected) {
    if (auto* mark = checkMark.Get()) mark->SetActive(selected);
}

void KVTCommunityEventChoiceElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventChoiceElements>& t) {
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("choiceViews", &KVTCommunityEventChoiceElements::choiceViews);
}

// Pairs variants with views by position and stops at the shorter list: with 3 variants and 2
// views, indexes 0 and 1 are bound. Without an event or its definition the method returns before
// touching the views or the done button's state.
void KVTCommunityEventChoiceElements::Init() {
    popupType = Popup::Choice;
    KVTCommunityEventElementsBase::Init();
    eventData = ActiveEvent();
    if (!eventData || !eventData->eventDefinition) return;
    const auto& variants = eventData->GetVariants();
    bool any = false;
    Engine::Handle<KVTCommunityEventChoiceElements> self(this);
    for (std::size_t i = 0; i < variants.size() && i < choiceViews.size(); ++i) {
        auto* view = choiceViews[i].Get();
        // An unresolved view is skipped without shifting the others, so view 2 still shows variant
        // 2 when view 1 is missing.
        if (!view) continue;
        const int index = static_cast<int>(i);
        // The click changes nothing by itself. It asks the controller for the opposite of the
        // current tick, and the controller applies the answer to each layout. onVariantClicked is
        // read at click time, because the controller sets it after this Init.
        view->Init(variants[i], [self, index] {
            auto* e = self.Get();
            if (!e || !e->onVariantClicked) return;
            auto* v = e->choiceViews[static_cast<std::size_t>(index)].Get();
            e->onVariantClicked(index, !(v && v->IsSelected()));
        });
        any = true;
    }
    // With at least one choice on offer the done button stays locked until one is ticked. With
    // none it is unlocked, as the player could otherwise not leave through it.
    if (auto* done = buttonDone()) done->SetInteractable(!any);
}

void KVTCommunityEventChoiceElements::HandleVariantClicked(int index, bool toEnable) {
    if (auto* manager = Manager())
        manager->PlayAudio(toEnable ? KVTCommunityEventAudioType::PickChoiceCheckboxOn
                                    : KVTCommunityEventAudioType::PickChoiceCheckboxOff);
    // At most one view ends up ticked. For three views, index 1 with toEnable true gives off, on,
    // off; with toEnable false the condition fails for each view and all are cleared.
    for (std::size_t i = 0; i < choiceViews.size(); ++i)
        if (auto* view = choiceViews[i].Get())
            view->SetSelected(toEnable && static_cast<int>(i) == index);
    // Unticking the current choice locks the done button again, so it cannot be confirmed with
    // nothing selected.
    if (auto* done = buttonDone()) done->SetInteractable(toEnable);
}

void KVTCommunityEventChoiceElements::PlayDoneButtonAudio() {
    if (auto* manager = Manager())
        manager->PlayAudio(KVTCommunityEventAudioType::PickChoiceConfirmation);
}

// The base part reports the click, plays the confirmation sound through the override above and
// requests the close. Only then is the choice handed to the manager, followed by the request for
// the next queued popup, so the choice is recorded before that popup is looked for.
void KVTCommunityEventChoiceElements::HandleDoneButtonClicked() {
    KVTCommunityEventElementsBase::HandleDoneButtonClicked();
    auto* manager = Manager();
    // Without an event there is no choice to report, so the popup only closes.
    if (!eventData || !manager) return;
    std::string chosen;
    // The first ticked view decides; HandleVariantClicked keeps it the only one. Views that were
    // never bound have a null variant and are passed over. If nothing is ticked, chosen stays
    // empty and is still passed on.
    for (const auto& handle : choiceViews)
        if (auto* view = handle.Get(); view && view->IsSelected() && view->variant) {
            chosen = view->variant->variantId;
            break;
        }
    manager->OnVariantChosen(chosen);
    manager->AttemptToShowNextPopupInQueue(true);
}

// Each choice view has its own loader, so the pictures are released view by view.
void KVTCommunityEventChoiceElements::Unload() {
    for (auto& view : choiceViews)
        if (auto* v = view.Get()) v->resources.Unload();
}

void KVTCommunityEventChoiceController::Init(const UI::KVTLayout& current,
                                             const UI::KVTLayout& supported) {
    // The base call initialises the layouts and wires their close callbacks. The variant callback
    // can follow it, since it is needed only once the player clicks.
    ControllerBase::Init(current, supported);
    Engine::Handle<KVTCommunityEventChoiceController> self(this);
    ForEachLayout([self](KVTCommunityEventChoiceElements& e) {
        e.onVariantClicked = [self](int index, bool toEnable) {
            if (auto* c = self.Get()) c->HandleVariantClicked(index, toEnable);
        };
    });
}

// A click on one layout is applied to each of them, so the ticks and the done button agree
// whichever layout is displayed.
void KVTCommunityEventChoiceController::HandleVariantClicked(int index, bool toEnable) {
    ForEachLayout([index, toEnable](KVTCommunityEventChoiceElements& e) {
        e.HandleVariantClicked(index, toEnable);
    });
}

// ---------------------------------------------------------------------------------------
// Starting soon and time to play

void KVTCommunityEventStartingSoonElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventStartingSoonElements>& t) {
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("countdownLabel", &KVTCommunityEventStartingSoonElements::countdownLabel)
        .Field("rewardImages", &KVTCommunityEventStartingSoonElements::rewardImages);
}

// The done button is wired before the event check, so the popup can be closed even when there is
// no event to show.
void KVTCommunityEventStartingSoonElements::Init() {
    popupType = Popup::StartingSoon;
    KVTCommunityEventElementsBase::Init();
    auto* event = ActiveEvent();
    if (!event) return;
    // The label is assigned before the timer's Init, so it is already in place when the timer
    // starts. DoUpdate then drives the timer for as long as this layout is the displayed one.
    countdownTimer.countdownTimer = countdownLabel;
    countdownTimer.Init(*event, "");
    resources.rawImages = rewardImages;
    resources.Load(event->GetPreviewDefinitionsForSelectedVariants(false));
}

void KVTCommunityEventTimeToPlayElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventTimeToPlayElements>& t) {
    using E = KVTCommunityEventTimeToPlayElements;
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("titleText", &E::titleText)
        .Field("hubButton", &E::hubButton)
        .Field("rewardImages", &E::rewardImages);
}

// The title is built from the selected variant's name once, at this point; a later change of the
// selection would not alter it.
void KVTCommunityEventTimeToPlayElements::Init() {
    popupType = Popup::TimeToPlay;
    KVTCommunityEventElementsBase::Init();
    auto* event = ActiveEvent();
    if (!event) return;
    resources.rawImages = rewardImages;
    resources.Load(event->GetPreviewDefinitionsForSelectedVariants(false));
    SetText(titleText, KVTLocalization::Get(LocKVT::COMMUNITY_EVENTS_TIME_TO_PLAY_POPUP_TITLE,
                                            event->GetSelectedVariantName()));
    Engine::Handle<KVTCommunityEventTimeToPlayElements> self(this);
    OnClick(hubButton.Get(), [self] {
        auto* e = self.Get();
        if (!e) return;
        auto* manager = Manager();
        // The manager is fetched and popupType is read while the layout is known to exist. After
        // WillClosePopup only the manager pointer is used, not the layout.
        if (manager) manager->GetAnalytics().DidClickPopupButton(e->popupType, true);
        e->WillClosePopup();
        // The hub is requested after this popup has asked to be dismissed, so the two requests
        // reach the view side in that order.
        if (manager) manager->ShowHub();
    });
}

// ---------------------------------------------------------------------------------------
// Hub

void KVTCommunityEventHubElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventHubElements>& t) {
    using E = KVTCommunityEventHubElements;
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("titleLabel", &E::titleLabel)
        .Field("rewardView", &E::rewardView)
        .Field("countdownLabel", &E::countdownLabel)
        .Field("rankingView", &E::rankingView);
}

// Hands the same event to the reward track, the countdown and the ranking. The track and the
// ranking are optional, and a layout without one of them still sets up the rest.
void KVTCommunityEventHubElements::Init() {
    popupType = Popup::Hub;
    KVTCommunityEventElementsBase::Init();
    eventData = ActiveEvent();
    if (!eventData) return;
    SetText(titleLabel, eventData->GetSelectedVariantName());
    if (auto* track = rewardView.Get()) track->Init(eventData);
    countdownTimer.countdownTimer = countdownLabel;
    countdownTimer.Init(*eventData, "");
    if (auto* ranking = rankingView.Get()) ranking->Init(eventData);
}

// The null argument means that no follow-up is passed along with the animation.
void KVTCommunityEventHubElements::AnimateToLatestServerValue() {
    if (auto* track = rewardView.Get()) track->AnimateToLatestServerValue(nullptr);
}

void KVTCommunityEventHubElements::Unload() {
    if (auto* track = rewardView.Get()) track->Unload();
}

void KVTCommunityEventHubController::ViewWasShown() {
    // The animation starts here and not in Init, so that it runs once the view is on screen. Only
    // the displayed layout takes part.
    if (auto* e = currentlyDisplayedElement) e->AnimateToLatestServerValue();
}

// ---------------------------------------------------------------------------------------
// End

void KVTCommunityEventEndElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventEndElements>& t) {
    using E = KVTCommunityEventEndElements;
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("titleText", &E::titleText)
        .Field("bodyText", &E::bodyText)
        .Field("rankingText", &E::rankingText)
        .Field("customizeButton", &E::customizeButton)
        .Field("rewardImages", &E::rewardImages);
}

// The same popup serves the first announcement and later visits. hasShownEventEndPopup chooses the
// wording, so it has to be read before the controller marks the popup as seen.
void KVTCommunityEventEndElements::Init() {
    popupType = Popup::End;
    KVTCommunityEventElementsBase::Init();
    auto* event = ActiveEvent();
    if (!event) return;
    resources.rawImages = rewardImages;
    resources.Load(event->GetPreviewDefinitionsForSelectedVariants(false));
    SetTextForState(!event->hasShownEventEndPopup);
    // This line does not depend on the first or a later view, so it is set here and not in
    // SetTextForState.
    SetText(rankingText, KVTLocalization::Get(LocKVT::COMMUNITY_EVENTS_END_POPUP_BODY_HELPER,
                                              event->GetHelperRankingTopPlayersNumberText(true)));
    Engine::Handle<KVTCommunityEventEndElements> self(this);
    OnClick(customizeButton.Get(), [self] {
        auto* e = self.Get();
        if (!e) return;
        auto* manager = Manager();
        if (manager) manager->PlayAudio(KVTCommunityEventAudioType::EndPopupCustomize);
        e->WillClosePopup();
        // The event is looked up again at click time instead of being captured, as the active one
        // may have changed or gone since Init.
        if (auto* active = ActiveEvent())
            KVTCommunityEventPreview::PreviewEntireUnlockedTheme(*active);
    });
}

// With hasShownEventEndPopup false, Init passes firstView true and the END_POPUP texts are used;
// with the flag true, the AFTER_POPUP ones. Title, body and button must switch together. Only the
// body takes the variant's name.
void KVTCommunityEventEndElements::SetTextForState(bool firstView) {
    auto* event = ActiveEvent();
    if (!event) return;
    const std::string name = event->GetSelectedVariantName();
    SetText(titleText,
            KVTLocalization::Get(firstView ? LocKVT::COMMUNITY_EVENTS_END_POPUP_TITLE
                                           : LocKVT::COMMUNITY_EVENTS_AFTER_POPUP_TITLE));
    SetText(bodyText,
            KVTLocalization::Get(firstView ? LocKVT::COMMUNITY_EVENTS_END_POPUP_BODY_UNLOCKED
                                           : LocKVT::COMMUNITY_EVENTS_AFTER_POPUP_BODY,
                                 name));
    ButtonText(customizeButton.Get(),
               KVTLocalization::Get(firstView ? LocKVT::COMMUNITY_EVENTS_END_POPUP_BUTTON
                                              : LocKVT::COMMUNITY_EVENTS_AFTER_POPUP_BUTTON));
}

void KVTCommunityEventEndController::Init(const UI::KVTLayout& current,
                                          const UI::KVTLayout& supported) {
    ControllerBase::Init(current, supported);
    auto* manager = KVTCommunityEventManager::Current();
    // The base Init above has already let the layouts choose their texts, so marking the event now
    // leaves this viewing's wording alone. Moving it ahead of the base call would put the
    // first-view texts at risk.
    if (manager && manager->activeEvent)
        manager->MarkDidSeeEventEndPopupForEvent(*manager->activeEvent);
}

void KVTCommunityEventEndController::ViewWasShown() {
    if (auto* manager = KVTCommunityEventManager::Current())
        manager->PlayAudio(KVTCommunityEventAudioType::EndPopupWindowIn);
}

// ---------------------------------------------------------------------------------------
// Reward unlocked

void KVTCommunityEventRewardUnlockedElements::DescribeFields(
    Engine::FieldTable<KVTCommunityEventRewardUnlockedElements>& t) {
    using E = KVTCommunityEventRewardUnlockedElements;
    KVTCommunityEventElementsBase::DescribeFields(t.As<KVTCommunityEventElementsBase>());
    t.Field("previewButton", &E::previewButton).Field("rewardImages", &E::rewardImages);
}

// Init only prepares the loader and the button. The rewards come later through
// SetRewardsToPreview, which is why the target images are set even before the event check.
void KVTCommunityEventRewardUnlockedElements::Init() {
    popupType = Popup::RewardUnlocked;
    KVTCommunityEventElementsBase::Init();
    resources.rawImages = rewardImages;
    if (!ActiveEvent()) return;
    Engine::Handle<KVTCommunityEventRewardUnlockedElements> self(this);
    OnClick(previewButton.Get(), [self] {
        auto* e = self.Get();
        if (!e) return;
        // The same closure serves as both callbacks of the preview, so whichever one is called
        // closes the popup. It goes through the handle, so a call after the layout is gone is
        // harmless.
        auto close = [self] {
            if (auto* element = self.Get()) element->WillClosePopup();
        };
        // The preview receives the address of this layout's own copy of the rewards, so the
        // pointer is good only while the layout lives.
        KVTCommunityEventPreview::PreviewRewards(&e->rewards, close, close);
    });
}

void KVTCommunityEventRewardUnlockedElements::SetRewardsToPreview(
    const KVTCommunityEventTierRewards& argRewards) {
    // Pictures from an earlier tier are released before the new ones are requested. The copy into
    // rewards comes before the load, which reads its definition from that copy.
    resources.Unload();
    rewards = argRewards;
    resources.Load({rewards.GetPreviewDefinitionForRewards()});
}

bool KVTCommunityEventRewardUnlockedController::SetupForNextUnlock() {
    auto* manager = KVTCommunityEventManager::Current();
    auto* event = manager ? manager->activeEvent.get() : nullptr;
    if (!event) return false;
    const std::int32_t tier = event->GetTierForNextUnlockPopup();
    const auto* variant = event->GetSelectedVariant();
    // A negative tier means that nothing is pending. The upper check guards the index: with 3 tier
    // rewards, tiers 0 to 2 pass and tier 3 returns false.
    if (tier < 0 || !variant || static_cast<std::size_t>(tier) >= variant->tierRewards.size())
        return false;
    const auto& tierRewards = variant->tierRewards[static_cast<std::size_t>(tier)];
    ForEachLayout([&tierRewards](KVTCommunityEventRewardUnlockedElements& e) {
        e.SetRewardsToPreview(tierRewards);
    });
    // The tier is flagged as shown only after the layouts have received its rewards. The early
    // returns above leave the flags untouched.
    KVTCommunityEventData::SetFlag(event->hasShownUnlockedPopupForTier, tier);
    didInitializeProperly = true;
    return true;
}

void KVTCommunityEventRewardUnlockedController::Init(const UI::KVTLayout& current,
                                                     const UI::KVTLayout& supported) {
    ControllerBase::Init(current, supported);
    // With nothing to show, the popup asks to be closed at once. didInitializeProperly then stays
    // false, and the dismissal does not go looking for another tier.
    if (!SetupForNextUnlock()) HandleWillClosePopup();
}

void KVTCommunityEventRewardUnlockedController::ViewWasDismissed() {
    // The flag is copied first because the base call destroys the object this controller belongs
    // to. After that call only the local copy and the manager are used.
    const bool askForNext = didInitializeProperly;
    ControllerBase::ViewWasDismissed();
    if (!askForNext) return;
    // Several pending tiers are thus shown one after another, each dismissal asking for the next.
    if (auto* manager = KVTCommunityEventManager::Current())
        manager->ShowNextUnlockedPopupIfNeeded();
}

// ---------------------------------------------------------------------------------------
// Type registration

void RegisterCommunityEventTypes(Engine::World& world) {
    // The two shared bases are not registered, since their fields are described through the
    // concrete types. A new popup needs entries for both its layout class and its controller
    // class.
    auto& r = world.Registry();
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    r.Register<KVTCommunityEventRewardItemView>("KVTCommunityEventRewardItemView");
    r.Register<KVTCommunityEventRewardGroupView>("KVTCommunityEventRewardGroupView");
    r.Register<KVTCommunityEventRankingView>("KVTCommunityEventRankingView");
    r.Register<KVTCommunityEventChoiceItemView>("KVTCommunityEventChoiceItemView");
    r.Register<KVTCommunityEventChoiceElements>("KVTCommunityEventChoiceElements");
    r.Register<KVTCommunityEventChoiceController>("KVTCommunityEventChoiceController");
    r.Register<KVTCommunityEventStartingSoonElements>("KVTCommunityEventStartingSoonElements");
    r.Register<KVTCommunityEventStartingSoonController>("KVTCommunityEventStartingSoonController");
    r.Register<KVTCommunityEventTimeToPlayElements>("KVTCommunityEventTimeToPlayElements");
    r.Register<KVTCommunityEventTimeToPlayController>("KVTCommunityEventTimeToPlayController");
    r.Register<KVTCommunityEventHubElements>("KVTCommunityEventHubElements");
    r.Register<KVTCommunityEventHubController>("KVTCommunityEventHubController");
    r.Register<KVTCommunityEventEndElements>("KVTCommunityEventEndElements");
    r.Register<KVTCommunityEventEndController>("KVTCommunityEventEndController");
    r.Register<KVTCommunityEventRewardUnlockedElements>("KVTCommunityEventRewardUnlockedElements");
    r.Register<KVTCommunityEventRewardUnlockedController>(
        "KVTCommunityEventRewardUnlockedController");
}

}  // namespace KVT::TimedEvents
