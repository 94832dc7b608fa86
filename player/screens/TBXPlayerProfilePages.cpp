/*
 * Builds the profile page and the customizations page from their templates, hands each its
 * services and shows it through the UI manager. The two pages replace one another: opening
 * customizations dismisses the profile page, and the return callback opens a new profile page.
 * Both are kept as handles, so a reload or a screen size change reaches a page just while it
 * exists. Their callbacks capture this object and read its members when they run.
 */
#include "player/screens/TBXPlayerProfilePages.h"

#include "platform/analytics/KVTIAnalyticsManager.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Profile {

TBXPlayerProfilePageController* TBXPlayerProfilePages::ShowPlayerProfilePage(
    std::string_view entryLocation, std::function<void()> doneAction,
    bool pageShownFromClosingCustomizationsOptionsPage, bool openedFromSettingsMenu) {
    // The return from customizations passes false for openedFromSettingsMenu, so storing it then
    // would lose where the player first came from; Init below gets the stored flag instead of the
    // argument.
    if (!pageShownFromClosingCustomizationsOptionsPage)
        playerProfileWasOpenedFromSettingsMenu = openedFromSettingsMenu;
    // Logging depends on the location alone, so a first opening with an empty location also goes
    // unlogged.
    if (!entryLocation.empty()) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
            const KVT::Platform::AnalyticsParameters parameters{
                {std::string(ENTRY_POINT_PARAMETER), std::string(entryLocation)}};
            analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD,
                                PROFILE_PAGE_SHOWN_EVENT, &parameters);
        }
    }
    auto* controller = KVT::UI::InstantiateMultiLayoutUI<TBXPlayerProfilePageController>(
        manager, world, pageTemplatePath);
    if (!controller) return nullptr;
    page = Engine::Handle<TBXPlayerProfilePageController>(controller);
    controller->Init(manager, std::move(doneAction), services,
                     playerProfileWasOpenedFromSettingsMenu);
    controller->onWillBeDismissed = [this] { ReloadProgressionData(); };
    if (!pageShownFromClosingCustomizationsOptionsPage && playOpenSound) playOpenSound();
    manager.ShowView(controller);
    if (auto* profile = TBXPlayerProfileManager::instance()) profile->MarkInteracted();
    return controller;
}

void TBXPlayerProfilePages::SetCustomizations(std::string templatePath,
                                              TBXPlayerProfileCustomizationsServices argServices) {
    customizationsTemplatePath = std::move(templatePath);
    customizationServices = std::move(argServices);
    // Fills an empty entry only, so a showCustomizations given to the constructor wins. A second
    // call keeps the first lambda, which still opens the new template because it goes through the
    // members.
    if (!services.showCustomizations)
        services.showCustomizations = [this] {
            ShowCustomizationOptionsPage(CustomizationsTab::None, true);
        };
}

TBXPlayerProfileCustomizationsPageController* TBXPlayerProfilePages::ShowCustomizationOptionsPage(
    CustomizationsTab tab, bool viewShownFromProfileScreen) {
    auto* controller =
        KVT::UI::InstantiateMultiLayoutUI<TBXPlayerProfileCustomizationsPageController>(
            manager, world, customizationsTemplatePath);
    if (!controller) return nullptr;
    customizationsPage = Engine::Handle<TBXPlayerProfileCustomizationsPageController>(controller);
    // The third argument, true, keeps the stored settings flag, so the false after it has no
    // effect.
    controller->onReturnToProfile = [this] { ShowPlayerProfilePage("", {}, true, false); };
    controller->Init(manager, customizationServices, viewShownFromProfileScreen, tab);
    manager.ShowView(controller);
    // The profile page is under the new page by now, so it leaves from below.
    if (auto* profilePage = page.Get()) manager.DismissView(profilePage, nullptr, {}, true, true);
    if (playCustomizationsOpenSound) playCustomizationsOpenSound();
    return controller;
}

void TBXPlayerProfilePages::ReloadProgressionData() {
    if (auto* controller = page.Get()) {
        controller->ForEachLayout([](TBXPlayerProfilePageElements& e) {
            if (auto* bar = e.progressionBarElements.Get()) bar->ReloadViewData();
        });
    }
    // Stands outside the page check, so the app's bar reloads even when no profile page exists.
    if (reloadAppProgressionBar) reloadAppProgressionBar();
}

void TBXPlayerProfilePages::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* controller = page.Get()) controller->HandleScreenSizeChanged(layout);
    if (auto* controller = customizationsPage.Get()) controller->HandleScreenSizeChanged(layout);
}

}  // namespace TBX::Profile
