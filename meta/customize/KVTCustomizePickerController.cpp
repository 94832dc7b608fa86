/*
 * Runs the customize page: picks its tabs, fills the grid of the displayed layout and keeps one
 * pending choice each for background, card back and card face. Configure has to come first; it
 * copies the applied choices from the game logic into the pending ones and wires each instanced
 * layout to this controller. A tap on a tile then changes only the pending choice and the
 * selector, and nothing here writes that choice back to the game logic. Preview, cancel and the
 * back button go out through the owner's callbacks.
 */
#include "meta/customize/KVTCustomizePickerController.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "meta/customize/KVTButtonText.h"
#include "meta/customize/KVTCustomImageFlows.h"
#include "meta/photos/KVTImagePickerHandler.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Type = KVTICustomizePicker::CustomizationType;
using Page = KVTICustomizePicker::CustomizationPage;

Common::KVTGameLogic* GameLogic() {
    auto* gm = Common::KVTGameManagerBase::instance();
    return gm ? gm->gameLogicBase() : nullptr;
}

const char* PageName(Page page) {
    switch (page) {
        case Page::SingleExtension:
            return "SingleExtension";
        case Page::BasicCustomization:
            return "BasicCustomization";
        case Page::BackgroundsAndCardFacesOnly:
            return "BackgroundsAndCardFacesOnly";
        case Page::BackgroundsAndCardBacksOnly:
            return "BackgroundsAndCardBacksOnly";
        case Page::Total:
            return "Total";
    }
    return "";
}

// The table's applied choice of a type.
KVTCustomizeItem::Definition AppliedChoice(Type type) {
    // Read afresh from the game logic on each call, unlike the pending choices, which are copies
    // taken in Configure and changed by taps.
    Common::KVTGameLogic* logic = GameLogic();
    if (!logic) return nullptr;
    switch (type) {
        case Type::CardFace:
            return logic->currentCardFace;
        case Type::CardBack:
            return logic->currentCardBack;
        case Type::Backgrounds:
            return logic->currentBackground;
        default:
            return nullptr;
    }
}

}  // namespace

void KVTCustomizePickerController::DescribeFields(
    Engine::FieldTable<KVTCustomizePickerController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTCustomizePickerElements>>());
    t.Field("dimmer", &KVTCustomizePickerController::_dimmer);
}

// A type's position in the list is its tab index in OnTabChanged and SetBadgeVisibleOnTab. Index 1
// is the card faces on BasicCustomization but the card backs on BackgroundsAndCardBacksOnly.
// Page::Total gives an empty list, which Configure refuses.
std::vector<Type> KVTCustomizePickerController::GetCustomizationTypesForPage(Page page) {
    switch (page) {
        case Page::BasicCustomization:
            return {Type::Backgrounds, Type::CardFace, Type::CardBack};
        case Page::BackgroundsAndCardFacesOnly:
            return {Type::Backgrounds, Type::CardFace};
        case Page::BackgroundsAndCardBacksOnly:
            return {Type::Backgrounds, Type::CardBack};
        case Page::SingleExtension:
            return {Type::Extension};
        default:
            return {};
    }
}

std::string KVTCustomizePickerController::GetTextTitleForPage(Page page) const {
    switch (page) {
        case Page::BasicCustomization:
        case Page::BackgroundsAndCardFacesOnly:
        case Page::BackgroundsAndCardBacksOnly:
            return KVTUIControlsHost::Text("CUSTOMIZE");
        default:
            return {};
    }
}

bool KVTCustomizePickerController::DarkModeAvailable() const {
    Common::KVTGameLogic* logic = GameLogic();
    return logic && logic->darkModeAvailable();
}

// [SECTION] set-up

void KVTCustomizePickerController::Configure(
    Page page, std::shared_ptr<const Common::KVTCustomizationOptions> options, Type selectedType) {
    customizationOptions = std::move(options);
    // Pending starts equal to applied, so the grid opens on the current choice. Without game logic
    // the pending values stay as they were.
    if (Common::KVTGameLogic* logic = GameLogic()) {
        _pendingBackground = logic->currentBackground;
        _pendingCardBack = logic->currentCardBack;
        _pendingCardFace = logic->currentCardFace;
    }
    currentTypes = GetCustomizationTypesForPage(page);
    // The options and pending choices are already replaced here, but the layouts stay
    // unconfigured, and with currentTypes empty HandleScreenSizeChanged loads no content.
    if (currentTypes.empty()) {
        Common::KVTLogger::LogErrorFormat(
            "Unable to show customization for page {0} no types specified",
            std::string(PageName(page)));
        return;
    }
    currentType = selectedType;
    for (KVTCustomizePickerElements* e : instancedLayouts)
        ConfigureLayout(*e, page, customizationOptions.get(), selectedType);
    // Only the displayed layout is filled. Another one gets its content once it is the displayed
    // one in HandleScreenSizeChanged.
    if (currentlyDisplayedElement) LoadCurrentType(*currentlyDisplayedElement);
    PlaceArrows();
}

