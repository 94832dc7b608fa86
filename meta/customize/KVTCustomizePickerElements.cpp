/*
 * Fills the picker's grid with tiles for one customization type, keeps the selection frame on the
 * chosen tile and reports tab, tile and dark-mode actions through callbacks. Loading a type
 * filters and sorts its options, returns the old tiles to a pool, builds new ones from it and
 * starts a layout pass. That pass takes two steps on successive frames: the first scrolls to the
 * target tile, the second places the frame and the row buttons. Most methods share the list of
 * active tiles, whose order is the grid's order and the base of the row arithmetic. Callbacks hold
 * weak handles, so a late one does nothing once its view is gone.
 */
#include "meta/customize/KVTCustomizePickerElements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Type = KVTICustomizePicker::CustomizationType;

// The scroll animation to a tile: 1.5 s after 0.25 s, cubic ease-out.
constexpr float kScrollAnimationDelay = 0.25f;
constexpr float kScrollAnimationDuration = 1.5f;

namespace Scroll = Extensions::EngineUI;

template <typename List>
void AppendDefinitions(const List& list, std::vector<KVTCustomizeItem::Definition>& out) {
    for (const auto& d : list) out.push_back(d);
}

// Any orientation other than landscape counts as portrait, so the asset names always come from one
// of these two sets.
Common::KVTLayoutOrientation CurrentOrientation() {
    const auto& layout = KVTUIManager::currentLayout();
    return layout.orientation == KVTLayout::LayoutOrientations::Landscape
               ? Common::KVTLayoutOrientation::Landscape
               : Common::KVTLayoutOrientation::Portrait;
}

Engine::UI::RectTransform* RectOf(const Engine::Component* c) {
    return c ? Engine::UI::RectTransform::Of(c->GetObject()) : nullptr;
}

// Whether the rectangle lies wholly inside the other (world corners).
bool Contains(const Engine::UI::RectTransform& outer, const Engine::UI::RectTransform& inner) {
    // Corner 0 serves as the minimum and corner 2 as the maximum of each rectangle. The half unit
    // of slack absorbs rounding: with an outer top edge at 100, an inner top edge at 100.4 still
    // counts as inside, while one at 100.6 does not.
    const auto o = outer.GetWorldCorners(), i = inner.GetWorldCorners();
    return i[0].x >= o[0].x - 0.5f && i[0].y >= o[0].y - 0.5f && i[2].x <= o[2].x + 0.5f &&
           i[2].y <= o[2].y + 0.5f;
}

}  // namespace

void KVTCustomizePickerElements::DescribeFields(Engine::FieldTable<KVTCustomizePickerElements>& t) {
    using E = KVTCustomizePickerElements;
    // The base's fields are registered before this class's own. The strings are the keys under
    // which the data names each field, so renaming one here also means changing the data that uses
    // it.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("titleMain", &E::titleMain)
        .Field("tabView", &E::tabView)
        .Field("noTabView", &E::noTabView)
        .Field("darkModeButton", &E::darkModeButton)
        .Field("darkModeTopArrow", &E::darkModeTopArrow)
        .Field("darkModeCheckBox", &E::darkModeCheckBox)
        .Field("scrollRect", &E::scrollRect)
        .Field("selector", &E::selector)
        .Field("optionsLayout", &E::optionsLayout)
        .Field("optionPrefab", &E::optionPrefab)
        .Field("rowSpanningButtonPrefab", &E::rowSpanningButtonPrefab)
        .Field("cancelButton", &E::cancelButton)
        .Field("layoutConfigurations", &E::layoutConfigurations);
}

// Picks which of a definition's n asset names become tiles. A row layout takes the last ones, at
// most one per column: 13 names in 4 columns give 9, 10, 11, 12, or 12, 11, 10, 9 when reversed.
// With fewer names than columns all are taken, so 3 names in 4 columns give 0, 1, 2. Any other
// layout uses every name, and n of zero gives an empty list.
std::vector<std::size_t> KVTCustomizePickerElements::TileNameIndexes(std::size_t n, bool rowLayout,
                                                                     int columns, bool reversed) {
    std::size_t first = 0, count = n;
    if (rowLayout && columns >= 1) {
        count = std::min(n, static_cast<std::size_t>(columns));
        first = n - count;
    }
    std::vector<std::size_t> indexes;
    for (std::size_t k = 0; k < count; ++k) indexes.push_back(reversed ? n - 1 - k : first + k);
    return indexes;
}

