/*
 * Adds this game's entry names to the inherited ones and fills the directory from three documents,
 * read in the order framework, card game, game. LoadFromResources parses each and passes it to
 * LoadDocument, which comes back to the LoadLayerDocument override here for the inherited entries,
 * the feature records and their lookup order. That order is kept as names and turned into pointers
 * on each lookup, and GetSubDefinition searches those pointers by type.
 */
#include "ui/shell/directory/RummyLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "foundations/logging/KVTLogger.h"

namespace Rummy::UI {

namespace {
// Gives the lookup order used until a document sets another. Each name must also be handled in
// SubDefinitionNamed, or the lookup list would hold a null pointer.
constexpr std::string_view kSubDefinitionNames[] = {
    "leaguesDefinitions", "emoteDefinitions", "onlineDefinitions", "playerProfilesDefinitions",
    "specialOpponentDefinitions"};
}

RummyLazyLoadingDefinitions::RummyLazyLoadingDefinitions() {
    DeclareEntries({"worldCupTutorialViewPath",
                    "infoViewPath",
                    "goRummyFTUEViewPath",
                    "settingsFTUEViewPath",
                    "playMenuPath",
                    "midGameScorePopupPath",
                    "cardStatusPopupPath",
                    "cardStatusFilterPopupPath",
                    "roundResultsPopupPath",
                    "gameResultsPopupPath",
                    "rummyPlayerHUDController",
                    "rummyPlayerBubblesController",
                    "rummyTeamScoreBoxController",
                    "teamAvatarPickerPath",
                    "avatarSelectorPath",
                    "worldCupAvatarPickerPath",
                    "sortPanelPath",
                    "undoPanelPath",
                    "goOutButtonPath",
                    "drawCounterPath",
                    "cardActionButtonPath",
                    "meldCardActionButtonPath",
                    "playfieldBoostWidgetPath",
                    "turnTimerControllerPath"});
    DeclareListEntries({"worldCupVictoryViewsByLayoutAssets", "worldCupVSViewsByLayoutAssets"});
    lookupOrder_.assign(std::begin(kSubDefinitionNames), std::end(kSubDefinitionNames));
}

// A missing or unparsable document is logged and passed over, so false means something was refused
// or absent, not that nothing was loaded. The order of the paths matters: when two documents name
// the same entry, the later one wins.
bool RummyLazyLoadingDefinitions::LoadFromResources(const Engine::Resources& resources) {
    bool clean = true;
    for (const char* path : {FRAMEWORK_DOCUMENT, CARD_GAME_DOCUMENT, GAME_DOCUMENT}) {
        std::string bytes;
        if (!resources.ReadBytes(path, bytes)) {
            KVT::Common::KVTLogger::LogErrorFormat("Screen directory {0} is missing",
                                                   std::string(path));
            clean = false;
            continue;
        }
        // The false argument turns parse exceptions off; bad JSON comes back as a discarded value,
        // tested next.
        auto document = nlohmann::json::parse(bytes, nullptr, false);
        if (document.is_discarded()) {
            KVT::Common::KVTLogger::LogErrorFormat("Screen directory {0} is not valid JSON",
                                                   std::string(path));
            clean = false;
            continue;
        }
        // The &= form still makes the call when clean is already false, so an early failure does
        // not skip later documents. The same holds for the loads in LoadLayerDocument.
        clean &= LoadDocument(document, path);
    }
    return clean;
}

bool RummyLazyLoadingDefinitions::LoadLayerDocument(const nlohmann::json& document,
                                                    std::string_view source) {
    // The inherited part goes first and reads "entries"; its result is carried along, not returned
    // early.
    bool clean = TBXLazyLoadingDefinitions::LoadLayerDocument(document, source);
    clean &= LoadSubDefinition(document, "leaguesDefinitions", leaguesDefinitions, source);
    clean &= LoadSubDefinition(document, "emoteDefinitions", emoteDefinitions, source);
    clean &=
        LoadSubDefinition(document, "playerProfilesDefinitions", playerProfilesDefinitions, source);
    clean &= LoadSubDefinition(document, "specialOpponentDefinitions", specialOpponentDefinitions,
                               source);
    // This pass stores nothing. It only reports names that match no record, which the loads by
    // fixed name above would not notice.
    if (auto subs = document.find("subDefinitions"); subs != document.end() && subs->is_object()) {
        for (const auto& [name, value] : subs->items()) {
            if (!SubDefinitionNamed(name)) {
                KVT::Common::KVTLogger::LogErrorFormat(
                    "Screen directory {0}: sub-definition \"{1}\" refused: unknown",
                    std::string(source), name);
                clean = false;
            }
        }
    }
    if (auto order = document.find("subDefinitionOrder"); order != document.end()) {
        // Names are gathered in a local list and moved over only when all are good, so one bad
        // item leaves the order in force untouched.
        std::vector<std::string> names;
        bool valid = order->is_array();
        if (valid) {
            for (const auto& item : *order) {
                if (!item.is_string() || !SubDefinitionNamed(item.get<std::string>())) {
                    valid = false;
                    break;
                }
                names.push_back(item.get<std::string>());
            }
        }
        if (valid) {
            // The new order replaces the old one entirely, so a record left out is no longer found
            // by GetSubDefinition. With ["emoteDefinitions"], only that record is searched.
            lookupOrder_ = std::move(names);
        } else {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Screen directory {0}: the sub-definition order names an unknown sub-definition; "
                "the built-in order is kept",
                std::string(source));
            clean = false;
        }
    }
    return clean;
}

// Also serves as the test for a known name, with null meaning unknown. The pointers refer to
// members, so they are valid only while this object lives.
const KVT::UI::KVTSubDefinition* RummyLazyLoadingDefinitions::SubDefinitionNamed(
    std::string_view name) const {
    if (name == "leaguesDefinitions") return &leaguesDefinitions;
    if (name == "emoteDefinitions") return &emoteDefinitions;
    if (name == "onlineDefinitions") return &onlineDefinitions;
    if (name == "playerProfilesDefinitions") return &playerProfilesDefinitions;
    if (name == "specialOpponentDefinitions") return &specialOpponentDefinitions;
    return nullptr;
}

std::vector<const KVT::UI::KVTSubDefinition*>
RummyLazyLoadingDefinitions::SubDefinitionsInLookupOrder() const {
    std::vector<const KVT::UI::KVTSubDefinition*> out;
    out.reserve(lookupOrder_.size());
    // No null gets in here: the built-in names are all mapped, and names from a document were
    // checked before being stored. Sequence matters because GetSubDefinition returns the first
    // record that casts to the wanted type.
    for (const auto& name : lookupOrder_) out.push_back(SubDefinitionNamed(name));
    return out;
}

}  // namespace Rummy::UI
