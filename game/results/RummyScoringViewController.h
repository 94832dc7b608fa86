#pragma once
// The scoring view of the round-end presentation, instantiated for one
// presentation and destroyed at its end: the winner's avatar with its score,
// up to three losers' avatars each with a score container that flies to the
// winner, the go-out and Rummy entrances, and the Go Rummy bonus.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Rummy::Results {

class RummyScoringViewController : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyScoringViewController>& t);

    // Everything hidden, as the view starts.
    void HideAll();

    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Object> winnerContainer;
    Engine::Handle<Engine::Object> winnerAvatar;
    Engine::Handle<Engine::UI::Label> winnerScoreLabel;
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
