#pragma once
// The start popup of a dynamic event: announces the event with its time
// left and offers let's-go and, optionally, try-later. Each button dismisses
// the popup first and then runs its callback; a tap on the dimmer or the
// back key dismisses it without running either.
//
// Data fields: the controller's "layoutPrefabs" and "bgDim"
// (KVTBackgroundDimmer id). The kind that instantiates it sets uiManager.
#include <functional>
#include <memory>

#include "competition/dynamicevents/screens/TBXDynamicEventStartElementBase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::DynamicEvent {

template <typename LayoutType>
class TBXDynamicEventStartControllerBase : public KVT::UI::KVTMultiLayoutUI<LayoutType>,
                                           public virtual KVT::UI::Popups::KVTIPopup,
                                           public virtual KVT::UI::KVTIDimmableView {
    static_assert(std::is_base_of_v<TBXDynamicEventStartElementBase, LayoutType>);

public:
    using Base = KVT::UI::KVTMultiLayoutUI<LayoutType>;

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventStartControllerBase> t) {
        Base::DescribeFields(t.template As<Base>());
        t.Field("bgDim", &TBXDynamicEventStartControllerBase::bgDim);
    }

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override {
        Base::HandleScreenSizeChanged(layout);
        if (auto* e = this->currentlyDisplayedElement) e->RefreshCheckmark(associatedEventInstance);
    }
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {
        this->ForEachLayout([](LayoutType& e) { e.OnViewWillBeDismissed(); });
    }
    void ViewWasDismissed() override {
        if (auto* dim = bgDim.Get()) dim->Clear(false);
        this->GetWorld().Destroy(this->GetObject());
    }
    bool HandleBackButtonPressed() override {
        DismissView();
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
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // The view stack only tells the popup of the tap: it leaves as the back
    // key makes it leave, running neither button's callback.
    void ViewDismissedByClickingDimmer() override { DismissView(); }

    void Populate(std::shared_ptr<TBXIDynamicEventInstance> instance,
                  std::function<void()> onLetsGoOnlyCallback, bool useTryLaterOption,
                  std::function<void()> onTryLaterCallback) {
        associatedEventInstance = std::move(instance);
        auto tryLater = [this, callback = std::move(onTryLaterCallback)] {
            DismissView();
            if (callback) callback();
        };
        auto letsGo = [this, callback = std::move(onLetsGoOnlyCallback)] {
            DismissView();
            if (callback) callback();
        };
        this->ForEachLayout([&](LayoutType& e) {
            e.Populate(associatedEventInstance, tryLater, letsGo, useTryLaterOption);
        });
    }
    void DismissView() {
        if (uiManager) uiManager->DismissView(this, nullptr, {}, true, true, true);
    }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::shared_ptr<TBXIDynamicEventInstance> associatedEventInstance;
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
};

}  // namespace TBX::DynamicEvent
