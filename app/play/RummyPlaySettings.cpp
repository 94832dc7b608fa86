/*
 * Connects the settings list to the running app. The list edits the live user settings in place
 * through a set of pointers, while the owner's methods answer which entries apply, pass a change
 * on to the part that must react now, and open screens. Managers reached through instance() are
 * looked up again at each call, never kept, so one that appears or goes later is noticed. Edits
 * made through the pointers stay in memory until dismissing the list saves the preferences.
 */
#include "app/play/RummyPlaySettings.h"

#include "app/RummyGameManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/talk/hints/RummyHintManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/system/KVTIHelpdeskProvider.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/emotes/TBXEmoteManager.h"
#include "services/ads/KVTAdManager.h"
#include "ui/menus/social/KVTSocialManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

namespace {

using TBX::Leagues::TBXILeaguesManager;

// The leagues manager while the leagues are on, else none.
TBX::Leagues::TBXLeaguesManager* EnabledLeagues() {
    // Null stands for leagues being off, for no instance and for an instance of another type
    // alike, so callers need a single null test.
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return nullptr;
    return dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(TBXILeaguesManager::instance());
}

// The goals manager with its switches, when the app has one.
KVT::Goals::KVTGoalsManager* Goals() {
    // The cast is needed because the notification switch and the setters are used through the
    // concrete manager. A null instance casts to null, so callers test only the result.
    return dynamic_cast<KVT::Goals::KVTGoalsManager*>(KVT::Common::KVTIGoalsManager::instance());
}

}  // namespace

// The result holds addresses inside s, not copies: s must outlive the menu that uses them, and a
// write through a field changes the setting at once without any save.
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
    // This and the other switches taken from s.game lie inside the object that f.game points to,
    // so both routes reach the same value and nothing has to be kept in step.
    f.emotesEnabled = &s.game.emotesEnabled;
    f.textReactionsEnabled = &s.game.textReactionsEnabled;
    f.meldHighlightEnabled = &s.game.meldHighlightEnabled;
    f.confirmDiscards = &s.confirmDiscards;
    f.idleHintsEnabled = &s.game.idleHintsEnabled;
    f.warningMessagesEnabled = &s.warningMessagesEnabled;
    f.hasSeenAutomaticSortingPromptOrChangedSetting =
        &s.hasSeenAutomaticSortingPromptOrChangedSetting;
    return f;
}

// --- Conditions --------------------------------------------------------------------------

bool RummyPlaySettingsOwner::HasSeasonBadges() {
    // Each step passes null on: with leagues off, leagues is null, so seasons is null and the
    // answer is false.
    const auto* leagues = EnabledLeagues();
    const auto* seasons = leagues ? leagues->GetSeasonsManager() : nullptr;
    return seasons != nullptr && seasons->HasAtLeastOneBadge();
}

bool RummyPlaySettingsOwner::IsOnlineEnabled() {
    return TBX::Online::TBXIOnlineGameManager::IsOnlineEnabled();
}

bool RummyPlaySettingsOwner::IsTextBanterViewable() {
    const auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    return emotes != nullptr && emotes->IsBanterViewableByApp();
}

bool RummyPlaySettingsOwner::AreGoalsVisible() {
    // Visibility for this session and the enabled state below are separate questions put to
    // different classes. Both are static calls, so neither needs a manager instance here.
    return TBX::Goals::TBXGoalsManager::AreGoalsVisibleToTheUserThisSession();
}

bool RummyPlaySettingsOwner::AreGoalsEnabled() {
    return KVT::Common::KVTIGoalsManager::IsGoalsEnabled();
}

bool RummyPlaySettingsOwner::IsLeaguesGameActive() {
    const auto* leagues = TBXILeaguesManager::instance();
    // The order of the operands matters: && stops when leagues are off, so the pointer fetched
    // above is not used in that case.
    return TBXILeaguesManager::IsLeaguesEnabled() && leagues->IsLeaguesGameActive();
}

std::string RummyPlaySettingsOwner::CurrentLanguageCode() {
    return KVT::Content::KVTLocalization::currentLoadedLanguage();
}

