#pragma once
// Page two of a three- or four-seat game: the first three players on the
// podium with their totals, a fourth player in the notice below it. The
// podium stands after a short delay and finishes a moment later.
#include "game/results/RummyGameResultsElements.h"

namespace Rummy::Results {

class RummyGameResultsElements34Players : public RummyGameResultsElements {
public:
    static constexpr float PODIUM_ANIM_DELAY = 0.6f;
    static constexpr int NUM_PODIUMS = 3;
    // How long the plain podium stands before it finishes.
    static constexpr float PODIUM_HOLD = 1.5f;

    static void DescribeFields(Engine::FieldTable<RummyGameResultsElements34Players>& t);

    void PlayAnimation() override;
    void StopAllAnimations(bool isDismissing) override;

    Engine::Handle<Engine::Object> pTwoEndingContainer;
    Engine::Handle<Engine::UI::Label> pTwoEndingText;
    Engine::Handle<Engine::UI::Image> pTwoEndingImage;
    std::vector<Engine::Handle<Engine::UI::Image>> pTwoPodiumImages;
    std::vector<Engine::Handle<Engine::UI::Label>> pTwoPodiumText;
    int humanPlayerPlacement = 0;

protected:
    void SetupPageTwo() override;
};

}  // namespace Rummy::Results
