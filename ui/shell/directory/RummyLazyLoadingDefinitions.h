#pragma once
// The game's screen directory, the one concrete directory: the Rummy entries
// on top of the card-game and framework ones, and the sub-definitions handed
// out by type in the order the directory document gives
// ("subDefinitionOrder"; leagues, emotes, online, profiles, special opponent
// when it gives none).
#include <memory>
#include <string>
#include <vector>

#include "ui/shell/directory/TBXLazyLoadingDefinitions.h"

namespace Engine {
class Resources;
}

namespace Rummy::UI {

class RummyLazyLoadingDefinitions : public TBX::UI::TBXLazyLoadingDefinitions {
public:
    // The three layer documents under the resource root.
    static constexpr const char* FRAMEWORK_DOCUMENT = "shell/directories/framework.json";
    static constexpr const char* CARD_GAME_DOCUMENT = "shell/directories/card-game.json";
    static constexpr const char* GAME_DOCUMENT = "shell/directories/rummy.json";

    RummyLazyLoadingDefinitions();
    // Reads the three documents in layer order; false (logged) when one is
    // missing, unreadable or had refused entries. What could be read is kept.
    bool LoadFromResources(const Engine::Resources& resources);

    TBX::UI::TBXLeaguesLazyLoadingDefinitions leaguesDefinitions;
    TBX::UI::TBXEmoteLazyLoadingDefinitions emoteDefinitions;
    TBX::UI::TBXPlayerProfilesLazyLoadingDefinitions playerProfilesDefinitions;
    TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions specialOpponentDefinitions;

protected:
    bool LoadLayerDocument(const nlohmann::json& document, std::string_view source) override;
    std::vector<const KVT::UI::KVTSubDefinition*> SubDefinitionsInLookupOrder() const override;

private:
    const KVT::UI::KVTSubDefinition* SubDefinitionNamed(std::string_view name) const;
    std::vector<std::string> lookupOrder_;
};

}  // namespace Rummy::UI
