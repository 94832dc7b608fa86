// The winning-animation collection popup and its announcement, the event
// prompts that offer extra pieces or watering cans, and the puzzle detail
// view. The event prompts show only while their event runs.
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIPuzzleScreens.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTExtraRewardPromptController.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;
constexpr const char* kCollectionPrompt = "WinningAnimationCollectionNewFeaturePrompt";

void DismissAnywhere(KVTUIManager& ui, KVTIPresentableUIView* view) {
    ui.DismissView(view, nullptr, {}, true, true, true);
}

// Shows an extra-reward prompt whose buttons close it through its handle.
template <typename Prompt>
Prompt* ShowExtraRewardPrompt(KVTUIManager& ui, std::string_view entry, std::function<void()> onUse,
                              std::function<void(int)> onAwarded, int extra,
                              bool offerRewardedVideo, std::function<void()> afterClose = {}) {
    auto* prompt = ui.InstantiateEntry<Prompt>(entry);
    if (!prompt) return nullptr;
    // The close callback holds a handle instead of the raw pointer, so a prompt that has already
    // been destroyed is not dismissed again. The manager is captured by reference and has to
    // outlive the prompt.
    Engine::Handle<Prompt> handle = prompt;
    prompt->Configure(std::move(onUse), std::move(onAwarded), extra, offerRewardedVideo,
                      [&ui, handle, afterClose = std::move(afterClose)] {
                          if (auto* p = handle.Get()) DismissAnywhere(ui, p);
                          // Runs even when the prompt has already gone, so the caller's own
                          // pointer to it still gets cleared.
                          if (afterClose) afterClose();
                      });
    ui.ShowView(prompt);
    return prompt;
}

}  // namespace

void KVTUIManager::ShowWinningAnimationCollectionNewFeaturePrompt() {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("WINNING_ANIMATION_COLLECTION_POPUP_TITLE"));
    box->SetMainText(Text("WINNING_ANIMATION_COLLECTION_POPUP_BODY"));
    box->SetImage("Message Box Images/img_messagebox_icon_win_collection");
    box->SetButton1(Text("CLOSE"), kCollectionPrompt, "Close", nullptr, Color::Grey);
    box->SetButton2(
        Text("SETTINGS"), kCollectionPrompt, "Settings",
        [this] {
            // The menu is opened first because the badge is placed on the entries of the menu that
            // is then showing.
            ShowSettingsMenu();
            // A settings menu that is a list view gets the badge on each entry with this id. For
            // another kind of menu, or none, the cast gives null and the service is asked to place
            // the badge.
            if (auto* list = dynamic_cast<KVTListViewController*>(settingsMenu))
                list->ForEachEntryWithID("WINNING_ANIMATION_COLLECTION",
                                         [](KVTListViewEntryBase& e) { e.AddBadgeToButton(1); });
            else if (services().badgeSettingsEntry)
                services().badgeSettingsEntry("WINNING_ANIMATION_COLLECTION");
        },
        Color::Blue);
    ShowMessageBox(*box, kCollectionPrompt);
}

void KVTUIManager::ShowExtraPiecesPopup(std::function<void()> onBuild,
                                        std::function<void(int)> onExtraPiecesAwarded,
                                        int extraPieces, bool offerRewardedVideo) {
    // Only while a jigsaw event runs, not merely while the feature is on.
    const auto* jigsaw = Common::KVTIJigsawEventsManager::instance();
    if (jigsaw == nullptr || !jigsaw->HasActiveEvent()) return;
    // The member holds the prompt while it is open, or null if it could not be built. The function
    // passed last resets it on closing, so it does not keep pointing at a dismissed prompt.
    extraPiecePromptController = ShowExtraRewardPrompt<KVTJigsawExtraPiecesPromptController>(
        *this, "jigsawExtraPiecesPromptPath", std::move(onBuild), std::move(onExtraPiecesAwarded),
        extraPieces, offerRewardedVideo, [this] { extraPiecePromptController = nullptr; });
}

