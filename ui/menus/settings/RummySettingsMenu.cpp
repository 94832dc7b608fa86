/*
 * Builds the settings list as entry models whose callbacks work on the user's settings, and keeps
 * one list screen that shows them. PreCacheSettingsMenu has BuildEntries fill the list in display
 * order, hands it to a creator and holds on to the resulting screen, still inactive. Where a
 * callback stores a value here, it does so before telling the owner, showing a message or logging,
 * so those steps see the new value. The number of players also decides the winning scores on
 * offer, which ties those two entries together.
 */
#include "ui/menus/settings/RummySettingsMenu.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"
#include "ui/menus/listview/KVTListViewScreens.h"

namespace Rummy::Menus {

using namespace KVT::UI;
using KVT::Content::KVTLocalization;
using KVT::Content::LocString;
using K = KVT::Content::LocKey::KVT;
using G = KVT::Content::LocKey::Game;
using T = KVT::Content::LocKey::TBX;
using KVT::Platform::AnalyticsServices;
using Consts = Rummy::Model::RummyModelConsts;
using AutoSort = Controller::RummyUserSettings::AutoHandSortingSetting;

namespace {

// These texts are both the labels and the values: a choice's index is a position here, and
// OptionValue parses the text found there. Each must therefore stay a plain decimal number, as in
// "3" at index 1 for three players.
const std::vector<std::string> kPlayerOptions{"2", "3", "4"};
const std::vector<std::string> kDeckOptions{"1", "2"};

template <typename Model, typename Key>
std::shared_ptr<Model> Entry(const char* id, Key name) {
    auto m = std::make_shared<Model>();
    m->ID = id;
    m->nameLocString = LocString(name);
    m->name = LocString(name).GetEnglish();
    return m;
}

// The collapsed flag is read once, when the entry is made, and afterwards only written when the
// player folds or unfolds the header. The pointer must be valid now and stay so for as long as the
// entry can report a change.
template <typename Key>
std::shared_ptr<KVTListViewEntryModelHeader> Header(const char* id, Key text, bool* collapsed) {
    auto m = std::make_shared<KVTListViewEntryModelHeader>();
    m->ID = id;
    m->headerLocString = LocString(text);
    m->header = LocString(text).GetEnglish();
    m->isCollapsed = *collapsed;
    m->collapsibleStatusChanged = [collapsed](bool c) { *collapsed = c; };
    return m;
}

// The entry holds the pointer and not a copy of the value, so it shows changes made elsewhere
// whenever it is asked. The optional follow-up runs after the value is written and can rely on the
// stored setting.
template <typename Key>
std::shared_ptr<KVTListViewEntryModelToggle> Toggle(const char* id, Key name, bool* value,
                                                    std::function<void(bool)> after = {}) {
    auto m = Entry<KVTListViewEntryModelToggle>(id, name);
    m->getCheckBoxValue = [value] { return *value; };
    m->setCheckBoxValue = [value, after](bool v) {
        *value = v;
        if (after) after(v);
    };
    return m;
}

// Works purely with indexes: get returns the position to mark and set receives the position
// picked, so the callers translate to and from real values. No name is set here, which is why
// callers follow up with Name. The model type is a parameter so that the hand sorting entry can
// ask for the large variant.
template <typename Model = KVTListViewEntryModelToggleGroup>
std::shared_ptr<Model> Choice(const char* id, std::vector<std::string> options,
                              std::function<int()> get, std::function<void(int)> set) {
    auto m = std::make_shared<Model>();
    m->ID = id;
    m->multiSelectionOptions = std::move(options);
    m->getSelection = std::move(get);
    m->setSelection = std::move(set);
    return m;
}

template <typename Model, typename Key>
void Name(Model& m, Key name) {
    m.nameLocString = LocString(name);
    m.name = LocString(name).GetEnglish();
}

template <typename Key>
void Describe(KVTListViewEntryModelSettingBase& m, Key description) {
    m.descriptionLocString = LocString(description);
    m.description = LocString(description).GetEnglish();
}

std::shared_ptr<KVTListViewEntryModelLink> Link(const char* id, K name,
                                                std::function<void()> action, int icon = -1) {
    auto m = Entry<KVTListViewEntryModelLink>(id, name);
    m->onSelected = std::move(action);
    m->iconImageIndex = icon;
    return m;
}

// Finds a stored number by its decimal text: 2 in the deck options gives index 1. A value that is
// not on offer, such as 5 decks, gives the fallback index, which affects only what is marked and
// leaves the setting as it was.
int IndexOf(const std::vector<std::string>& options, int value, int fallback) {
    const auto it = std::find(options.begin(), options.end(), std::to_string(value));
    return it == options.end() ? fallback : static_cast<int>(it - options.begin());
}

// The way back from an index to a number: index 2 of the player options is "4" and gives 4. An
// index outside the list gives the fallback. The handlers pass the current setting for it, so a
// bad index keeps the stored value.
int OptionValue(const std::vector<std::string>& options, int index, int fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return fallback;
    return std::stoi(options[static_cast<std::size_t>(index)]);
}

}  // namespace

// The entries built later capture this object, and several also hold a reference to the game
// settings or copies of the pointers in the fields. All of these must outlive the entries and any
// screen still using them.
RummySettingsMenu::RummySettingsMenu(RummySettingsMenuOwner& owner, RummySettingsMenuFields fields)
    : owner_(owner), f_(fields) {}

// Recomputed at each call because the scores on offer depend on the number of players. The order
// of the result matters, since the winning score is selected by its position in it.
std::vector<std::string> RummySettingsMenu::GetWinningScoreOptions(int numberOfPlayers) {
    std::vector<std::string> out;
    for (int score : Consts::GetAvailableWinScoresForPlayers(numberOfPlayers))
        out.push_back(std::to_string(score));
    return out;
}

// The routing arrives as a plain integer and is cast back to the analytics services it was made
// from. Without an analytics manager the event is dropped.
void RummySettingsMenu::Log(std::string_view event, int routing) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(static_cast<AnalyticsServices>(routing), event, nullptr);
}

