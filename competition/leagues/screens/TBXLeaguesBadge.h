#pragma once
// A tier badge: one base per gem category, one laurel per category, the
// centre prize (a final-category one and the other), and for the steps of
// the final category a crown each, sparkles and a points holder each. It
// draws the badge of a tier index of the ladder, or the season badge of a
// month; an index past the ladder leaves it as it was. A champions tier
// shows the champions badge (numeral and series ribbon) where the badge
// holds one. This game's badge templates hold no prize materials, so the
// season materials are not applied. A base without a picture in the
// template takes the tier's base art when it is shown; a laurel's default
// decoration and a crown take the art their templates name
// ("decorationDefaultTexture", "finalGemCrownTextures": resource paths, a
// crown's at its container's place) when first shown, so a badge holds only
// the pictures it draws.
//
// Data fields: "leagueTierBadgeBases" (Image ids), "leagueTierBadgeLaurels"
// (TBXLeaguesBadgeLaurel ids), "leagueTierBadgePrize", "finalGemBadgePrize"
// (Image ids), "finalGemPointsContainers", "finalGemCrownContainers"
// (Object ids), "pointsTextLabels" (Label ids), "sparkles" (Object id),
// "championsBadge" (TBXChampionsBadge id, optional).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace TBX::Leagues {

class TBXLeaguesManager;
class TBXLeaguesTierDefinition;
class TBXChampionsBadge;
class TBXLeaguesSeasonsMonthArchive;

class TBXLeaguesBadgeLaurel : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadgeLaurel>& t);
    // The prize decoration with the sprite when one is given, else the default one.
    void SetUpDecoration(const std::optional<Engine::Sprite>& prize);

    Engine::Handle<Engine::UI::Image> decorationPrize;
    Engine::Handle<Engine::UI::Image> decorationDefault;
    std::string decorationDefaultTexture;
};

class TBXLeaguesBadge : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadge>& t);

    // Nothing without the manager or for an index past the ladder.
    void SetUpLeagueBadgeIcon(const TBXLeaguesManager* leaguesManager, std::int32_t tierIndex,
                              std::int32_t championsSeries, bool showChampionsRibbon);
    // The season badge of a month: the tier reached (clamped to the ladder),
    // in the final category its crown, sparkles and the month's points,
    // elsewhere the laurel with the tier's prize, and the month's picture
    // as prize. Nothing without the manager or for a champions tier outside
    // the champions list.
    void SetUpLeagueBadgeIconForMonth(const TBXLeaguesManager* leaguesManager,
                                      const TBXLeaguesSeasonsMonthArchive* monthArchive);

    std::vector<Engine::Handle<Engine::UI::Image>> leagueTierBadgeBases;
    std::vector<Engine::Handle<TBXLeaguesBadgeLaurel>> leagueTierBadgeLaurels;
    Engine::Handle<Engine::UI::Image> leagueTierBadgePrize;
    Engine::Handle<Engine::UI::Image> finalGemBadgePrize;
    std::vector<Engine::Handle<Engine::Object>> finalGemPointsContainers;
    std::vector<Engine::Handle<Engine::Object>> finalGemCrownContainers;
    std::vector<std::string> finalGemCrownTextures;
    std::vector<Engine::Handle<Engine::UI::Label>> pointsTextLabels;
    Engine::Handle<Engine::Object> sparkles;
    Engine::Handle<TBXChampionsBadge> championsBadge;

    // Draws the champions badge for a champions tier (true) or hides it;
    // the season summary draws its champions tiles with it.
    bool HandleChampionIcon(const TBXLeaguesManager& leagues, const TBXLeaguesTierDefinition& tier,
                            std::int32_t series, bool showRibbon, bool iconIsForArchive);

private:
    void SetBase(int index, const TBXLeaguesTierDefinition* tier);
    void SetCrown(int index);
    void SetPointsContainer(int index);
    void SetPointsLabel(int index, const std::string& text);
    void SetLaurel(int index, const std::optional<Engine::Sprite>& prize);
    Engine::UI::Image* GetPrizeImage(bool isFinalGemTier);
};

}  // namespace TBX::Leagues
