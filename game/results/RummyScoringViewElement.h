#pragma once
// One layout of the scoring view of the round-end presentation: the
// winner's avatar with its score, up to three losers' avatars each with a
// score container that flies to the winner, the go-out and Rummy entrances,
// the Go Rummy bonus, and the animators of the view and of the winner.
#include <vector>

#include <string>

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace Rummy::Results {

class RummyScoringViewElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<RummyScoringViewElement>& t);

    // Everything hidden, as the view starts; the sequence animator is off
    // until the view enters. A template without an alternate winner
    // container has no alternate winner at all.
    void HideAll();

    // The winner's parts in use: the alternate ones when a computer player
    // won and the template has them.
    bool UsesAlternateWinner(bool humanWon) const;
    Engine::Object* WinnerContainerFor(bool humanWon) const;
    Engine::Object* WinnerAvatarFor(bool humanWon) const;
    Engine::Anim::AnimatorComponent* WinnerAnimatorFor(bool humanWon) const;

    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Object> winnerContainer;
    Engine::Handle<Engine::Object> winnerAvatar;
    Engine::Handle<Engine::UI::Label> winnerScoreLabel;
    Engine::Handle<Engine::Anim::AnimatorComponent> winnerAnimator;
    // Optional copies of the winner's parts used when a computer player wins.
    Engine::Handle<Engine::Object> alternateWinnerContainer;
    Engine::Handle<Engine::Object> alternateWinnerAvatar;
    Engine::Handle<Engine::UI::Label> alternateWinnerScoreLabel;
    Engine::Handle<Engine::Anim::AnimatorComponent> alternateWinnerAnimator;
    // The view's own states (enter, exit) and the winner's score increase.
    Engine::Handle<Engine::Anim::AnimatorComponent> animator;
    Engine::Handle<Engine::Anim::AnimatorComponent> sequenceAnimator;
    std::string enterStateName;
    std::string exitStateName;
    std::string scoreIncreaseStateName = "ANIM_RoundWinner_ScoreIncrease";
    Engine::Handle<Engine::Object> opponentContainer;
    std::vector<Engine::Handle<Engine::Object>> losingAvatars;
    std::vector<Engine::Handle<Engine::Object>> scoreContainers;
    std::vector<Engine::Handle<Engine::UI::Label>> scoreLabels;
    Engine::Handle<Engine::Object> goOutEntranceContainer;
    Engine::Handle<Engine::Object> rummyEntranceContainer;
    Engine::Handle<Engine::Object> rummyCollectionContainer;
    Engine::Handle<Engine::Object> rummyPointsContainer;
    // Where each loser's hand starts, beside its avatar.
    std::vector<Engine::Handle<Engine::UI::RectTransform>> cardAnchoredPositions;
    float scoreIncreaseScale = 1.2f;
    // The losers' hands: card scale bounds and the visible share of a card.
    float minCardScale = 0.1f;
    float maxCardScale = 0.75f;
    float percentageOverlap = 0.6f;
};

}  // namespace Rummy::Results
