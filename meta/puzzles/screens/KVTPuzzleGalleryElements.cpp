/*
 * Fills one layout's grid with puzzle tiles and answers taps on them. Enabling the layout queues
 * Load; the end of a frame runs it and queues Layout, which settles the grid at the next frame
 * end. Loading leaves its result in three places that later steps read: marks on the shared puzzle
 * definitions, the two puzzle ids, and activeViews, kept in the same order as the grid. Taps
 * compare against the ids, paging walks activeViews, and CleanupResources empties the list and
 * clears the marks.
 */
#include "meta/puzzles/screens/KVTPuzzleGalleryElements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/customize/KVTCustomizeItem.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Common::KVTPuzzleManager;
using Common::KVTPuzzleProgressView;

// Null when the manager has no progress view or one of another type; the tile then keeps the image
// it loaded.
KVTPuzzleProgressView* PuzzleView(const KVTPuzzleManager& manager) {
    return dynamic_cast<KVTPuzzleProgressView*>(manager.puzzleProgressView);
}

// An orientation other than landscape counts as portrait.
Common::KVTLayoutOrientation LayoutOrientation() {
    return KVTUIManagerBaseCore::currentLayout().orientation ==
                   KVTLayout::LayoutOrientations::Landscape
               ? Common::KVTLayoutOrientation::Landscape
               : Common::KVTLayoutOrientation::Portrait;
}

}  // namespace

void KVTPuzzleGalleryElements::DescribeFields(Engine::FieldTable<KVTPuzzleGalleryElements>& t) {
    using E = KVTPuzzleGalleryElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("scrollRect", &E::scrollRect)
        .Field("optionsLayout", &E::optionsLayout)
        .Field("optionPrefab", &E::optionPrefab)
        .Field("inProgressText", &E::inProgressText)
        .Field("cancelButton", &E::cancelButton);
}

void KVTPuzzleGalleryElements::SetCancelButtonCB(std::function<void()> action) {
    // Copied before the move below, because the puzzle detail's callback runs this stored action
    // later.
    cancelButtonCB = action;
    if (auto* button = cancelButton.Get(); button && action)
        button->onClick.AddListener(std::move(action));
}

// [SECTION] loading

void KVTPuzzleGalleryElements::OnCreated() {
    // Scrolling the grid lifts the frame-rate limit.
    if (auto* gm = Common::KVTGameManagerBase::instance())
        if (auto* scroll = scrollRect.Get()) gm->FrameRateLimiterObserveScrollRect(*scroll);
}

void KVTPuzzleGalleryElements::OnEnabled() {
    // Drops a routine left pending from an earlier enable, so loading starts afresh.
    activeLayoutCoroutine = Routine::None;
    PerformFrameDelay(Routine::Load);
}

void KVTPuzzleGalleryElements::PerformFrameDelay(Routine routine) {
    if (!GetObject().IsActiveInHierarchy()) return;
    activeLayoutCoroutine = routine;
    // Load has no first part: it is only recorded here and does its work at the end of the frame.
    if (routine != Routine::Layout) return;
    // The layout routine's first part runs as it starts.
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
}

void KVTPuzzleGalleryElements::OnEndOfFrame() {
    switch (activeLayoutCoroutine) {
        case Routine::Load:
            LoadContentForType();
            // Cleared before Layout is requested, because PerformFrameDelay returns early on an
            // inactive layout. Without this, Load would stay pending and fill the grid again at
            // the next frame end.
            activeLayoutCoroutine = Routine::None;
            PerformFrameDelay(Routine::Layout);
            break;
        case Routine::Layout:
            Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
            // Ends the clamping that LoadContentForType set, once the canvases have been updated
            // with the new tiles.
            if (auto* scroll = scrollRect.Get())
                scroll->SetMovementType(Engine::UI::MovementType::Elastic);
            activeLayoutCoroutine = Routine::None;
            break;
        case Routine::None:
            break;
    }
}

const std::vector<KVTPuzzleGalleryElements::Definition>&
KVTPuzzleGalleryElements::GetAllPuzzleResourceDefinitions() {
    if (_allPuzzleResourceDefinitions) return *_allPuzzleResourceDefinitions;
    std::vector<Definition> all;
    const KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    const Common::KVTCustomizationOptions* options =
        manager ? manager->PlayCustomizationOptions() : nullptr;
    if (options)
        for (const auto& background : options->GetCustomizationBackgrounds())
            if (background && background->IsOptionAvailableForDeviceType() &&
                background->_isPuzzleUnlockOption)
                all.push_back(background);
    // The sort is stable, so puzzles with equal display orders keep the order of the options:
    // orders 2, 1, 1 give the first 1, the second 1, then 2.
    std::stable_sort(all.begin(), all.end(), [](const Definition& a, const Definition& b) {
        return a->DisplayOrder() < b->DisplayOrder();
    });
    _allPuzzleResourceDefinitions = std::move(all);
    return *_allPuzzleResourceDefinitions;
}

