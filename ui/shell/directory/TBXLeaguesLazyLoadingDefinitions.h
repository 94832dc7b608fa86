#pragma once
// The screen table of the leagues and of the special opponent: the template
// of every leagues screen by entry, loaded from the resources at each call
// (none for an empty or unset path; the tables cache nothing). The panel
// entry is a list of next-game panel templates, one per layout kind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "ui/layout/KVTLayout.h"
#include "ui/shell/directory/KVTSubDefinition.h"

namespace Engine {
class Resources;
}

namespace TBX::UI {

using TemplatePtr = std::shared_ptr<Engine::ObjectTemplate>;

class TBXLeaguesLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {
public:
    virtual TemplatePtr GetLeaguesHubControllerPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetLeaguesInfoPopupPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetLeaguesPromotedPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetLeaguesTallyBadgePrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetBadgeCollectionPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetBadgeCollectionPopupPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSeasonsStartEndPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetLeaguesAnimatedLeaguesBadgePrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSeasonFTUEPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSeasonSummaryPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSeasonsSummaryBadgePrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSeasonsSummaryTextAnimationPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetMiniLeaguesHubPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetChampionsLeaguesInfoController(Engine::Resources& r) const;
    virtual TemplatePtr GetChampionTimeEndedPopupController(Engine::Resources& r) const;
    // The first panel template whose layout matches; none otherwise.
    virtual TemplatePtr GetHubFooterForLayout(Engine::Resources& r,
                                              const KVT::UI::KVTLayout& layout) const;
    TemplatePtr leaguesRulesetPlayfieldVSControllerPrefab(Engine::Resources& r) const;
    TemplatePtr remindersAlternateMessageBoxPrefab(Engine::Resources& r) const;
    // True only when the mini hub's entry is absent (an empty path counts as present).
    bool isMiniLeaguesHubAssetNull() const { return !Has("_miniLeaguesHubAsset"); }
    const std::string& championFirstTimePointsPromotionPopupImage() const {
        return Path("championFirstTimePointsPromotionPopupImage");
    }

protected:
    TemplatePtr LoadEntry(Engine::Resources& r, std::string_view entry) const;
};

class TBXSpecialOpponentLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {
public:
    virtual TemplatePtr GetNewSpecialOpponentPopupControllerPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetRewardEquipPopupControllerPrefab(Engine::Resources& r) const;
    virtual TemplatePtr GetSpecialOpponentXpBoostEarnedPopupControllerPrefab(
        Engine::Resources& r) const;
    virtual TemplatePtr GetSpecialOpponentOptOutControllerPrefab(Engine::Resources& r) const;

protected:
    TemplatePtr LoadEntry(Engine::Resources& r, std::string_view entry) const;
};

}  // namespace TBX::UI
