/*
 * Shows the garden's information page in every layout and closes the whole view on a tap.
 * ViewWasShown starts the fade-in of each layout's element and hands it a callback to the
 * controller's DismissView. A tap fades the page out, and the cleanup of that fade runs the
 * callback. ViewWasDismissed then notifies the owner and destroys the object.
 */
#include "events/royalgarden/KVTRoyalGardenInfoScreenController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {

using Element = KVTRoyalGardenInfoScreenElement;
using Controller = KVTRoyalGardenInfoScreenController;
using Generic = KVT::UI::KVTGenericTweener;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    // The base fields are described first. The CanvasGroup is not a field, since it is looked up
    // on the page's object when the page is shown.
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("infoScreen", &Element::infoScreen)
        .Field("titleText", &Element::titleText)
        .Field("bodyText", &Element::bodyText);
}

namespace {

// The page's alpha from `from` to `to` over the fade, or nothing once the
// element is gone.
KVT::UI::KVTTweenerPtr Fade(Engine::Handle<Element> self, float from, float to) {
    return std::make_shared<Generic>(
        [self, from, to](float f, bool) {
            Element* e = self.Get();
            // Fading from 1 to 0, a progress of 0.25 gives an alpha of 0.75. The clamp keeps the
            // alpha between the two ends if progress overshoots.
            if (auto* g = e ? e->infoCanvasGroup.Get() : nullptr)
                g->SetAlpha(from + (to - from) * std::clamp(f, 0.0f, 1.0f));
        },
        Element::FADE_DURATION);
}

}  // namespace

void Element::ShowRoyalGardenEventInfoScreen(std::function<void()> argOnDismiss) {
    onDismiss = std::move(argOnDismiss);
    if (auto* l = titleText.Get()) l->SetText(KVTEventTexts::Get(TITLE_KEY));
    if (auto* l = bodyText.Get()) l->SetText(KVTEventTexts::Get(BODY_KEY));
    KVT::UI::KVTButton* page = infoScreen.Get();
    infoCanvasGroup = page ? page->GetObject().Find<Engine::UI::CanvasGroup>() : nullptr;
    if (!infoCanvasGroup) return;
    Engine::Handle<Element> self(this);
    fade = Fade(self, 0.0f, 1.0f);
    // The tap listener is added only after the fade-in, so earlier taps do nothing and the
    // fade-out can start from full alpha.
    fade->completeCallbacks.Add([self] {
        Element* e = self.Get();
        if (auto* b = e ? e->infoScreen.Get() : nullptr)
            b->onClick.AddListener([self] {
                if (Element* el = self.Get()) el->OnInfoPressed();
            });
    });
    fade->Start();
}

void Element::OnInfoPressed() {
    // Removed first, so a second tap during the fade-out cannot replay the sound or restart the
    // fade.
    if (auto* b = infoScreen.Get()) b->onClick.RemoveAllListeners();
    PopupSupport::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenInfoScreenClosed);
    Engine::Handle<Element> self(this);
    fade = Fade(self, 1.0f, 0.0f);
    fade->cleanupCallbacks.Add([self](KVT::UI::KVTTweenerBase&) {
        Element* e = self.Get();
        if (e && e->onDismiss) e->onDismiss();
    });
    fade->Start();
}

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI<Element>::DescribeFields(t.As<KVTMultiLayoutUI<Element>>());
}

void Controller::DismissView() {
    if (auto* ui = PopupSupport::UIManager()) ui->DismissView(this, nullptr, {}, true, true, true);
}

void Controller::ViewWillBeShown() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(POPUP_NAME_FOR_ANALYTICS);
}

void Controller::ViewWasShown() {
    Engine::Handle<Controller> self(this);
    // Each layout's element gets its own callback, all leading to the same controller. The handle
    // turns a late callback into a no-op once the controller is gone.
    ForEachLayout([self](Element& e) {
        e.ShowRoyalGardenEventInfoScreen([self] {
            if (Controller* c = self.Get()) c->DismissView();
        });
    });
}

void Controller::ViewWasDismissed() {
    // The callback is copied before the call, so it stays alive even if the owner replaces the
    // member meanwhile. Destruction comes last, after the owner has been told.
    if (auto callback = onFTUEDismissed) callback();
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::Events::RoyalGarden
