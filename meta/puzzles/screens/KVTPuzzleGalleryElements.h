#pragma once
// One layout of the puzzle gallery: a scrolling grid of customization tiles,
// the puzzle in progress first (drawn live by the puzzle view, with its count
// of earned pieces), then the completed puzzles and the next, locked one, and
// a line saying how many puzzles are unlocked. The tiles load one frame after
// the layout is enabled. A tap on the locked puzzle explains how it unlocks;
// a tap on any other opens the puzzle detail, which pages along the tiles.
//
// Data fields, besides the layout's own: "scrollRect" (ScrollRect id),
// "optionsLayout" (GridLayoutGroup id), "optionPrefab" (a hidden
// KVTCustomizeItem id), "inProgressText" (Label id), "cancelButton"
// (KVTTMPButton id).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "foundations/containers/KVTPool.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace Engine {
class RenderTarget;
namespace UI {
class GridLayoutGroup;
class Label;
class ScrollRect;
}  // namespace UI
}  // namespace Engine

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {
using Assets::KVTResourceDefinition;
}

namespace KVT::UI {

class KVTCustomizeItem;
class KVTTMPButton;

class KVTPuzzleGalleryElements : public KVTMultiLayoutElementBase {
public:
    using Definition = std::shared_ptr<Common::KVTResourceDefinition>;
    using TileHandle = Engine::Handle<KVTCustomizeItem>;
    // The routine waiting for the end of a frame: the tiles' load, then the
    // settling of the grid's layout.
    enum class Routine { None, Load, Layout };

    static constexpr std::string_view LOCKED_MESSAGE_BOX_IMAGE =
        "Message Box Images/img_KVT_ui_v5_img_messagebox_puzzle_piece";

    static void DescribeFields(Engine::FieldTable<KVTPuzzleGalleryElements>& t);

    // Kept as the cancel action and added as a listener of the close button.
    void SetCancelButtonCB(std::function<void()> action);
    void HandleItemSelected(KVTCustomizeItem& item);
    // The tile beside the one showing `current`, one step forward or back;
    // none past either end, into the locked puzzle, or for a puzzle without
    // a tile.
    Definition HandleItemChanged(const Common::KVTResourceDefinition* currentResourceDefinition,
                                 bool pageForward) const;
    // The puzzle backgrounds of the play customization options offered on
    // this device, by display order; computed once.
    const std::vector<Definition>& GetAllPuzzleResourceDefinitions();
    void LoadContentForType();
    void CleanupResources();

    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<Engine::UI::GridLayoutGroup> optionsLayout;
    Engine::Handle<KVTCustomizeItem> optionPrefab;
    Engine::Handle<Engine::UI::Label> inProgressText;
    Engine::Handle<KVTTMPButton> cancelButton;
    Common::KVTPool<TileHandle> viewPool;
    // The tiles shown, in display order.
    std::vector<TileHandle> activeViews;
    Routine activeLayoutCoroutine = Routine::None;
    std::optional<std::vector<Definition>> _allPuzzleResourceDefinitions;
    std::shared_ptr<Engine::RenderTarget> inProgressPuzzleTexture;
    std::int32_t inProgressPuzzleId = -1;
    std::int32_t nextPuzzleId = -1;
    std::function<void()> cancelButtonCB;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnEndOfFrame() override;

private:
    // Nothing while the layout is inactive; otherwise replaces the pending
    // routine.
    void PerformFrameDelay(Routine routine);
    void CreatePool();
    void ReturnAllViewsToPool();
    void ShowLockedMessageBox() const;

    bool poolCreated_ = false;
};

}  // namespace KVT::UI
