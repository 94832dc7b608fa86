/*
 * Adds a choice of page, given as a template argument, to the event screen's controller. The
 * templated Init follows the same two steps as the plain one, controller state and then layouts,
 * but passes PageType on to each element. The plain Init stays available, and there the paged
 * elements choose the main page themselves.
 */
#pragma once
// The controller of a paged event screen: opens every layout on a chosen
// page and switches all of them together.
#include <functional>
#include <memory>
#include <string>

#include "competition/dynamicevents/screens/TBXDynamicEventScreenControllerBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedElementBase.h"

namespace TBX::DynamicEvent {

template <typename LayoutType>
class TBXDynamicEventScreenPagedControllerBase
    : public TBXDynamicEventScreenControllerBase<LayoutType>,
      public TBXIDynamicEventScreenPagedController {
    static_assert(std::is_base_of_v<TBXDynamicEventScreenPagedElementBase, LayoutType>);

public:
    using ControllerBase = TBXDynamicEventScreenControllerBase<LayoutType>;
    using ControllerBase::Init;

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenPagedControllerBase> t) {
        ControllerBase::DescribeFields(t.template As<ControllerBase>());
    }

    // Opens every layout on the first page of type PageType.
    template <typename PageType>
    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint, std::function<void()> onComplete,
              bool argIsFinishingEvent) {
        // Only the controller's part is called, because the plain Init would also initialise the
        // elements and open them on the main page.
        this->InternalInitControllerOnly(manager, instance, argEntryPoint, std::move(onComplete),
                                         argIsFinishingEvent);
        this->ForEachLayout([&](LayoutType& e) {
            e.template Init<PageType>(manager, instance, argEntryPoint, this);
        });
    }
    template <typename PageType>
    void ShowPage(const std::string& argEntryPoint) {
        // Layouts that are not displayed switch too, so a later change of layout does not fall
        // back to another page.
        this->ForEachLayout([&](LayoutType& e) { e.template ShowPage<PageType>(argEntryPoint); });
    }
    void SetFooterEnabled(bool enabled) {
        this->ForEachLayout([enabled](LayoutType& e) { e.SetFooterEnabled(enabled); });
    }
    // Lets an element find out whether it is the one on display; null means that none is.
    TBXDynamicEventScreenPagedElementBase* GetCurrentlyDisplayedElement() override {
        return this->currentlyDisplayedElement;
    }
};

}  // namespace TBX::DynamicEvent