// Fills the list at most once and returns the same list from then on. The flag is set before the
// completeness test, so incomplete settings are logged a single time and later calls do not try
// again. The completeness test has to come before the Add steps, because they dereference the
// field pointers.
const KVTListViewEntryModelList& RummySettingsMenu::BuildEntries() {
    if (built_) return entries_;
    built_ = true;
    if (!f_.IsComplete()) {
        KVT::Common::KVTLogger::LogError("The settings list was given incomplete settings");
        return entries_;
    }
    AddCustomizationBlock();
    AddProfileBlock();
    AddPreferencesAndRules();
    AddStyleGoalsRulesAndInformation();
    for (auto& entry : owner_.DataPrivacyEntries()) entries_.push_back(entry);
    // Built for the game services but never listed in this game.
    gameServicesLink_ = std::make_shared<KVTListViewEntryModelLink>();
    gameServicesLink_->ID = "GCDashboard";
    Name(*gameServicesLink_, T::SETTINGS_ENTRY_GAME_CENTER);
    // Availability is asked at the press and not while building, so signing in or out in between
    // is respected.
    gameServicesLink_->onSelected = [this] {
        if (owner_.AreSocialFeaturesAvailable())
            owner_.ShowSocialDefaultUI();
        else
            ShowGameCenterAuthenticationError();
    };
    return entries_;
}

void RummySettingsMenu::AddCustomizationBlock() {
    entries_.push_back(Link(
        "SETTINGS_CUSTOMIZE_BACKGROUND", K::SETTINGS_CUSTOMIZE_BACKGROUND,
        [this] { ShowCustomizationFromSettings(RummyCustomizationType::Backgrounds); }, 2));
    entries_.push_back(Link(
        "SETTINGS_CUSTOMIZE_CARD_FACE", K::SETTINGS_CUSTOMIZE_CARD_FACE,
        [this] { ShowCustomizationFromSettings(RummyCustomizationType::CardFace); }, 1));
    entries_.push_back(Link(
        "SETTINGS_CUSTOMIZE_CARD_BACK", K::SETTINGS_CUSTOMIZE_CARD_BACK,
        [this] { ShowCustomizationFromSettings(RummyCustomizationType::CardBack); }, 3));
}

