#pragma once
// The champions information popup: a static explanation of the champions
// tiers' weekly promotion zone with a close button, shown from the hub's
// help button in such a tier and as the zone's first-time popup. Its close
// button, back key and dimmer tap close it and run its close callback (which
// stays set); it destroys itself once dismissed. Dormant in this game: no
// champions tier exists.
//
// Element data fields: those of the layout element base, "buttonClose"
// (Button id). Controller data fields: "layoutPrefabs", "_dimmer".
#include <functional>

#include "competition/leagues/screens/TBXLeaguesDimmedPopup.h"
#include "engine/ui/Button.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Leagues {

class TBXLeaguesChampionInfoElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesChampionInfoElements>& t);
    // The close button's only listener becomes HandleCloseButtonClicked(true).
    void Init();
    void HandleCloseButtonClicked(bool userPressedCloseButton);

    Engine::Handle<Engine::UI::Button> buttonClose;
    std::function<void(bool)> onButtonCloseClicked;
};

class TBXLeaguesChampionsInfoController
    : public TBXLeaguesDimmedPopup<TBXLeaguesChampionInfoElements> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesChampionsInfoController>& t);
    // Makes the layouts, wires every element's close to this popup and keeps
    // the popup hidden until the UI manager presents it.
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void SetOnCloseCallback(std::function<void()> callback) { onClose = std::move(callback); }
    void HandleCloseButtonClicked(bool userPressedCloseButton);
    bool HandleBackButtonPressed() override;
    void ViewDismissedByClickingDimmer() override;

    std::function<void()> onClose;
};

}  // namespace TBX::Leagues
