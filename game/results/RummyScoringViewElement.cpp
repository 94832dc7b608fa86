/*
 * Registers the parts of one scoring layout with the engine's field table and gives the layout its
 * hidden starting state. HideAll also settles whether there is an alternate winner, by emptying
 * the alternate handles when their container is missing. The winner accessors then choose between
 * the two sets of parts from who won and from that same container, so for the same argument they
 * agree with each other.
 */
#include "game/results/RummyScoringViewElement.h"

#include "engine/core/Object.h"

namespace Rummy::Results {

void RummyScoringViewElement::DescribeFields(Engine::FieldTable<RummyScoringViewElement>& t) {
    using V = RummyScoringViewElement;
    // The base's fields go into the same table first; only members named below join them, so a new
    // member meant for the table needs its own entry.
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("canvasGroup", &V::canvasGroup)
        .Field("winnerContainer", &V::winnerContainer)
        .Field("winnerAvatar", &V::winnerAvatar)
        .Field("winnerScoreLabel", &V::winnerScoreLabel)
        .Field("winnerAnimator", &V::winnerAnimator)
        .Field("alternateWinnerContainer", &V::alternateWinnerContainer)
        .Field("alternateWinnerAvatar", &V::alternateWinnerAvatar)
        .Field("alternateWinnerScoreLabel", &V::alternateWinnerScoreLabel)
        .Field("alternateWinnerAnimator", &V::alternateWinnerAnimator)
        .Field("animator", &V::animator)
        .Field("sequenceAnimator", &V::sequenceAnimator)
        .Field("enterStateName", &V::enterStateName)
        .Field("exitStateName", &V::exitStateName)
        .Field("scoreIncreaseStateName", &V::scoreIncreaseStateName)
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

void RummyScoringViewElement::HideAll() {
    auto hide = [](const Engine::Handle<Engine::Object>& o) {
        if (auto* object = o.Get()) object->SetActive(false);
    };
    for (auto& o : losingAvatars) hide(o);
    for (auto& o : scoreContainers) hide(o);
    // Emptied before the loop below, so an alternate avatar whose container is missing is neither
    // hidden there nor found later by code reading the handles directly.
    if (!alternateWinnerContainer.Get()) {
        alternateWinnerAvatar = {};
        alternateWinnerScoreLabel = {};
        alternateWinnerAnimator = {};
    }
    for (const auto* o :
         {&winnerContainer, &winnerAvatar, &alternateWinnerContainer, &alternateWinnerAvatar,
          &opponentContainer, &goOutEntranceContainer, &rummyEntranceContainer,
          &rummyCollectionContainer, &rummyPointsContainer})
        hide(*o);
    if (auto* sequence = sequenceAnimator.Get()) sequence->SetEnabled(false);
}

// The container alone decides: with it set, a computer win gives true and a human win false;
// without it both give false.
bool RummyScoringViewElement::UsesAlternateWinner(bool humanWon) const {
    return !humanWon && alternateWinnerContainer.Get() != nullptr;
}

Engine::Object* RummyScoringViewElement::WinnerContainerFor(bool humanWon) const {
    return UsesAlternateWinner(humanWon) ? alternateWinnerContainer.Get() : winnerContainer.Get();
}

// Once the alternate set is chosen there is no falling back part by part: a missing alternate
// avatar gives null even if the standard avatar exists.
Engine::Object* RummyScoringViewElement::WinnerAvatarFor(bool humanWon) const {
    return UsesAlternateWinner(humanWon) ? alternateWinnerAvatar.Get() : winnerAvatar.Get();
}

Engine::Anim::AnimatorComponent* RummyScoringViewElement::WinnerAnimatorFor(bool humanWon) const {
    return UsesAlternateWinner(humanWon) ? alternateWinnerAnimator.Get() : winnerAnimator.Get();
}

}  // namespace Rummy::Results