bool RummyPlaySettingsOwner::AreSocialFeaturesAvailable() {
    auto* social = KVT::Social::KVTSocialManager::instance();
    return social != nullptr && social->AreSocialFeaturesAvailable();
}

std::optional<Engine::Sprite> RummyPlaySettingsOwner::BadgeSettingsMenuIconOverride() {
    const auto& options = logic_.playCustomizationOptions;
    // Two kinds of absence end in the same empty result: no customization options at all, or
    // options that carry no icon of their own.
    return options ? options->badgeSettingsMenuIconOverride : std::nullopt;
}

// --- Changes that take effect at once -----------------------------------------------------

// The sound setting also reaches the ad library, so ads follow the player's
// change at once, not only at the next start.
void RummyPlaySettingsOwner::OnSoundOptionChanged(bool enabled) {
    // The user setting is written first and unconditionally; without an ad manager of the expected
    // type only the ad part is skipped.
    manager_.userSettings.SetIsAudioEnabled(enabled);
    if (auto* ads =
            dynamic_cast<KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance()))
        ads->SetAdAudioEnabled(enabled);
}

int RummyPlaySettingsOwner::SupportedScreenOrientation() {
    // The number is the enumerator's own value, the same numbering the setter below accepts, so a
    // value read here can be handed back unchanged.
    return static_cast<int>(manager_.GetSupportedScreenOrientation());
}

void RummyPlaySettingsOwner::SetSupportedScreenOrientation(int orientation) {
    using Orientation = KVT::Common::KVTScreenOrientation;
    // Values outside Portrait to Auto are dropped and the current orientation stays. The test
    // relies on these two being the lowest and highest enumerators; one added outside them would
    // be refused here.
    if (orientation < static_cast<int>(Orientation::Portrait) ||
        orientation > static_cast<int>(Orientation::Auto))
        return;
    manager_.SetSupportedScreenOrientation(static_cast<Orientation>(orientation));
}

void RummyPlaySettingsOwner::GenerateNewLeaguesParticipants() {
    if (TBXILeaguesManager::IsLeaguesEnabled())
        TBXILeaguesManager::instance()->GenerateNewNextMatchParticipants();
}

void RummyPlaySettingsOwner::RefreshHandSorting() {
    logic_.RefreshAutomaticOrManualSorting();
}

void RummyPlaySettingsOwner::SortHandBySuitSetting() {
    // The same three arguments as the shell's resortHumanHand service uses; change both together,
    // or the hand is sorted differently depending on where the request came from.
    logic_.SortHandBasedOnCurrentSuitSetting(true, true, false);
}

void RummyPlaySettingsOwner::RefreshQuickActionButtons() {
    if (auto* playfield = logic_.playfield()) playfield->RefreshQuickActionButtons();
}

void RummyPlaySettingsOwner::RefreshGoOutButton() {
    if (auto* hud = logic_.hud()) hud->UpdateGoOutButtonStatus(false);
}

void RummyPlaySettingsOwner::ShowPotentialMeldHighlighting() {
    // The logic holds its hint manager under a more general type; the cast reaches the meld
    // highlighting, and with no manager or another kind nothing happens.
    if (auto* hints = dynamic_cast<Talk::RummyHintManager*>(logic_.hintManager))
        hints->TryShowPotentialMeldHighlighting();
}

// Idle hints come back at once when turned on; turned off, the one on show
// goes (a tutorial hint stays) and none is pending.
void RummyPlaySettingsOwner::OnIdleHintsChanged(bool enabled) {
    KVT::Hints::KVTHintManager* hints = logic_.hintManagerBase();
    if (hints == nullptr) return;
    if (enabled) {
        hints->ScheduleAutoHints();
    } else {
        // Two steps are needed: the first deals with the hint on show, the second with the timer
        // that would bring up the next one.
        hints->ClearHints();
        hints->CleanupAutoHintTimer();
    }
}

void RummyPlaySettingsOwner::OnTextReactionsChanged(bool enabled) {
    // Sent through a static call with the new value, so no emote manager instance is looked up
    // here.
    TBX::Emotes::TBXEmoteManager::SendTextReactionsSettingChangedEvent(enabled);
}

