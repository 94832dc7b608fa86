#pragma once
// The event screen as the manager base opens and closes it. The screen
// controller puts itself on the view stack through the UI manager.
#include <functional>
#include <memory>
#include <string>

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;
class TBXIDynamicEventManager;

class TBXIDynamicEventScreenController {
public:
    virtual ~TBXIDynamicEventScreenController() = default;
    virtual void Init(TBXIDynamicEventManager* manager,
                      std::shared_ptr<TBXIDynamicEventInstance> instance,
                      const std::string& entryLocation, std::function<void()> onComplete,
                      bool isFinishingEvent) = 0;
    virtual void AddAnimationCallback(std::function<void()> onEventAnimationsComplete) = 0;
    // Shown with no tweener and no callback, a tween added when missing, the
    // default sound, without instant dimming.
    virtual void ShowHubScreenView() = 0;
    // Dismissed at once: no tweener, no callback, no added tween, whatever
    // the view's state, no sound.
    virtual void DismissImmediately() = 0;
    // The screen itself (a handle answers the screen it stands for, none
    // once that is gone), so a kind can reach its own screen's class.
    virtual TBXIDynamicEventScreenController* LiveScreen() { return this; }
};

class TBXDynamicEventScreenPagedElementBase;

// A screen with several pages under a common footer.
class TBXIDynamicEventScreenPagedController : public virtual TBXIDynamicEventScreenController {
public:
    virtual TBXDynamicEventScreenPagedElementBase* GetCurrentlyDisplayedElement() = 0;
};

}  // namespace TBX::DynamicEvent
