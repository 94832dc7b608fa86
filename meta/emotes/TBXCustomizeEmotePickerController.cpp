/*
 * Runs the picker in which the player reorders equipped emotes, either as a view of its own or
 * embedded in a profile page. ConfigureLayout wires a layout's buttons and swap callbacks to this
 * controller, and DoUpdate turns raw touch or mouse input into drag calls on the displayed layout.
 * Edits live in the layout until OnSaveClicked hands them to the emote manager; cancelling drops
 * them. Init loads the sounds and ViewWasDismissed unloads them, so sounds are heard only between
 * the two.
 */
#include "meta/emotes/TBXCustomizeEmotePickerController.h"

#include <cmath>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXEmoteAudioHooks.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/customize/KVTButtonText.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageElements.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::Customization {

namespace {

using KVT::Common::KVTLogger;
using Page = KVT::UI::KVTICustomizePicker::CustomizationPage;

// SetUpSounds loads the clips of exactly these hooks. A name newly passed to PlaySound belongs
// here too, or its clip is not loaded ahead.
constexpr const char* kSoundNames[] = {"emoteSelectionSaveButton", "emoteSelectionSelectEmote",
                                       "emoteSelectionDeselectEmote",
                                       "emoteSelectionSelectSecondEmote"};

KVT::Audio::TBXEmoteAudioHooks* EmoteHooks() {
    auto* hooks = KVT::Audio::KVTCoreAudioHooks::instance();
    return hooks ? hooks->GetSubHooks<KVT::Audio::TBXEmoteAudioHooks>() : nullptr;
}

}  // namespace

void TBXCustomizeEmotePickerController::LogAnalyticsEvent(
    std::string_view name, const KVT::UI::KVTUIManagerServices::Params& params) {
    // The event is dropped silently when there is no UI manager or it has no logging function.
    auto* ui = KVT::UI::KVTUIManager::instance();
    if (ui && ui->services().logEvent)
        ui->services().logEvent(KVT::UI::KVTUIManagerServices::Routing::FlurryAndTD, name, params);
}

void TBXCustomizeEmotePickerController::DescribeFields(
    Engine::FieldTable<TBXCustomizeEmotePickerController>& t) {
    // The base class describes its fields into the same table, so the data can hold both sets.
    auto base = t.As<KVT::UI::KVTCustomizePickerController>();
    KVT::UI::KVTCustomizePickerController::DescribeFields(base);
    using C = TBXCustomizeEmotePickerController;
    t.Field("tapSelectedHeaderElementOutlineColor", &C::tapSelectedHeaderElementOutlineColor)
        .Field("overUnderlayColor", &C::overUnderlayColor)
        .Field("tapTimeMultiplier", &C::tapTimeMultiplier)
        .Field("headerText", &C::headerText)
        .Field("dragCancelledTweenEasing", &C::dragCancelledTweenEasing)
        .Field("dragCancelledDuration", &C::dragCancelledDuration)
        .Field("scrollToRevealTweenEasing", &C::scrollToRevealTweenEasing)
        .Field("scrollToRevealDuration", &C::scrollToRevealDuration)
        .Field("swapFromInventoryToHeader", &C::swapFromInventoryToHeader)
        .Field("swapFromHeaderToHeader", &C::swapFromHeaderToHeader)
        .Field("swapFromHeaderToInventory", &C::swapFromHeaderToInventory);
}

// [SECTION] the hosts' interface

void TBXCustomizeEmotePickerController::Init(Engine::Object* hostingElement) {
    // Null means a picker of its own; otherwise this is the page that embeds it. Cancelling and
    // the check for the shown tab both depend on it.
    parentElement = hostingElement;
    // The list is typed for the base elements, so layouts of another kind are passed over here and
    // in the loops below.
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* emote = dynamic_cast<TBXCustomizeEmotePickerElements*>(e)) emote->Init(*this);
    SetUpSounds();
}

void TBXCustomizeEmotePickerController::ReloadContentForType() {
    if (!currentlyDisplayedElement) return;
    currentlyDisplayedElement->LoadContentForType(currentType, customizationOptions.get(),
                                                  GetPendingCustomizationForType(currentType));
}

void TBXCustomizeEmotePickerController::MarkEmoteRewardsAsSeen() {
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* emote = dynamic_cast<TBXCustomizeEmotePickerElements*>(e))
            emote->MarkEmoteRewardsAsSeen();
}

void TBXCustomizeEmotePickerController::ClearAllEmoteRewardBadges() {
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* emote = dynamic_cast<TBXCustomizeEmotePickerElements*>(e))
            emote->ClearAllEmoteBadges();
}

