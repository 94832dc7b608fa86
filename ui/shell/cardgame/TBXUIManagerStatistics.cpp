// The statistics screen: built once from the game logic's statistics
// entries, refreshed and shown on every opening, dismissed as a settings
// menu; on tablets the settings menu it came from shows again.
#include "ui/menus/statistics/KVTStatisticsMenu.h"
#include "ui/shell/cardgame/TBXUIManager.h"

#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::UI {

void TBXUIManager::ShowStatisticsMenu() {
    if (!statisticsMenu) {
        const auto entries = statisticsEntries ? statisticsEntries()
                                               : std::vector<KVT::Stats::KVTStatisticsMenuEntry>{};
        statisticsMenu =
            CreateSettingsMenu(Text("STATISTICS"), KVT::UI::KVTStatisticsMenu::ToModels(entries),
                               [this] { DismissStatisticsMenu(); });
        if (!statisticsMenu) return;
        statisticsMenu->ConfigureResetButton(Text("RESET"), [this] { OnResetStatistics(); });
        statisticsMenu->SetBannerTrackingName("Settings");
        statisticsMenu->GetObject().SetName("STATISTICS_MENU");
    } else {
        // The values are read again from the records.
        statisticsMenu->Refresh();
    }
    if (isTablet()) DismissSettingsMenu(true);
    ShowView(statisticsMenu, nullptr, {}, true, true, false);
    StopPlayButtonGlow();
    PauseGameplayTimer();
    LogEvent("SettingsStats");
}

void TBXUIManager::DismissStatisticsMenu() {
    DismissASettingsMenu(statisticsMenu);
    // Opened from the profile page, that page is still showing; else the
    // settings menu it was opened from shows again.
    if (!isTablet()) return;
    const bool fromProfilePage =
        TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable() &&
        KVT::UI::KVTUIManagerServices::Ask(isProfilePageShowing);
    if (!fromProfilePage) ShowSettingsMenu();
}

}  // namespace TBX::UI
