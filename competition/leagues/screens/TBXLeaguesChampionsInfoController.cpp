/*
 * Leads every way of closing the popup into one routine. A layout's button calls its element,
 * which passes the press on through onButtonCloseClicked, while the back key and the dimmer enter
 * at the controller. Init puts these links in place and so must run before the popup is presented.
 */
#include "competition/leagues/screens/TBXLeaguesChampionsInfoController.h"

#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"

namespace TBX::Leagues {

using Elements = TBXLeaguesChampionInfoElements;
using Controller = TBXLeaguesChampionsInfoController;

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("buttonClose", &Elements::buttonClose);
}

void Elements::Init() {
    Engine::Handle<Elements> self(this);
    SetOnlyClick(buttonClose.Get(), [self] {
        if (auto* e = self.Get()) e->HandleCloseButtonClicked(true);
    });
}

void Elements::HandleCloseButtonClicked(bool userPressedCloseButton) {
    // Without a callback, as before the controller's Init, a press does nothing.
    if (onButtonCloseClicked) onButtonCloseClicked(userPressedCloseButton);
}

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVT::UI::KVTMultiLayoutUI<Elements>::DescribeFields(
        t.As<KVT::UI::KVTMultiLayoutUI<Elements>>());
    t.Field("_dimmer", &Controller::bgDim);
}

void Controller::Init(const KVT::UI::KVTLayout& currentLayout,
                      const KVT::UI::KVTLayout& supportedLayouts) {
    TBXLeaguesDimmedPopup::Init(currentLayout, supportedLayouts);
    Engine::Handle<Controller> self(this);
    ForEachLayout([&](Elements& e) {
        e.Init();
        // Holds a handle, so a press after the popup is destroyed is ignored.
        e.onButtonCloseClicked = [self](bool pressed) {
            if (auto* popup = self.Get()) popup->HandleCloseButtonClicked(pressed);
        };
    });
    GetObject().SetActive(false);
}

void Controller::HandleCloseButtonClicked(bool /*userPressedCloseButton*/) {
    // The callback runs before the dismissal, while the popup still exists.
    if (onClose) onClose();
    DismissPopup();
}

bool Controller::HandleBackButtonPressed() {
    HandleCloseButtonClicked(false);
    return true;
}

void Controller::ViewDismissedByClickingDimmer() {
    HandleCloseButtonClicked(false);
}

}  // namespace TBX::Leagues