bool KVTCustomizePickerElements::ShouldShowSpecificOption(const Definition& definition) const {
    return definition && definition->IsActive();
}

// [SECTION] set-up

void KVTCustomizePickerElements::SetTitleForPage(const std::string& text) {
    if (auto* label = titleMain.Get()) label->SetText(text);
}

// Shows either the tab row or, for a page with a single type, the object that stands in for it.
// The types are kept in tab order, because the badge methods turn a type into a tab index by its
// place in that list. A selected type that is not in the list leaves the first tab active.
void KVTCustomizePickerElements::LoadTabsForPage(const std::vector<CustomizationType>& types,
                                                 CustomizationType selected) {
    auto* tabs = tabView.Get();
    // The handler is taken off before the tabs are touched and put back only after they are
    // filled, so filling them cannot be mistaken for a tap and load content early.
    if (tabs) tabs->onSelectionChanged = nullptr;
    tabTypes_ = types;
    if (types.size() == 1) {
        if (tabs) tabs->GetObject().SetActive(false);
        if (auto* one = noTabView.Get()) one->SetActive(true);
        return;
    }
    if (auto* one = noTabView.Get()) one->SetActive(false);
    if (!tabs) return;
    tabs->GetObject().SetActive(true);
    std::vector<std::string> labels;
    int start = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        std::string key;
        // If several configurations name the same type, the last one wins, just as when the
        // content is loaded. A type without a key gets an empty label but keeps its place, so
        // labels and types stay index for index.
        for (const auto& p : layoutConfigurations)
            if (p.Type == types[i]) key = p.tabNameLocKey;
        labels.push_back(key.empty() ? std::string() : KVTUIControlsHost::Text(key));
        if (types[i] == selected) start = static_cast<int>(i);
    }
    tabs->Populate(labels, start);
    Engine::Handle<KVTCustomizePickerElements> self(this);
    tabs->onSelectionChanged = [self](int index) {
        auto* e = self.Get();
        if (!e) return;
        // Set before the callback runs, because the callback may load the new type at once, and
        // the layout pass that follows reads this flag to start from the top of the grid rather
        // than the previous tab's scroll position.
        e->needsToScrollToActiveItem = true;
        if (e->tabChanged) e->tabChanged(index);
    };
}

void KVTCustomizePickerElements::SetCancelButtonCB(std::function<void()> callback) {
    if (auto* button = cancelButton.Get()) {
        // Old listeners go first, so a second call replaces the callback instead of adding to it.
        // An empty callback leaves the button without a listener.
        button->onClick.RemoveAllListeners();
        if (callback) button->onClick.AddListener(std::move(callback));
    }
}

// Moves the tab highlight from code without reporting it. The handler is set aside during the
// switch, since it would otherwise call tabChanged as if the player had tapped. Tabs that are not
// yet initialized are left alone.
void KVTCustomizePickerElements::SetTabIndex(int index) {
    auto* tabs = tabView.Get();
    if (!tabs || !tabs->IsInitialized()) return;
    auto callback = std::exchange(tabs->onSelectionChanged, nullptr);
    tabs->SetToggleActive(index);
    tabs->onSelectionChanged = std::move(callback);
}

void KVTCustomizePickerElements::SetTabBadgeEnabled(int index, bool show) {
    auto* tabs = tabView.Get();
    KVTToggle* toggle = tabs ? tabs->GetToggleAtIndex(index) : nullptr;
    if (!toggle) return;
    if (Engine::Object* badge = toggle->GetObject().FindChild("Badge")) badge->SetActive(show);
}

// [SECTION] new options

namespace {
const char* TypeName(KVTICustomizePicker::CustomizationType type) {
    using T = KVTICustomizePicker::CustomizationType;
    switch (type) {
        case T::Extension:
            return "Extension";
        case T::CardFace:
            return "CardFace";
        case T::CardBack:
            return "CardBack";
        case T::Backgrounds:
            return "Backgrounds";
        case T::CardSpots:
            return "CardSpots";
        case T::Total:
            return "Total";
    }
    return "";
}

bool HasNewMarks(KVTICustomizePicker::CustomizationType type) {
    using T = KVTICustomizePicker::CustomizationType;
    // The emote picker's pages badge their emotes themselves.
    return type == T::CardFace || type == T::CardBack || type == T::Backgrounds;
}
}  // namespace

// The key pairs the reward type with the id, so a card face and a card back that happened to share
// an id would not hide each other's mark.
KVTCustomizePickerElements::SeenKey KVTCustomizePickerElements::SeenThisVisitKey(
    const Common::KVTResourceDefinition& definition) {
    return {static_cast<int>(Common::RewardTypeOfOption(definition)), definition.UniqueId()};
}

