#pragma once
// The card-game UI manager as small as a test can make it: no screen
// directory, no widget factory, no deal; its view stack, curtains and play
// menu badges work as they do in the game.
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/directory/TBXLazyLoadingDefinitions.h"

namespace ShellTest {

class BareCardGameUIManager : public TBX::UI::TBXUIManager {
public:
    explicit BareCardGameUIManager(Engine::World& world)
        : TBXUIManager(world, Services(), nullptr) {}
    static KVT::UI::KVTUIManagerServices Services() {
        KVT::UI::KVTUIManagerServices s;
        s.currentDeal = []() -> const KVT::Common::KVTDealBase* { return nullptr; };
        return s;
    }
    const KVT::UI::KVTLazyLoadingDefinitions& prefabDefs() const override { return directory; }
    void ShowSettingsMenu() override {}
    bool IsGameResultsShowing() const override { return false; }
    bool IsToolbarButtonsActive() const override { return false; }
    void InitSupportedOrientations() override {}
    void OnMidGameScoreButtonPressed() override {}

private:
    struct NoScreens : TBX::UI::TBXLazyLoadingDefinitions {};
    NoScreens directory;
};

}  // namespace ShellTest
