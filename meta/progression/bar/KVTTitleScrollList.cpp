/*
 * Shows the player's titles as rows of a recycling scroll list and lets one be picked.
 * GenerateListData turns the manager's titles into listData, GetCellView binds rows to entries of
 * it, and clicks or gender changes edit those entries in place, redraw the visible rows and report
 * through callbacks. Rows point into listData, so a rebuild has to be followed by ReloadListData,
 * which rebinds them but does not rebuild the data itself. Init has to run first to connect the
 * toggle and the list.
 */
#include "meta/progression/bar/KVTTitleScrollList.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Progression {

namespace {

using Content::KVTLocalization;
using Content::LocKey;

// The length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte's high bits give the length: 0xE2 masked with 0xF0 is 0xE0, so 3 bytes. Stray
    // continuation bytes and invalid leads count as 1, which keeps a scan moving forward.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsWhiteSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void KVTTitleScrollList::DescribeFields(Engine::FieldTable<KVTTitleScrollList>& t) {
    using L = KVTTitleScrollList;
    t.Field("tabAreaParent", &L::tabAreaParent)
        .Field("toggleGender", &L::toggleGender)
        .Field("scrollAreaParent", &L::scrollAreaParent)
        .Field("enhancedScrollView", &L::enhancedScrollView)
        .Field("cellPrefab", &L::cellPrefab)
        .Field("resizeTransform", &L::resizeTransform)
        .Field("minimumHeight", &L::minimumHeight)
        .Field("tabAreaHeight", &L::tabAreaHeight)
        .Field("maxItemsBeforeScrolling", &L::maxItemsBeforeScrolling)
        .Field("nextItemTeasePercentage", &L::nextItemTeasePercentage);
}

// Replaces each UTF-8 character with lockedChar but keeps ASCII white space, so the word lengths
// still show: with "*", "Sir Bob" becomes "*** ***".
std::string KVTTitleScrollList::ObfuscateLockedTitleName(const std::string& name,
                                                         const std::string& lockedChar) {
    std::string masked;
    masked.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A sequence cut off at the end of the string is shortened to the bytes left, so the index
        // cannot pass the end.
        const std::size_t n = std::min(SequenceLength(c), name.size() - i);
        if (n == 1 && IsWhiteSpace(c))
            masked += name[i];
        else
            masked += lockedChar;
        i += n;
    }
    return masked;
}

void KVTTitleScrollList::Init() {
    if (initialized) return;
    initialized = true;
    // Without a manager the gender defaults to Female; an Unknown choice is replaced by the
    // manager's fallback.
    currentGender =
        progressionManager ? progressionManager->GetTitleGenderSelected() : UI::KVTGender::Female;
    if (currentGender == UI::KVTGender::Unknown && progressionManager)
        currentGender = progressionManager->GetFallbackGender();
    if (auto* toggles = toggleGender.Get()) {
        toggles->Populate({KVTLocalization::Get(LocKey::KVT::PROGRESSION_FEMALE),
                           KVTLocalization::Get(LocKey::KVT::PROGRESSION_MALE)},
                          GetToggleIndexForGender(currentGender));
        // The toggle may outlive this list, so its callback holds a handle rather than this.
        Engine::Handle<KVTTitleScrollList> self(this);
        toggles->onSelectionChanged = [self](int index) {
            if (auto* l = self.Get()) l->HandleGenderToggleChanged(index);
        };
    }
    // The template itself stays hidden; GetCellView activates the rows made from it.
    if (auto* prefab = cellPrefab.Get()) prefab->GetObject().SetActive(false);
    // The rows exist before the list gets its delegate, so a count asked for at once is already
    // right.
    GenerateListData();
    if (auto* list = enhancedScrollView.Get()) {
        list->SetDelegate(this);
        // Recording the starting position keeps OnFrame from reporting a move that did not happen.
        lastScrollPosition = list->ScrollPosition();
    }
    UpdateMinHeight();
}

void KVTTitleScrollList::UpdateMinHeight() {
    const auto* tabs = tabAreaParent.Get();
    // The tab area adds its height only while it is really showing, parents included.
    currMinHeight =
        minimumHeight + (tabs && tabs->GetObject().IsActiveInHierarchy() ? tabAreaHeight : 0.0f);
}

void KVTTitleScrollList::SetTabAreaVisible(bool visible) {
    auto* tabs = tabAreaParent.Get();
    if (tabs) tabs->GetObject().SetActive(visible);
    if (auto* area = scrollAreaParent.Get()) {
        Engine::Vector2 top = area->OffsetMax();
        // Puts the scroll area's top at the tab area's lower edge: a tab height of 80 with a top
        // offset of 0 gives -80. Without tabs the top margin mirrors the bottom one.
        if (visible && tabs)
            top.y = -(tabs->Size().y - tabs->OffsetMax().y);
        else
            top.y = -area->OffsetMin().y;
        area->SetOffsetMax(top);
    }
    // This has to follow SetActive, whose result it reads. The new minimum affects the panel's
    // height when GenerateListData next runs.
    UpdateMinHeight();
}