void KVTCustomizePickerController::ConfigureLayout(KVTCustomizePickerElements& e, Page page,
                                                   const Common::KVTCustomizationOptions* options,
                                                   Type selectedType) {
    if (e.titleMain.Get()) e.SetTitleForPage(GetTextTitleForPage(page));
    e.LoadTabsForPage(currentTypes, selectedType);
    e.ShowNewOptionTabBadges(options);
    // The callbacks are kept by the layouts, so they hold a handle and do nothing once the
    // controller is destroyed.
    Engine::Handle<KVTCustomizePickerController> self(this);
    SetButtonText(e.cancelButton.Get(), "CANCEL");
    SetButtonText(e.darkModeButton.Get(), "DARK_MODE");
    e.SetCancelButtonCB([self] {
        if (auto* c = self.Get()) c->OnCancel();
    });
    e.SetPreviewButtonCB([self] {
        if (auto* c = self.Get()) c->OnPreview();
    });
    e.SetTabChangedCB([self](int index) {
        if (auto* c = self.Get()) c->OnTabChanged(index);
    });
    e.SetItemSelected([self](KVTCustomizeItem& item) {
        if (auto* c = self.Get()) c->OnItemSelected(item);
    });
    e.SetCustomImageButtonCB([self] {
        if (auto* c = self.Get()) c->OnCustomImageButtonPressed();
    });
    e.appliedChoice = &AppliedChoice;
    // The rest wires up dark mode only; where it is unavailable, the check box and button get no
    // listeners here.
    if (!DarkModeAvailable()) return;
    auto* gm = Common::KVTGameManagerBase::instance();
    Engine::Handle<KVTCustomizePickerElements> element(&e);
    if (auto* box = e.darkModeCheckBox.Get()) {
        // Set silently, because filling in the saved value is not a change by the player and must
        // not run AttemptDarkModeChange.
        box->SetIsOnWithoutNotify(gm && gm->baseSettings.isDarkModeEnabled);
        box->onValueChanged.RemoveAllListeners();
        box->onValueChanged.AddListener([element](bool value) {
            if (auto* el = element.Get()) el->AttemptDarkModeChange(value);
        });
    }
    if (auto* button = e.darkModeButton.Get()) {
        // Configure may run again on the same layout. With two listeners, one click would call
        // ToggleDarkMode twice, and the second call could undo the first.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([element] {
            if (auto* el = element.Get()) el->ToggleDarkMode();
        });
    }
    e.onDarkModeSettingChanged = [self](bool value, bool dismiss) {
        if (auto* c = self.Get()) c->OnDarkModeSettingChanged(value, dismiss);
    };
}

KVTCustomizeItem::Definition KVTCustomizePickerController::GetPendingCustomizationForType(
    Type type) const {
    switch (type) {
        case Type::CardFace:
            return _pendingCardFace;
        case Type::CardBack:
            return _pendingCardBack;
        case Type::Backgrounds:
            return _pendingBackground;
        default:
            return nullptr;
    }
}

// The event fires after the content is loaded, and again when the same type is reloaded after a
// screen size change, so listeners must cope with repeats.
void KVTCustomizePickerController::LoadCurrentType(KVTCustomizePickerElements& e) {
    e.LoadContentForType(currentType, customizationOptions.get(),
                         GetPendingCustomizationForType(currentType));
    onCustomizationPageWillDisplay.Trigger(this, currentType);
}

void KVTCustomizePickerController::PlaceArrows() {
    const bool available = DarkModeAvailable();
    for (KVTCustomizePickerElements* e : instancedLayouts)
        e->PlaceDarkModeArrow(currentTypes, currentType, available);
}

// [SECTION] tabs and tiles