// Without a running event nothing happens, not even onWater. While the event runs, a prompt that
// is not configured or cannot be shown is skipped and onWater is called directly, so the player's
// request is still carried out.
void KVTUIManager::ShowExtraCansPopup(std::function<void()> onWater,
                                      std::function<void()> onExtraCansAwarded, int extraCans,
                                      bool offerRewardedVideo) {
    if (!IsRoyalGardenEventActive()) return;
    if (!prefabDefs().IsSet("royalGardenExtraCansPromptPath")) {
        if (onWater) onWater();
        return;
    }
    auto* prompt =
        InstantiateScreen<Common::KVTIRoyalGardenExtraCansPrompt>("royalGardenExtraCansPromptPath");
    // The prompt is configured through its garden interface but shown as a view. Casting a null
    // prompt gives null, so the one test below also covers a failed instantiation.
    auto* view = dynamic_cast<KVTIPresentableUIView*>(prompt);
    if (!view) {
        // Without the garden's prompt the player still goes to the garden.
        if (onWater) onWater();
        return;
    }
    prompt->Configure(std::move(onWater), std::move(onExtraCansAwarded), extraCans,
                      offerRewardedVideo);
    ShowView(view);
}

void KVTUIManager::ShowPuzzleGalleryDetail(PuzzleDefinition definition,
                                           std::function<void()> onPreviewSet,
                                           PuzzlePageFunction onChangePage) {
    // One detail view at a time: a second request is dropped along with its callbacks. Paging does
    // not come through here; it reuses the open screen.
    if (IsShowingUI<Common::KVTIPuzzleDetailScreen>()) return;
    auto* detail = InstantiateScreen<Common::KVTIPuzzleDetailScreen>("puzzleDetailPrefab");
    auto* view = dynamic_cast<KVTIPresentableUIView*>(detail);
    if (!view) return;
    detail->ConfigureWithResourceDefinition(std::move(definition));
    // The screen's interface is not what the handle tracks, so the handle is made on its component
    // and alive casts back. It yields null once the screen is gone, which each button callback has
    // to allow for.
    Engine::Handle<Engine::Component> handle = dynamic_cast<Engine::Component*>(detail);
    auto alive = [handle] { return dynamic_cast<Common::KVTIPuzzleDetailScreen*>(handle.Get()); };
    detail->SetCancelButtonCB([this, alive] {
        if (auto* d = alive()) DismissAnywhere(*this, dynamic_cast<KVTIPresentableUIView*>(d));
    });
    detail->SetOnPreviewSetCB([this, alive, onPreviewSet = std::move(onPreviewSet)] {
        if (auto* d = alive()) DismissAnywhere(*this, dynamic_cast<KVTIPresentableUIView*>(d));
        // Called after the dismissal has been requested, and also when the screen no longer
        // exists.
        if (onPreviewSet) onPreviewSet();
    });
    detail->SetOnChangePageCB([this, alive, onChangePage = std::move(onChangePage)](
                                  const PuzzleDefinition& current, bool forward) {
        // A missing callback or a null result means there is no page to go to: the current one
        // stays and no sound is played.
        PuzzleDefinition next = onChangePage ? onChangePage(current, forward) : nullptr;
        // Looked up after onChangePage has run, because that call is the caller's code and could
        // have closed the screen.
        auto* d = alive();
        if (!next || !d) return;
        d->ConfigureWithResourceDefinition(std::move(next));
        if (playAudioHook) playAudioHook("windowInSound");
    });
    ShowView(view);
}

// Does nothing unless a detail view is showing, so it can be called whenever the notification
// setting may have changed.
void KVTUIManager::RefreshPuzzleDetailNotificationToggle() {
    if (auto* detail = GetShowingUI<Common::KVTIPuzzleDetailScreen>())
        detail->RefreshNotificationToggle();
}

}  // namespace KVT::UI