float KVTTitleScrollList::RowHeight() const {
    const auto* prefab = cellPrefab.Get();
    return prefab ? prefab->cellSize : 0.0f;
}

void KVTTitleScrollList::GenerateListData() {
    listData.clear();
    // Stays -1 when no listed title is the selected one.
    selectedIndex = -1;
    const auto* all = progressionManager ? progressionManager->GetTitlesInUse() : nullptr;
    if (all) {
        const auto available =
            progressionManager->GetTitlesAvailableForLevel(progressionManager->GetDisplayLevel());
        const std::int32_t selectedID = progressionManager->GetSelectedTitleID();
        const std::string& lockedText =
            KVTLocalization::GetTranslatedValue(LocKey::KVT::PROGRESSION_LOCKED_TITLE_CHAR);
        // Just the first character of the translated text serves as the mask, cut at its UTF-8
        // length; an empty text gives an empty mask.
        const std::string lockedChar = lockedText.substr(
            0, lockedText.empty()
                   ? 0
                   : std::min(SequenceLength(static_cast<unsigned char>(lockedText[0])),
                              lockedText.size()));
        UI::KVTGender gender = progressionManager->GetTitleGenderSelected();
        if (gender == UI::KVTGender::Unknown) gender = progressionManager->GetFallbackGender();
        int locked = 0;
        for (const KVTTitleData& title : *all) {
            std::string name = progressionManager->GetPlayerTitleForData(title, gender);
            const bool isNew = progressionManager->IsTitleNew(title.titleID);
            const bool unlocked = std::any_of(
                available.begin(), available.end(),
                [&](const KVTTitleData* a) { return a && a->titleID == title.titleID; });
            // Tested before unlocked, so the selected title shows as selected even if it is not
            // among those available at this level.
            if (title.titleID == selectedID) {
                selectedIndex = static_cast<int>(listData.size());
                listData.emplace_back(TitleState::Selected, title, std::move(name), isNew);
            } else if (unlocked) {
                listData.emplace_back(TitleState::Unlocked, title, std::move(name), isNew);
            } else {
                listData.emplace_back(
                    TitleState::Locked, title, ObfuscateLockedTitleName(name, lockedChar), isNew,
                    KVTLocalization::Get(
                        LocKey::KVT::PROGRESSION_BAR_LEVEL,
                        Content::LocalizationExtensions::ToDelimitedString(title.levelEarned)));
                ++locked;
            }
            // Ends the list at the last locked title to be shown; titles after it get no row,
            // whatever their state.
            if (locked >= NUM_LOCKED_TITLES_TO_DISPLAY) break;
        }
    }
    if (auto* rect = resizeTransform.Get()) {
        const float rowHeight = RowHeight();
        const int rows = static_cast<int>(listData.size());
        // Short lists fit exactly; longer ones stop partway into the next row to hint at more.
        // With rows of 100, a limit of 4, a tease of 0.25 and a minimum of 50, 3 rows give 350,
        // and 4 or more give 475.
        const float height = rows < maxItemsBeforeScrolling
                                 ? rowHeight * static_cast<float>(rows) + currMinHeight
                                 : rowHeight * (static_cast<float>(maxItemsBeforeScrolling) +
                                                nextItemTeasePercentage) +
                                       currMinHeight;
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
    }
}

void KVTTitleScrollList::ReloadListData() {
    if (progressionManager) currentGender = progressionManager->GetTitleGenderSelected();
    if (auto* toggles = toggleGender.Get(); toggles && toggles->IsInitialized())
        toggles->SetToggleActive(GetToggleIndexForGender(currentGender));
    if (auto* list = enhancedScrollView.Get()) list->ReloadData();
}

void KVTTitleScrollList::ScrollToSelectedItem() {
    auto* list = enhancedScrollView.Get();
    if (!list) return;
    // Leaves about half a page above the selection: index 7 with a limit of 5 puts row 5 at the
    // top. The floor of 0 covers early rows and the -1 of no selection.
    const int top = std::max(selectedIndex - maxItemsBeforeScrolling / 2, 0);
    list->SetScrollPosition(RowHeight() * static_cast<float>(top));
}

float KVTTitleScrollList::ScrollPercent() const {
    const auto* list = enhancedScrollView.Get();
    // The share is of the full content height, with the visible part not subtracted.
    // ScrollToPercent multiplies by the same total, so a saved share restores the position while
    // the row count and height are unchanged.
    const float total = RowHeight() * static_cast<float>(listData.size());
    return list && total > 0.0f ? list->ScrollPosition() / total : 0.0f;
}

void KVTTitleScrollList::ScrollToPercent(float percent) {
    if (auto* list = enhancedScrollView.Get())
        list->SetScrollPosition(percent * RowHeight() * static_cast<float>(listData.size()));
}

