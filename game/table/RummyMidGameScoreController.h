#pragma once
// The mid-game score popup, shown from the in-game score button between
// rounds: the round, the score that ends the game and the players' totals,
// highest first, in every layout; the close button, the back button and a
// tap on the dimmer dismiss it, and it is destroyed once dismissed.
//
// Data fields: those of the multi-layout screen, "dimmer" (id).
#include <string>
#include <vector>

#include "game/table/RummyMidGameScoreElement.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/rummy/RummyIMidGameScorePopup.h"

namespace Rummy::Table {

class RummyMidGameScoreController : public KVT::UI::KVTMultiLayoutUI<RummyMidGameScoreElement>,
                                    public virtual UI::RummyIMidGameScorePopup,
                                    public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<RummyMidGameScoreController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void Configure(int roundNumber, int scoreToEndGame,
                   const std::vector<UI::RummyPlayerScoreRow>& playersHighestFirst) override {
        ConfigureScoreInfo(roundNumber, scoreToEndGame, playersHighestFirst);
    }
    void ConfigureScoreInfo(int roundNumber, int scoreToEndGame,
                            const std::vector<UI::RummyPlayerScoreRow>& playersInOrder);
    void Dismiss();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        Dismiss();
        return true;
    }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override { Dismiss(); }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    // The language the total's label is chosen by; none: the localization's.
    std::string languageCode;
};

}  // namespace Rummy::Table
