#pragma once
// Page two of a two-seat game: the trophy (gold for a won game, silver for
// a lost one, god rays behind a win) above the two players' boxes, the
// winner's box gleaming. A win reveals the trophy after the screen's
// presentation; a loss just waits that long.
#include <string>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/results/RummyGameResultsElements.h"

namespace Rummy::Results {

class RummyGameResultsElements2Players : public RummyGameResultsElements {
public:
    static void DescribeFields(Engine::FieldTable<RummyGameResultsElements2Players>& t);

    // Shown before the leagues points of a deal that awards them animate.
    static constexpr float LEAGUES_POINTS_DELAY = 1.5f;

    void PlayAnimation() override;
    void StopAllAnimations(bool isDismissing) override;
    void ForceUpdateLeaguesPoints() override;
    // The leagues badge of the page-two box at the person's placement.
    Engine::UI::Image* LeaguesPointsBadgeToAnimate() const override;

    Engine::Handle<Engine::UI::Image> pageTwoTrophyImage;
    // Its default clip reveals the trophy of a win; a template without one
    // shows the trophy when the screen has come in.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> trophyAnimation;
    KVT::UI::KVTTweenerPtr sequenceTweener;
    Engine::Handle<Engine::Object> podiumContainer;
    Engine::Handle<Engine::Object> pageTwoGodRayGroup;
    std::vector<Engine::Handle<RummyScoreBox>> pageTwoBoxes;
    // The resource paths of the trophy's pictures for a won game, a won
    // online game and a lost one (drawn by tools/results_art): only the one
    // shown is loaded.
    std::string firstPlaceTrophy;
    std::string firstPlaceOnlineTrophy;
    // The trophy's material when the person lost (a ".material" resource;
    // none keeps the trophy's own).
    Engine::ResourceHandle<Engine::Material> pageTwoTrophyDefaultFastMaterial;
    std::string secondPlaceTrophy;
    bool humanWon = false;

protected:
    void SetupPageTwo() override;

private:
    // After the trophy: the leagues points of a deal that awards them, then
    // the end of the animations.
    void LeaguesStep();

    bool trophyRevealPending = false;
};

}  // namespace Rummy::Results
