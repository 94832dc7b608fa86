// The settings menus: list screens built from entry models, with the
// settings analytics on their entries, dismissed through the view stack.
#include "ui/menus/listview/KVTListViewEntryModels.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"
#include "ui/menus/listview/KVTListViewScreens.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {
// Creates list menus and data-rights popups, and wraps the callbacks of a menu's entries so that
// using them is also logged. CreateSettingsMenu just makes a menu, CreateAndShowSettingsMenu also
// puts it on display, and the analytics step works on a menu that already exists. Dismissal goes
// through DismissASettingsMenu, which first clears the dark-mode badge on the menu held in
// settingsMenu.
constexpr const char* LIST_VIEW_ENTRY = "listViewControllerPath";
}  // namespace

KVTListViewController* KVTUIManager::CreateListViewController() {
    return InstantiateEntry<KVTListViewController>(LIST_VIEW_ENTRY);
}

// The data-rights popups take a template path from the caller, so unlike the list menu they need
// no directory key.
KVTUserDataRightsConfirmationController* KVTUIManager::CreateUserDataRightsConfirmationPopup(
    const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTUserDataRightsConfirmationController>(
        *this, World(), templatePath);
}

KVTUserDataRightsRequestStatusController* KVTUIManager::CreateUserDataRightsRequestStatusPopup(
    const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTUserDataRightsRequestStatusController>(
        *this, World(), templatePath);
}

KVTUserDataRightsRevokedController* KVTUIManager::CreateUserDataRightsRevokedPopup(
    const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTUserDataRightsRevokedController>(*this, World(),
                                                                                 templatePath);
}

KVTUserDataRightsOptOutController* KVTUIManager::CreateUserDataRightsCaliforniaRightsPopup(
    const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTUserDataRightsOptOutController>(*this, World(),
                                                                                templatePath);
}

KVTListViewController* KVTUIManager::CreateSettingsMenu(const std::string& titleString,
                                                        const KVTListViewEntryModelList& entries,
                                                        std::function<void()> onClose,
                                                        const std::string& buttonText,
                                                        bool destroyOnDismiss) {
    const std::string& path = prefabDefs().Path(LIST_VIEW_ENTRY);
    // An unset path is reported once per entry, not on each attempt, and the caller gets null.
    if (path.empty()) {
        LogUnsetEntryOnce(LIST_VIEW_ENTRY);
        return nullptr;
    }
    return CreateListViewScreen(*this, World(), path, titleString, entries, std::move(onClose),
                                buttonText, destroyOnDismiss);
}

KVTListViewController* KVTUIManager::CreateAndShowSettingsMenu(
    const std::string& titleString, const KVTListViewEntryModelList& entries,
    std::function<void()> onClose) {
    KVTListViewController* menu = CreateSettingsMenu(titleString, entries, std::move(onClose));
    if (menu) ShowView(menu, nullptr, {}, true, true, false);
    return menu;
}

// Works by replacing callbacks in the entry models, so call it once per menu, after the callbacks
// are set: a second call would wrap the wrappers and log each selection twice.
void KVTUIManager::AddInteractionAnalyticsEventsToSettingsMenu(KVTListViewController& menu,
                                                               const std::string& menuName) {
    // Each handler runs after the entry's own callback.
    auto selected = [this](const std::string& id, const std::string* value) {
        KVTUIManagerServices::Params p{{"SettingSelection", id}};
        // Links pass null, so their event carries the ID alone.
        if (value) p["SettingSelectionValue"] = *value;
        LogEvent("SettingSelected", p);
    };
    menu.ForEachEntryModel([&](KVTListViewEntryModelBase& model) {
        // Tested first, so such an entry stays unwrapped even if it would also match one of the
        // casts below.
        if (dynamic_cast<KVTListViewEntryModelToggleLink*>(&model)) return;
        const std::string id = model.ID;
        if (auto* link = dynamic_cast<KVTListViewEntryModelLink*>(&model)) {
            // The capture is evaluated before the assignment, so the old callback is safely inside
            // the new one when it is replaced.
            link->onSelected = [before = std::move(link->onSelected), selected, id] {
                if (before) before();
                selected(id, nullptr);
            };
        } else if (auto* toggle = dynamic_cast<KVTListViewEntryModelToggle*>(&model)) {
            toggle->setCheckBoxValue = [before = std::move(toggle->setCheckBoxValue), selected,
                                        id](bool value) {
                if (before) before(value);
                const std::string text = value ? "True" : "False";
                selected(id, &text);
            };
        } else if (auto* group = dynamic_cast<KVTListViewEntryModelToggleGroup*>(&model)) {
            group->setSelection = [before = std::move(group->setSelection), selected,
                                   id](int index) {
                if (before) before(index);
                // The position in the group is logged, not its label: the choice at index 2 is
                // sent as "2".
                const std::string text = std::to_string(index);
                selected(id, &text);
            };
        }
    });
    menu.delOnFirstScrolled = [this, menuName] {
        LogEvent("SettingScroll", {{"MenuName", menuName}});
    };
}

// The badge is cleared on settingsMenu whichever menu is passed, and even when the menu is null.
void KVTUIManager::DismissASettingsMenu(KVTIPresentableUIView* menu) {
    RemoveDarkModeBadgeFromSettings();
    if (menu) DismissView(menu, nullptr, {}, true, true, true);
}

void KVTUIManager::DismissSettingsMenu(bool /*movingToNewScreen*/) {
    DismissASettingsMenu(settingsMenu);
}

void KVTUIManager::RemoveDarkModeBadgeFromSettings() {
    // The cast gives null both when no settings menu is held and when it is not a list view;
    // either way there is no badge to remove.
    auto* list = dynamic_cast<KVTListViewController*>(settingsMenu);
    if (!list) return;
    list->ForEachEntryWithID("DarkMode",
                             [](KVTListViewEntryBase& view) { view.RemoveBadgeFromButton(); });
}

}  // namespace KVT::UI