bool RummyPlaySettingsOwner::GoalAnimationsEnabled() {
    // The interface itself offers this query, so no cast is needed; the setter below has to go
    // through Goals().
    const auto* goals = KVT::Common::KVTIGoalsManager::instance();
    return goals != nullptr && goals->AreGoalAnimationsEnabled();
}

void RummyPlaySettingsOwner::SetGoalAnimationsEnabled(bool enabled) {
    if (auto* goals = Goals()) goals->SetGoalAnimationsEnabled(enabled);
}

bool RummyPlaySettingsOwner::GoalNotificationsEnabled() {
    const auto* goals = Goals();
    // Without a goals manager the switch reads as off, and the setter below does nothing.
    return goals != nullptr && goals->goalNotificationsEnabled;
}

void RummyPlaySettingsOwner::SetGoalNotificationsEnabled(bool enabled) {
    if (auto* goals = Goals()) goals->SetGoalNotificationsEnabled(enabled);
}

// --- Screens ----------------------------------------------------------------------------

void RummyPlaySettingsOwner::ShowCustomization(Menus::RummyCustomizationType type) {
    using Type = KVT::UI::KVTICustomizePicker::CustomizationType;
    // The menu's enum is mapped to the picker's by name, not by a cast, so their numbering may
    // differ. There is no default: a new menu type needs its own case, or choosing it opens
    // nothing.
    switch (type) {
        case Menus::RummyCustomizationType::Backgrounds:
            return manager_.ShowCustomizationFromSettings(Type::Backgrounds);
        case Menus::RummyCustomizationType::CardFace:
            return manager_.ShowCustomizationFromSettings(Type::CardFace);
        case Menus::RummyCustomizationType::CardBack:
            return manager_.ShowCustomizationFromSettings(Type::CardBack);
    }
}

void RummyPlaySettingsOwner::ShowSeasonsBadgeCollection() {
    auto* leagues = EnabledLeagues();
    // The badge screen belongs to the concrete leagues UI manager. Leagues off, no UI manager or
    // another type all leave screens null, and nothing opens.
    auto* screens = leagues
                        ? dynamic_cast<TBX::Leagues::TBXLeaguesUIManager*>(leagues->GetUIManager())
                        : nullptr;
    if (screens != nullptr) screens->ShowSeasonsBadgeCollectionUI(0, false);
}

void RummyPlaySettingsOwner::ShowStatistics() {
    ui_.ShowStatisticsMenu();
}

void RummyPlaySettingsOwner::ShowOnlineAvatarSelector() {
    if (auto* avatars = manager_.avatarManager)
        avatars->ShowOnlineAvatarSelectorView({}, {}, nullptr, true);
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

void RummyPlaySettingsOwner::ShowSocialDefaultUI() {
    if (auto* social = KVT::Social::KVTSocialManager::instance()) social->ShowDefaultUI();
}

KVT::UI::KVTListViewEntryModelList RummyPlaySettingsOwner::DataPrivacyEntries() {
    // The UI manager appends to a fresh local list at each call, so entries never pile up between
    // calls and the caller gets a list of its own.
    KVT::UI::KVTListViewEntryModelList entries;
    ui_.AddDataPrivacySettingsMenuEntries(entries);
    return entries;
}

void RummyPlaySettingsOwner::ShowMessageBox(const std::string& title, const std::string& text,
                                            const std::string& image) {
    Menus::ShowSettingsMessageBox(title, text, image);
}

void RummyPlaySettingsOwner::DismissSettingsMenu() {
    // Dismissal comes before the save, so a setting changed while the list closes is still
    // included. The save's last argument keeps it from starting a cloud save.
    ui_.DismissSettingsMenu(false);
    // The changed settings are kept at once, not only at the next save.
    manager_.SavePreferences(true, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
}

void RummyPlaySettingsOwner::UpdateCrashReporterKeyValues() {
    // No setting is passed along: the manager gathers the values itself, so call this after the
    // setting has been changed.
    manager_.UpdateFabricKeyValues();
}

}  // namespace Rummy::App