// An option counts as new while the rewards store says it has yet to be seen, and also after that
// if it was marked seen during this visit. The second case keeps the mark on a tile when the
// player leaves its tab and comes back.
bool KVTCustomizePickerElements::IsNewOption(const Definition& definition) const {
    if (!definition) return false;
    if (newThisVisit_.contains(SeenThisVisitKey(*definition))) return true;
    const auto* store = Common::KVTIVisualCustomizationUnlockableRewards::instance();
    return store && store->DoesDefinitionNeedToBeSeen(*definition);
}

// Turns on the badge of each tab that holds a visible new option not yet shown during this visit.
// It only switches badges on; taking one off is the work of MarkShownOptionsSeen.
void KVTCustomizePickerElements::ShowNewOptionTabBadges(const Options* options) {
    if (!options) return;
    const auto shownType = currentType;
    // The filter below writes its result into currentOptions, so that list serves as scratch space
    // here. The copy is put back at the end; without it the grid's tiles and currentOptions would
    // belong to different types.
    const auto shownOptions = currentOptions;
    for (std::size_t i = 0; i < tabTypes_.size(); ++i) {
        if (!HasNewMarks(tabTypes_[i])) continue;
        GetCustomizationOptionsForType(tabTypes_[i], options);
        const bool anyNew =
            std::any_of(currentOptions.begin(), currentOptions.end(), [this](const Definition& d) {
                return ShouldShowSpecificOption(d) &&
                       !newThisVisit_.contains(SeenThisVisitKey(*d)) && IsNewOption(d);
            });
        if (anyNew) SetTabBadgeEnabled(static_cast<int>(i), true);
    }
    currentType = shownType;
    currentOptions = shownOptions;
}

// Works on currentOptions, so the options of the given type must be the ones loaded last. Each new
// option is remembered for this visit before the store clears its flag, which lets IsNewOption go
// on answering true for it, while the tab's own badge goes off.
void KVTCustomizePickerElements::MarkShownOptionsSeen(CustomizationType type) {
    auto* store = Common::KVTIVisualCustomizationUnlockableRewards::instance();
    for (const Definition& d : currentOptions) {
        if (!d || !ShouldShowSpecificOption(d) || !IsNewOption(d)) continue;
        newThisVisit_.insert(SeenThisVisitKey(*d));
        if (store) store->UpdateRewardNeedsToBeSeenStatus(*d, false);
    }
    for (std::size_t i = 0; i < tabTypes_.size(); ++i)
        if (tabTypes_[i] == type) SetTabBadgeEnabled(static_cast<int>(i), false);
}

// Looks among the tiles now in the grid, so the type's content has to be loaded first; loading
// also clears an earlier target. An unknown id changes nothing. In a row layout several tiles
// share one id and the first of them is taken.
void KVTCustomizePickerElements::SetScrollToId(std::int32_t uniqueId) {
    for (const auto& h : activeViews)
        if (auto* v = h.Get(); v && v->Model() && v->Model()->UniqueId() == uniqueId) {
            scrollToItem = h;
            PerformFrameDelayLayout();
            return;
        }
}

void KVTCustomizePickerElements::SetAnimateScrollToId(std::int32_t uniqueId) {
    for (const auto& h : activeViews)
        if (auto* v = h.Get(); v && v->Model() && v->Model()->UniqueId() == uniqueId) {
            // A running layout pass may still move the content, which would spoil a target worked
            // out now. The tile is parked instead, and the last step of the pass starts the
            // animation.
            if (IsLayoutRunning())
                postLayoutAnimateScrollItem = h;
            else
                AnimateScrollTo(*v);
            return;
        }
}

void KVTCustomizePickerElements::SetScrollRectMovementEnabled(bool enabled) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    // Stops any glide in progress before disabling, so the leftover speed does not carry on when
    // scrolling is enabled again.
    if (!enabled) scroll->StopMovement();
    scroll->SetEnabled(enabled);
}

// [SECTION] content of a type

