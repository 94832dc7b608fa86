/*
 * Returns a function that opens the customization previewer with a given background and passes on
 * the set and cancel actions.
 */
#include "meta/puzzles/screens/KVTPuzzleAwardPreviewer.h"

#include <utility>

#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTICustomizePreview.h"

namespace KVT::UI {

KVTPuzzleAwardPreviewerFn PuzzleAwardPreviewer() {
    return [](std::shared_ptr<Common::KVTBackgroundDefinition> background,
              std::function<void()> onSet, std::function<void()> onCancel) {
        // Looked up on each call, not when the function is made, so the function can be stored
        // before a UI manager exists.
        auto* ui = KVTUIManager::instance();
        if (!ui) return;
        // Without a customization host a default choice supplies the card face and back.
        const KVTCustomizationChoice current = ui->customizationHost
                                                   ? ui->customizationHost->CurrentCustomization()
                                                   : KVTCustomizationChoice{};
        KVTICustomizePreview* preview = ui->ShowCustomizePreviewer(
            KVTCustomizeMode::CardBack, std::move(background), current.cardFace, current.cardBack,
            std::move(onSet), std::move(onCancel));
        if (preview) preview->SetPreviewElementsVisibility(true, false, false);
    };
}

}  // namespace KVT::UI