// The profile answer is taken once here and fixes both the order of the rows and where the avatar,
// online avatar and emote links lead. With a profile screen the badges come first, above an
// "AboutMe" header that opens the group; without one there is no header, the avatar leads and the
// statistics close the block.
void RummySettingsMenu::AddProfileBlock() {
    const bool profile = owner_.IsPlayerProfileScreenViewable();
    auto badges = Link(
        "SETTINGS_BADGE_COLLECTION", K::LEAGUES_SEASONS_BADGE_COLLECTION_TITLE,
        [this] { owner_.ShowSeasonsBadgeCollection(); }, 8);
    badges->overriddenSettingsIcon = owner_.BadgeSettingsMenuIconOverride();
    auto statistics = Link("Statistics", K::STATISTICS, [this] { owner_.ShowStatistics(); });
    auto avatar = Link("MyAvatarPicker", K::AVATAR_SELECTION, [this, profile] {
        if (profile)
            owner_.ShowProfileCustomizations(RummyProfileTab::OfflineAvatars);
        else
            owner_.ShowAvatarSelector();
    });
    Describe(*avatar, G::MY_AVATAR_SETTING_DESC);
    auto online = Link("OnlineAvatarPicker", K::TBX_ONLINE_AVATAR_SELECTION, [this, profile] {
        if (profile)
            owner_.ShowProfileCustomizations(RummyProfileTab::OnlineAvatars);
        else
            owner_.ShowOnlineAvatarSelector();
    });
    auto emotes = Link("EmoteSelection", K::TBX_EMOTE_SELECTION, [this, profile] {
        if (profile)
            owner_.ShowProfileCustomizations(RummyProfileTab::Emotes);
        else
            owner_.ShowEmotePicker("Settings");
    });
    // The badge and online links have been made by now, but they join the list only if these tests
    // pass. The answers hold for the life of the list, as it is not built again.
    const bool hasBadges = owner_.HasSeasonBadges();
    const bool hasOnline = owner_.IsOnlineEnabled();
    if (profile) {
        if (hasBadges) entries_.push_back(badges);
        entries_.push_back(
            Header("AboutMe", T::SETTINGS_HEADER_ABOUT_ME, f_.profileHeaderCollapsed));
        auto me = std::make_shared<KVTListViewEntryModelLink>();
        me->ID = "MyPlayerProfile";
        Name(*me, T::SETTINGS_ENTRY_MY_PROFILE);
        // Unlike its neighbours, this link asks again at the press, so it does nothing if the
        // profile screen has become unavailable since the list was built.
        me->onSelected = [this] {
            if (owner_.IsPlayerProfileScreenViewable()) owner_.ShowPlayerProfilePage();
        };
        entries_.push_back(me);
        entries_.push_back(statistics);
        entries_.push_back(avatar);
        if (hasOnline) entries_.push_back(online);
        entries_.push_back(emotes);
    } else {
        entries_.push_back(avatar);
        if (hasBadges) entries_.push_back(badges);
        if (hasOnline) entries_.push_back(online);
        entries_.push_back(emotes);
        entries_.push_back(statistics);
    }
}