void KVTCustomizePickerElements::GetCustomizationOptionsForType(CustomizationType type,
                                                                const Options* options) {
    currentOptions.clear();
    if (options) {
        switch (type) {
            case Type::CardFace:
                AppendDefinitions(options->GetCustomizationCardFaces(), currentOptions);
                break;
            case Type::CardBack:
                AppendDefinitions(options->GetCustomizationCardBacks(), currentOptions);
                break;
            case Type::Backgrounds:
                AppendDefinitions(options->GetCustomizationBackgrounds(), currentOptions);
                break;
            case Type::Extension:
                currentOptions = GetCustomizationOptionsForExtension(options);
                break;
            default:
                break;
        }
    }
    // Null entries have to go before the sort, whose comparison reads both definitions without
    // checking them. Types without a case above end up with an empty list.
    std::erase_if(currentOptions, [](const Definition& d) {
        return !d || !d->IsOptionAvailableForDeviceType() || !d->IsActive();
    });
    // Options of the same display order keep the catalogue's order, so the
    // grid does not reshuffle when the set of available options changes.
    std::stable_sort(currentOptions.begin(), currentOptions.end(),
                     [](const Definition& a, const Definition& b) {
                         return a->DisplayOrder() < b->DisplayOrder();
                     });
}

// Gives 0 for a grid without a fixed column count. Callers must test for that before dividing by
// the result.
int KVTCustomizePickerElements::Columns() const {
    const auto* grid = optionsLayout.Get();
    return grid && grid->Constraint() == Engine::UI::GridConstraint::FixedColumnCount
               ? grid->ConstraintCount()
               : 0;
}

// Prepares the grid for a type and empties it. The layout parameters must already be set, since
// they are read here without a check.
void KVTCustomizePickerElements::ApplyGrid(CustomizationType type) {
    const CustomizationLayoutParams& p = *currentLayoutParams;
    Engine::Vector2 cell = p.gridCellSize;
    // The card layout's target size is shared static state, so it is set from this type's cell
    // size, converted to screen space, before any card tile is built.
    if (type == Type::CardFace || type == Type::CardBack)
        if (auto* ui = KVTUIManager::instance())
            Common::KVTCardLayoutDefinition::matchWidthHeight = ui->UIToScreenSpace(cell);
    if (auto* grid = optionsLayout.Get()) {
        grid->SetCellSize(cell);
        grid->SetSpacing(p.gridCellSpacing);
        if (p.columnCount >= 1) {
            grid->SetConstraint(Engine::UI::GridConstraint::FixedColumnCount);
            grid->SetConstraintCount(p.columnCount);
        } else {
            grid->SetConstraint(Engine::UI::GridConstraint::Flexible);
        }
    }
    // The grid stays clamped while its content is being replaced; the last step of the layout pass
    // makes it elastic again.
    if (auto* scroll = scrollRect.Get()) scroll->SetMovementType(Engine::UI::MovementType::Clamped);
    if (auto* frame = selector.Get()) frame->GetObject().SetActive(false);
    ReturnAllViewsToPool();
}

// Rebuilds the grid for a type and marks the tile of the selected definition. The order matters:
// options and layout parameters first, then the emptied grid, then the photo tile so that it comes
// first, then the options, and last the layout pass, which needs all the tiles in place.
void KVTCustomizePickerElements::LoadContentForType(CustomizationType type, const Options* options,
                                                    const Definition& selected) {
    currentType = type;
    GetCustomizationOptionsForType(type, options);
    // This points into layoutConfigurations, so that list must not change while a type is loaded.
    // With no match it stays null and loading stops before the grid is touched.
    currentLayoutParams = nullptr;
    for (const auto& p : layoutConfigurations)
        if (p.Type == type) currentLayoutParams = &p;
    if (!currentLayoutParams) {
        Common::KVTLogger::LogErrorFormat("Unable to get UI customization layout for type: {0}",
                                          std::string(TypeName(type)));
        return;
    }
    scrollToItem.Reset();
    ApplyGrid(type);
    const CustomizationLayoutParams& p = *currentLayoutParams;

    const bool photoTile =
        options &&
        ((type == Type::Backgrounds && options->IsCustomBackgroundImageSelectionEnabled()) ||
         (type == Type::CardBack && options->IsCustomCardBackImageSelectionEnabled()));
    if (photoTile)
        if (KVTCustomizeItem* tile = FetchView()) {
            Engine::Handle<KVTCustomizePickerElements> self(this);
            // A tap on the photo tile goes straight to its own callback and bypasses
            // HandleItemSelected, so neither the selection nor the frame moves to it.
            tile->itemClicked = [self](KVTCustomizeItem&) {
                if (auto* e = self.Get(); e && e->onCustomImageButtonPressedCB)
                    e->onCustomImageButtonPressedCB();
            };
            tile->LoadCreateCustomButton(p);
        }

    const bool rowLayout = p.IsRowLayout();
    const bool reversed = options && options->reverseCardFaceOrder;
    const auto orientation = CurrentOrientation();
    Engine::Handle<KVTCustomizePickerElements> self(this);
    for (const Definition& definition : currentOptions) {
        if (!ShouldShowSpecificOption(definition)) continue;
        const std::vector<std::string> names =
            definition->GetCustomizationUIAssetNames(orientation);
        const auto indexes = TileNameIndexes(names.size(), rowLayout, p.columnCount, reversed);
        KVTCustomizeItem* last = nullptr;
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            KVTCustomizeItem* tile = FetchView();
            if (!tile) break;
            OnItemCreated(*tile);
            tile->itemClicked = [self](KVTCustomizeItem& item) {
                if (auto* e = self.Get()) e->HandleItemSelected(&item);
            };
            // Only the final tile of a row carries this flag. With 4 tiles in the row it is set at
            // k = 3, where k + 1 equals 4.
            tile->IsLastItemInRow = rowLayout && k + 1 == indexes.size();
            tile->LoadViewForData(definition, names[indexes[k]], p);
            OnItemDataLoaded(*tile);
            last = tile;
        }
        // A row of one definition carries its mark once, on its last tile.
        if (last && HasNewMarks(type)) last->SetNewBadgeVisible(IsNewOption(definition));
        if (rowLayout && last)
            if (KVTCustomizeRowItem* row = FetchRowButton()) row->itemInRow = last;
        // A definition can have several tiles; its last one stands for it as the selection.
        // Comparing ids rather than pointers also matches a separate object that describes the
        // same option.
        if (last && selected && definition->UniqueId() == selected->UniqueId())
            selectedItemView = last;
    }
    if (HasNewMarks(type)) MarkShownOptionsSeen(type);
    PerformFrameDelayLayout();
}

