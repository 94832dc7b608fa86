#pragma once
// The controller as the table's touch input reaches it: the round in play,
// whose turn it is, the person's settings, the hints, a going out under way,
// and the one way in for the person's moves. The table input names nothing
// else of the controller.
#include <cstdint>
#include <memory>
#include <string_view>

namespace KVT::Common {
class KVTCard;
class KVTCardStack;
}  // namespace KVT::Common
namespace KVT::Hints {
class KVTHintManager;
}
namespace Rummy::Model {
class RummyModelGame;
class RummyModelInput;
}  // namespace Rummy::Model

namespace Rummy::Controller {

class RummyPlayer;
struct RummyUserSettings;

class RummyITouchInputController {
public:
    virtual ~RummyITouchInputController() = default;

    virtual Model::RummyModelGame& activeGameModel() const = 0;
    virtual std::int32_t GetAppUserIndex() const = 0;
    // The seat whose turn it is, or none.
    virtual RummyPlayer* GetActivePlayer() const = 0;
    virtual RummyUserSettings& userSettings() const = 0;
    virtual KVT::Hints::KVTHintManager* hintManagerBase() const = 0;
    // The person's move for the seat; true when the model took it.
    virtual bool HandleReceivedInput(std::shared_ptr<Model::RummyModelInput> input, int seat) = 0;
    virtual void ShakeCard(KVT::Common::KVTCard& card, bool playSound) = 0;
    virtual void PlaySoundHook(std::string_view name, float delay = 0.0f) const = 0;
    // A going out is being played, card after card.
    virtual bool IsGoingOut() const = 0;
    // The person could go out now (the go-out button is offered).
    virtual bool CanGoOut() const = 0;
    // The stock and the discard pile: the stacks a card is drawn from.
    virtual bool IsDrawPile(const KVT::Common::KVTCardStack& stack) const = 0;
};

}  // namespace Rummy::Controller
