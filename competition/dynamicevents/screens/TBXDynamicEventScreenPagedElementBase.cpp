/*
 * Manages the pages of one layout: it registers the content views, keeps one of them current and
 * forwards the controller's steps to it. PopulateContentViewsAndFooter has to fill allContentViews
 * before ShowPageView, which uses that list to turn one page on and the others off. Until a page
 * is current, the forwarded steps have nothing to act on.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedElementBase.h"

#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent {

using Element = TBXDynamicEventScreenPagedElementBase;

void Element::DescribeFields(Engine::FieldTable<Element> t) {
    TBXDynamicEventScreenElementBase::DescribeFields(t.As<TBXDynamicEventScreenElementBase>());
    t.Field("footerContainer", &Element::footerContainer)
        .Field("closeButton", &Element::closeButton)
        .Field("backButton", &Element::backButton)
        .Field("mainView", &Element::mainView);
}

void Element::Init(TBXIDynamicEventManager* manager,
                   std::shared_ptr<TBXIDynamicEventInstance> instance,
                   const std::string& argEntryPoint,
                   TBXIDynamicEventScreenController* argController) {
    // The paged interface is a separate base of the controller, so a dynamic_cast is needed to
    // cross over to it.
    auto* paged = dynamic_cast<TBXIDynamicEventScreenPagedController*>(argController);
    if (!paged) {
        // The event kinds pair paged elements with paged controllers only.
        KVT::Common::KVTLogger::LogError(
            "TBXDynamicEventScreenPagedElementBase: the controller is not a paged controller");
        // Stores the opening data only; no page is set up or shown on this path.
        TBXDynamicEventScreenElementBase::Init(manager, std::move(instance), argEntryPoint,
                                               argController);
        return;
    }
    Init<TBXDynamicEventMainScreenContentView>(manager, std::move(instance), argEntryPoint, paged);
}

void Element::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (currentPageView) currentPageView->DoUpdate(timeVals);
}

void Element::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (currentPageView) currentPageView->HandleScreenSizeChanged(layout);
}

void Element::ViewWillBeShown() {
    if (currentPageView) currentPageView->ViewWillBeShown();
}

void Element::ViewWasShown() {
    // The callback captures this element, so a page must not run it after the element is gone.
    if (currentPageView) currentPageView->DoEventAnimations([this] { OnViewShown(); });
}

void Element::Dismiss() {
    // The page is told first, while the element's object has not yet been handed over for
    // destruction.
    if (currentPageView) currentPageView->Dismiss();
    TBXDynamicEventScreenElementBase::Dismiss();
}

void Element::SetFooterEnabled(bool enabled) {
    if (auto* footer = footerContainer.Get()) footer->SetActive(enabled);
}

void Element::PopulateContentViewsAndFooter() {
    // Starting from an empty list keeps a repeated call from entering the main page twice.
    allContentViews.clear();
    if (auto* close = closeButton.Get()) close->SetCallback([this] { OnCloseButtonPressed(); });
    if (auto* main = mainView.Get()) {
        allContentViews.push_back(main);
        // Passes on the stored manager and instance, so the element's opening data must be in
        // place before this method runs.
        main->Init(eventManager, optionalEventInstance, this);
    }
    if (auto* back = backButton.Get()) back->SetCallback([this] { OnBackButtonPressed(); });
}

void Element::ConfigureFooterForPage(TBXDynamicEventScreenPagedContentView* page) {
    SetFooterEnabled(true);
    // Pages of other types get the footer enabled here, but their close and back buttons stay as
    // they were.
    if (dynamic_cast<TBXDynamicEventMainScreenContentView*>(page)) ConfigureFooterForMainScreen();
}

void Element::ConfigureFooterForMainScreen() {
    if (auto* close = closeButton.Get()) close->GetObject().SetActive(true);
    if (auto* back = backButton.Get()) back->GetObject().SetActive(false);
}

void Element::ShowPageView(TBXDynamicEventScreenPagedContentView* page,
                           const std::string& argEntryPoint) {
    if (!page) {
        KVT::Common::KVTLogger::LogError(SHOW_PAGE_NULL_ERROR);
        return;
    }
    // Asking for the current page again neither cancels its animations nor reports another
    // opening.
    if (page == currentPageView) return;
    if (currentPageView) currentPageView->CancelAnimations();
    for (auto* view : allContentViews) view->GetObject().SetActive(view == page);
    currentPageView = page;
    // Each layout is switched, but only the displayed one reports it: with two layouts, one switch
    // gives one OnPageShown and not two.
    if (pagedController && pagedController->GetCurrentlyDisplayedElement() == this)
        page->OnPageShown(optionalEventInstance.get(), argEntryPoint);
    ConfigureFooterForPage(page);
}

}  // namespace TBX::DynamicEvent
