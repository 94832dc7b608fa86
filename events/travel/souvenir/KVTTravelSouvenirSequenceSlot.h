#pragma once
// Where an owner keeps its running tween sequence. The sequence is
// forgotten when it cleans up but kept alive until the next one starts (or
// the owner goes): a sequence goes on using itself after its clean-up
// callback, so it must not be destroyed from inside that callback.
#include <memory>
#include <utility>

#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirSequenceSlot {
public:
    using Sequence = ::KVT::UI::KVTTweenSequenceController;

    ~KVTTravelSouvenirSequenceSlot() { Drop(); }

    void Start(std::shared_ptr<Sequence> sequence) {
        retired_.reset();
        running_ = std::move(sequence);
        if (auto s = running_) s->StartSequence();
    }
    // From the sequence's clean-up: it is no longer the running one.
    void Forget(const Sequence* sequence) {
        if (running_.get() == sequence) retired_ = std::move(running_);
    }
    // Ends the running sequence in its end state, its callbacks called.
    void End() {
        if (auto s = running_) s->EndTweeners(true, true, true, false);
    }
    // The owner is going: the sequence ends without calling back.
    void Drop() {
        if (auto s = std::exchange(running_, nullptr)) {
            s->onSequenceCleanup = nullptr;
            s->onSequenceCompleted = nullptr;
            s->EndTweeners(false, false, true, false);
        }
    }
    bool IsRunning() const { return running_ != nullptr; }

private:
    std::shared_ptr<Sequence> running_, retired_;
};

}  // namespace KVT::Events::TravelSouvenir
