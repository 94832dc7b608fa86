#pragma once
// The multi-page dialog: one visible page of a stack, arrows, page dots, a
// counter, a close button and swiping, one page per drag. Page swaps fade
// the leaving page out and the arriving one in; arrows and swipes wait for
// the arriving fade. ShowPage ends both fades first, so a fade-out still
// running cannot hide the page asked for.
//
// Page data fields: "group", "pageText", "pageImage", "pageButton",
// "pageRawImageLoader".
// Element data fields: those of KVTMultiLayoutElementBase, "rootGroup",
// "header", "closeButton", "prevButton", "nextButton", "pageCount",
// "pageDotPrefab", "pageDotActiveColor", "pageDotInactiveColor",
// "pageDotGroup", "pageTurnDragThreshold", "pageTurnDragDistance",
// "shouldAllowPageTurning", "pages".
// Controller data fields: "layoutPrefabs", "dimmer", "rootGroup".
#include <functional>
#include <string>
#include <vector>

#include "content/assets/KVTRawImageResourceLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTPaginatedPopupPage : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTPaginatedPopupPage>& t);

    Engine::UI::CanvasGroup* group() const { return _group.Get(); }
    std::string pageText() const { return _pageText ? _pageText->GetText() : std::string(); }
    void setPageText(const std::string& text) {
        if (auto* l = _pageText.Get()) l->SetText(text);
    }
    KVTTMPButton* pageButton() const { return _pageButton.Get(); }
    // The text of the page button's label; empty without a button or label.
    std::string pageButtonLabelText() const;
    void setPageButtonLabelText(const std::string& text);

    Engine::Handle<Engine::UI::CanvasGroup> _group;
    Engine::Handle<Engine::UI::Label> _pageText;
    Engine::Handle<Engine::UI::Image> pageImage;
    Engine::Handle<KVTTMPButton> _pageButton;
    // Holds the page's picture only while the page is shown.
    Engine::Handle<Assets::KVTRawImageResourceLoader> pageRawImageLoader;
};

class KVTPaginatedPopupElements : public KVTMultiLayoutElementBase,
                                  public Engine::UI::IDragHandler,
                                  public Engine::UI::IEndDragHandler {
public:
    using Action = std::function<void()>;
    static constexpr float PAGE_ANIMATION_DURATION = 0.35f;

    static void DescribeFields(Engine::FieldTable<KVTPaginatedPopupElements>& t);

    virtual void Init(Action close, Action next, Action previous);
    void SetPages(std::vector<Engine::Handle<KVTPaginatedPopupPage>> newPages);
    const std::vector<Engine::Handle<KVTPaginatedPopupPage>>& GetPages() const { return pages; }
    // The page at currentPageIndex; null without pages.
    KVTPaginatedPopupPage* GetDisplayedPage() const;
    virtual void ShowNextPage();
    virtual void ShowPreviousPage();
    virtual void ShowPage(int index);
    virtual void UpdateNavigation();
    void SetHeaderText(const std::string& text);
    void SetOnNextButtonPressed(Action action) { onNextAction = std::move(action); }
    void SetOnPreviousButtonPressed(Action action) { onPreviousAction = std::move(action); }
    void SetPrevButtonActive(bool active);
    void SetNextButtonActive(bool active);
    void SetPageDotsActive(bool active);
    void SetCloseButtonInteractable(bool interactable);
    Engine::UI::Button* GetCloseButton() const { return closeButton.Get(); }
    Engine::UI::CanvasGroup* GetRootGroup() const { return rootGroup.Get(); }
    int GetCurrentPageIndex() const { return currentPageIndex; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    bool IsAnimatingNextPage() const { return inTweener != nullptr; }
    void DisablePageTurning() { shouldAllowPageTurning = false; }
    // Keeps the pages first to last (indices clamped to the pages; none when
    // last is before first) as the page list, opened on its first page;
    // pages outside the range are hidden.
    void SetPageRangesToShow(int first, int last);
    void CleanUpTweeners();

    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    Engine::Handle<Engine::UI::CanvasGroup> rootGroup;
    Engine::Handle<Engine::UI::Label> header;
    Engine::Handle<Engine::UI::Button> closeButton, prevButton, nextButton;
    Engine::Handle<Engine::UI::Label> pageCount;
    Engine::Handle<Engine::UI::Image> pageDotPrefab;
    Engine::Color pageDotActiveColor{1, 1, 1, 1};
    Engine::Color pageDotInactiveColor{1, 1, 1, 1};
    Engine::Handle<Engine::UI::LayoutGroup> pageDotGroup;
    float pageTurnDragThreshold = 10;
    float pageTurnDragDistance = 75;
    bool pageTurnedViaDrag = false;
    bool shouldAllowPageTurning = true;
    std::vector<Engine::Handle<Engine::UI::Image>> pageDots;
    std::vector<Engine::Handle<KVTPaginatedPopupPage>> pages;
    int currentPageIndex = 0;
    Action onNextAction, onPreviousAction;

protected:
    void OnDestroyed() override { CleanUpTweeners(); }

private:
    void SwapPages(KVTPaginatedPopupPage* leaving, KVTPaginatedPopupPage* arriving);
    static void ShowAt(KVTPaginatedPopupPage& page, bool shown);

    KVTTweenerPtr outTweener, inTweener;
};

class KVTPaginatedPopupController : public KVTPresentedMultiLayoutUI<KVTPaginatedPopupElements>,
                                    public virtual KVTIDimmableView {
public:
    using Action = std::function<void()>;
    static void DescribeFields(Engine::FieldTable<KVTPaginatedPopupController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetHeader(const std::string& text);
    virtual void SetOnCloseButtonPressed(Action action);
    void SetOnNextButtonPressed(Action action) { onNextButtonPressed = std::move(action); }
    void SetOnPreviousButtonPressed(Action action) { onPrevButtonPressed = std::move(action); }
    void ShowPage(int index);
    int GetCurrentPageIndex() const;
    int GetPageCount() const;
    virtual void SetCloseButtonInteractable(bool interactable);
    // Applies the range to the help overlay's elements only.
    void SetPageRangesToShow(int first, int last);
    Engine::UI::CanvasGroup* GetCanvasGroupRoot() const { return rootGroup.Get(); }
    bool CanBeDismissed() const;
    virtual void OnCloseButtonPressed();
    virtual void OnNextButtonPressed();
    virtual void OnPreviousButtonPressed();
    virtual std::string GetArrowButtonPressedAudio() const { return "defaultButtonTapSound"; }

    bool HandleBackButtonPressed() override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    void ViewDismissedByClickingDimmer() override { OnCloseButtonPressed(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return CanBeDismissed(); }
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;

    std::vector<Action> onCloseButtonPressed;
    Action onPrevButtonPressed, onNextButtonPressed;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    Engine::Handle<Engine::UI::CanvasGroup> rootGroup;
};

}  // namespace KVT::UI