void TBXCustomizeEmotePickerController::ConfigureAsEmotePage() {
    auto* ui = KVT::UI::KVTUIManager::instance();
    auto* host = ui ? ui->customizationHost : nullptr;
    // Without a manager or a host the page is still configured, with null options.
    Configure(Page::SingleExtension, host ? host->CustomizationOptions() : nullptr,
              CustomizationType::Extension);
}

// [SECTION] the customize picker's overrides

void TBXCustomizeEmotePickerController::ConfigureLayout(
    KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
    const KVT::Common::KVTCustomizationOptions* options, CustomizationType selectedType) {
    KVT::UI::KVTCustomizePickerController::ConfigureLayout(elements, page, options, selectedType);
    auto* e = dynamic_cast<TBXCustomizeEmotePickerElements*>(&elements);
    if (!e) {
        KVTLogger::LogError("improperly configured emote picker");
        return;
    }
    // The callbacks hold a handle instead of this, because the buttons and elements may call them
    // after the controller has gone; they then do nothing.
    Engine::Handle<TBXCustomizeEmotePickerController> self(this);
    onCancelCB = [self] {
        auto* c = self.Get();
        if (!c) return;
        if (auto* ui = KVT::UI::KVTUIManager::instance()) ui->DismissView(c);
        LogAnalyticsEvent("SubEmoteOrderCancel");
    };
    if (auto* save = e->saveButton.Get()) {
        KVT::UI::SetButtonText(save, "TBX_EMOTE_SELECTION_SAVE");
        // A layout can be configured more than once. Without the clearing, each pass would add a
        // listener and one tap would save several times.
        save->onClick.RemoveAllListeners();
        save->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->OnSaveClicked();
        });
    }
    if (auto* cancel = e->cancelButton.Get())
        cancel->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->OnCancelButtonClicked();
        });
    e->onSelectFirstItem = [self] {
        if (auto* c = self.Get()) c->PlaySound("emoteSelectionSelectEmote");
    };
    e->onDeselectFirstItem = [self] {
        if (auto* c = self.Get()) c->PlaySound("emoteSelectionDeselectEmote");
    };
    e->onStartSwapAnimation = [self] {
        if (auto* c = self.Get()) c->PlaySound("emoteSelectionSelectSecondEmote");
    };
}

std::string TBXCustomizeEmotePickerController::GetTextTitleForPage(CustomizationPage page) const {
    if (page == Page::SingleExtension) return KVT::UI::KVTUIControlsHost::Text(headerText);
    return KVT::UI::KVTCustomizePickerController::GetTextTitleForPage(page);
}

// Null while no layout is displayed and also when the displayed one is not an emote layout, so
// callers have to check.
TBXCustomizeEmotePickerElements* TBXCustomizeEmotePickerController::ShownEmoteElements() const {
    return dynamic_cast<TBXCustomizeEmotePickerElements*>(currentlyDisplayedElement);
}

bool TBXCustomizeEmotePickerController::IsEmotesPageOfHostShown() const {
    // A picker without a host has no tabs that could cover it, so it counts as shown. An embedded
    // one counts only while the host's last selected tab is the emotes tab.
    if (!parentElement) return true;
    const auto* page = parentElement->Find<Profile::TBXPlayerProfileCustomizationsPageElements>();
    const auto* tabs = page ? page->toggleMenuView.Get() : nullptr;
    return tabs && tabs->LastSelectedTab() ==
                       Profile::TBXPlayerProfileCustomizationsPageElements::Options::Emotes;
}

void TBXCustomizeEmotePickerController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    if (auto* e = ShownEmoteElements()) {
        // Running animations are stopped before the order is read. Both steps come before the base
        // call, while the layout the player was editing is still the displayed one.
        e->CancelAllAnimations();
        pendingEquippedEmotes = e->ExportPendingEquippedEmotes();
    }
    // A picker on screen brings every layout to the edited order, so the
    // layout shown after the turn starts from it with no selection left over.
    if (IsEmotesPageOfHostShown())
        for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
            if (dynamic_cast<TBXCustomizeEmotePickerElements*>(e))
                e->LoadContentForType(currentType, customizationOptions.get(),
                                      GetPendingCustomizationForType(currentType));
    KVT::UI::KVTCustomizePickerController::HandleScreenSizeChanged(currentLayout);
}

// [SECTION] touch tracking

void TBXCustomizeEmotePickerController::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // Input is read first, so the layout has its drag calls before the base class updates in the
    // same frame.
    TrackTouch();
    KVT::UI::KVTCustomizePickerController::DoUpdate(timeVals);
}