void RummySettingsMenu::AddPreferencesAndRules() {
    Controller::RummyUserSettings& game = *f_.game;
    entries_.push_back(
        Header("Preferences", G::PREFERENCES_SETTINGS_HEADER, f_.preferencesHeaderCollapsed));
    auto sounds = Entry<KVTListViewEntryModelToggle>("Sounds", K::SOUNDS);
    sounds->getCheckBoxValue = [this] { return f_.framework->isAudioEnabled; };
    sounds->setCheckBoxValue = [this](bool v) { SetSoundOption(v); };
    entries_.push_back(sounds);
    // The index goes to the owner unchanged, so the order portrait, landscape, auto must match the
    // owner's numbering. Clamping keeps the marked index inside the three options: a reported 5
    // would show as 2, auto. The labels are resolved to the current language while building.
    auto orientation = Choice(
        "Orientation",
        {LocString(K::PORTRAIT).Get(), LocString(K::LANDSCAPE).Get(), LocString(K::AUTO).Get()},
        [this] { return std::clamp(owner_.SupportedScreenOrientation(), 0, 2); },
        [this](int i) { owner_.SetSupportedScreenOrientation(i); });
    Name(*orientation, K::ORIENTATION);
    entries_.push_back(orientation);

    entries_.push_back(Header("GameRules", G::GAME_RULES, f_.gameRulesHeaderCollapsed));
    auto players = Choice(
        "NumberOfPlayers", kPlayerOptions,
        [&game] { return IndexOf(kPlayerOptions, game.numberOfPlayersSetting, 0); },
        [this](int i) { OnNumberOfPlayersSelected(i); });
    Name(*players, G::SETTINGS_ENTRY_NUMBER_OF_PLAYERS);
    Describe(*players, G::SETTINGS_NUMBER_OF_PLAYERS_DESCRIPTION);
    entries_.push_back(players);

    // The labels passed here suit the number of players at build time; OnNumberOfPlayersSelected
    // replaces them when that changes. The getter computes the list afresh for the same reason, so
    // its index matches the current labels. A score that is not on offer marks index 1.
    auto score = Choice(
        "WinningScore", GetWinningScoreOptions(game.numberOfPlayersSetting),
        [&game] {
            return IndexOf(GetWinningScoreOptions(game.numberOfPlayersSetting),
                           game.winScorePointsSetting, 1);
        },
        [this](int i) { OnWinningScoreSelected(i); });
    Name(*score, G::SCORE_TO_END);
    Describe(*score, G::SCORE_TO_END_DESC);
    entries_.push_back(score);

    auto jokers =
        Entry<KVTListViewEntryModelToggle>("NumberOfJokers", G::SETTINGS_ENTRY_NUMBER_OF_JOKERS);
    Describe(*jokers, G::SETTINGS_ENTRY_NUMBER_OF_JOKERS_DESCRIPTION);
    // The setting is a count shown as a switch: any number above zero reads as on. Switching on
    // writes the default count, so a different positive count does not come back after off and on.
    jokers->getCheckBoxValue = [&game] { return game.numberOfJokersSetting > 0; };
    jokers->setCheckBoxValue = [this, &game](bool on) {
        game.numberOfJokersSetting = on ? Consts::DEFAULT_NUM_JOKERS : 0;
        ShowGenericSettingsWillNotTakeEffectUntilNextGameWarningMessage(
            LocString(G::SETTINGS_ENTRY_NUMBER_OF_JOKERS).Get());
    };
    entries_.push_back(jokers);

    auto decks = Choice(
        "NumberOfDecks", kDeckOptions,
        [&game] { return IndexOf(kDeckOptions, game.numberOfDecksSetting, 0); },
        [this](int i) { OnNumberOfDecksSelected(i); });
    Name(*decks, G::SETTINGS_ENTRY_NUMBER_OF_DECKS);
    Describe(*decks, G::SETTINGS_ENTRY_NUMBER_OF_DECKS_DESCRIPTION);
    entries_.push_back(decks);

    // The follow-up ignores its argument because Toggle has already stored the value; it only
    // tells the player that the change waits for the next game.
    auto meld = Toggle("MeldRestriction", G::SETTINGS_ENTRY_MELD_RESTRICTION,
                       &game.meldRestrictionSetting, [this](bool) {
                           ShowGenericSettingsWillNotTakeEffectUntilNextGameWarningMessage(
                               LocString(G::SETTINGS_ENTRY_MELD_RESTRICTION).Get());
                       });
    Describe(*meld, G::SETTINGS_ENTRY_MELD_RESTRICTION_DESCRIPTION);
    entries_.push_back(meld);

    // German, Italian, French and Spanish get the large variant of the sorting choice, and other
    // languages the plain one. The comparison is exact, so the codes must arrive in upper case. As
    // this is decided while building, a later language change does not switch the variant.
    const std::string language = owner_.CurrentLanguageCode();
    const bool large = language == "DE" || language == "IT" || language == "FR" || language == "ES";
    std::vector<std::string> sortOptions{
        LocString(G::SETTING_AUTO_SORT_NONE).Get(), LocString(G::SETTING_AUTO_SORT_MELDS).Get(),
        LocString(G::SETTINGS_AUTO_SORTING_MELDS_AND_JOKERS).Get()};
    // The enum value is used directly as the index, so the three sort options must stay in the
    // order of the enum: none 0, melds 1, melds and jokers 2.
    auto get = [&game] { return static_cast<int>(game.autoHandSortingSetting); };
    auto set = [this](int i) { OnAutoHandSortingSelected(i); };
    // Both variants carry the same ID, options and handlers. The large one is cast to the common
    // base type so that naming, describing and listing below need not know which was chosen.
    std::shared_ptr<KVTListViewEntryModelToggleGroup> sorting =
        large ? std::static_pointer_cast<KVTListViewEntryModelToggleGroup>(
                    Choice<KVTListViewEntryModelToggleGroupLarge>("AutoHandSortingEnabled",
                                                                  sortOptions, get, set))
              : Choice("AutoHandSortingEnabled", sortOptions, get, set);
    Name(*sorting, G::AUTO_HAND_SORTING_ENABLED_TITLE);
    Describe(*sorting, G::AUTO_HAND_SORTING_ENABLED_DESCRIPTION);
    entries_.push_back(sorting);

    auto layoffs = Toggle("ConfirmLayoffActions", G::SETTINGS_ENTRY_CONFIRM_LAYOFFS,
                          &game.confirmLayoffsAndSwaps, [this](bool) {
                              owner_.RefreshQuickActionButtons();
                              owner_.RefreshGoOutButton();
                          });
    Describe(*layoffs, G::SETTINGS_ENTRY_CONFIRM_LAYOFFS_DESCRIPTION);
    entries_.push_back(layoffs);
    // Only the quick action buttons are refreshed here, whereas the layoff setting above also
    // refreshes the go-out button.
    auto discards =
        Toggle("ConfirmDiscardActions", G::SETTINGS_ENTRY_CONFIRM_DISCARD, f_.confirmDiscards,
               [this](bool) { owner_.RefreshQuickActionButtons(); });
    Describe(*discards, G::SETTINGS_ENTRY_CONFIRM_DISCARD_DESCRIPTION);
    entries_.push_back(discards);
}