// [SECTION] pools

KVTCustomizeItem* KVTCustomizePickerElements::FetchView() {
    KVTCustomizeItem* tile = nullptr;
    while (!viewPool.empty() && !tile) {
        tile = viewPool.back().Get();
        viewPool.pop_back();
    }
    if (!tile) {
        KVTCustomizeItem* original = GetOptionPrefab();
        auto* grid = optionsLayout.Get();
        if (original && grid) {
            Engine::Object& copy = GetWorld().Clone(original->GetObject(), &grid->GetObject());
            tile = copy.Find<KVTCustomizeItem>();
        }
        if (!tile) {
            Common::KVTLogger::LogError(
                "Unable to create new KVTCustomizeItem for the customization view");
            return nullptr;
        }
    }
    activeViews.emplace_back(tile);
    Engine::Object& o = tile->GetObject();
    // Pooled tiles come back in the reverse of the order in which they were returned. Moving each
    // to the end of its siblings makes the grid's order match activeViews, which the row
    // arithmetic relies on.
    o.SetAsLastSibling();
    o.SetName("CustomizeView_" + std::to_string(activeViews.size()));
    o.SetActive(true);
    tile->IsLastItemInRow = false;
    return tile;
}

KVTCustomizeRowItem* KVTCustomizePickerElements::FetchRowButton() {
    KVTCustomizeRowItem* row = nullptr;
    while (!rowButtonPool.empty() && !row) {
        row = rowButtonPool.back().Get();
        rowButtonPool.pop_back();
    }
    if (!row) {
        KVTCustomizeRowItem* original = rowSpanningButtonPrefab.Get();
        auto* grid = optionsLayout.Get();
        if (original && grid) {
            Engine::Object& copy = GetWorld().Clone(original->GetObject(), &grid->GetObject());
            row = copy.Find<KVTCustomizeRowItem>();
        }
        if (!row) {
            Common::KVTLogger::LogError(
                "Unable to create new KVTCustomizeRowItem for the customization view");
            return nullptr;
        }
    }
    activeRowButtons.emplace_back(row);
    row->GetObject().SetName("CustomizeRowButton_" + std::to_string(activeRowButtons.size()));
    row->GetObject().SetActive(true);
    return row;
}

// Hides the tiles and row buttons and keeps them for reuse. Click callbacks and row links are
// dropped so that a pooled element cannot act for its former option, and the selection is cleared
// because its tile is now in the pool. Handles to destroyed elements are not pooled.
void KVTCustomizePickerElements::ReturnAllViewsToPool() {
    for (auto& h : activeViews)
        if (auto* tile = h.Get()) {
            tile->itemClicked = nullptr;
            tile->ResetView();
            tile->GetObject().SetName("CustomizeView");
            tile->GetObject().SetActive(false);
            viewPool.push_back(h);
        }
    activeViews.clear();
    for (auto& h : activeRowButtons)
        if (auto* row = h.Get()) {
            row->itemInRow.Reset();
            row->GetObject().SetName("CustomizeRowButton");
            row->GetObject().SetActive(false);
            rowButtonPool.push_back(h);
        }
    activeRowButtons.clear();
    selectedItemView.Reset();
}

