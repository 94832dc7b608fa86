/*
 * Drives a popup that shows a left and a right avatar, each with its own button, plus header, main
 * and sub texts and a done button. The controller has several layout instances of the same popup
 * and applies each setting to all of them, so they agree whichever one is displayed. Init measures
 * the popups and wires the done buttons; pictures are pulled from stored providers when
 * UpdateAvatarImages is called. Dismiss asks the manager to dismiss the view and then runs the
 * dismiss action.
 */
#include "player/screens/RummyAvatarPickerController.h"

#include "engine/core/World.h"

namespace Rummy::Avatars {

void RummyAvatarPickerElement::DescribeFields(Engine::FieldTable<RummyAvatarPickerElement>& t) {
    using E = RummyAvatarPickerElement;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("popupTransform", &E::popupTransform)
        .Field("headerText", &E::headerText)
        .Field("mainText", &E::mainText)
        .Field("subText", &E::subText)
        .Field("leftAvatarSprite", &E::leftAvatarSprite)
        .Field("rightAvatarImage", &E::rightAvatarImage)
        .Field("leftAvatarButton", &E::leftAvatarButton)
        .Field("rightAvatarButton", &E::rightAvatarButton)
        .Field("doneButton", &E::doneButton);
}

void RummyAvatarPickerController::DescribeFields(
    Engine::FieldTable<RummyAvatarPickerController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<RummyAvatarPickerElement>>());
    t.Field("bgDim", &RummyAvatarPickerController::bgDim);
}

// Replaces whatever listeners the button had, so setting a callback again does not stack it. A
// layout without the button is skipped.
void RummyAvatarPickerController::SetClick(KVT::UI::KVTButton* button,
                                           const std::function<void()>& action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(action);
}

// The base Init runs before the loop over instancedLayouts. The heights must be measured here,
// while the popup still has its full size, because SetSubTextVisibility later changes that size
// and reads both values.
void RummyAvatarPickerController::Init(const KVT::UI::KVTLayout& currentLayout,
                                       const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<RummyAvatarPickerController> self(this);
    for (RummyAvatarPickerElement* e : instancedLayouts) {
        if (auto* popup = e->popupTransform.Get()) {
            e->popupHeightWithSubText = popup->SizeDelta().y;
            const auto* sub =
                e->subText ? Engine::UI::RectTransform::Of(e->subText->GetObject()) : nullptr;
            // A popup 600 high with an 80 high sub text gives 520 without it; if the layout has no
            // sub text, both heights are equal.
            e->popupHeightNoSubText = e->popupHeightWithSubText - (sub ? sub->SizeDelta().y : 0.0f);
        }
        SetClick(e->doneButton.Get(), [self] {
            if (auto* c = self.Get()) c->Dismiss();
        });
    }
}

// The action is moved to a local and the member cleared before the call, so a second Dismiss does
// not run it again and the action may set a new onDismissAction while it runs.
void RummyAvatarPickerController::Dismiss() {
    if (manager) manager->DismissView(this);
    auto action = std::move(onDismissAction);
    onDismissAction = nullptr;
    if (action) action();
}

// Clears the dimmed background, then destroys the controller's object, so the controller must not
// be used afterwards.
void RummyAvatarPickerController::ViewWasDismissed() {
    if (auto* dim = bgDim.Get()) dim->Clear(false);
    GetWorld().Destroy(GetObject());
}

// Reaches the layouts in instancedLayouts at the time of the call; one added later would not have
// the action.
void RummyAvatarPickerController::SetOnLeftAvatarButtonPressed(std::function<void()> action) {
    for (RummyAvatarPickerElement* e : instancedLayouts)
        SetClick(e->leftAvatarButton.Get(), action);
}

void RummyAvatarPickerController::SetRightAvatarButtonCallback(std::function<void()> action) {
    for (RummyAvatarPickerElement* e : instancedLayouts)
        SetClick(e->rightAvatarButton.Get(), action);
}

// Changes only the popup's height and keeps its width. The heights are absolute values from Init,
// not differences, so repeating a call with the same value changes nothing.
void RummyAvatarPickerController::SetSubTextVisibility(bool visible) {
    for (RummyAvatarPickerElement* e : instancedLayouts) {
        if (auto* sub = e->subText.Get()) sub->GetObject().SetActive(visible);
        if (auto* popup = e->popupTransform.Get())
            popup->SetSizeDelta({popup->SizeDelta().x,
                                 visible ? e->popupHeightWithSubText : e->popupHeightNoSubText});
    }
}

namespace {
void SetLabel(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    // A layout that has no such label is skipped, so layouts may leave texts out.
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void RummyAvatarPickerController::SetHeaderText(const std::string& text) {
    for (RummyAvatarPickerElement* e : instancedLayouts) SetLabel(e->headerText, text);
}
void RummyAvatarPickerController::SetMainText(const std::string& text) {
    for (RummyAvatarPickerElement* e : instancedLayouts) SetLabel(e->mainText, text);
}
void RummyAvatarPickerController::SetSubText(const std::string& text) {
    for (RummyAvatarPickerElement* e : instancedLayouts) SetLabel(e->subText, text);
}

// Only stores the provider in each layout; the picture changes at the next UpdateAvatarImages.
void RummyAvatarPickerController::SetLeftAvatarUpdateDelegate(
    RummyAvatarPickerElement::SpriteProvider provider) {
    for (RummyAvatarPickerElement* e : instancedLayouts) e->getLeftAvatarCallback = provider;
}
void RummyAvatarPickerController::SetRightAvatarUpdateDelegate(
    RummyAvatarPickerElement::SpriteProvider provider) {
    for (RummyAvatarPickerElement* e : instancedLayouts) e->getRightAvatarCallback = provider;
}

// Asks the provider once for each layout that has the image, so with three such layouts it runs
// three times per call. A side without a provider keeps its current picture.
void RummyAvatarPickerController::UpdateAvatarImages() {
    for (RummyAvatarPickerElement* e : instancedLayouts) {
        if (auto* image = e->leftAvatarSprite.Get(); image && e->getLeftAvatarCallback)
            image->SetSprite(e->getLeftAvatarCallback());
        if (auto* image = e->rightAvatarImage.Get(); image && e->getRightAvatarCallback)
            image->SetSprite(e->getRightAvatarCallback());
    }
}

// Covers the done button as well as both avatar buttons, so while interaction is off the popup has
// to be closed by calling Dismiss or turned on again by the caller.
void RummyAvatarPickerController::ToggleInteraction(bool interactable) {
    for (RummyAvatarPickerElement* e : instancedLayouts)
        for (auto* b : {e->leftAvatarButton.Get(), e->rightAvatarButton.Get(), e->doneButton.Get()})
            if (b) b->SetInteractable(interactable);
}

}  // namespace Rummy::Avatars