void RummySettingsMenu::AddStyleGoalsRulesAndInformation() {
    Controller::RummyUserSettings& game = *f_.game;
    entries_.push_back(
        Header("VisualStyle", G::VISUAL_STYLE_SETTINGS_HEADER, f_.visualStylesHeaderCollapsed));
    auto emotes = Toggle("EmotesEnabled", G::EMOTES_ENABLED, f_.emotesEnabled, [this](bool v) {
        Log(v ? "SettingShowRectionsOn" : "SettingShowRectionsOff",
            static_cast<int>(AnalyticsServices::FlurryAndTD));
    });
    Describe(*emotes, G::EMOTES_ENABLED_DESC);
    entries_.push_back(emotes);
    if (owner_.IsTextBanterViewable()) {
        auto text =
            Toggle("TextReactionsEnabled", G::RMY_TEXT_REACTIONS_ENABLED, f_.textReactionsEnabled,
                   [this](bool v) { owner_.OnTextReactionsChanged(v); });
        Describe(*text, G::RMY_TEXT_REACTIONS_ENABLED_DESC);
        entries_.push_back(text);
    }
    auto highlight =
        Toggle("MeldHighlightingEnabled", G::MELD_HIGHLIGHTING_ENABLED, f_.meldHighlightEnabled,
               [this](bool) { owner_.ShowPotentialMeldHighlighting(); });
    Describe(*highlight, G::MELD_HIGHLIGHTING_DESCRIPTION);
    entries_.push_back(highlight);
    // A yes-or-no setting shown as two options, with suit at index 0 and rank at index 1. The new
    // value is stored before the hand is sorted, since the owner's sort is asked for without an
    // argument.
    auto suit = Choice(
        "SuitSorting", {LocString(G::SORT_BY_SUIT).Get(), LocString(G::SORT_BY_RANK).Get()},
        [&game] { return game.isSortingBySuit ? 0 : 1; },
        [this, &game](int i) {
            game.isSortingBySuit = i == 0;
            owner_.SortHandBySuitSetting();
            Log("Sort_Setting_Clicked", static_cast<int>(AnalyticsServices::TreasureData));
        });
    Name(*suit, G::DEADWOOD_SORTING);
    entries_.push_back(suit);
    auto idle = Toggle("IdleHintsEnabled", G::IDLE_HINTS_SETTING_TITLE, f_.idleHintsEnabled,
                       [this](bool v) { owner_.OnIdleHintsChanged(v); });
    Describe(*idle, G::IDLE_HINTS_SETTING_DESCRIPTION);
    entries_.push_back(idle);
    auto warnings = Toggle("WarningMessagesEnabled", G::WARNING_MESSAGES_SETTING_TITLE,
                           f_.warningMessagesEnabled);
    Describe(*warnings, G::WARNING_MESSAGES_SETTING_DESCRIPTION);
    entries_.push_back(warnings);

    // Visibility is tested once, so the goal rows exist for the life of the list or not at all.
    // Whether goals are enabled is a separate question, which UpdateSettingsMenu passes on to the
    // rows each time it runs.
    if (owner_.AreGoalsVisible()) {
        entries_.push_back(Header("Goals", K::GOALS, f_.goalsHeaderCollapsed));
        auto animations = Entry<KVTListViewEntryModelToggle>("GOAL_ANIMATIONS", K::GOAL_ANIMATIONS);
        animations->getCheckBoxValue = [this] { return owner_.GoalAnimationsEnabled(); };
        animations->setCheckBoxValue = [this](bool v) { owner_.SetGoalAnimationsEnabled(v); };
        entries_.push_back(animations);
        auto notes =
            Entry<KVTListViewEntryModelToggle>("GOAL_NOTIFICATIONS", K::GOAL_NOTIFICATIONS);
        notes->getCheckBoxValue = [this] { return owner_.GoalNotificationsEnabled(); };
        // A change made while goals are disabled is dropped. The getter reads from the owner, so
        // it goes on reporting the owner's value and not the rejected one.
        notes->setCheckBoxValue = [this](bool v) {
            if (owner_.AreGoalsEnabled()) owner_.SetGoalNotificationsEnabled(v);
        };
        entries_.push_back(notes);
    }

    entries_.push_back(Header("Rules", G::RULES_SETTINGS_HEADER, f_.rulesHeaderCollapsed));
    entries_.push_back(
        Link("Terminology", K::SETTING_TERMINOLOGY, [this] { ShowTerminologyFAQFromSettings(); }));
    entries_.push_back(
        Link("BasicRules", K::SETTING_BASIC_RULES, [this] { ShowBasicRulesFAQFromSettings(); }));
    entries_.push_back(
        Link("GeneralTips", K::SETTING_GENERAL_TIPS, [this] { ShowGeneralTipsFAQFromSettings(); }));

    entries_.push_back(Header("Information", K::INFORMATION, f_.informationHeaderCollapsed));
    // A press opens the support page through the owner, while a long press goes to the e-mail
    // route, which logs its own event.
    auto support = Link("Support", K::SUPPORT, [this] { owner_.ShowSupport(); });
    support->onLongPressed = [this] { ShowCustomerSupportEmail(); };
    entries_.push_back(support);
    entries_.push_back(
        Link("How To Play", K::HOW_TO_PLAY, [this] { ShowHowToPlayFromSettings(); }));
    entries_.push_back(
        Link("MoreGames", K::MORE_GAMES, [this] { ShowMoreGamesPageFromSettings(); }));
    entries_.push_back(
        Link("Legal", K::SETTINGS_PRIVACY_AND_TOS, [this] { owner_.ShowLegalSettings(); }));
}

