#pragma once
// The game's settings list: the customization and profile links, the
// preferences, the Rummy rules options with their warning dialogs, the
// visual style, goals, rules and information sections, built once from the
// owner's user settings and conditions. Every entry reads and writes the
// settings directly through its model; the owner saves them with its data.
//
// BuildEntries gives the models (the owner appends nothing more);
// CreateScreen builds the list-view screen hidden, titled SETTINGS, with the
// owner's dismissal as its close action; Update runs before every showing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"
#include "ui/menus/settings/RummySettingsMenuOwner.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTListViewController;
class KVTUIManagerBaseCore;
}  // namespace KVT::UI

namespace Rummy::Menus {

class RummySettingsMenu {
public:
    RummySettingsMenu(RummySettingsMenuOwner& owner, RummySettingsMenuFields fields);

    // The entry models in list order; entries whose condition is false are
    // left out for the lifetime of the list.
    const KVT::UI::KVTListViewEntryModelList& BuildEntries();
    // PreCacheSettingsMenu: the models and the hidden screen, kept on dismiss,
    // banner-tracked as "Settings", named "SETTINGS_MENU". None when the
    // template cannot be built.
    KVT::UI::KVTListViewController* PreCacheSettingsMenu(KVT::UI::KVTUIManagerBaseCore& manager,
                                                         Engine::World& world);
    // The same through the UI manager's settings-menu creation.
    using CreateScreen = std::function<KVT::UI::KVTListViewController*(
        const std::string& title, const KVT::UI::KVTListViewEntryModelList& entries,
        std::function<void()> onClose)>;
    KVT::UI::KVTListViewController* PreCacheSettingsMenu(const CreateScreen& create);
    // UpdateSettingsMenu: refreshes every row and shows the goals entries
    // exactly when goals are enabled.
    void UpdateSettingsMenu();
    KVT::UI::KVTListViewController* screen() const;
    const KVT::UI::KVTListViewEntryModelList& entries() const { return entries_; }

    // The available winning scores for a number of players, as texts.
    static std::vector<std::string> GetWinningScoreOptions(int numberOfPlayers);
    static std::string BoolToOnOff(bool value) { return value ? "On" : "Off"; }

    // The audio setting, passed on to the ad manager's ad audio switch.
    void SetSoundOption(bool enabled);

    // Dialogs.
    void ShowNumberPlayersChangeWarningMessage(int players);
    void ShowWinningScoreChangeWarningMessage(int score);
    void ShowNumberDecksChangeWarningMessage(int decks);
    void ShowGenericSettingsWillNotTakeEffectUntilNextGameWarningMessage(const std::string& title);
    void ShowRuleChangeWarningMessage(const std::string& title, const std::string& message,
                                      bool addNextGameWarning);
    void ShowGameCenterAuthenticationError();
    // Help pages and other screens.
    void ShowCustomizationFromSettings(RummyCustomizationType type);
    void ShowHowToPlayFromSettings();
    void ShowTerminologyFAQFromSettings();
    void ShowBasicRulesFAQFromSettings();
    void ShowGeneralTipsFAQFromSettings();
    void ShowCustomerSupportEmail();
    void ShowMoreGamesPageFromSettings();
    // The maker's fan page in the browser, at the configured address
    // ("FacebookFanPageUrl"); no entry of the menu offers it. False, logged,
    // without an address or when the link opener refuses it.
    bool ShowLikeUsOnFacebookPageFromSettings();
    static constexpr const char* FACEBOOK_FAN_PAGE_URL_SETTING = "FacebookFanPageUrl";

    // The rules options' changes (the choice rows call these).
    void OnNumberOfPlayersSelected(int index);
    void OnWinningScoreSelected(int index);
    void OnNumberOfDecksSelected(int index);
    void OnAutoHandSortingSelected(int index);

private:
    void AddCustomizationBlock();
    void AddProfileBlock();
    void AddPreferencesAndRules();
    void AddStyleGoalsRulesAndInformation();
    void Log(std::string_view event, int routing);

    RummySettingsMenuOwner& owner_;
    RummySettingsMenuFields f_;
    KVT::UI::KVTListViewEntryModelList entries_;
    std::shared_ptr<KVT::UI::KVTListViewEntryModelLink> gameServicesLink_;
    Engine::Handle<Engine::Component> screen_;
    bool built_ = false;
};

}  // namespace Rummy::Menus
