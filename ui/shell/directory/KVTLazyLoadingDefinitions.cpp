/*
 * Holds the declared entry names in two sets, single paths and lists, and the values read for them
 * in two maps with the same split. The constructor and derived constructors declare names, and
 * this must happen before any document is read, because loading checks each name against the sets.
 * LoadDocument tests the document's root and hands over to the virtual LoadLayerDocument, where a
 * derived layer can read further parts. Documents load on top of each other, so a later one
 * replaces the entries it names and leaves the rest. KVTSubDefinition stores one feature's entries
 * in similar maps but has no declared names to check against.
 */
#include "ui/shell/directory/KVTLazyLoadingDefinitions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "ui/shell/directory/KVTSubDefinition.h"

namespace KVT::UI {

namespace {
// Path and ListOptions return references, so a lookup that finds nothing needs an object that
// outlives the call. These shared constants serve that purpose.
const std::string kUnset;
const std::vector<std::string> kNoOptions;
}  // namespace

// Runs before the constructors of derived layers, so their DeclareEntries calls add to this set
// and don't replace it.
KVTLazyLoadingDefinitions::KVTLazyLoadingDefinitions() {
    DeclareEntries({
        "defaultToolbarPath",
        "defaultHeaderPath",
        "loadingScreenBackgroundDummy",
        "dealNumberLabelControllerPath",
        "dailyChallengesMainMenuPath",
        "smhtwPath",
        "trophyRoomPopupPath",
        "dailyChallengeFTUEPath",
        "leaderboardPath",
        "nickNamePromptPath",
        "themesPath",
        "customizePreviewPath",
        "customImagePickerPreviewPath",
        "customImageRepositionerPath",
        "backgroundFadeMaterialPath",
        "listViewControllerPath",
        "progressionBarPath",
        "levelUpPath",
        "genderPickerPath",
        "goalsMainMenuPath",
        "goalsTutorialPopupPath",
        "goalsAchievementsTutorialPopupPath",
        "premiumGoalsMainMenuPath",
        "tutorialViewPath",
        "puzzleViewPrefab",
        "puzzleGalleryPrefab",
        "puzzleDetailPrefab",
        "weeklyEventPlayfieldButtonPath",
        "weeklyEventNewEventPromptPath",
        "weeklyEventsBadgeWidget",
        "weeklyEventsBadgeScreenPath",
        "eventsSagaMapPath",
        "eventHubControllerPath",
        "eventPlayfieldButtonPath",
        "eventNewEventPromptPath",
        "eventHubBadgeWidget",
        "eventsRewardCollectionPath",
        "holidayEventSagaMapUIScreenPath",
        "holidayEventSagaMapWorldSpacePath",
        "travelEventSagaMapUIScreenPath",
        "travelEventSagaMapWorldSpacePath",
        "travelSouvenirEventSagaMapUIScreenPath",
        "travelSouvenirEventSagaMapWorldSpacePath",
        "travelSouvenirAirplaneTransitionUI",
        "travelSouvenirCardTokenPath",
        "travelSouvenirRewardPrefab",
        "royalGardenCansEarnedPath",
        "royalGardenInfoScreenPath",
        "royalGardenExtraCansPromptPath",
        "jigsawUIScreenPath",
        "jigsawUIFtuePath",
        "jigsawExtraPiecesPromptPath",
        "jigsawPieceEarnedPath",
        "jigsawEventPuzzleWidget",
        "jigsawEventIconMaterial",
        "jigsawPiecePreviewMaterial",
        "jigsawPointer",
        "brainTrainingPointIconPath",
        "brainTrainingEventPageControllerPath",
        "brainTrainingEventFtueControllerPath",
        "winningAnimationCollectionPopupPath",
        "resultsScreenCrossPromoTrayPath",
        "uiGenieEffectPrefab",
        "tapToSkipUIPath",
        "dailyStreakEndGameControllerPath",
        "dailyStreakPopUpPromptPath",
        "dailyStreakHubPath",
        "qvCloudSaveSignInPopupPath",
        "qvCloudSaveLoadingNowPopupPath",
        "debugReportJiraBugPopupPath",
        // Declared by the directory, loaded by no code.
        "winningDealsSettingMenuPath",
        "textBlockMenuPath",
        "ftueHeaderOverlayPath",
        "specialEventsPath",
        "specialEventToolbarPath",
        "specialEventsMessagePopupPath",
        "eventIconWidgetPath",
        "winningAnimationCollectionMenuPath",
        "gallionCrossPromoPopup",
        "gallionResultsScreenCrossPromoTrayPath",
        "debugInputDialog",
        "debugLogViewPath",
        "scrollViewPath",
        "frameReportTool",
        "debugWinningAnimationsControllerPath",
        "debugHeaderToolsPath",
        "debugReportBugStatusIndicator",
        "debugCloudSyncStatusPath",
        "debugCloudSyncStatusMenuPath",
        "debugCloudSaveStatusToast",
    });
    // List names go in their own set because LoadLayerDocument picks the accepted JSON shape by
    // the set a name is in: text or null for a path, an array for a list.
    DeclareListEntries({"resultsScreenRoyalGardenPrefabPaths"});
}

// The views are copied into owned strings, and a name declared twice is stored once, so layers may
// overlap.
void KVTLazyLoadingDefinitions::DeclareEntries(std::initializer_list<std::string_view> names) {
    for (auto n : names) known_.emplace(n);
}

void KVTLazyLoadingDefinitions::DeclareListEntries(std::initializer_list<std::string_view> names) {
    for (auto n : names) knownLists_.emplace(n);
}

// The sets compare with std::less<>, which lets a string_view be looked up without building a
// std::string first.
bool KVTLazyLoadingDefinitions::IsKnownEntry(std::string_view entry) const {
    return known_.contains(entry) || knownLists_.contains(entry);
}

bool KVTLazyLoadingDefinitions::LoadDocument(const nlohmann::json& document,
                                             std::string_view source) {
    if (!document.is_object()) {
        Common::KVTLogger::LogErrorFormat("Screen directory {0} is not an object",
                                          std::string(source));
        return false;
    }
    // Virtual call: a derived override runs here and must call the base version itself, or
    // "entries" is not read.
    return LoadLayerDocument(document, source);
}

bool KVTLazyLoadingDefinitions::LoadLayerDocument(const nlohmann::json& document,
                                                  std::string_view source) {
    bool clean = true;
    // Logs one refusal and marks the result, but does not stop the loop, so one bad entry doesn't
    // cost the others.
    auto refuse = [&](const std::string& name, const char* why) {
        Common::KVTLogger::LogErrorFormat("Screen directory {0}: entry \"{1}\" refused: {2}",
                                          std::string(source), name, std::string(why));
        clean = false;
    };
    const auto it = document.find("entries");
    // A document without "entries" is valid, since it may hold only a derived layer's parts.
    if (it == document.end()) return true;
    if (!it->is_object()) {
        refuse("entries", "not an object");
        return false;
    }
    for (const auto& [name, value] : it->items()) {
        // A null stores an empty path, so a later document can unset what an earlier one gave:
        // "a/b" followed by null makes Path return the empty string. A value of another type is
        // refused before the map is touched, and the earlier path stays.
        if (known_.contains(name)) {
            if (value.is_string())
                paths_[name] = value.get<std::string>();
            else if (value.is_null())
                paths_[name].clear();
            else
                refuse(name, "the path is not text");
        } else if (knownLists_.contains(name)) {
            if (!value.is_array()) {
                refuse(name, "not a list");
                continue;
            }
            // The list is replaced as a whole, not extended, when a later document names it again.
            // Null items keep their place as empty strings while refused items are dropped: ["a",
            // null, 5] becomes "a" and "", and the load returns false.
            auto& list = lists_[name];
            list.clear();
            for (const auto& item : value) {
                if (item.is_string())
                    list.push_back(item.get<std::string>());
                else if (item.is_null())
                    list.emplace_back();
                else
                    refuse(name, "a list item is not text");
            }
        } else {
            refuse(name, "unknown screen id");
        }
    }
    return clean;
}

const std::string& KVTLazyLoadingDefinitions::Path(std::string_view entry) const {
    if (auto it = paths_.find(entry); it != paths_.end()) return it->second;
    // A declared name that no document has set is a normal case and stays silent; only an
    // undeclared name is logged. The reference returned above points into the map, so a later load
    // can change the text behind it.
    if (!known_.contains(entry))
        Common::KVTLogger::LogErrorFormat("Screen directory has no entry \"{0}\"",
                                          std::string(entry));
    return kUnset;
}

const std::vector<std::string>& KVTLazyLoadingDefinitions::ListOptions(
    std::string_view entry) const {
    // Same split as in Path: a list that was declared but not loaded gives the empty list without
    // a log line. A single-path name asked for here counts as unknown.
    if (auto it = lists_.find(entry); it != lists_.end()) return it->second;
    if (!knownLists_.contains(entry))
        Common::KVTLogger::LogErrorFormat("Screen directory has no list entry \"{0}\"",
                                          std::string(entry));
    return kNoOptions;
}

// Reads the record's object directly, with no "entries" level. Refused values are logged and
// skipped, and the remaining ones are still stored.
bool KVTSubDefinition::Load(const nlohmann::json& entries, std::string_view source) {
    if (!entries.is_object()) {
        Common::KVTLogger::LogErrorFormat("Screen directory {0}: a sub-definition is not an object",
                                          std::string(source));
        return false;
    }
    bool clean = true;
    for (const auto& [name, value] : entries.items()) {
        if (value.is_string()) {
            paths_[name] = value.get<std::string>();
        } else if (value.is_array() &&
                   std::all_of(value.begin(), value.end(),
                               [](const nlohmann::json& v) { return v.is_string(); })) {
            auto& list = lists_[name];
            // Null falls past both branches: it stores nothing and is not an error.
            for (const auto& v : value) list.push_back(v.get<std::string>());
        } else if (!value.is_null()) {
            Common::KVTLogger::LogErrorFormat(
                "Screen directory {0}: sub-definition entry \"{1}\" refused: the path is not text",
                std::string(source), name);
            clean = false;
        }
    }
    return clean;
}

// With no declared names to compare against, a misspelt entry looks the same as an unset one and
// nothing is logged.
const std::string& KVTSubDefinition::Path(std::string_view entry) const {
    auto it = paths_.find(entry);
    return it == paths_.end() ? kUnset : it->second;
}

const std::vector<std::string>& KVTSubDefinition::List(std::string_view entry) const {
    static const std::vector<std::string> kNone;
    auto it = lists_.find(entry);
    return it == lists_.end() ? kNone : it->second;
}

// Tells an entry given as an empty path from one that is absent, which Path cannot. An entry given
// only as null was never stored, so it counts as absent.
bool KVTSubDefinition::Has(std::string_view entry) const {
    return paths_.find(entry) != paths_.end() || lists_.find(entry) != lists_.end();
}

}  // namespace KVT::UI
