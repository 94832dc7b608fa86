/*
 * Connects three data-rights screens to their layouts and to the privacy side. A controller passes
 * texts, state and button wiring to all its instanced layouts, while a layout's buttons look up
 * their controller from the element's parent and call it or one of its services. The opt-out
 * choice lives in its controller: showing the screen reads it, clicks flip it in memory, and
 * dismissing stores it if it differs. ViewWillBeShown therefore has to run before the buttons of
 * the first two screens respond; the final screen handles just texts.
 */
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"

#include "engine/core/World.h"
#include "ui/controls/KVTTextLinkLookup.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

namespace {
// Calling an empty std::function throws std::bad_function_call, so a service or callback that was
// not given is skipped here.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// A button whose only listener is the given action.
template <typename Self, typename Method>
void Rebind(KVTTMPButton* button, Self* self, Method method) {
    if (!button) return;
    // Clearing first makes binding repeatable when a screen is shown again. With two listeners on
    // the opt-out button, one click would flip the choice twice and appear to do nothing.
    button->onClick.RemoveAllListeners();
    // The listener captures a handle and resolves it at click time, so a click that arrives when
    // the element no longer resolves does nothing.
    Engine::Handle<Self> handle(self);
    button->onClick.AddListener([handle, method] {
        if (auto* s = handle.Get()) (s->*method)();
    });
}

// The screen a Done button belongs to, looked up above its element.
template <typename Controller>
Controller* ControllerAbove(const Engine::Component& element) {
    // The search begins at the parent object. The result is null for an element without a parent
    // or without such a controller above it, so callers test it before use.
    const Engine::Object* parent = element.GetObject().Parent();
    return parent ? parent->FindInParents<Controller>(true) : nullptr;
}
}  // namespace

// [SECTION] California privacy rights

void KVTUserDataRightsOptOutElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsOptOutElements>& t) {
    using E = KVTUserDataRightsOptOutElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("optOutButton", &E::optOutButton)
        .Field("optOutButtonFill", &E::optOutButtonFill)
        .Field("doneButton", &E::doneButton)
        .Field("bodyText", &E::bodyText);
}

// Needs to run for each layout before its buttons react. The button does not change the fill
// itself: a click goes to the controller through onChanged, and the new state comes back through
// HandleOptOutStatus, which keeps all layouts alike.
void KVTUserDataRightsOptOutElements::Init(std::function<void()> onChanged, bool optedOut) {
    onOptOutStatusButtonClicked = std::move(onChanged);
    Rebind(doneButton.Get(), this, &KVTUserDataRightsOptOutElements::OnDoneButtonClicked);
    Rebind(optOutButton.Get(), this, &KVTUserDataRightsOptOutElements::OnOptOutClicked);
    HandleOptOutStatus(optedOut);
}

void KVTUserDataRightsOptOutElements::HandleOptOutStatus(bool optedOut) {
    // The fill is active while the user is opted out and hidden otherwise.
    if (auto* fill = optOutButtonFill.Get()) fill->SetActive(optedOut);
}

void KVTUserDataRightsOptOutElements::OnOptOutClicked() {
    Run(onOptOutStatusButtonClicked);
}

void KVTUserDataRightsOptOutElements::OnDoneButtonClicked() {
    Dismiss();
}

void KVTUserDataRightsOptOutElements::Dismiss() {
    // Goes through the controller's own Dismiss, which commits a changed choice before closing.
    // Dismissing the view directly at the manager would lose that choice.
    if (auto* controller = ControllerAbove<KVTUserDataRightsOptOutController>(*this))
        controller->Dismiss();
}

void KVTUserDataRightsOptOutElements::OnPointerClick(Engine::UI::PointerEventData& data) {
    // Without a body label there is no text to hit, so the click is ignored.
    if (auto* label = bodyText.Get()) HandleTextLinkTouch(LinkIdAtPointer(*label, data));
}

void KVTUserDataRightsOptOutElements::HandleTextLinkTouch(const std::string& linkId) {
    if (linkId == TEXT_LINK_TOS)
        OnTermsOfServiceClicked();
    else if (linkId == TEXT_LINK_PP)
        OnPrivacyPolicyClicked();
}

void KVTUserDataRightsOptOutElements::OnTermsOfServiceClicked() {
    if (auto* controller = ControllerAbove<KVTUserDataRightsOptOutController>(*this))
        Run(controller->services.openTermsOfService);
}

void KVTUserDataRightsOptOutElements::OnPrivacyPolicyClicked() {
    if (auto* controller = ControllerAbove<KVTUserDataRightsOptOutController>(*this))
        Run(controller->services.openPrivacyPolicy);
}

void KVTUserDataRightsOptOutController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsOptOutController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTUserDataRightsOptOutElements>>());
    t.Field("dimmer", &KVTUserDataRightsOptOutController::_dimmer);
}

void KVTUserDataRightsOptOutController::ViewWillBeShown() {
    // A missing query counts as not opted out. Both flags start equal, so closing without a net
    // change stores nothing; showing the screen again also resets them to the stored choice.
    initiallyOptedOut = currentlyOptedOut = services.hasUserOptedOut && services.hasUserOptedOut();
    Engine::Handle<KVTUserDataRightsOptOutController> self(this);
    // Layouts that are not displayed are initialised too, so a switch of layout finds working
    // buttons and the right fill.
    for (auto* e : instancedLayouts)
        e->Init(
            [self] {
                if (auto* c = self.Get()) c->OnOptOutStatusChanged();
            },
            currentlyOptedOut);
}