void KVTCustomizePickerElements::OnCreated() {
    // Scrolling the grid keeps the frame rate up.
    if (auto* gm = Common::KVTGameManagerBase::instance())
        if (auto* scroll = scrollRect.Get()) gm->FrameRateLimiterObserveScrollRect(*scroll);
}

void KVTCustomizePickerElements::OnDestroyed() {
    // The tween works on the scroll content directly, so it has to be removed before the view goes
    // away.
    if (scrollAnimation_) scrollAnimation_->Remove(false, false);
    for (auto& h : activeViews)
        if (auto* tile = h.Get()) tile->itemClicked = nullptr;
    for (auto& h : viewPool)
        if (auto* tile = h.Get()) tile->itemClicked = nullptr;
}

// [SECTION] selection and the frame

void KVTCustomizePickerElements::HandleItemSelected(KVTCustomizeItem* item, bool showPreview) {
    selectedItemView = Engine::Handle<KVTCustomizeItem>(item);
    if (!item) return;
    MoveSelectorToItem(item);
    if (!currentLayoutParams) {
        Common::KVTLogger::LogError(
            "UI Customization - Item was selected without a customization layout selected");
        return;
    }
    if (itemSelected) itemSelected(*item);
    if (showPreview && previewAction) previewAction();
}

void KVTCustomizePickerElements::MoveSelectorToItem(KVTCustomizeItem* item) {
    auto* frame = selector.Get();
    if (!frame) return;
    if (!item) {
        frame->GetObject().SetActive(false);
        return;
    }
    const int c = Columns();
    if (currentLayoutParams && currentLayoutParams->IsRowLayout() && c >= 1) {
        std::size_t i = 0;
        while (i < activeViews.size() && activeViews[i].Get() != item) ++i;
        if (i == activeViews.size()) return;
        // Integer division finds the start of the tile's row. With 4 columns and 10 tiles, tile 6
        // gives 6 / 4 * 4 = 4 and the row 4 to 7; tile 9 gives 8, and the end is cut from 11 to 9.
        // This holds only while each earlier row is full.
        const std::size_t firstIndex = i / c * c;
        const std::size_t lastIndex = std::min(firstIndex + c - 1, activeViews.size() - 1);
        auto* first = RectOf(activeViews[firstIndex].Get());
        auto* last = RectOf(activeViews[lastIndex].Get());
        if (first && last) frame->TargetSelectionRow(*first, *last);
        return;
    }
    if (auto* rect = RectOf(item)) frame->TargetSelection(*rect);
}

void KVTCustomizePickerElements::PlaceRowButtons() {
    const int c = Columns();
    if (c < 1) return;
    for (std::size_t k = 0; k < activeRowButtons.size(); ++k) {
        auto* row = activeRowButtons[k].Get();
        // Button k covers the tiles from k * c on: with 4 columns, button 2 spans tiles 8 to 11. A
        // button whose row would start past the last tile is skipped.
        const std::size_t firstIndex = k * c;
        if (!row || firstIndex >= activeViews.size()) continue;
        const std::size_t lastIndex = std::min(firstIndex + c - 1, activeViews.size() - 1);
        auto* first = RectOf(activeViews[firstIndex].Get());
        auto* last = RectOf(activeViews[lastIndex].Get());
        auto* rect = RectOf(row);
        if (first && last && rect) {
            const Engine::Vector2 none{};
            PlaceOverTiles(*rect, *first, *last, none);
            row->GetObject().SetAsLastSibling();
        }
    }
}

// [SECTION] frame-delayed layout

void KVTCustomizePickerElements::PerformFrameDelayLayout() {
    if (!GetObject().IsActiveInHierarchy()) return;
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    activeLayoutCoroutine = LayoutPassStep::Scroll;
}