// Tells a drag from a tap by the distance from where the press began, measured in inches so that
// it feels alike on all screen densities. A move from (100, 100) to (130, 140) is 50 pixels long,
// which is 0.25 inch at 200 pixels per inch, and that length is compared with the threshold.
void TBXCustomizeEmotePickerController::TrackTouch() {
    const Engine::Input& input = GetWorld().GetInput();
    bool down = false;
    Engine::Vector2 at;
    if (input.TouchCount() > 0) {
        const Engine::Touch& t = input.GetTouch(0);
        // A finger that lifts is still listed in the frame of its release, so the phase decides,
        // not the count. Only the first touch is followed, and the mouse is read only when there
        // is none.
        down = t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
        at = {t.x, t.y};
    } else {
        down = input.GetMouseButton(Engine::MouseButton::Left);
        at = {input.MouseX(), input.MouseY()};
    }
    auto* e = ShownEmoteElements();
    if (down) {
        if (!wasTouchDownLastFrame) currTouchStartPos = at;
        // Once set, the drag flag holds until release, so moving back to the start does not turn
        // the drag into a tap again. The frame that crosses the threshold sends OnDragStarted and
        // then OnDragMoved.
        if (!isCurrTouchADrag) {
            const Engine::Vector2 d = at - currTouchStartPos;
            if (KVT::Common::KVTUtil::GetScreenVectorLengthInches(d.x, d.y) >
                DRAG_TAP_DIST_THRESHOLD) {
                isCurrTouchADrag = true;
                if (e) e->OnDragStarted();
            }
        }
        if (isCurrTouchADrag && e) e->OnDragMoved();
    } else if (wasTouchDownLastFrame && isCurrTouchADrag) {
        if (e) e->OnDragEnded();
        isCurrTouchADrag = false;
    }
    // Written last, because the code above compares this frame with the previous one to find the
    // press and the release.
    wasTouchDownLastFrame = down;
}

// [SECTION] save and cancel

void TBXCustomizeEmotePickerController::OnSaveClicked() {
    // A tap during a swap animation is ignored as a whole: nothing is saved and the picker stays
    // open.
    if (auto* e = ShownEmoteElements(); e && e->isPlayingSwapAnimation) return;
    // Played before the dismissal, since ViewWasDismissed empties the sound list and PlaySound is
    // silent after that.
    PlaySound("emoteSelectionSaveButton");
    auto* ui = KVT::UI::KVTUIManager::instance();
    LogAnalyticsEvent("SubEmoteOrderSet");
    // The order is read from the displayed layout, so it is saved before the view is dismissed;
    // onSave runs last and finds the new order already assigned.
    SaveCurrentSelection();
    if (ui) ui->DismissView(this);
    if (onSave) onSave();
}

void TBXCustomizeEmotePickerController::SaveCurrentSelection() {
    auto* manager = Emotes::TBXEmoteManager::instance();
    auto* e = ShownEmoteElements();
    if (manager && e) manager->AssignEquippedEmotes(e->ExportPendingEquippedEmotes());
}

void TBXCustomizeEmotePickerController::OnCancelButtonClicked() {
    // The edited order is dropped before the reload below, which would otherwise have it still at
    // hand.
    pendingEquippedEmotes.reset();
    if (auto* ui = KVT::UI::KVTUIManager::instance()) ui->DismissView(this);
    // An embedded picker stays on its page: it shows the equipped order again.
    if (parentElement) ReloadContentForType();
}

void TBXCustomizeEmotePickerController::ViewWasDismissed() {
    UnloadSounds();
    KVT::UI::KVTCustomizePickerController::ViewWasDismissed();
}

// [SECTION] sounds

void TBXCustomizeEmotePickerController::SetUpSounds() {
    // Releases what an earlier Init loaded, so each LoadClip is matched by one UnloadClip.
    UnloadSounds();
    auto* hooks = EmoteHooks();
    if (!hooks) {
        KVTLogger::LogError("Emote Selection | audio hooks are not defined.");
        KVTLogger::LogToCrashReporter("Emote Selection | audio hooks are not defined.");
        return;
    }
    // A hook that is not defined is skipped, and the list keeps only hooks whose clips were loaded
    // here.
    for (const char* name : kSoundNames)
        if (KVT::Audio::KVTAudioHook* hook = hooks->Hook(name)) {
            hook->LoadClip();
            sounds_.push_back(hook);
        }
}

void TBXCustomizeEmotePickerController::UnloadSounds() {
    for (KVT::Audio::KVTAudioHook* hook : sounds_) hook->UnloadClip();
    sounds_.clear();
}

void TBXCustomizeEmotePickerController::PlaySound(const char* hookName) {
    // An empty list means the sounds were not set up or are already unloaded; nothing is played
    // then, even if the hook exists.
    auto* hooks = sounds_.empty() ? nullptr : EmoteHooks();
    if (KVT::Audio::KVTAudioHook* hook = hooks ? hooks->Hook(hookName) : nullptr) hook->Play();
}

}  // namespace TBX::Customization
