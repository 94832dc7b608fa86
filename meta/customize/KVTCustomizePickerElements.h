#pragma once
// One layout of the customize picker: the tabs (or the one-type view), the
// scrolling grid of tiles with its selection frame and row buttons, the
// dark-mode switch and its arrow under the current tab, and the cancel
// button. It lays the grid out a frame after loading a type, then frames
// the tile of the table's applied choice.
//
// Data fields: those of the layout element base, "titleMain" (Label),
// "tabView" (KVTToggleGroup), "noTabView" (object id),
// "darkModeButton", "cancelButton" (Button), "darkModeTopArrow"
// (RectTransform), "darkModeCheckBox" (Toggle), "scrollRect" (ScrollRect),
// "selector" (KVTCustomizeSelector), "optionsLayout" (GridLayoutGroup),
// "optionPrefab" (a hidden KVTCustomizeItem), "rowSpanningButtonPrefab" (a
// hidden KVTCustomizeRowItem), "layoutConfigurations" (layout parameters).
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "meta/customize/KVTCustomizationLayoutParams.h"
#include "meta/customize/KVTCustomizeItem.h"
#include "meta/customize/KVTCustomizeRowItem.h"
#include "meta/customize/KVTCustomizeSelector.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {
class KVTCustomizationOptions;
}

namespace KVT::UI {

class KVTCustomizePickerElements : public KVTMultiLayoutElementBase {
public:
    using CustomizationType = KVTICustomizePicker::CustomizationType;
    using Definition = KVTCustomizeItem::Definition;
    using Options = Common::KVTCustomizationOptions;
    // A tab was chosen (its index among the page's tabs).
    using CustomizationTabChangedDelegate = std::function<void(int)>;
    // A tile was selected.
    using SelectedItemChangedDelegate = std::function<void(KVTCustomizeItem&)>;
    // The steps of a running layout pass; None when no pass runs.
    enum class LayoutPassStep { None, Scroll, Select };

    static void DescribeFields(Engine::FieldTable<KVTCustomizePickerElements>& t);

    // The pictures of a definition's tiles, in tile order: a row layout
    // shows the last `columns` names, reversed faces run backwards.
    static std::vector<std::size_t> TileNameIndexes(std::size_t nameCount, bool rowLayout,
                                                    int columns, bool reversed);

    // [SECTION] overridable steps of the picker's pages
    virtual bool ShouldShowSpecificOption(const Definition& definition) const;
    virtual void LoadContentForType(CustomizationType type, const Options* options,
                                    const Definition& selected);
    virtual void OnItemCreated(KVTCustomizeItem&) {}
    virtual void OnItemDataLoaded(KVTCustomizeItem&) {}
    virtual std::vector<Definition> GetCustomizationOptionsForExtension(const Options*) {
        return {};
    }
    virtual KVTCustomizeItem* GetOptionPrefab() const { return optionPrefab.Get(); }
    virtual void HandleItemSelected(KVTCustomizeItem* item) { HandleItemSelected(item, true); }
    virtual void MoveSelectorToItem(KVTCustomizeItem* item);

    // [SECTION] set-up
    void SetTitleForPage(const std::string& text);
    void LoadTabsForPage(const std::vector<CustomizationType>& types, CustomizationType selected);
    void SetCancelButtonCB(std::function<void()> callback);
    void SetTabIndex(int index);
    void SetTabBadgeEnabled(int index, bool show);
    // Badges the tabs of the types with options still to be seen (a card
    // face, back or background won or restored); a badge another source
    // set stays.
    void ShowNewOptionTabBadges(const Options* options);
    void SetScrollToId(std::int32_t uniqueId);
    void SetAnimateScrollToId(std::int32_t uniqueId);
    void SetScrollRectMovementEnabled(bool enabled);
    void SetTabChangedCB(CustomizationTabChangedDelegate callback) {
        tabChanged = std::move(callback);
    }
    void SetItemSelected(SelectedItemChangedDelegate callback) {
        itemSelected = std::move(callback);
    }
    void SetPreviewButtonCB(std::function<void()> callback) { previewAction = std::move(callback); }
    void SetCustomImageButtonCB(std::function<void()> callback) {
        onCustomImageButtonPressedCB = std::move(callback);
    }
    void HandleItemSelected(KVTCustomizeItem* item, bool showPreview);
    void ReturnAllViewsToPool();
    void CleanupResources() { ReturnAllViewsToPool(); }
    // The dark-mode arrow under the current tab.
    void PlaceDarkModeArrow(const std::vector<CustomizationType>& types, CustomizationType current,
                            bool darkModeAvailable);
    // The check box and button of the dark-mode switch.
    void AttemptDarkModeChange(bool value);
    void ToggleDarkMode();
    // Lays the grid out over the next frames, then frames the selection;
    // only while the element is active, a running pass starts over.
    void PerformFrameDelayLayout();
    // Runs the frame-delayed layout now (steps that wait a frame included);
    // for tests and benchmarks that have no frame loop.
    void FinishLayoutNow();
    bool IsLayoutRunning() const { return activeLayoutCoroutine != LayoutPassStep::None; }

