/*
 * Lets tests step, render, read and press the results screens through plain structs of strings and
 * flags. One RenderFixture, created with the window size and shared by all the methods, holds the
 * world and the UI manager. The reading methods take the screen from the host or the stage, check
 * that it is really on display, and copy its label texts; a screen that is not displayed gives a
 * struct with shown left false. The press methods invoke the button's click event directly, with
 * no pointer input.
 */
#include "game/results/tests/ScreensWorld.h"

#include "game/results/KVTVictoryAnimation.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/RummyScoringViewController.h"
#include "game/results/RummyScoringViewStage.h"
#include "game/results/tests/ResultsRenderSupport.h"

namespace ResultsTest {

ScreensWorld::ScreensWorld(int width, int height)
    : fx_(std::make_unique<RenderFixture>(width, height)) {}
ScreensWorld::~ScreensWorld() = default;

KVT::UI::KVTUIManagerBaseCore& ScreensWorld::ui() {
    return *fx_->ui;
}
Engine::World& ScreensWorld::world() {
    return fx_->world;
}
void ScreensWorld::Step(float dt) {
    fx_->Step(dt);
}

void ScreensWorld::RenderAndSave(const std::string& name) {
    fx_->Render();
    fx_->Save(name);
}

ShownRoundResults ScreensWorld::RoundResults(
    const Rummy::Results::RummyResultsScreenHost& host) const {
    ShownRoundResults shown;
    auto* screen = host.roundResultsScreen();
    if (!screen || !fx_->ui->IsViewDisplayed(screen) || !screen->currentlyDisplayedElement)
        return shown;
    auto* el = screen->currentlyDisplayedElement;
    shown.shown = true;
    shown.header = el->headerLabel->GetText();
    for (std::size_t i = 0; i < el->scoreBoxSpots.size(); ++i) {
        // Inactive spots are skipped, so an index into totals or rounds counts the boxes shown and
        // is not the spot's own index: with spots 0 and 2 active, totals[1] comes from box 2. Each
        // spot needs a score box at the same index.
        if (!el->scoreBoxSpots[i]->GetObject().IsActiveInHierarchy()) continue;
        shown.totals.push_back(el->scoreBoxes[i]->totalScoreText->GetText());
        shown.rounds.push_back(el->scoreBoxes[i]->currentRoundScoreText->GetText());
    }
    return shown;
}

ShownBanner ScreensWorld::Banner(const Rummy::Results::RummyResultsScreenHost& host) const {
    ShownBanner shown;
    auto* banner = host.victoryBanner();
    if (!banner || !banner->GetObject().IsActiveInHierarchy()) return shown;
    shown.shown = true;
    shown.header = banner->headerLabel->GetText();
    // The look is the golden material, or the golden tint without materials.
    const Engine::Color c = banner->headerLabel->GetColor();
    // Materials are compared by identity. The tint test looks at red and green alone, so blue and
    // alpha do not affect the answer.
    shown.golden = banner->goldenMaterial
                       ? banner->headerLabel->GetMaterial() == banner->goldenMaterial
                       : c.r == banner->goldenColor.r && c.g == banner->goldenColor.g;
    return shown;
}

std::unique_ptr<Rummy::Results::RummyScoringStage> ScreensWorld::MakeScoringStage() {
    return std::make_unique<Rummy::Results::RummyScoringViewStage>(*fx_->ui, fx_->world);
}

ShownScoringView ScreensWorld::ScoringView(const Rummy::Results::RummyScoringStage& stage) const {
    ShownScoringView shown;
    // The view is reachable only through the concrete stage type, so a stage of another kind reads
    // as not shown.
    const auto* viewStage = dynamic_cast<const Rummy::Results::RummyScoringViewStage*>(&stage);
    const auto* view = viewStage ? viewStage->view() : nullptr;
    if (!view || !view->GetObject().IsActiveInHierarchy()) return shown;
    shown.shown = true;
    shown.winnerShown = view->winnerContainer->IsActiveInHierarchy();
    shown.winnerScore = view->winnerScoreLabel->GetText();
    for (std::size_t i = 0; i < view->scoreContainers.size(); ++i)
        if (view->scoreContainers[i]->IsActiveInHierarchy())
            shown.points.push_back(view->scoreLabels[i]->GetText());
    return shown;
}

bool ScreensWorld::GameResultsShown(const Rummy::Results::RummyResultsScreenHost& host) const {
    auto* screen = host.gameResultsScreen();
    return screen && fx_->ui->IsViewDisplayed(screen);
}

// Does nothing without a screen; with one, the screen must already have its displayed element.
void ScreensWorld::PressRoundResultsNext(const Rummy::Results::RummyResultsScreenHost& host) {
    if (auto* screen = host.roundResultsScreen())
        screen->currentlyDisplayedElement->nextButton->onClick.Invoke();
}

void ScreensWorld::PressGameResultsNext(const Rummy::Results::RummyResultsScreenHost& host) {
    if (auto* screen = host.gameResultsScreen())
        screen->currentlyDisplayedElement->nextButton->onClick.Invoke();
}

}  // namespace ResultsTest