void KVTCustomizePickerController::OnTabChanged(int index) {
    // With three types the valid indices are 0 to 2. A negative index has to be refused here,
    // since the cast to size_t below would turn -1 into a huge number.
    if (index < 0 || index >= static_cast<int>(currentTypes.size())) {
        Common::KVTLogger::LogErrorFormat(
            "Unable to change customization type index {0} is greater than type count: {1}", index,
            static_cast<int>(currentTypes.size()));
        return;
    }
    const Type type = currentTypes[static_cast<std::size_t>(index)];
    // Because currentType is stored before SetTabIndex is called, a layout that reports its new
    // index back also ends here instead of loading the content again.
    if (type == currentType) return;
    currentType = type;
    for (KVTCustomizePickerElements* e : instancedLayouts) e->SetTabIndex(index);
    if (currentlyDisplayedElement) LoadCurrentType(*currentlyDisplayedElement);
    PlaceArrows();
    if (auto* ui = KVTUIManager::instance(); ui && ui->playAudioHook)
        ui->playAudioHook("defaultButtonTapSound");
}

void KVTCustomizePickerController::OnItemSelected(KVTCustomizeItem& item) {
    const auto& model = item.Model();
    // A model of another kind, or none, makes the cast null. That clears the pending choice, and
    // the test after the switch returns with the selector unmoved. Types without a pending choice,
    // such as Extension, leave at once.
    switch (currentType) {
        case Type::CardFace:
            _pendingCardFace = std::dynamic_pointer_cast<Common::KVTCardFaceDefinition>(model);
            break;
        case Type::CardBack:
            _pendingCardBack = std::dynamic_pointer_cast<Common::KVTCardBackDefinition>(model);
            break;
        case Type::Backgrounds:
            _pendingBackground = std::dynamic_pointer_cast<Common::KVTBackgroundDefinition>(model);
            break;
        default:
            return;
    }
    const Definition pending = GetPendingCustomizationForType(currentType);
    if (!pending) return;
    // Each layout has its own tiles, so the match goes by UniqueId rather than by the tapped tile,
    // and the selector is already right if another layout is displayed later. The search stops at
    // the first match in each layout; where one definition fills a row of tiles, that is the first
    // of them in activeViews.
    for (KVTCustomizePickerElements* e : instancedLayouts)
        for (auto& h : e->activeViews)
            if (auto* v = h.Get();
                v && v->Model() && v->Model()->UniqueId() == pending->UniqueId()) {
                e->selectedItemView = h;
                e->MoveSelectorToItem(v);
                break;
            }
}

void KVTCustomizePickerController::OnPreview() {
    if (onPreviewCB) onPreviewCB();
}

void KVTCustomizePickerController::OnCancel() {
    if (onCancelCB) onCancelCB();
}

void KVTCustomizePickerController::ScrollToItemWithId(std::int32_t uniqueId) {
    // With no layout displayed the request is dropped, not kept for later.
    if (currentlyDisplayedElement) currentlyDisplayedElement->SetScrollToId(uniqueId);
}

void KVTCustomizePickerController::AnimateScrollToItemWithId(std::int32_t uniqueId) {
    if (currentlyDisplayedElement) currentlyDisplayedElement->SetAnimateScrollToId(uniqueId);
}

void KVTCustomizePickerController::SetBadgeVisibleOnTab(Type type, bool show) {
    // A type that is not on this page matches no tab and changes nothing.
    for (std::size_t i = 0; i < currentTypes.size(); ++i)
        if (currentTypes[i] == type)
            for (KVTCustomizePickerElements* e : instancedLayouts)
                e->SetTabBadgeEnabled(static_cast<int>(i), show);
}

// [SECTION] the photo tile