    Engine::Handle<Engine::UI::Label> titleMain;
    Engine::Handle<KVTToggleGroup> tabView;
    Engine::Handle<Engine::Object> noTabView;
    Engine::Handle<Engine::UI::Button> darkModeButton;
    Engine::Handle<Engine::UI::RectTransform> darkModeTopArrow;
    Engine::Handle<Engine::UI::Toggle> darkModeCheckBox;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<KVTCustomizeSelector> selector;
    Engine::Handle<Engine::UI::GridLayoutGroup> optionsLayout;
    Engine::Handle<KVTCustomizeItem> optionPrefab;
    Engine::Handle<KVTCustomizeRowItem> rowSpanningButtonPrefab;
    Engine::Handle<Engine::UI::Button> cancelButton;
    std::vector<CustomizationLayoutParams> layoutConfigurations;

    std::vector<Engine::Handle<KVTCustomizeItem>> viewPool, activeViews;
    std::vector<Engine::Handle<KVTCustomizeRowItem>> rowButtonPool, activeRowButtons;
    std::vector<Definition> currentOptions;
    Engine::Handle<KVTCustomizeItem> scrollToItem, postLayoutAnimateScrollItem, selectedItemView;
    bool needsToScrollToActiveItem = true;
    const CustomizationLayoutParams* currentLayoutParams = nullptr;
    CustomizationType currentType = CustomizationType::Total;

    LayoutPassStep activeLayoutCoroutine = LayoutPassStep::None;

    std::function<void()> previewAction;
    std::function<void()> onCustomImageButtonPressedCB;
    CustomizationTabChangedDelegate tabChanged;
    SelectedItemChangedDelegate itemSelected;
    std::function<void(bool value, bool dismiss)> onDarkModeSettingChanged;
    // The table's applied choice of a type (the frame returns to it after a
    // layout pass); none when the game has none.
    std::function<Definition(CustomizationType)> appliedChoice;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void GetCustomizationOptionsForType(CustomizationType type, const Options* options);
    void ApplyGrid(CustomizationType type);
    KVTCustomizeItem* FetchView();
    KVTCustomizeRowItem* FetchRowButton();
    void LayoutScrollStep();
    void LayoutSelectStep();
    KVTCustomizeItem* GetCurrentlyDisplayedCustomizeItem();
    void PlaceRowButtons();
    int Columns() const;
    void AnimateScrollTo(KVTCustomizeItem& item);

    // An option still to be seen, or one that was when this picker first
    // showed it: its tile keeps the mark while the picker is open.
    bool IsNewOption(const Definition& definition) const;
    // The shown options of the type are seen: their marks stay for this
    // visit, the store forgets them and the type's tab loses its badge.
    void MarkShownOptionsSeen(CustomizationType type);

    std::shared_ptr<KVTAnchoredPositionTweener> scrollAnimation_;
    std::vector<CustomizationType> tabTypes_;
    // Options seen during this visit, by kind and id (ids repeat across kinds).
    using SeenKey = std::pair<int, std::int32_t>;
    static SeenKey SeenThisVisitKey(const Common::KVTResourceDefinition& definition);
    std::set<SeenKey> newThisVisit_;
};

}  // namespace KVT::UI