// The handle stores the screen as a general component, so it is cast back here. Callers must allow
// for null: precaching then creates a screen, and the update steps leave the screen alone.
KVTListViewController* RummySettingsMenu::screen() const {
    return dynamic_cast<KVTListViewController*>(screen_.Get());
}

// The creator holds references to the manager and the world. That is enough because the other
// overload calls it before returning and does not keep it.
KVTListViewController* RummySettingsMenu::PreCacheSettingsMenu(KVTUIManagerBaseCore& manager,
                                                               Engine::World& world) {
    return PreCacheSettingsMenu([&manager, &world](const std::string& title,
                                                   const KVTListViewEntryModelList& entries,
                                                   std::function<void()> onClose) {
        return CreateSettingsMenu(manager, world, title, entries, std::move(onClose));
    });
}

// Returns the cached screen if there is one, so repeated calls do not create a second. If the
// creator returns null, nothing is cached and the next call tries again with the entries already
// built.
KVTListViewController* RummySettingsMenu::PreCacheSettingsMenu(const CreateScreen& create) {
    if (KVTListViewController* existing = screen()) return existing;
    BuildEntries();
    // The close callback captures this object, which must still exist when the screen closes. It
    // dismisses the menu first and updates the crash reporter's values afterwards.
    auto* list = create(LocString(K::SETTINGS).Get(), entries_, [this] {
        owner_.DismissSettingsMenu();
        owner_.UpdateCrashReporterKeyValues();
    });
    if (!list) return nullptr;
    // Precaching only prepares the screen, so it is made inactive here and has to be activated by
    // whoever shows it.
    list->GetObject().SetActive(false);
    list->SetBannerTrackingName("Settings");
    list->GetObject().SetName("SETTINGS_MENU");
    screen_ = static_cast<Engine::Component*>(list);
    return list;
}