void KVTCustomizePickerController::OnCustomImageButtonPressed() {
    auto* ui = KVTUIManager::instance();
    if (!ui) return;
    Engine::Handle<KVTCustomizePickerController> self(this);
    // Taken now because the picture arrives later, when another tab may be current; it decides
    // which image flow opens.
    const Type tab = currentType;
    // With this Android developer setting the system destroys an activity as soon as the player
    // leaves it, as opening a picker does. Tested before the orientation is locked, so this exit
    // has nothing to restore.
    if (Common::KVTUtil::IsDontKeepActivitiesEnabled()) {
        ui->ShowDisableDontKeepActivitiesPrompt(nullptr);
        return;
    }
    KVTICustomizationHost* host = ui->customizationHost;
    // From here, each path that starts no image flow calls restoreOrientation: a failed pick,
    // refused permission, a controller that is gone, or a tab without such a flow.
    if (host) host->LockScreenToCurrentOrientation();
    // Looks the manager up again, since it runs after the picker, when the pointers read above may
    // be out of date.
    auto restoreOrientation = [] {
        auto* shown = KVTUIManager::instance();
        if (shown && shown->customizationHost)
            shown->customizationHost->RestoreSupportedScreenOrientation();
    };
    auto onLoaded = [self, tab, restoreOrientation](const Photos::KVTImagePickerResults& picked) {
        auto* shown = KVTUIManager::instance();
        if (!shown || !self.Get()) return restoreOrientation();
        auto onSaved = [self](bool) {
            if (auto* c = self.Get()) c->OnCustomImageSaved();
        };
        if (tab == Type::Backgrounds)
            ShowCustomBackgroundImageFlow(*shown, picked, onSaved);
        else if (tab == Type::CardBack)
            ShowCustomCardBackImageFlow(*shown, picked, onSaved);
        else
            restoreOrientation();
    };
    Photos::KVTImagePickerHandler::PickImage(
        KVTUIControlsHost::Text("PICK_IMAGE"), std::move(onLoaded),
        [restoreOrientation](const std::string& message) {
            Common::KVTLogger::LogWarning("Custom image pick failed: " + message);
            restoreOrientation();
        },
        [restoreOrientation] {
            restoreOrientation();
            if (auto* shown = KVTUIManager::instance()) shown->OnImagePickerPermissionsFailed();
        });
}

void KVTCustomizePickerController::OnCustomImageSaved() {
    // Refreshes the hidden layouts too. It calls LoadContentForType directly, so
    // onCustomizationPageWillDisplay is not raised for this reload.
    for (KVTCustomizePickerElements* e : instancedLayouts)
        e->LoadContentForType(currentType, customizationOptions.get(),
                              GetPendingCustomizationForType(currentType));
    auto* ui = KVTUIManager::instance();
    if (ui) ui->DismissView(this);
    auto* gm = Common::KVTGameManagerBase::instance();
    // Saving a picture of one's own turns dark mode off; the settings menu is refreshed only if
    // the setting really changes.
    if (gm && DarkModeAvailable() && gm->baseSettings.isDarkModeEnabled) {
        gm->baseSettings.isDarkModeEnabled = false;
        gm->UpdateSettingsMenu();
    }
    if (onCancelCB) onCancelCB();
}

// [SECTION] dark mode

void KVTCustomizePickerController::OnDarkModeSettingChanged(bool value, bool dismiss) {
    if (auto* gm = Common::KVTGameManagerBase::instance()) {
        // Stored before the playfield is updated, so a redraw that reads the setting finds the new
        // value.
        gm->baseSettings.isDarkModeEnabled = value;
        gm->UpdateSettingsMenu();
    }
    if (Common::KVTGameLogic* logic = GameLogic())
        if (auto* playfield = logic->playfieldBase()) playfield->UpdatePlayfield();
    // Brings the check boxes of all layouts into line. With notification, each changed box would
    // call AttemptDarkModeChange again.
    for (KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* box = e->darkModeCheckBox.Get()) box->SetIsOnWithoutNotify(value);
    if (dismiss)
        if (auto* ui = KVTUIManager::instance()) ui->DismissView(this);
}

// [SECTION] the view

void KVTCustomizePickerController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    // The base runs first because it may change which layout is displayed, and the lines below
    // fill that one.
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    if (currentlyDisplayedElement && !currentTypes.empty())
        LoadCurrentType(*currentlyDisplayedElement);
    PlaceArrows();
}

void KVTCustomizePickerController::ViewWasDismissed() {
    for (KVTCustomizePickerElements* e : instancedLayouts) e->CleanupResources();
    // Marks each downloadable background in the options as viewed, even one that was never
    // scrolled to or tapped; card faces and backs are not touched.
    if (customizationOptions)
        for (const auto& bg : customizationOptions->GetCustomizationBackgrounds())
            if (auto* dlc = dynamic_cast<Common::KVTIDownloadableDefinition*>(bg.get()))
                dlc->MarkAsViewed();
    onCustomizationPageWillDisplay.ClearAll();
    // The picker destroys its own object here, so its owner must not go on using it after a
    // dismissal.
    GetWorld().Destroy(GetObject());
}

bool KVTCustomizePickerController::HandleBackButtonPressed() {
    if (onCancelCB) onCancelCB();
    // Reported as handled even when no callback is set.
    return true;
}

bool KVTCustomizePickerController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

bool KVTCustomizePickerController::onlyDimTablet() {
    // The answer rests on the safe area alone; the screen's size is not looked at.
    return !Common::KVTUtil::DeviceHasSafeArea();
}

}  // namespace KVT::UI
