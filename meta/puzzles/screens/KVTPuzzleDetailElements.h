#pragma once
// One layout of the puzzle detail: one puzzle large (rendered once per shown
// puzzle by the puzzle view), its title and status, and buttons to play, to
// preview a completed puzzle's picture as the table background, or to go
// back; while today's piece is already earned, a switch for the puzzle-piece
// reminder instead of the play button. A horizontal swipe over the drag
// region pages to the neighbouring puzzle, at most once a drag; its
// thresholds are in units of 1/160 inch, so they feel the same at any DPI.
//
// Data fields, besides the layout's own: "backButtonNormal",
// "backButtonAlternate", "playButton", "previewButton" (KVTTMPButton ids),
// "puzzleImage" (RawImage id, with a KVTUIRectTransformSnapshotData of its
// designed size), "viewTitleText", "puzzleTitleText", "puzzleMainText"
// (Label ids), "puzzleNotificationContainer" (object id),
// "puzzleNotificationToggle" (Toggle id), "changePuzzleDraggableRegion"
// (EventTrigger id), "changePuzzleDragThreshold", "changePuzzleDragDistance".
#include <functional>
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace Engine::UI {
class EventTrigger;
class Label;
class RawImage;
class Toggle;
struct PointerEventData;
}  // namespace Engine::UI

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {
using Assets::KVTResourceDefinition;
}

namespace KVT::UI {

class KVTTMPButton;

class KVTPuzzleDetailElements : public KVTMultiLayoutElementBase {
public:
    using Definition = std::shared_ptr<const Common::KVTResourceDefinition>;
    using ChangePageAction = std::function<void(const Definition&, bool pageForward)>;

    // The bevels of a completed puzzle's pieces are faded out completely.
    static constexpr float COMPLETE_BEVEL_FADE_AMOUNT = 0.0f;

    static void DescribeFields(Engine::FieldTable<KVTPuzzleDetailElements>& t);

    // The drag region's entries, the play and preview buttons and the labels.
    void Init();
    // Added as a click listener of both back buttons.
    void SetCancelButtonAction(std::function<void()> action);
    void SetPreviewSetAction(std::function<void()> action) { previewSetAction = std::move(action); }
    void SetOnChangePageAction(ChangePageAction action) { changePageAction = std::move(action); }
    // The same puzzle again keeps its image.
    void ConfigureWithResourceDefinition(Definition definition);
    // Renders the puzzle when the image has none and sets texts and buttons.
    void PrepareToDisplay();
    void RefreshNotificationToggle();
    void OnDrag(Engine::UI::PointerEventData& data);
    void OnDragEnd() { changedPuzzleOnDrag = false; }
    void CleanupResources();

    Engine::Handle<KVTTMPButton> backButtonNormal;
    Engine::Handle<KVTTMPButton> backButtonAlternate;
    Engine::Handle<KVTTMPButton> playButton;
    Engine::Handle<KVTTMPButton> previewButton;
    Engine::Handle<Engine::UI::RawImage> puzzleImage;
    Engine::Handle<Engine::UI::Label> viewTitleText;
    Engine::Handle<Engine::UI::Label> puzzleTitleText;
    Engine::Handle<Engine::UI::Label> puzzleMainText;
    Engine::Handle<Engine::Object> puzzleNotificationContainer;
    Engine::Handle<Engine::UI::Toggle> puzzleNotificationToggle;
    Engine::Handle<Engine::UI::EventTrigger> changePuzzleDraggableRegion;
    float changePuzzleDragThreshold = 40.0f;
    float changePuzzleDragDistance = 75.0f;
    Definition puzzleResourceDefinition;
    std::function<void()> previewSetAction;
    ChangePageAction changePageAction;
    bool changedPuzzleOnDrag = false;

private:
    void OnPlayButtonPressed();
    void OnPreviewButtonPressed();
    void DestroyImageTexture();
};

}  // namespace KVT::UI
