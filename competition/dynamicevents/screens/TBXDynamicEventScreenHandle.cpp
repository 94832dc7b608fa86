/*
 * Forwards calls to a screen without owning it, so the handle may outlive the screen. Each call
 * first asks Live, which checks the component's handle before it gives out the raw pointer.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventScreenControllerBase.h"

namespace TBX::DynamicEvent {
namespace {

class ScreenHandle : public TBXIDynamicEventScreenController {
public:
    ScreenHandle(Engine::Component& component, TBXIDynamicEventScreenController& screen)
        : component_(component), screen_(&screen) {}

    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& entryLocation, std::function<void()> onComplete,
              bool isFinishingEvent) override {
        // If the screen is already gone, onComplete is dropped without being run, so a caller must
        // not count on it as a signal.
        if (auto* s = Live())
            s->Init(manager, std::move(instance), entryLocation, std::move(onComplete),
                    isFinishingEvent);
    }
    void AddAnimationCallback(std::function<void()> callback) override {
        if (auto* s = Live()) s->AddAnimationCallback(std::move(callback));
    }
    void ShowHubScreenView() override {
        if (auto* s = Live()) s->ShowHubScreenView();
    }
    void DismissImmediately() override {
        if (auto* s = Live()) s->DismissImmediately();
    }

    // Null once the component is dead, so test the result at each use and do not store it.
    TBXIDynamicEventScreenController* LiveScreen() override { return Live(); }

private:
    TBXIDynamicEventScreenController* Live() const {
        return component_.IsAlive() ? screen_ : nullptr;
    }

    // Tells whether the object still exists; screen_ must be the same object seen through its
    // interface, and is dereferenced only after this check.
    Engine::Handle<Engine::Component> component_;
    TBXIDynamicEventScreenController* screen_;
};

}  // namespace

std::shared_ptr<TBXIDynamicEventScreenController> MakeDynamicEventScreenHandle(
    Engine::Component& component, TBXIDynamicEventScreenController& screen) {
    return std::make_shared<ScreenHandle>(component, screen);
}

}  // namespace TBX::DynamicEvent
