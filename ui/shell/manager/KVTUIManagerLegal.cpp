// The legal settings, the data-rights entries and menu, and the settings
// sub-screens opened from data (game-services list, winning deals, the
// winning-animation collection, a text block). On a tablet one settings
// level shows at a time: each sub-menu replaces its parent and closing it
// brings the parent back; on a phone they stack.
#include "game/base/winning/KVTWinningAnimations.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

std::string English(const KVTUIManagerLegalServices& s, std::string_view key) {
    // Without a text service the key itself is shown, for example "GDPR_SETTINGS_DATA" as a title.
    return s.englishText ? s.englishText(key) : std::string(key);
}

void AppendLinks(KVTListViewEntryModelList& entries, const std::vector<KVTSettingsLinkEntry>& links,
                 const KVTUIManagerLegalServices& s) {
    // Entries are added behind whatever the list already holds, in the order of links, which lets
    // a caller put a header in front of them.
    for (const KVTSettingsLinkEntry& link : links) {
        auto model = std::make_shared<KVTListViewEntryModelLink>();
        model->ID = link.id;
        model->name = English(s, link.textKey);
        model->onSelected = link.onSelected;
        entries.push_back(std::move(model));
    }
}

KVTUserDataRightsDesignation Designation(const KVTUIManagerLegalServices& s) {
    // A missing designation service reads as NONE, which leaves the data section out of the
    // settings menu.
    return s.designation ? s.designation() : KVTUserDataRightsDesignation::NONE;
}

}  // namespace

KVTListViewEntryModelList KVTUIManager::CreateLegalSettingsList() {
    KVTListViewEntryModelList entries;
    AppendLinks(entries, LegalEntries(legalServices.legal), legalServices);
    return entries;
}

void KVTUIManager::ShowLegalSettings() {
    KVTListViewController* menu = CreateSettingsMenu(
        English(legalServices, "GDPR_SETTINGS_LEGAL"), CreateLegalSettingsList(),
        [this] { DismissLegalSettings(); }, {}, true);
    // Returning before the parent is dismissed matters on a tablet: if the menu can't be created,
    // the settings menu stays on screen.
    if (!menu) return;
    legalSettings = menu;
    AddInteractionAnalyticsEventsToSettingsMenu(*menu, "LegalSettings");
    if (isTablet()) DismissSettingsMenu(true);
    ShowView(menu);
}

void KVTUIManager::DismissLegalSettings() {
    // The menu may already be gone, so it is fetched through its handle. The handle is cleared
    // either way, and a tablet gets the parent settings menu back.
    if (auto* menu = legalSettings.Get()) DismissView(menu, nullptr, {}, true, true, true);
    legalSettings = nullptr;
    if (isTablet()) ShowSettingsMenu();
}

void KVTUIManager::AddDataPrivacySettingsMenuEntries(KVTListViewEntryModelList& entries) {
    const KVTUserDataRightsDesignation designation = Designation(legalServices);
    // For NONE not even the header is added, so no empty data section appears.
    if (designation == KVTUserDataRightsDesignation::NONE) return;
    auto header = std::make_shared<KVTListViewEntryModelHeader>();
    header->ID = "DataHeader";
    header->header = English(legalServices, "GDPR_SETTINGS_DATA");
    // The collapsed state is read when the list is built and written back by the callback below,
    // so the section keeps its state when the menu is built again, provided both services are set.
    header->isCollapsed = KVTUIManagerServices::Ask(legalServices.dataHeaderCollapsed);
    header->collapsibleStatusChanged = [this](bool collapsed) {
        if (legalServices.setDataHeaderCollapsed) legalServices.setDataHeaderCollapsed(collapsed);
    };
    entries.push_back(std::move(header));
    AppendLinks(entries, DataRightsEntries(designation, legalServices.dataRights), legalServices);
}

void KVTUIManager::ShowUserDataRightsSettings() {
    if (!KVTUIManagerServices::Ask(legalServices.hasDataRightsManager)) return;
    KVTListViewEntryModelList entries;
    AppendLinks(entries, DataRightsEntries(Designation(legalServices), legalServices.dataRights),
                legalServices);
    KVTListViewController* menu = CreateSettingsMenu(
        English(legalServices, "GDPR_SETTINGS_DATA"), entries,
        [this] { DismissUserDataRightsSettings(); }, {}, true);
    if (!menu) return;
    userDataRightsSettings = menu;
    AddInteractionAnalyticsEventsToSettingsMenu(*menu, "UserDataRights");
    // The legal settings go (and are destroyed); closing this builds them again.
    if (isTablet() && legalSettings) {
        // DismissLegalSettings isn't used here because on a tablet it would also bring the main
        // settings menu back, underneath the data-rights menu about to be shown.
        DismissASettingsMenu(legalSettings.Get());
        legalSettings = nullptr;
    }
    ShowView(menu);
}

void KVTUIManager::DismissUserDataRightsSettings() {
    if (auto* menu = userDataRightsSettings.Get()) DismissView(menu, nullptr, {}, true, true, true);
    userDataRightsSettings = nullptr;
    // The parent on a tablet is the legal menu, so closing goes back one level at a time: data
    // rights to legal settings, then legal settings to the main settings menu.
    if (isTablet()) ShowLegalSettings();
}

KVTListViewController* KVTUIManager::CreateGooglePlayGameMenu(
    const std::string& title, const KVTListViewEntryModelList& entries,
    std::function<void()> onClose, const std::string& buttonText) {
    // Passes the caller's button text on, where the legal menus leave it empty. The menu is only
    // created; showing it is up to the caller.
    return CreateSettingsMenu(title, entries, std::move(onClose), buttonText, true);
}

KVTWinningDealsSettingMenuController* KVTUIManager::ShowWinningDealsSettingMenu(
    std::function<float()> getter, std::function<void(float)> setter,
    const std::string& templatePath) {
    auto* menu = InstantiateControllerFromTemplate<KVTWinningDealsSettingMenuController>(
        *this, World(), templatePath);
    if (!menu) return nullptr;
    // The accessors are set before the menu is shown, and they are moved in, so getter and setter
    // must not be used after this line.
    menu->SetWinningDealsSettingAccessors(std::move(getter), std::move(setter));
    // Its Done tells the game manager that a blocking view went away.
    menu->onBlockingViewDismissed = [this] {
        KVTUIManagerServices::Run(services().onBlockingViewDismissed);
    };
    menu->SetOnDoneButtonPressed([this] {
        // On a tablet, Done brings back the settings menu that is dismissed below; on a phone that
        // menu was never dismissed, so nothing has to be restored.
        if (isTablet()) ShowSettingsMenu();
    });
    if (isTablet()) DismissSettingsMenu(true);
    ShowView(menu);
    return menu;
}

KVTTextBlockMenuController* KVTUIManager::ShowTextBlockMenu(const std::string& title,
                                                            const std::string& description,
                                                            const std::string& templatePath) {
    auto* menu =
        InstantiateControllerFromTemplate<KVTTextBlockMenuController>(*this, World(), templatePath);
    if (!menu) return nullptr;
    // The text is filled in before the view is shown. The settings menu isn't dismissed here on
    // either kind of device, so no callback is needed to bring it back.
    menu->PopulateText(title, description);
    ShowView(menu);
    return menu;
}

}  // namespace KVT::UI
