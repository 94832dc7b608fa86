#pragma once
// One layout of a paged event screen: its pages (the main page first, then
// the kind's others), the page shown and the footer with the close and back
// buttons. A paged element always belongs to a paged controller.
//
// Data fields: those of every element, "footerContainer" (object id),
// "closeButton" and "backButton" (TBXDynamicEventScreenPagedButtonView ids),
// "mainView" (a TBXDynamicEventMainScreenContentView id).
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXIDynamicEventScreenController.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenElementBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedButtonView.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedContentView.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventScreenPagedElementBase : public TBXDynamicEventScreenElementBase {
public:
    static constexpr const char* SHOW_PAGE_NULL_ERROR =
        "TBXDynamicEventScreenElement.ShowPage: page is null";

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenPagedElementBase> t);

    // Opens on the main page; the controller must be a paged controller.
    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint,
              TBXIDynamicEventScreenController* argController) final;
    // Builds the pages and opens on the first page of type PageType.
    template <typename PageType>
    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint,
              TBXIDynamicEventScreenPagedController* argController) {
        pagedController = argController;
        TBXDynamicEventScreenElementBase::Init(manager, std::move(instance), argEntryPoint,
                                               argController);
        PopulateContentViewsAndFooter();
        ShowPage<PageType>(argEntryPoint);
    }

    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    // The page's opening animations, then OnViewShown.
    void ViewWasShown() final;
    void Dismiss() override;

    template <typename PageType>
    void ShowPage(const std::string& argEntryPoint) {
        ShowPageView(GetPage<PageType>(), argEntryPoint);
    }
    template <typename PageType>
    PageType* GetPage() const {
        for (auto* page : allContentViews)
            if (auto* typed = dynamic_cast<PageType*>(page)) return typed;
        return nullptr;
    }
    void SetFooterEnabled(bool enabled);

    Engine::Handle<Engine::Object> footerContainer;
    Engine::Handle<TBXDynamicEventScreenPagedButtonView> closeButton;
    Engine::Handle<TBXDynamicEventScreenPagedButtonView> backButton;
    Engine::Handle<TBXDynamicEventMainScreenContentView> mainView;
    std::vector<TBXDynamicEventScreenPagedContentView*> allContentViews;
    TBXDynamicEventScreenPagedContentView* currentPageView = nullptr;
    TBXIDynamicEventScreenPagedController* pagedController = nullptr;

protected:
    // Empties the pages, wires the footer and adds the main page; a derived
    // element adds its other pages after calling this.
    virtual void PopulateContentViewsAndFooter();
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void ConfigureFooterForPage(TBXDynamicEventScreenPagedContentView* page);
    virtual void ConfigureFooterForMainScreen();
    // The page's opening animations have ended.
    virtual void OnViewShown() = 0;

private:
    void ShowPageView(TBXDynamicEventScreenPagedContentView* page,
                      const std::string& argEntryPoint);
};

}  // namespace TBX::DynamicEvent
