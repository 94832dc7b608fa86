#pragma once
// The list-view screen: a title, a vertically scrolling list of entry views
// made from the owner's entry models, a done button and an optional reset
// button. All views are created at once, one per model and layout element;
// the owner then addresses them by the models' IDs.
//
// Element data fields: those of KVTMultiLayoutElementBase,
// "viewElementTemplates" (row views kept as hidden children, at most one per
// view class), "titleLabel", "titleLocalizeText", "scrollRect",
// "headerArea", "headerBackground", "headerLabelLayoutElement", "scrollArea",
// "doneButton", "doneButtonLabel", "doneButtonLocalizeText", "resetButton",
// "resetButtonLocalizeText". Controller: "layoutPrefabs", "dimmer".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "content/localization/LocalizeText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/menus/KVTScrollFrameRateWatch.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"

namespace KVT::UI {

class KVTListViewElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewElements>& t);

    void AddEntries(const KVTListViewEntryModelList& models);
    void SetDoneButtonCallback(std::function<void()> action);
    void SetScrollRectValueChangedCallback(std::function<void(Engine::Vector2)> action);
    void ResetScrollRect();
    void ForEachEntryView(const std::function<void(KVTListViewEntryBase&)>& action);
    void Refresh();
    void AttachUIAtBottomOfHeader(Engine::UI::RectTransform& ui);
    void DetatchHeaderUI();
    Engine::UI::RectTransform* GetHeaderTransform() const { return headerArea.Get(); }
    void SetHeaderLabelMinHeight(float h);
    void SetHeaderBackgroundHeight(float h);
    void OnBannerAdShown() { AdjustScrollAreaForBanner(); }
    void OnBannerAdHidden() { AdjustScrollAreaForBanner(); }
    // Registers the full-frame-rate condition of the list's movement (once).
    void WatchScrollForFrameRate();

    // The created views in model order; an empty place where a model's view
    // class had no template.
    const std::vector<Engine::Handle<KVTListViewEntryBase>>& entryViews() const {
        return _entryViews;
    }
    Engine::UI::ScrollRect* scrollRect() const { return _scrollRect.Get(); }

    std::vector<Engine::Handle<KVTListViewEntryBase>> viewElementTemplates;
    Engine::Handle<Engine::UI::Label> titleLabel, doneButtonLabel;
    Engine::Handle<Content::LocalizeText> titleLocalizeText, doneButtonLocalizeText,
        resetButtonLocalizeText;
    Engine::Handle<Engine::UI::ScrollRect> _scrollRect;
    Engine::Handle<Engine::UI::RectTransform> headerArea, headerBackground, scrollArea;
    Engine::Handle<Engine::UI::LayoutElement> headerLabelLayoutElement;
    Engine::Handle<KVTTMPButton> doneButton, resetButton;
    Engine::Handle<Engine::UI::RectTransform> attachedHeaderUI;

    // True for 0.1 s after each movement of the list, so that the app keeps
    // its full frame rate while the list moves.
    bool IsScrollingRecently() const { return scrollWatch.IsScrollingRecently(); }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void AdjustScrollAreaForBanner();
    KVTScrollFrameRateWatch scrollWatch;
    bool IsPhoneLayout() const;
    std::map<std::string, KVTListViewEntryBase*, std::less<>> viewTemplatesByType;
    std::vector<Engine::Handle<KVTListViewEntryBase>> _entryViews;
    std::function<void()> onDone;
    std::function<void(Engine::Vector2)> onScrolled;
};

class KVTListViewController : public KVTPresentedMultiLayoutUI<KVTListViewElements>,
                              public virtual KVTIDimmableViewShared,
                              public KVTIBannerAdDisplayer,
                              public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetLabelStrings(const std::string& title, const std::string& doneText);
    void SetLabelStrings(const Content::LocString& title, const Content::LocString& doneText);
    void ConfigureResetButton(const std::string& title, std::function<void()> action);
    void ConfigureResetButton(const Content::LocString& title, std::function<void()> action);
    void AddEntries(const KVTListViewEntryModelList& models);

    void ForEachEntryModel(const std::function<void(KVTListViewEntryModelBase&)>& action);
    std::vector<KVTListViewEntryBase*> GetAllListViewEntriesForID(std::string_view id) const;
    void ForEachEntryWithID(std::string_view id,
                            const std::function<void(KVTListViewEntryBase&)>& action);
    void UpdateEntrySettingName(std::string_view id, const std::string& name);
    void UpdateEntrySettingDescription(std::string_view id, const std::string& text);
    void UpdateEntrySettingOnSelected(std::string_view id, std::function<void()> action);
    void UpdateEntryToggleLabels(std::string_view id, const std::vector<std::string>& labels);
    void ToggleEntrySetting(std::string_view id, bool active);
    void RefreshEntry(std::string_view id);
    void Refresh();
    void SetAllHeadersCollapseState(bool collapse);
    void CollapseAllHeaders() { SetAllHeadersCollapseState(true); }
    void ExpandAllHeaders() { SetAllHeadersCollapseState(false); }
    void SetHeaderCollapseState(std::string_view id, bool collapse);
    void SetEnabledTabletAlphaTweens(bool enabled) {
        showHideAlphaTweensEnabledForTablet = enabled;
    }

    // Done button, back key and (on tablets) the dimmer.
    void OnDoneButtonPressed();
    void OnScrollRectValueChanged(Engine::Vector2 position);

    // View stack.
    void ViewWillBeShown() override;
    void ViewWasShown() override { viewWasShown = true; }
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override;
    void ViewDismissedByClickingDimmer() override { OnDoneButtonPressed(); }
    // Banners.
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    // The view stack gives no banner: each slot shows its empty room.
    void ShowBannerAd(std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition);
    void HideBannerAd() override;
    std::string GetBannerTrackingName() override { return bannerTrackingName; }
    void SetBannerTrackingName(std::string name) { bannerTrackingName = std::move(name); }
    void ToggleBannerAdObject(bool active);
    bool IsCovering() override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;

    static constexpr float TABLET_SHOW_FADE_DURATION = 0.25f;
    static constexpr float TABLET_DISMISS_FADE_DURATION = 0.25f;

    std::function<void()> delOnDoneButtonPressed;
    std::function<void()> delOnFirstScrolled;
    std::function<void()> delOnViewWillBeDismissed;
    bool destroyOnDismiss = false;
    Engine::Handle<Engine::UI::CanvasGroup> rootGroup;
    bool viewWasShown = false;
    bool viewWasScrolled = false;
    bool showHideAlphaTweensEnabledForTablet = false;
    bool _onlyDimTablet = true;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    std::string bannerTrackingName;

protected:
    void OnDestroyed() override;

private:
    bool FadesOnTablet() const;
    void FadeRootGroup(float from, float to, float duration, KVTTweenerBase::TweenEasing easing);
    std::shared_ptr<KVTCanvasGroupAlphaTweener> alphaTweener_;
};

}  // namespace KVT::UI
