#include "app/play/RummyPlaySettings.h"

#include "app/RummyGameManager.h"
#include "content/audio/KVTAudioManager.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/controller/RummyGameLogic.h"
#include "platform/system/KVTIHelpdeskProvider.h"
#include "services/ads/KVTAdManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

Menus::RummySettingsMenuFields SettingsMenuFields(RummyAppUserSettings& s) {
    Menus::RummySettingsMenuFields f;
    f.framework = &s.framework;
    f.game = &s.game;
    f.profileHeaderCollapsed = &s.profileHeaderCollapsed;
    f.preferencesHeaderCollapsed = &s.preferencesHeaderCollapsed;
    f.gameRulesHeaderCollapsed = &s.gameRulesHeaderCollapsed;
    f.visualStylesHeaderCollapsed = &s.visualStylesHeaderCollapsed;
    f.goalsHeaderCollapsed = &s.goalsHeaderCollapsed;
    f.rulesHeaderCollapsed = &s.rulesHeaderCollapsed;
    f.informationHeaderCollapsed = &s.informationHeaderCollapsed;
    f.emotesEnabled = &s.emotesEnabled;
    f.textReactionsEnabled = &s.textReactionsEnabled;
    f.meldHighlightEnabled = &s.meldHighlightEnabled;
    f.confirmDiscards = &s.confirmDiscards;
    f.idleHintsEnabled = &s.idleHintsEnabled;
    f.warningMessagesEnabled = &s.warningMessagesEnabled;
    f.hasSeenAutomaticSortingPromptOrChangedSetting =
        &s.hasSeenAutomaticSortingPromptOrChangedSetting;
    return f;
}

// The sound setting also reaches the ad library, so ads follow the player's
// change at once, not only at the next start.
void RummyPlaySettingsOwner::OnSoundOptionChanged(bool enabled) {
    audio_.SetAudioSetting(enabled);
    if (auto* ads =
            dynamic_cast<KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance()))
        ads->SetAdAudioEnabled(enabled);
}

void RummyPlaySettingsOwner::RefreshHandSorting() {
    logic_.RefreshAutomaticOrManualSorting();
}

void RummyPlaySettingsOwner::SortHandBySuitSetting() {
    logic_.SortHandBasedOnCurrentSuitSetting(true, true, false);
}

// Idle hints come back at once when turned on; turned off, the one on show
// goes and none is pending.
void RummyPlaySettingsOwner::OnIdleHintsChanged(bool enabled) {
    KVT::Hints::KVTHintManager* hints = logic_.hintManagerBase();
    if (hints == nullptr) return;
    if (enabled) {
        hints->ScheduleAutoHints();
    } else {
        hints->ClearHints();
        hints->CleanupAutoHintTimer();
    }
}

std::optional<Engine::Sprite> RummyPlaySettingsOwner::BadgeSettingsMenuIconOverride() {
    const auto& options = logic_.playCustomizationOptions;
    return options ? options->badgeSettingsMenuIconOverride : std::nullopt;
}

void RummyPlaySettingsOwner::ShowCustomization(Menus::RummyCustomizationType type) {
    using Type = KVT::UI::KVTICustomizePicker::CustomizationType;
    switch (type) {
        case Menus::RummyCustomizationType::Backgrounds:
            return manager_.ShowCustomizationFromSettings(Type::Backgrounds);
        case Menus::RummyCustomizationType::CardFace:
            return manager_.ShowCustomizationFromSettings(Type::CardFace);
        case Menus::RummyCustomizationType::CardBack:
            return manager_.ShowCustomizationFromSettings(Type::CardBack);
    }
}

void RummyPlaySettingsOwner::ShowStatistics() {
    ui_.ShowStatisticsMenu();
}

void RummyPlaySettingsOwner::ShowHowToPlay() {
    ui_.ShowInfoView(UI::RummyUIManager::InfoPanelOpenLocation::SETTINGS_MENU);
}

void RummyPlaySettingsOwner::ShowFAQPage(std::string_view publishId) {
    manager_.ShowFAQPage(publishId);
}

void RummyPlaySettingsOwner::ShowFAQSection(std::string_view section) {
    manager_.ShowFAQSection(section);
}

void RummyPlaySettingsOwner::ShowSupport() {
    manager_.ShowHelpshiftFromSettings();
}

void RummyPlaySettingsOwner::ShowCustomerSupportEmail() {
    if (auto* email = manager_.emailCustomerServiceManager) email->ContactUs();
}

void RummyPlaySettingsOwner::ShowMoreGamesPage() {
    manager_.ShowMoreGamesStorePage();
}

void RummyPlaySettingsOwner::ShowLegalSettings() {
    ui_.ShowLegalSettings();
}

KVT::UI::KVTListViewEntryModelList RummyPlaySettingsOwner::DataPrivacyEntries() {
    KVT::UI::KVTListViewEntryModelList entries;
    ui_.AddDataPrivacySettingsMenuEntries(entries);
    return entries;
}

void RummyPlaySettingsOwner::DismissSettingsMenu() {
    ui_.DismissSettingsMenu(false);
    // The changed settings are kept at once, not only at the next save.
    manager_.SavePreferences(true, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
}

}  // namespace Rummy::App
