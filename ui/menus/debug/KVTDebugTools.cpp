/*
 * Lists the template fields of the developer tools and carries out the few actions they have. Both
 * exception notifiers destroy their own object on creation. The input dialog fills its labels and
 * buttons through handles that may be empty, so a template can leave parts out, and it leaves the
 * screen through the UI manager.
 */
#include "ui/menus/debug/KVTDebugTools.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

void KVTDebugExceptionNotifier::DescribeFields(Engine::FieldTable<KVTDebugExceptionNotifier>& t) {
    t.Field("timeToShow", &KVTDebugExceptionNotifier::timeToShow)
        .Field("simultaneousExceptionsToDisplay",
               &KVTDebugExceptionNotifier::simultaneousExceptionsToDisplay)
        .Field("isEnabled", &KVTDebugExceptionNotifier::isEnabled);
}

void KVTDebugExceptionNotifier::OnCreated() {
    // Takes the whole object, so other components on it go too.
    GetWorld().Destroy(GetObject());
}

void KVTDebugStatusToast::DescribeFields(Engine::FieldTable<KVTDebugStatusToast>& t) {
    // The keys carry no underscore although the members do; templates must use the plain names.
    t.Field("statusText", &KVTDebugStatusToast::_statusText)
        .Field("loadingText", &KVTDebugStatusToast::_loadingText);
}

void KVTDebugInputDialog::DescribeFields(Engine::FieldTable<KVTDebugInputDialog>& t) {
    t.Field("titleText", &KVTDebugInputDialog::titleText)
        .Field("descText", &KVTDebugInputDialog::descText)
        .Field("inputField", &KVTDebugInputDialog::inputField)
        .Field("leftButton", &KVTDebugInputDialog::leftButton)
        .Field("rightButton", &KVTDebugInputDialog::rightButton);
}

void KVTDebugInputDialog::SetTextAreasText(const std::string& title, const std::string& description,
                                           const std::string& leftLabel,
                                           const std::string& rightLabel) {
    if (auto* l = titleText.Get()) l->SetText(title);
    if (auto* l = descText.Get()) l->SetText(description);
    // Button and label are tested apart: a button without a label still takes clicks and just gets
    // no text.
    if (auto* b = leftButton.Get(); b && b->label) b->label->SetText(leftLabel);
    if (auto* b = rightButton.Get(); b && b->label) b->label->SetText(rightLabel);
}

void KVTDebugInputDialog::SetButtonCallbacks(std::function<void()> left,
                                             std::function<void()> right) {
    if (auto* b = leftButton.Get()) {
        // Earlier callbacks are dropped first, so a second call replaces them; otherwise one click
        // would run the old and the new.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(left));
    }
    if (auto* b = rightButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(right));
    }
}

void KVTDebugInputDialog::Close() {
    // Without a UI manager the dialog stays as it is.
    if (auto* manager = KVTUIControlsHost::UIManager()) manager->DismissView(this);
}

}  // namespace KVT::UI

namespace KVT::UI::Debug {

void KVTDebugExceptionNotifier::OnCreated() {
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::UI::Debug