void KVTPuzzleGalleryElements::CreatePool() {
    poolCreated_ = true;
    // The pool's callbacks keep activeViews up to date: fetching a tile appends it, returning a
    // tile removes it. The loading and paging code relies on this and does not add fetched tiles
    // itself.
    viewPool.Init(
        [this]() -> TileHandle {
            KVTCustomizeItem* original = optionPrefab.Get();
            auto* grid = optionsLayout.Get();
            KVTCustomizeItem* tile = nullptr;
            if (original && grid)
                tile = GetWorld()
                           .Clone(original->GetObject(), &grid->GetObject())
                           .Find<KVTCustomizeItem>();
            if (!tile)
                Common::KVTLogger::LogError(
                    "Unable to create new KVTCustomizeItem for the customization view");
            // May be null after the error above; the loading loop skips such a tile.
            return tile;
        },
        [](TileHandle& tile) {
            if (auto* t = tile.Get()) t->itemClicked = nullptr;
        },
        [this](TileHandle& tile) {
            KVTCustomizeItem* t = tile.Get();
            if (!t) return;
            activeViews.push_back(tile);
            Engine::Object& o = t->GetObject();
            // A reused tile keeps its old place among the grid's children, so it is moved to the
            // end to match its place in activeViews.
            o.SetAsLastSibling();
            // The size already counts this tile, so the first one is named CustomizeView_1.
            o.SetName("CustomizeView_" + std::to_string(activeViews.size()));
            o.SetActive(true);
            t->IsLastItemInRow = false;
        },
        [this](TileHandle& tile) {
            // Comes before the null check so that the handle of a destroyed tile leaves the list
            // too.
            std::erase(activeViews, tile);
            KVTCustomizeItem* t = tile.Get();
            if (!t) return;
            t->itemClicked = nullptr;
            t->ResetView();
            t->GetObject().SetName("CustomizeView");
            t->GetObject().SetActive(false);
        });
}

// The loop ends only because the return callback erases the tile from activeViews; without that
// the front would never change.
void KVTPuzzleGalleryElements::ReturnAllViewsToPool() {
    while (!activeViews.empty()) viewPool.Return(activeViews.front());
}

void KVTPuzzleGalleryElements::LoadContentForType() {
    if (!poolCreated_) CreatePool();
    // Clamped while the content changes; the Layout routine switches back to elastic.
    if (auto* scroll = scrollRect.Get()) scroll->SetMovementType(Engine::UI::MovementType::Clamped);
    // Comes before any fetch, so a reload reuses the old tiles and activeViews starts empty.
    ReturnAllViewsToPool();

    CustomizationLayoutParams params;
    params.cropImageForView = true;
    if (auto* grid = optionsLayout.Get()) {
        params.gridCellSize = grid->CellSize();
        params.gridCellSpacing = grid->Spacing();
    }

    KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    const auto progress = manager ? manager->currPuzzleProgress() : nullptr;
    inProgressPuzzleId = manager ? manager->GetCustomizationIDForInProgressPuzzle() : -1;
    nextPuzzleId = manager ? manager->GetCustomizationIDForNextPuzzle() : -1;
    // A puzzle without any piece yet shows as the locked next one.
    if (progress && progress->GetNumPiecesCompleted() == 0) {
        // If puzzle 7 is in progress with 0 pieces, nextPuzzleId becomes 7 and inProgressPuzzleId
        // -1. Puzzle 7 then gets the locked tile, and the next puzzle the manager named shows only
        // if it is active.
        nextPuzzleId = inProgressPuzzleId;
        inProgressPuzzleId = -1;
    }

    std::vector<Definition> shown;
    // Both ids are tested before IsActive, so the puzzle in progress and the next one show even
    // while inactive. Other inactive puzzles are left out. The flags are rewritten for each puzzle
    // shown, since the definitions are shared and may carry marks from an earlier load.
    for (const Definition& d : GetAllPuzzleResourceDefinitions()) {
        d->IsPuzzleGalleryPuzzle = true;
        if (d->UniqueId() == inProgressPuzzleId) {
            d->IsInProgress = true;
            d->currProgressAmount = progress ? progress->GetNumPiecesCompleted() : 0;
            d->fullProgressAmount = progress ? progress->numPieces() : 0;
            d->IsLocked = false;
        } else if (d->UniqueId() == nextPuzzleId) {
            d->IsLocked = true;
            d->IsInProgress = false;
        } else if (!d->IsActive()) {
            continue;
        } else {
            d->IsInProgress = false;
            d->IsLocked = false;
        }
        shown.push_back(d);
    }

    auto* ui = KVTUIManager::instance();
    Engine::Handle<KVTPuzzleGalleryElements> self = this;
    for (const Definition& d : shown) {
        TileHandle handle = viewPool.Fetch();
        KVTCustomizeItem* tile = handle.Get();
        if (!tile) continue;
        tile->itemClicked = [self](KVTCustomizeItem& item) {
            if (auto* e = self.Get()) e->HandleItemSelected(item);
        };
        if (d->IsInProgress) {
            // Moved to the front of both the list and the grid, so that paging follows what the
            // player sees. With B in progress, A, B, C becomes B, A, C.
            std::erase(activeViews, handle);
            activeViews.insert(activeViews.begin(), handle);
            tile->GetObject().SetAsFirstSibling();
        }
        const auto names = d->GetCustomizationUIAssetNames(LayoutOrientation());
        tile->LoadViewForData(d, names.empty() ? std::string() : names.front(), params);
        if (!d->IsInProgress || !manager) continue;
        KVTPuzzleProgressView* view = PuzzleView(*manager);
        if (!view || !ui) continue;
        // The cell height is converted to screen pixels so the picture is drawn at the size it is
        // shown. It is rounded, not cut off: 449.7 gives 450.
        const int height =
            static_cast<int>(std::nearbyint(ui->UIToScreenSpace({0.0f, params.gridCellSize.y}).y));
        inProgressPuzzleTexture = view->ConvertPuzzleToRenderTexture(*d, height, 1.0f);
        // Has to follow LoadViewForData, which sets up the tile's ordinary image that this one
        // replaces.
        tile->ReplaceImageTexture(inProgressPuzzleTexture, true);
    }

    if (auto* label = inProgressText.Get()) {
        const int completed = manager ? manager->GetNumPuzzlesCompleted() : 0;
        const int all = manager ? manager->GetNumPuzzles() : 0;
        // With 25 puzzles, 24 completed gives the counted line and 25 the line for all unlocked.
        label->SetText(completed == all
                           ? KVTUIControlsHost::Text("PUZZLE_ALL_UNLOCKED")
                           : Extensions::SafeFormat(KVTUIControlsHost::Text("PUZZLE_NUM_UNLOCKED"),
                                                    completed, all));
    }
}

