/*
 * Binds the consent popup's data fields and passes the caller's actions to the buttons of each
 * instanced layout. The setters walk the layouts that exist at the time of the call, so they must
 * run after the layouts are instanced.
 */
#include "online/manager/TBXOnlineConsentController.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace TBX::Online {

void TBXOnlineConsentElements::DescribeFields(Engine::FieldTable<TBXOnlineConsentElements>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("acceptButton", &TBXOnlineConsentElements::acceptButton)
        .Field("noButton", &TBXOnlineConsentElements::noButton);
}

void TBXOnlineConsentController::DescribeFields(Engine::FieldTable<TBXOnlineConsentController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVT::UI::KVTMultiLayoutUI<TBXOnlineConsentElements>>());
    t.Field("dimmer", &TBXOnlineConsentController::_dimmer);
}

void TBXOnlineConsentController::SetAcceptButtonCallback(std::function<void()> argOnPressed) {
    // The action is passed on without a move because the next layout's button needs it too;
    // layouts without this button are skipped.
    for (TBXOnlineConsentElements* e : instancedLayouts)
        if (e && e->acceptButton) e->acceptButton->onClick.AddListener(argOnPressed);
}

void TBXOnlineConsentController::SetNoButtonCallback(std::function<void()> argOnPressed) {
    for (TBXOnlineConsentElements* e : instancedLayouts)
        if (e && e->noButton) e->noButton->onClick.AddListener(argOnPressed);
}

void TBXOnlineConsentController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace TBX::Online
