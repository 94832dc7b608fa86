#pragma once
// The daily challenges' crown and trophy steps for the end-of-game queue, as
// the victory views make them: both play over the one daily-challenge
// victory view, made on first use from its template on the UI root canvas
// and kept. A game with daily challenges hands an instance to its victory
// views; without the template no step is made.
#include "engine/core/Handle.h"
#include "ui/shell/manager/KVTIVictoryViews.h"

namespace Engine {
class World;
}

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::DailyChallenges {

class KVTDailyChallengeVictoryAnimation;

class KVTDailyChallengeVictorySteps final : public UI::KVTIDailyChallengeVictorySteps {
public:
    static constexpr const char* VICTORY_VIEW_PATH = "dailychallenges/KVTDailyChallengeVictory";

    KVTDailyChallengeVictorySteps(UI::KVTUIManagerBaseCore& ui, Engine::World& world);

    Step MakeCrown(const Common::KVTDealBase& completedDeal) override;
    Step MakeTrophy(const Common::KVTDealBase& completedDeal) override;
    void HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) override;
    // The view made so far (none before the first step).
    KVTDailyChallengeVictoryAnimation* victoryView() const { return view_.Get(); }

private:
    KVTDailyChallengeVictoryAnimation* View();

    UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    Engine::Handle<KVTDailyChallengeVictoryAnimation> view_;
};

}  // namespace KVT::DailyChallenges
