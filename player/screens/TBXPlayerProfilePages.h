#pragma once
// Opens the profile page for the profile manager: logs where it was opened
// from, plays the open sound, presents it with the default tween and notes
// that the player has looked at the profile. Reopening after the
// customizations page keeps the earlier opened-from-settings state and plays
// and logs nothing. Owns the services the page uses, so it must outlive
// every page it opens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageController.h"
#include "player/screens/TBXPlayerProfilePageController.h"

namespace TBX::Profile {

class TBXPlayerProfilePages {
public:
    static constexpr std::string_view PROFILE_PAGE_SHOWN_EVENT = "ProfilePageShown";
    static constexpr std::string_view ENTRY_POINT_PARAMETER = "parameter_deprecated_entry_point";

    TBXPlayerProfilePages(KVT::UI::KVTUIManagerBaseCore& argManager, Engine::World& argWorld,
                          std::string argPageTemplatePath, TBXPlayerProfilePageServices argServices)
        : manager(argManager),
          world(argWorld),
          pageTemplatePath(std::move(argPageTemplatePath)),
          services(std::move(argServices)) {}

    using CustomizationsTab = TBXPlayerProfileCustomizationsToggleMenuView::Options;

    // The customizations page's template and what it needs; until this is
    // called the page's avatar button opens nothing of its own.
    void SetCustomizations(std::string templatePath,
                           TBXPlayerProfileCustomizationsServices argServices);

    // None when the template cannot be loaded.
    TBXPlayerProfilePageController* ShowPlayerProfilePage(
        std::string_view entryLocation, std::function<void()> doneAction,
        bool pageShownFromClosingCustomizationsOptionsPage, bool openedFromSettingsMenu);
    TBXPlayerProfilePageController* Page() const { return page.Get(); }
    // Opens the customizations page on `tab` (None lets it choose) and
    // dismisses the profile page; closing a page opened from the profile
    // page opens the profile page again. None without a template.
    TBXPlayerProfileCustomizationsPageController* ShowCustomizationOptionsPage(
        CustomizationsTab tab, bool viewShownFromProfileScreen);
    TBXPlayerProfileCustomizationsPageController* ShowCustomizationsPageFromSpecificTab(
        CustomizationsTab tab) {
        return ShowCustomizationOptionsPage(tab, false);
    }
    TBXPlayerProfileCustomizationsPageController* CustomizationsPage() const {
        return customizationsPage.Get();
    }
    // Every layout's XP bar reads its figures again.
    void ReloadProgressionData();
    // The profile page and the customizations page, each while it exists,
    // re-lay themselves for the layout.
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    bool WasOpenedFromSettingsMenu() const { return playerProfileWasOpenedFromSettingsMenu; }

    std::function<void()> playOpenSound;
    std::function<void()> playCustomizationsOpenSound;
    // Runs when a page is about to be dismissed, after the XP data reload
    // (the app reloads its own XP bar there).
    std::function<void()> reloadAppProgressionBar;

private:
    KVT::UI::KVTUIManagerBaseCore& manager;
    Engine::World& world;
    std::string pageTemplatePath;
    TBXPlayerProfilePageServices services;
    Engine::Handle<TBXPlayerProfilePageController> page;
    std::string customizationsTemplatePath;
    TBXPlayerProfileCustomizationsServices customizationServices;
    Engine::Handle<TBXPlayerProfileCustomizationsPageController> customizationsPage;
    bool playerProfileWasOpenedFromSettingsMenu = false;
};

}  // namespace TBX::Profile