// Does nothing until a screen is cached. The goal rows are switched after the refresh, using the
// current answer on whether goals are enabled.
void RummySettingsMenu::UpdateSettingsMenu() {
    KVTListViewController* list = screen();
    if (!list) return;
    list->Refresh();
    const bool goals = owner_.AreGoalsEnabled();
    for (const char* id : {"Goals", "GOAL_ANIMATIONS", "GOAL_NOTIFICATIONS"})
        list->ToggleEntrySetting(id, goals);
}

// Each number of players has its own list of winning scores, so the old score may not be in the
// new one and is replaced by the default for that number. This also happens when the same number
// is picked again. Both settings are written before the labels change, because the winning score
// entry works out its index from them.
void RummySettingsMenu::OnNumberOfPlayersSelected(int index) {
    Controller::RummyUserSettings& game = *f_.game;
    const int players = OptionValue(kPlayerOptions, index, game.numberOfPlayersSetting);
    game.numberOfPlayersSetting = players;
    game.winScorePointsSetting = Consts::GetDefaultWinScoreForPlayers(players);
    if (auto* list = screen())
        list->UpdateEntryToggleLabels("WinningScore", GetWinningScoreOptions(players));
    ShowNumberPlayersChangeWarningMessage(players);
    // New participants are generated only when no leagues game is running, so a running one keeps
    // those it has.
    if (!owner_.IsLeaguesGameActive()) owner_.GenerateNewLeaguesParticipants();
}

void RummySettingsMenu::OnWinningScoreSelected(int index) {
    Controller::RummyUserSettings& game = *f_.game;
    // The index is looked up in the list for the current number of players, the same list the
    // labels were made from.
    const int score = OptionValue(GetWinningScoreOptions(game.numberOfPlayersSetting), index,
                                  game.winScorePointsSetting);
    game.winScorePointsSetting = score;
    ShowWinningScoreChangeWarningMessage(score);
}

void RummySettingsMenu::OnNumberOfDecksSelected(int index) {
    Controller::RummyUserSettings& game = *f_.game;
    const int decks = OptionValue(kDeckOptions, index, game.numberOfDecksSetting);
    game.numberOfDecksSetting = decks;
    ShowNumberDecksChangeWarningMessage(decks);
}

void RummySettingsMenu::OnAutoHandSortingSelected(int index) {
    // Only 0 to 2 can be cast to a sorting mode, so other indexes leave everything untouched. A
    // valid choice marks the sorting prompt as seen, and that includes index 0, which turns
    // sorting off.
    if (index < 0 || index > 2) return;
    *f_.hasSeenAutomaticSortingPromptOrChangedSetting = true;
    f_.game->autoHandSortingSetting = static_cast<AutoSort>(index);
    owner_.RefreshHandSorting();
    // Both sorting modes, 1 and 2, are logged as on; the event does not tell them apart.
    Log(index != 0 ? "SettingAutomaticSortingOn" : "SettingAutomaticSortingOff",
        static_cast<int>(AnalyticsServices::FlurryAndTD));
}

// The body text takes the players, their default winning score and the hand size, in that order.
// Hand size depends on the decks too, so the current deck setting is read, with 1 assumed if there
// are no game settings.
void RummySettingsMenu::ShowNumberPlayersChangeWarningMessage(int players) {
    const int decks = f_.game ? f_.game->numberOfDecksSetting : 1;
    owner_.ShowMessageBox(KVTLocalization::Get(G::SETTINGS_CHANGE_PLAYERS_TITLE),
                          KVTLocalization::Get(G::SETTINGS_CHANGE_PLAYERS_BODY, players,
                                               Consts::GetDefaultWinScoreForPlayers(players),
                                               Consts::GetHandSizeForPlayers(players, decks)),
                          {});
}

void RummySettingsMenu::ShowWinningScoreChangeWarningMessage(int score) {
    owner_.ShowMessageBox(KVTLocalization::Get(G::SCORE_TO_END),
                          KVTLocalization::Get(G::SETTINGS_CHANGE_WINNING_SCORE_BODY, score), {});
}

// The counterpart of the players message: the deck count is given and the players come from the
// settings, with 2 assumed if there are none. One deck uses the singular text, any other number
// the plural.
void RummySettingsMenu::ShowNumberDecksChangeWarningMessage(int decks) {
    const int players = f_.game ? f_.game->numberOfPlayersSetting : 2;
    const G body = decks == 1 ? G::SETTINGS_CHANGE_DECKS_BODY_SINGULAR
                              : G::SETTINGS_CHANGE_DECKS_BODY_MULTIPLE;
    owner_.ShowMessageBox(
        KVTLocalization::Get(G::SETTINGS_CHANGE_DECKS_TITLE),
        KVTLocalization::Get(body, decks, Consts::GetHandSizeForPlayers(players, decks)), {});
}

