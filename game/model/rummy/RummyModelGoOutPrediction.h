#pragma once
// The greedy going-out plan behind the Go Out button and the bots' going-out
// test: the inputs that take the player out, in the order to send them.
#include <deque>
#include <memory>
#include <optional>

#include "game/model/rummy/RummyModelInput.h"

namespace Rummy::Model {

struct RummyModelGoOutPrediction {
    // Going out is possible: the queue exists and holds an input.
    bool CanGoOut() const { return inputs.has_value() && !inputs->empty(); }
    // The next input, or none when the queue is absent or empty.
    std::shared_ptr<RummyModelInput> Dequeue();

    // None when going out is not possible.
    std::optional<std::deque<std::shared_ptr<RummyModelInput>>> inputs;
    bool willGoRummy = false;
    // The melds and lay-offs before the last card's input.
    int tableMoves = 0;
};

inline std::shared_ptr<RummyModelInput> RummyModelGoOutPrediction::Dequeue() {
    if (!CanGoOut()) return nullptr;
    auto next = std::move(inputs->front());
    inputs->pop_front();
    return next;
}

}  // namespace Rummy::Model
