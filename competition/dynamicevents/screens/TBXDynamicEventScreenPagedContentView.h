#pragma once
// A page of a paged event screen (the main page, a history page, ...), with
// an optional header that shows the event's countdown. The kinds derive
// their pages; the main page derives TBXDynamicEventMainScreenContentView.
//
// Data fields: "layoutType", "headerView" and "alternateHeaderView" (ids of
// a TBXDynamicEventScreenHeaderView).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventScreenPagedElementBase;
class TBXIDynamicEventInstance;
class TBXIDynamicEventManager;

// The header a page shows above its content: the event kind's own view (the
// crown race's podium header, for one) derives it.
class TBXDynamicEventScreenHeaderView : public Engine::Component {
public:
    virtual void Init(TBXIDynamicEventManager* manager,
                      const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                      TBXDynamicEventScreenPagedElementBase* element) = 0;
    virtual void UpdateTimer() = 0;
};

class TBXDynamicEventScreenPagedContentView : public Engine::Component,
                                              public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenPagedContentView> t) {
        t.Field("layoutType", &TBXDynamicEventScreenPagedContentView::_layoutType)
            .Field("headerView", &TBXDynamicEventScreenPagedContentView::headerView)
            .Field("alternateHeaderView",
                   &TBXDynamicEventScreenPagedContentView::alternateHeaderView);
    }

    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    virtual void Init(TBXIDynamicEventManager* manager,
                      const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
                      TBXDynamicEventScreenPagedElementBase* element);
    virtual void ViewWillBeShown() {}
    virtual void OnPageShown(TBXIDynamicEventInstance* instance, const std::string& argEntryPoint) {
        LogEventPageOpened(instance, argEntryPoint);
    }
    virtual void DoUpdate(KVT::Common::KVTTimeVals);
    virtual void Dismiss() {}
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) { CancelAnimations(); }
    virtual void LogEventPageOpened(TBXIDynamicEventInstance* instance,
                                    const std::string& argEntryPoint) = 0;
    virtual bool ShouldUseAlternateHeader() const { return false; }
    // Plays the page's opening animations, then runs the callback.
    virtual void DoEventAnimations(std::function<void()> callback) = 0;
    virtual void CancelAnimations() = 0;

    void SwapHeadersIfNeeded();
    void ViewWasShown(std::function<void()> callback) { DoEventAnimations(std::move(callback)); }
    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<TBXDynamicEventScreenHeaderView> headerView;
    Engine::Handle<TBXDynamicEventScreenHeaderView> alternateHeaderView;
    TBXIDynamicEventManager* eventManager = nullptr;
};

// The main page: opening it is logged by the event manager without extra
// parameters.
class TBXDynamicEventMainScreenContentView : public TBXDynamicEventScreenPagedContentView {
public:
    void LogEventPageOpened(TBXIDynamicEventInstance* instance,
                            const std::string& argEntryPoint) override;
};

}  // namespace TBX::DynamicEvent