void RummySettingsMenu::ShowGenericSettingsWillNotTakeEffectUntilNextGameWarningMessage(
    const std::string& title) {
    owner_.ShowMessageBox(title, KVTLocalization::Get(G::CHANGE_MODE_WARNING), {});
}

void RummySettingsMenu::ShowRuleChangeWarningMessage(const std::string& title,
                                                     const std::string& message,
                                                     bool addNextGameWarning) {
    std::string text = message;
    if (addNextGameWarning) text += "\n\n" + KVTLocalization::Get(G::CHANGE_MODE_WARNING);
    owner_.ShowMessageBox(title, text, {});
}

void RummySettingsMenu::ShowGameCenterAuthenticationError() {
    owner_.ShowMessageBox(KVTLocalization::Get(K::NOT_LOGGED_IN_TITLE),
                          KVTLocalization::Get(K::GAME_CENTER_NOT_LOGGED_IN),
                          "Message Box Images/Img_Popup_Icon_MessageBox_Warning_");
}

// The flag is written before the owner is told, so audio code that reads the setting in response
// finds the new state.
void RummySettingsMenu::SetSoundOption(bool enabled) {
    f_.framework->isAudioEnabled = enabled;
    owner_.OnSoundOptionChanged(enabled);
}

void RummySettingsMenu::ShowCustomizationFromSettings(RummyCustomizationType type) {
    owner_.ShowCustomization(type);
}

void RummySettingsMenu::ShowHowToPlayFromSettings() {
    owner_.ShowHowToPlay();
    Log("HowToPlayShownFromSettings", static_cast<int>(AnalyticsServices::FlurryAndTD));
}

// Terminology opens a single FAQ page, while the basic rules and general tips below open whole
// sections, so their IDs are not interchangeable.
void RummySettingsMenu::ShowTerminologyFAQFromSettings() {
    owner_.ShowFAQPage("4782");
    Log("FAQBasicTerminology", static_cast<int>(AnalyticsServices::TreasureData));
}

void RummySettingsMenu::ShowBasicRulesFAQFromSettings() {
    owner_.ShowFAQSection("811");
    Log("FAQBasicRules", static_cast<int>(AnalyticsServices::TreasureData));
}

void RummySettingsMenu::ShowGeneralTipsFAQFromSettings() {
    owner_.ShowFAQSection("812");
    Log("FAQGeneralTips", static_cast<int>(AnalyticsServices::TreasureData));
}

// Sends its event directly because Log passes no parameters and this one carries the contact type.
// The parameters are handed over by address and stay alive until the call returns. The e-mail
// opens even without an analytics manager.
void RummySettingsMenu::ShowCustomerSupportEmail() {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters params{{"Type", "EMail"}};
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Support_Click", &params);
    }
    owner_.ShowCustomerSupportEmail();
}

// The event is logged before the page opens and goes to Flurry alone, unlike the other events sent
// from this menu.
void RummySettingsMenu::ShowMoreGamesPageFromSettings() {
    Log("MoreGames", static_cast<int>(AnalyticsServices::Flurry));
    owner_.ShowMoreGamesPage();
}

// Returns true only if an address is configured and the opener accepted it. A missing setting and
// an empty one are treated alike: a warning is logged and nothing is opened.
bool RummySettingsMenu::ShowLikeUsOnFacebookPageFromSettings() {
    const auto address =
        KVT::Platform::KVTAppConfiguration::Current().GetString(FACEBOOK_FAN_PAGE_URL_SETTING);
    if (!address || address->empty()) {
        KVT::Common::KVTLogger::LogWarning("No fan page address is configured.");
        return false;
    }
    auto* opener = KVT::Platform::KVTIUrlOpener::Instance();
    // The opener is tested before it is used, so a platform without one ends in the same warning
    // and false result as a refused address.
    if (!opener || !opener->OpenURL(*address)) {
        KVT::Common::KVTLogger::LogWarning("The fan page could not be opened.");
        return false;
    }
    return true;
}

}  // namespace Rummy::Menus