// First step of the pass. An explicit scroll target takes precedence over the selected tile, and a
// target that is no longer inside the scroll content is not scrolled to.
void KVTCustomizePickerElements::LayoutScrollStep() {
    auto* scroll = scrollRect.Get();
    KVTCustomizeItem* target = scrollToItem.Get() ? scrollToItem.Get() : selectedItemView.Get();
    Engine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (target && content && !target->GetObject().IsChildOf(content->GetObject())) {
        needsToScrollToActiveItem = false;
        activeLayoutCoroutine = LayoutPassStep::Select;
        return;
    }
    Engine::UI::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    Engine::UI::RectTransform* sizer = target ? target->ScrollToSizer.Get() : nullptr;
    if (!sizer && target) sizer = RectOf(target);
    // Scrolling makes sense only if the content is at least as tall as the viewport. Without a
    // forced scroll, a tile that is already fully visible leaves the position as it is, so the
    // grid does not jump under the player.
    bool scrolling = target && content && viewport && content->Size().y >= viewport->Size().y;
    if (scrolling && !needsToScrollToActiveItem && sizer) scrolling = !Contains(*viewport, *sizer);
    if (needsToScrollToActiveItem && scroll) {
        // Goes to the top first. A new tab without a target therefore starts there, and one with a
        // target is positioned from a known place.
        scroll->SetNormalizedPosition({0.0f, 1.0f});
        needsToScrollToActiveItem = false;
    }
    if (scrolling && sizer)
        Scroll::AutoPositionToItem(*scroll, *sizer, {0.0f, sizer->Size().y * 0.5f}, false,
                                   std::nullopt, 1.0f);
    activeLayoutCoroutine = LayoutPassStep::Select;
}

// Prefers the tile of the choice that is actually applied when it differs from the selected tile.
// If nothing is selected, nothing is applied or the applied option has no tile, the selection is
// returned unchanged, which may be null.
KVTCustomizeItem* KVTCustomizePickerElements::GetCurrentlyDisplayedCustomizeItem() {
    KVTCustomizeItem* selected = selectedItemView.Get();
    const Definition applied = appliedChoice ? appliedChoice(currentType) : nullptr;
    if (!selected || !applied ||
        (selected->Model() && selected->Model()->UniqueId() == applied->UniqueId()))
        return selected;
    for (auto& h : activeViews)
        if (auto* v = h.Get(); v && v->Model() && v->Model()->UniqueId() == applied->UniqueId())
            return v;
    return selected;
}

// Second step of the pass. It runs after scrolling, when the tiles have their final places,
// because the frame and the row buttons are positioned from the tiles' rectangles. An animated
// scroll that was waiting for the layout starts last.
void KVTCustomizePickerElements::LayoutSelectStep() {
    HandleItemSelected(GetCurrentlyDisplayedCustomizeItem(), false);
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    if (auto* scroll = scrollRect.Get()) scroll->SetMovementType(Engine::UI::MovementType::Elastic);
    PlaceRowButtons();
    activeLayoutCoroutine = LayoutPassStep::None;
    if (auto* item = postLayoutAnimateScrollItem.Get()) AnimateScrollTo(*item);
    postLayoutAnimateScrollItem.Reset();
}

// Completes a pending pass at once for callers that cannot wait for the next frames. Forced canvas
// updates stand in for the frame between the steps, and the second check succeeds after the first
// because the scroll step always moves on to the select step.
void KVTCustomizePickerElements::FinishLayoutNow() {
    if (activeLayoutCoroutine == LayoutPassStep::None) return;
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    if (activeLayoutCoroutine == LayoutPassStep::Scroll) LayoutScrollStep();
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    if (activeLayoutCoroutine == LayoutPassStep::Select) LayoutSelectStep();
}

void KVTCustomizePickerElements::OnEnabled() {
    // A pass cut short when the view was disabled is dropped, and a fresh one starts at the end.
    // The frame is hidden in between, as its old place may no longer match a tile.
    activeLayoutCoroutine = LayoutPassStep::None;
    if (auto* button = darkModeButton.Get()) {
        auto* gm = Common::KVTGameManagerBase::instance();
        auto* logic = gm ? gm->gameLogicBase() : nullptr;
        button->GetObject().SetActive(logic && logic->darkModeAvailable());
    }
    if (auto* frame = selector.Get()) frame->GetObject().SetActive(false);
    PerformFrameDelayLayout();
}

void KVTCustomizePickerElements::OnFrame() {
    // One step a frame: the layout of the frame before is final by then.
    switch (activeLayoutCoroutine) {
        case LayoutPassStep::Scroll:
            LayoutScrollStep();
            break;
        case LayoutPassStep::Select:
            LayoutSelectStep();
            break;
        case LayoutPassStep::None:
            break;
    }
}

