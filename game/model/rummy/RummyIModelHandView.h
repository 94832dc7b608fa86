#pragma once
// What the model utilities need of the person's hand on the table (the hand
// view of the play screen): its cards replaced in a new order, its own
// hand-order update, and its compacting animation. The play screen's hand
// stack implements it; the model never reaches the screen otherwise.
#include <vector>

namespace KVT::Card {
class KVTICard;
}

namespace Rummy::Model {

class RummyIModelHandView {
public:
    virtual ~RummyIModelHandView() = default;
    // Empties the view and fills it with these table cards, in order.
    virtual void ReplaceCards(const std::vector<KVT::Card::KVTICard*>& cards) = 0;
    // The view's own update after its order changed: while the model hand
    // has a sorting override it passes the view's order to the model hand
    // (unless preventUpdatingHandModel), with visual updates as asked.
    virtual void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) = 0;
    // Animates the hand closing up after its cards were rearranged.
    virtual void AnimateHandCompacting() = 0;
};

}  // namespace Rummy::Model