void KVTPuzzleGalleryElements::CleanupResources() {
    ReturnAllViewsToPool();
    // Goes through all the definitions, not just the tiles shown, because loading sets
    // IsPuzzleGalleryPuzzle before it skips inactive puzzles.
    for (const Definition& d : GetAllPuzzleResourceDefinitions()) {
        d->IsInProgress = false;
        d->IsLocked = false;
        d->IsPuzzleGalleryPuzzle = false;
    }
    inProgressPuzzleTexture.reset();
}

// [SECTION] taps and paging

void KVTPuzzleGalleryElements::HandleItemSelected(KVTCustomizeItem& item) {
    const Definition& d = item.Model();
    if (!d) return;
    // nextPuzzleId also covers a puzzle in progress without a piece, so tapping that one shows the
    // message as well.
    if (d->UniqueId() == nextPuzzleId) {
        ShowLockedMessageBox();
        return;
    }
    auto* ui = KVTUIManager::instance();
    if (!ui) return;
    // Both callbacks check the handle, so the detail can outlast this layout: the first then does
    // nothing and the second gives no puzzle.
    Engine::Handle<KVTPuzzleGalleryElements> self = this;
    ui->ShowPuzzleGalleryDetail(
        d,
        [self] {
            auto* e = self.Get();
            if (e && e->cancelButtonCB) e->cancelButtonCB();
        },
        [self](const KVTUIManager::PuzzleDefinition& current,
               bool forward) -> KVTUIManager::PuzzleDefinition {
            auto* e = self.Get();
            return e ? e->HandleItemChanged(current.get(), forward) : nullptr;
        });
}

KVTPuzzleGalleryElements::Definition KVTPuzzleGalleryElements::HandleItemChanged(
    const Common::KVTResourceDefinition* currentResourceDefinition, bool pageForward) const {
    const auto at = std::find_if(activeViews.begin(), activeViews.end(), [&](const TileHandle& h) {
        const KVTCustomizeItem* t = h.Get();
        return t && t->Model().get() == currentResourceDefinition;
    });
    if (at == activeViews.end()) return nullptr;
    // Signed on purpose: a step back from index 0 gives -1, which the next line rejects before the
    // cast to an unsigned index.
    const auto index = (at - activeViews.begin()) + (pageForward ? 1 : -1);
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(activeViews.size())) return nullptr;
    const KVTCustomizeItem* neighbour = activeViews[static_cast<std::size_t>(index)].Get();
    // IsLocked is the mark set while loading. In B, A, C with C locked, a step forward from A
    // stops here.
    if (!neighbour || !neighbour->Model() || neighbour->Model()->IsLocked) return nullptr;
    return neighbour->Model();
}

void KVTPuzzleGalleryElements::ShowLockedMessageBox() const {
    auto* ui = KVTUIManager::instance();
    KVTMessageBoxController* box = ui ? ui->CreateMessageBox() : nullptr;
    // Covers a missing UI manager too, since box is then null; ui can be used below without
    // another check.
    if (!box) return;
    box->SetTitle(KVTUIControlsHost::Text("PUZZLE_IS_LOCKED"));
    box->SetMainText(KVTUIControlsHost::Text("PUZZLE_CONTINUE_PLAYING"));
    box->SetImage(std::string(LOCKED_MESSAGE_BOX_IMAGE));
    box->SetButton1(KVTUIControlsHost::Text("CLOSE"), nullptr,
                    KVTMessageBoxController::ButtonColor::Grey);
    box->SetButton2Active(false);
    ui->ShowMessageBox(*box);
}

}  // namespace KVT::UI
