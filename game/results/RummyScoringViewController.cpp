/*
 * Registers the scoring view's parts by name and can switch its avatars and containers off
 * together. The parts are held through handles that are looked up when used, so one that is not
 * set is passed over.
 */
#include "game/results/RummyScoringViewController.h"

#include "engine/core/Object.h"

namespace Rummy::Results {

// Each string equals its member's name; a new member needs its own entry here to be part of the
// table.
void RummyScoringViewController::DescribeFields(Engine::FieldTable<RummyScoringViewController>& t) {
    using V = RummyScoringViewController;
    t.Field("canvasGroup", &V::canvasGroup)
        .Field("winnerContainer", &V::winnerContainer)
        .Field("winnerAvatar", &V::winnerAvatar)
        .Field("winnerScoreLabel", &V::winnerScoreLabel)
        .Field("opponentContainer", &V::opponentContainer)
        .Field("losingAvatars", &V::losingAvatars)
        .Field("scoreContainers", &V::scoreContainers)
        .Field("scoreLabels", &V::scoreLabels)
        .Field("goOutEntranceContainer", &V::goOutEntranceContainer)
        .Field("rummyEntranceContainer", &V::rummyEntranceContainer)
        .Field("rummyCollectionContainer", &V::rummyCollectionContainer)
        .Field("rummyPointsContainer", &V::rummyPointsContainer)
        .Field("cardAnchoredPositions", &V::cardAnchoredPositions)
        .Field("scoreIncreaseScale", &V::scoreIncreaseScale)
        .Field("minCardScale", &V::minCardScale)
        .Field("maxCardScale", &V::maxCardScale)
        .Field("percentageOverlap", &V::percentageOverlap);
}

// Can be called in any state and repeatedly, and the two lists may have any length. It only
// deactivates objects, so whoever starts a presentation has to activate the ones it needs.
void RummyScoringViewController::HideAll() {
    auto hide = [](const Engine::Handle<Engine::Object>& o) {
        if (auto* object = o.Get()) object->SetActive(false);
    };
    for (auto& o : losingAvatars) hide(o);
    for (auto& o : scoreContainers) hide(o);
    for (const auto* o :
         {&winnerContainer, &opponentContainer, &goOutEntranceContainer, &rummyEntranceContainer,
          &rummyCollectionContainer, &rummyPointsContainer})
        hide(*o);
}

}  // namespace Rummy::Results