void KVTTitleScrollList::StopScrolling() {
    if (auto* list = enhancedScrollView.Get()) list->StopSnapTween();
}

bool KVTTitleScrollList::TitlesListFrameRateBlocker() const {
    const auto* list = enhancedScrollView.Get();
    return list && (list->IsScrolling() || list->IsSnapTweenRunning());
}

void KVTTitleScrollList::OnFrame() {
    // The scroll list has no event of its own: a moved position is reported.
    const auto* list = enhancedScrollView.Get();
    if (!list || list->ScrollPosition() == lastScrollPosition) return;
    // Stored before the callback, so a scroll made inside it is noticed on the next frame.
    lastScrollPosition = list->ScrollPosition();
    if (scrollPercentChanged) scrollPercentChanged(ScrollPercent());
}

int KVTTitleScrollList::GetNumberOfCells(UI::KVTRecyclingScrollList&) {
    return static_cast<int>(listData.size());
}

float KVTTitleScrollList::GetCellViewSize(UI::KVTRecyclingScrollList&, int) {
    return RowHeight();
}

UI::KVTRecyclingCellView* KVTTitleScrollList::GetCellView(UI::KVTRecyclingScrollList& list,
                                                          int dataIndex, int) {
    auto* prefab = cellPrefab.Get();
    // A missing template and rows of another type both end as null here.
    auto* cell =
        prefab ? dynamic_cast<KVTTitleScrollListCell*>(list.GetCellView(*prefab)) : nullptr;
    if (!cell) {
        Common::KVTLogger::LogWarning("The titles list has no row template");
        return nullptr;
    }
    // An empty viewClicked marks a row not yet wired. Recycled rows skip this block; otherwise
    // each reuse would add another listener and one click would be handled several times.
    if (!cell->viewClicked) {
        Engine::Handle<KVTTitleScrollList> self(this);
        cell->viewClicked = [self](KVTTitleScrollListCell& c) {
            if (auto* l = self.Get()) l->HandleCellClicked(c);
        };
        if (auto* button = cell->buttonCell.Get()) {
            Engine::Handle<KVTTitleScrollListCell> row(cell);
            button->onClick.AddListener([row] {
                if (auto* c = row.Get(); c && c->viewClicked) c->viewClicked(*c);
            });
        }
    }
    cell->GetObject().SetActive(true);
    // An index out of range clears the row. Otherwise it gets a pointer into listData, from which
    // HandleCellClicked works out the index.
    cell->SetData(dataIndex >= 0 && dataIndex < static_cast<int>(listData.size())
                      ? &listData[static_cast<std::size_t>(dataIndex)]
                      : nullptr);
    return cell;
}

// Rows outside the view need no refresh, as GetCellView binds them to current data when they
// appear.
void KVTTitleScrollList::RefreshVisibleRows() {
    if (auto* list = enhancedScrollView.Get())
        for (const auto& view : list->ActiveCellViews())
            if (auto* cell = dynamic_cast<KVTTitleScrollListCell*>(view.Get()))
                cell->RefreshCellView();
}

void KVTTitleScrollList::HandleCellClicked(KVTTitleScrollListCell& cell) {
    const CellViewData* clicked = cell.data();
    if (!clicked || clicked->cellStatus == TitleState::Locked) return;
    // The pointer's distance from the start of listData is the row's index.
    const auto index = static_cast<int>(clicked - listData.data());
    if (index < 0 || index >= static_cast<int>(listData.size())) return;
    // The old selection is demoted before the new one is set. Clicking the selected row again thus
    // leaves it selected, where the reverse order would end with it merely unlocked.
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(listData.size()))
        listData[static_cast<std::size_t>(selectedIndex)].cellStatus = TitleState::Unlocked;
    CellViewData& row = listData[static_cast<std::size_t>(index)];
    row.cellStatus = TitleState::Selected;
    row.isNew = false;
    selectedIndex = index;
    RefreshVisibleRows();
    // Copied because the callback may rebuild listData, which would leave row dangling.
    const KVTTitleData title = row.source;
    if (titleSelected) titleSelected(title);
}

void KVTTitleScrollList::HandleGenderToggleChanged(int index) {
    // Changes raised while the toggle is hidden are ignored.
    if (auto* toggles = toggleGender.Get(); toggles && !toggles->GetObject().IsActiveInHierarchy())
        return;
    if (!progressionManager) return;
    const UI::KVTGender was = progressionManager->GetTitleGenderSelected();
    const UI::KVTGender now = GetGenderForToggleIndex(index);
    // Choosing the gender already in use reports nothing.
    if (was == now) return;
    currentGender = now;
    if (genderSelected) genderSelected(now);
    // Locked rows keep their masked names. The new gender is passed in directly, so the names do
    // not depend on the callback having stored it.
    for (CellViewData& row : listData)
        if (row.cellStatus != TitleState::Locked)
            row.titleName = progressionManager->GetPlayerTitleForData(row.source, now);
    RefreshVisibleRows();
}

}  // namespace KVT::Progression