void KVTCustomizePickerElements::AnimateScrollTo(KVTCustomizeItem& item) {
    auto* scroll = scrollRect.Get();
    Engine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
    Engine::UI::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    Engine::UI::RectTransform* rect = RectOf(&item);
    if (!content || !viewport || !rect) return;
    Engine::Vector2 to = Scroll::GetAnchoredPositionToScrollToItem(*scroll, *rect, {}, false);
    // Keeps the target from running past the end of the content. With content 1200 high and a
    // viewport of 800 the limit is 400, so a target of 550 becomes 400; content shorter than the
    // viewport gives a limit of 0.
    to.y = std::min(to.y, std::max(0.0f, content->Size().y - viewport->Size().y));
    // An earlier animation is removed first, otherwise two tweens would pull the same content
    // towards different places.
    if (scrollAnimation_) scrollAnimation_->Remove(false, false);
    Engine::Handle<KVTCustomizePickerElements> self(this);
    scrollAnimation_ = KVTAnchoredPositionTweener::GetPooledTween(
        content->AnchoredPosition(), to, content, kScrollAnimationDuration, kScrollAnimationDelay,
        KVTTweenerBase::TweenEasing::CubeOut, [self] {
            if (auto* e = self.Get()) e->scrollAnimation_.reset();
        });
    scrollAnimation_->Start();
}

// [SECTION] dark mode

void KVTCustomizePickerElements::PlaceDarkModeArrow(const std::vector<CustomizationType>& types,
                                                    CustomizationType current,
                                                    bool darkModeAvailable) {
    auto* arrow = darkModeTopArrow.Get();
    if (!darkModeAvailable || !arrow) return;
    if (auto* one = noTabView.Get(); one && one->IsActiveInHierarchy()) {
        arrow->GetObject().SetActive(false);
        return;
    }
    auto* tabs = tabView.Get();
    if (!tabs || !tabs->GetObject().IsActiveInHierarchy()) return;
    const auto it = std::find(types.begin(), types.end(), current);
    KVTToggle* toggle =
        it == types.end() ? nullptr : tabs->GetToggleAtIndex(static_cast<int>(it - types.begin()));
    auto* toggleRect = RectOf(toggle);
    if (!toggleRect) {
        arrow->GetObject().SetActive(false);
        return;
    }
    arrow->GetObject().SetActive(true);
    Engine::Object* parent = arrow->GetObject().Parent();
    if (!parent) return;
    // Takes the middle of the tab's lower edge, so world x values of 200 and 300 give 250, and
    // converts it to the arrow's parent space. Only x is applied; the arrow keeps its own height.
    const auto corners = toggleRect->GetWorldCorners();
    const Engine::Vector3 middle = parent->GetTransform().InverseTransformPoint(
        {(corners[0].x + corners[2].x) * 0.5f, corners[0].y, 0.0f});
    Engine::Vector2 position = arrow->AnchoredPosition();
    position.x = middle.x;
    arrow->SetAnchoredPosition(position);
}

// Sets only the check box, to the opposite of the stored setting. The setting itself is not
// written here.
void KVTCustomizePickerElements::ToggleDarkMode() {
    auto* gm = Common::KVTGameManagerBase::instance();
    if (auto* box = darkModeCheckBox.Get(); box && gm)
        box->SetIsOn(!gm->baseSettings.isDarkModeEnabled);
}

void KVTCustomizePickerElements::AttemptDarkModeChange(bool value) {
    auto* gm = Common::KVTGameManagerBase::instance();
    auto* ui = KVTUIManager::instance();
    // A value equal to the stored setting is dropped, so putting the check box back to the current
    // state does not ask for another change.
    if (!gm || !ui || value == gm->baseSettings.isDarkModeEnabled) return;
    // Kept for the cancel path, which reports the old value with dismiss false, while success
    // reports the new value with dismiss true. Switching on and cancelling thus reports false,
    // false, and succeeding reports true, true.
    const bool old = gm->baseSettings.isDarkModeEnabled;
    Engine::Handle<KVTCustomizePickerElements> self(this);
    auto onSet = [self, value] {
        if (auto* e = self.Get(); e && e->onDarkModeSettingChanged)
            e->onDarkModeSettingChanged(value, true);
    };
    auto onCancel = [self, old] {
        if (auto* e = self.Get(); e && e->onDarkModeSettingChanged)
            e->onDarkModeSettingChanged(old, false);
    };
    if (value)
        ui->AttemptToEnableDarkMode(onSet, onCancel);
    else
        ui->AttemptToDisableDarkMode(onSet, onCancel);
}

}  // namespace KVT::UI
