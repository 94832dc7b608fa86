/*
 * Keeps the layouts of one event screen in step and ties their lifetime to the view callbacks.
 * Init stores the opening data before the elements get the same arguments, and showing or
 * dismissing is only a request to uiManager. ViewWillBeDismissed runs the pending callbacks while
 * the elements still exist, then ViewWasDismissed takes down the elements and the screen's own
 * object. Updates, size changes and teardown go to each layout, but the shown and will-be-shown
 * steps reach only the currently displayed element.
 */
#pragma once
// The event screen's controller: one elements object per layout, each told
// every step. It remembers how it was opened, runs the manager's
// end-of-animations callback exactly once when it closes (even when the
// animations never ended) and then the onComplete it was opened with.
//
// Data fields: the controller's "layoutPrefabs" and "_dimmer"
// (KVTBackgroundDimmer id). The kind that instantiates it sets uiManager.
#include <functional>
#include <memory>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventScreenController.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenElementBase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::DynamicEvent {

// The manager's shared handle on a screen the world owns: once the screen's
// object is gone every call does nothing.
std::shared_ptr<TBXIDynamicEventScreenController> MakeDynamicEventScreenHandle(
    Engine::Component& component, TBXIDynamicEventScreenController& screen);

template <typename LayoutType>
class TBXDynamicEventScreenControllerBase : public KVT::UI::KVTMultiLayoutUI<LayoutType>,
                                            public virtual TBXIDynamicEventScreenController,
                                            public virtual KVT::UI::KVTIDimmableView,
                                            public KVT::UI::KVTIFullScreenCover {
    static_assert(std::is_base_of_v<TBXDynamicEventScreenElementBase, LayoutType>);

public:
    using Base = KVT::UI::KVTMultiLayoutUI<LayoutType>;
    using Base::Init;

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenControllerBase> t) {
        Base::DescribeFields(t.template As<Base>());
        t.Field("_dimmer", &TBXDynamicEventScreenControllerBase::_dimmer);
    }

    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override {
        Base::DoUpdate(timeVals);
        this->ForEachLayout([timeVals](LayoutType& e) { e.DoUpdate(timeVals); });
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override {
        Base::HandleScreenSizeChanged(layout);
        this->ForEachLayout([&layout](LayoutType& e) { e.HandleScreenSizeChanged(layout); });
    }
    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint, std::function<void()> onComplete,
              bool argIsFinishingEvent) override {
        // The controller's state comes first, so an element that reads entryPoint or
        // isFirstHubOpen through its controller during its own Init finds the values of this
        // opening.
        InternalInitControllerOnly(manager, instance, argEntryPoint, std::move(onComplete),
                                   argIsFinishingEvent);
        // The instance is copied for each element, not moved, because a move would leave a second
        // layout with an empty pointer.
        this->ForEachLayout([&](LayoutType& e) { e.Init(manager, instance, argEntryPoint, this); });
    }
    void AddAnimationCallback(std::function<void()> action) override {
        // An empty action is dropped here, since calling an empty std::function later would throw.
        if (!action) return;
        if (!onAnimationCompletedCallback) {
            onAnimationCompletedCallback = std::move(action);
            return;
        }
        // Wraps the pending callback and the new one in a single function that keeps the order of
        // adding. Adding A, B and C gives ((A, B), C), which runs A, then B, then C. The old
        // function is moved into the capture before the member is assigned again.
        onAnimationCompletedCallback = [first = std::move(onAnimationCompletedCallback),
                                        second = std::move(action)] {
            first();
            second();
        };
    }
    void ShowHubScreenView() override {
        if (uiManager) uiManager->ShowView(this, nullptr, {}, true, true, false);
    }
    void DismissImmediately() override {
        if (uiManager) uiManager->DismissView(this, nullptr, {}, false, true, false);
    }

    void ViewWillBeShown() override {
        if (auto* e = this->currentlyDisplayedElement) e->ViewWillBeShown();
    }
    void ViewWasShown() override {
        if (auto* e = this->currentlyDisplayedElement) e->ViewWasShown();
    }
    // Actions still waiting for the animations run before the completion callback, so whoever
    // opened the screen hears of its end last.
    void ViewWillBeDismissed() override {
        PlayAnimationCallback();
        if (onDismissedCallback) {
            // The member is emptied before the call, so a callback that leads back into this
            // method cannot run a second time. The explicit nullptr is needed because a moved-from
            // std::function is not guaranteed to be empty.
            auto callback = std::move(onDismissedCallback);
            onDismissedCallback = nullptr;
            callback();
        }
    }
    // Dismiss destroys the elements' objects, so the list and the displayed pointer are cleared
    // straight afterwards and methods such as IsCovering see null, not a dead element. The
    // screen's own object goes last, after the final use of its members.
    void ViewWasDismissed() override {
        this->ForEachLayout([](LayoutType& e) { e.Dismiss(); });
        this->instancedLayouts.clear();
        this->currentlyDisplayedElement = nullptr;
        this->GetWorld().Destroy(this->GetObject());
    }
    bool HandleBackButtonPressed() override {
        // Goes through the virtual method, so a derived screen that overrides dismissal also
        // changes the back button. Returning true reports the press as handled.
        DismissEventScreen();
        return true;
    }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationParams() : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationTarget() : nullptr;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    bool IsCovering() override {
        auto* e = this->currentlyDisplayedElement;
        return e != nullptr && e->isCovering();
    }
    // Makes the same request as DismissImmediately, except that the fourth and sixth arguments are
    // true instead of false.
    virtual void DismissEventScreen() {
        if (uiManager) uiManager->DismissView(this, nullptr, {}, true, true, true);
    }

    // Stores how the screen was opened; the first opening of an event's
    // screen marks its archive as viewed.
    void InternalInitControllerOnly(TBXIDynamicEventManager*,
                                    const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                                    const std::string& argEntryPoint,
                                    std::function<void()> onComplete, bool argIsFinishingEvent) {
        if (instance) {
            auto& archive = instance->GetProgressArchive();
            // The archive must be read before it is marked. On the first opening hasViewedEventHub
            // is false, so isFirstHubOpen becomes true; on the next it is true, so isFirstHubOpen
            // becomes false. Without an instance the flag keeps its earlier value.
            isFirstHubOpen = !archive.hasViewedEventHub;
            archive.hasViewedEventHub = true;
        }
        onDismissedCallback = std::move(onComplete);
        entryPoint = argEntryPoint;
        isFinishingEvent = argIsFinishingEvent;
    }
    // Takes the pending end-of-animations callback and runs it once.
    void PlayAnimationCallback() {
        if (!onAnimationCompletedCallback) return;
        // Emptied before the call, so an action added while the callback runs stays pending for
        // the next call and is not wiped out.
        auto callback = std::move(onAnimationCompletedCallback);
        onAnimationCompletedCallback = nullptr;
        callback();
    }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    // Empty when nothing is pending; several added actions are folded into this one function.
    std::function<void()> onAnimationCompletedCallback;
    std::function<void()> onDismissedCallback;
    bool isFinishingEvent = false;
    std::string entryPoint;
    bool isFirstHubOpen = false;
    // Not owned. While it is null, showing and dismissing do nothing.
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
};

}  // namespace TBX::DynamicEvent
