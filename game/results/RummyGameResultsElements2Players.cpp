#include "game/results/RummyGameResultsElements2Players.h"

#include "engine/core/Object.h"

namespace Rummy::Results {

void RummyGameResultsElements2Players::DescribeFields(
    Engine::FieldTable<RummyGameResultsElements2Players>& t) {
    using E = RummyGameResultsElements2Players;
    RummyGameResultsElements::DescribeFields(t.As<RummyGameResultsElements>());
    t.Field("pageTwoTrophyImage", &E::pageTwoTrophyImage)
        .Field("podiumContainer", &E::podiumContainer)
        .Field("pageTwoGodRayGroup", &E::pageTwoGodRayGroup)
        .Field("pageTwoBoxes", &E::pageTwoBoxes)
        .Field("firstPlaceTrophy", &E::firstPlaceTrophy)
        .Field("secondPlaceTrophy", &E::secondPlaceTrophy);
}

void RummyGameResultsElements2Players::SetupPageTwo() {
    humanWon = content.humanPlacement == 0;
    if (auto* podium = podiumContainer.Get()) podium->SetActive(true);
    if (auto* trophy = pageTwoTrophyImage.Get())
        trophy->SetColor(humanWon ? firstPlaceTrophy : secondPlaceTrophy);
    if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(humanWon);
    for (std::size_t i = 0; i < pageTwoBoxes.size(); ++i) {
        RummyScoreBox* box = pageTwoBoxes[i].Get();
        if (!box) continue;
        if (i >= content.players.size()) {
            box->GetObject().SetActive(false);
            continue;
        }
        box->GetObject().SetActive(true);
        box->Init(RummyScoreBoxState::GameResults);
        box->SetTotalScoreText(content.players[i].totalScoreText);
        // The winner's box gleams: the person's when the person won.
        box->SetGleamActive(humanWon == content.players[i].showArrow);
    }
}

void RummyGameResultsElements2Players::PlayAnimation() {
    if (auto* two = pageTwo.Get()) two->SetActive(true);
    const float delay = PresentDuration();
    if (humanWon) {
        // The trophy and its rays appear once the screen has come in.
        if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(false);
        if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(false);
        trophyRevealPending = true;
        After(delay, [this] {
            trophyRevealPending = false;
            if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(true);
            if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(true);
            OnAnimationsFinished();
        });
    } else {
        After(delay, [this] { OnAnimationsFinished(); });
    }
}

void RummyGameResultsElements2Players::StopAllAnimations(bool isDismissing) {
    // A trophy still to be revealed ends at once, as if it had been shown.
    const bool finishNow = trophyRevealPending;
    trophyRevealPending = false;
    RummyGameResultsElements::StopAllAnimations(isDismissing);
    if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(true);
    if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(humanWon);
    if (finishNow) OnAnimationsFinished();
}

}  // namespace Rummy::Results
