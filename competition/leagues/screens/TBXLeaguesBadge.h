#pragma once
// A tier badge: one base per gem category, one laurel per category, the
// centre prize (a final-category one and the other), and for the steps of
// the final category a crown each, sparkles and a points holder each. It
// draws the badge of a tier index of the ladder; an index past the ladder
// leaves it as it was.
//
// Data fields: "leagueTierBadgeBases" (Image ids), "leagueTierBadgeLaurels"
// (TBXLeaguesBadgeLaurel ids), "leagueTierBadgePrize", "finalGemBadgePrize"
// (Image ids), "finalGemPointsContainers", "finalGemCrownContainers"
// (Object ids), "pointsTextLabels" (Label ids), "sparkles" (Object id).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace TBX::Leagues {

class TBXLeaguesManager;

class TBXLeaguesBadgeLaurel : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadgeLaurel>& t);
    // The prize decoration with the sprite when one is given, else the default one.
    void SetUpDecoration(const std::optional<Engine::Sprite>& prize);

    Engine::Handle<Engine::UI::Image> decorationPrize;
    Engine::Handle<Engine::UI::Image> decorationDefault;
};

class TBXLeaguesBadge : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadge>& t);

    // Nothing without the manager or for an index past the ladder.
    void SetUpLeagueBadgeIcon(const TBXLeaguesManager* leaguesManager, std::int32_t tierIndex,
                              std::int32_t championsSeries, bool showChampionsRibbon);

    std::vector<Engine::Handle<Engine::UI::Image>> leagueTierBadgeBases;
    std::vector<Engine::Handle<TBXLeaguesBadgeLaurel>> leagueTierBadgeLaurels;
    Engine::Handle<Engine::UI::Image> leagueTierBadgePrize;
    Engine::Handle<Engine::UI::Image> finalGemBadgePrize;
    std::vector<Engine::Handle<Engine::Object>> finalGemPointsContainers;
    std::vector<Engine::Handle<Engine::Object>> finalGemCrownContainers;
    std::vector<Engine::Handle<Engine::UI::Label>> pointsTextLabels;
    Engine::Handle<Engine::Object> sparkles;

private:
    void SetBase(int index);
    void SetCrown(int index);
    void SetPointsContainer(int index);
    void SetLaurel(int index, const std::optional<Engine::Sprite>& prize);
    Engine::UI::Image* GetPrizeImage(bool isFinalGemTier);
};

}  // namespace TBX::Leagues