void KVTUserDataRightsOptOutController::OnOptOutStatusChanged() {
    // Nothing is stored yet. Starting from false, one click gives true and a second gives false
    // again, which Dismiss sees as unchanged.
    currentlyOptedOut = !currentlyOptedOut;
    for (auto* e : instancedLayouts) e->HandleOptOutStatus(currentlyOptedOut);
}

void KVTUserDataRightsOptOutController::Dismiss() {
    // The choice is stored and the ad switch set before the change callback runs, so the callback
    // already finds the new value in place. Each service is optional by itself: a missing one does
    // not hold back the others.
    if (currentlyOptedOut != initiallyOptedOut) {
        if (services.storeOptOut) services.storeOptOut(currentlyOptedOut);
        if (services.setAdsOptOut) services.setAdsOptOut(currentlyOptedOut);
        Run(services.onCaliforniaRightsSettingChanged);
        // Committed once: a second Done before the dismissal ends stores nothing more.
        initiallyOptedOut = currentlyOptedOut;
    }
    // Runs whether or not the choice changed. The base class is named explicitly because an
    // unqualified call would come back to this override without end.
    KVTUserDataRightsScreen::Dismiss();
}

// [SECTION] data-export status

void KVTUserDataRightsRequestStatusElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsRequestStatusElements>& t) {
    using E = KVTUserDataRightsRequestStatusElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("statusText", &E::statusText)
        .Field("claimCodeText", &E::claimCodeText)
        .Field("urlButton", &E::urlButton)
        .Field("doneButton", &E::doneButton);
}

void KVTUserDataRightsRequestStatusElements::SetStatusText(const std::string& text) {
    if (auto* l = statusText.Get()) l->SetText(text);
}

void KVTUserDataRightsRequestStatusElements::SetClaimCodeText(const std::string& code) {
    if (auto* l = claimCodeText.Get()) l->SetText(code);
}

void KVTUserDataRightsRequestStatusElements::SetButtonActions() {
    Rebind(doneButton.Get(), this, &KVTUserDataRightsRequestStatusElements::OnDoneButtonClicked);
    Rebind(urlButton.Get(), this, &KVTUserDataRightsRequestStatusElements::OnURLButtonClicked);
}

void KVTUserDataRightsRequestStatusElements::OnURLButtonClicked() {
    // Opening the results page leaves this screen up; it is the Done button that dismisses it.
    if (auto* controller = ControllerAbove<KVTUserDataRightsRequestStatusController>(*this))
        Run(controller->services.goToPortabilityResultsWebSite);
}

void KVTUserDataRightsRequestStatusElements::OnDoneButtonClicked() {
    if (auto* controller = ControllerAbove<KVTUserDataRightsRequestStatusController>(*this))
        controller->Dismiss();
}

void KVTUserDataRightsRequestStatusController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsRequestStatusController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVTMultiLayoutUI<KVTUserDataRightsRequestStatusElements>>());
    t.Field("dimmer", &KVTUserDataRightsRequestStatusController::_dimmer);
}

void KVTUserDataRightsRequestStatusController::SetStatusText(const std::string& text) {
    // The text goes straight into the layouts that exist now and the controller keeps no copy, so
    // a layout added afterwards would not receive it. The claim code works the same way.
    for (auto* e : instancedLayouts) e->SetStatusText(text);
}

void KVTUserDataRightsRequestStatusController::SetClaimCode(const std::string& code) {
    for (auto* e : instancedLayouts) e->SetClaimCodeText(code);
}

void KVTUserDataRightsRequestStatusController::ViewWillBeShown() {
    // Just the buttons are wired here; status text and claim code are left as they are, so they
    // can be set before or after this call.
    for (auto* e : instancedLayouts) e->SetButtonActions();
}

// [SECTION] final screen

void KVTUserDataRightsRevokedElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsRevokedElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("titleText", &KVTUserDataRightsRevokedElements::titleText)
        .Field("mainText", &KVTUserDataRightsRevokedElements::mainText);
}

void KVTUserDataRightsRevokedElements::SetTitleText(const std::string& text) {
    if (auto* l = titleText.Get()) l->SetText(text);
}

void KVTUserDataRightsRevokedElements::SetMainText(const std::string& text) {
    if (auto* l = mainText.Get()) l->SetText(text);
}

void KVTUserDataRightsRevokedController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsRevokedController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTUserDataRightsRevokedElements>>());
    t.Field("dimmer", &KVTUserDataRightsRevokedController::_dimmer);
}

void KVTUserDataRightsRevokedController::SetTitleText(const std::string& text) {
    // As on the status screen, no copy is kept: call this once the layouts are instanced. A layout
    // without a title label is passed over.
    for (auto* e : instancedLayouts) e->SetTitleText(text);
}

void KVTUserDataRightsRevokedController::SetMainText(const std::string& text) {
    for (auto* e : instancedLayouts) e->SetMainText(text);
}

}  // namespace KVT::UI
