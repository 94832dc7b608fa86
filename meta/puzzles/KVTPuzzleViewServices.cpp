/*
 * Builds the set of hooks through which the puzzle view reaches a UI manager. The shape hooks ask
 * the manager anew on every call, and the other two create and dismiss the buttons screen.
 */
#include "meta/puzzles/KVTPuzzleViewServices.h"

#include "engine/core/World.h"
#include "meta/puzzles/KVTPuzzleViewController.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Common {

// The audio and previewer hooks stay empty here, for the caller to fill.
KVTPuzzleViewServices KVTPuzzleViewServices::ForUIManager(UI::KVTUIManagerBaseCore& ui,
                                                          std::string puzzleViewPrefab) {
    KVTPuzzleViewServices s;
    // The lambdas copy this pointer and do not own the manager, which must outlive the returned
    // hooks.
    UI::KVTUIManagerBaseCore* manager = &ui;
    s.isPortrait = [manager] { return manager->isPortrait(); };
    s.isTablet = [manager] { return manager->isTablet(); };
    s.showPuzzleViewController =
        [manager, path = std::move(puzzleViewPrefab)]() -> UI::KVTPuzzleViewController* {
        Engine::UI::RectTransform* root = manager->GetUiRoot();
        if (!root) return nullptr;
        auto* view = UI::InstantiateMultiLayoutUI<UI::KVTPuzzleViewController>(
            *manager, root->GetWorld(), path);
        // The view is already on the stack when the caller receives it.
        if (view) manager->ShowView(view, nullptr, {}, false, false, false);
        return view;
    };
    s.dismissPuzzleViewController = [manager](UI::KVTPuzzleViewController& view, bool animate) {
        // Wherever it is on the stack, without sound; tweened when asked.
        manager->DismissView(&view, nullptr, {}, animate, true, false);
    };
    return s;
}

}  // namespace KVT::Common
