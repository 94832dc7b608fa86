/*
 * Adds the card-game layer to the screen directory by declaring its entry names at construction
 * and extending the base class's document load with the online sub-definition. Both results merge
 * into one flag, so a caller learns of a failure in either part.
 */
#include "ui/shell/directory/TBXLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace TBX::UI {

TBXLazyLoadingDefinitions::TBXLazyLoadingDefinitions() {
    DeclareEntries({"specialGoalsTutorialControllerPrefab", "gleamEffectPrefab",
                    "gleamEffectAnimation", "dailyChallengerResultsWinControllerPath",
                    "dailyChallengerResultsLoseControllerPath",
                    "dailyChallengerFeatureRevealControllerPath"});
}

// An absent or non-object "subDefinitions", or a missing name, counts as success and leaves into
// untouched.
bool TBXLazyLoadingDefinitions::LoadSubDefinition(const nlohmann::json& document,
                                                  std::string_view name,
                                                  KVT::UI::KVTSubDefinition& into,
                                                  std::string_view source) {
    const auto subs = document.find("subDefinitions");
    if (subs == document.end() || !subs->is_object()) return true;
    const auto it = subs->find(std::string(name));
    return it == subs->end() || into.Load(*it, source);
}

bool TBXLazyLoadingDefinitions::LoadLayerDocument(const nlohmann::json& document,
                                                  std::string_view source) {
    bool clean = KVTLazyLoadingDefinitions::LoadLayerDocument(document, source);
    // The &= does not short-circuit, so the online part is read even after the base load failed.
    clean &= LoadSubDefinition(document, "onlineDefinitions", onlineDefinitions, source);
    return clean;
}

}  // namespace TBX::UI
