/*
 * Turns entry names of the leagues and special-opponent tables into loaded templates. Each named
 * getter passes a fixed entry key to its class's LoadEntry, which looks up the path and hands it
 * to the shared LoadPath. The hub footer differs, because its entry holds a list of paths and the
 * templates themselves tell which layout they suit. Nothing is kept between calls, so the caller
 * holds the returned pointer for as long as it needs the template.
 */
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include "engine/core/Resources.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace TBX::UI {

namespace {

// The empty check comes first so that an unset path gives a null template without asking the
// resources for a file with no name.
TemplatePtr LoadPath(Engine::Resources& r, const std::string& path) {
    if (path.empty()) return nullptr;
    return r.Load<Engine::ObjectTemplate>(path);
}

}  // namespace

using L = TBXLeaguesLazyLoadingDefinitions;

// The entry must match the directory document's key exactly, including the leading underscore that
// the getters below use.
TemplatePtr L::LoadEntry(Engine::Resources& r, std::string_view entry) const {
    return LoadPath(r, Path(entry));
}

TemplatePtr L::GetLeaguesHubControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesHubControllerPrefabAsset");
}
TemplatePtr L::GetLeaguesInfoPopupPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesInfoPopupPrefabAsset");
}
TemplatePtr L::GetLeaguesPromotedPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesPromotedPrefabAsset");
}
TemplatePtr L::GetLeaguesTallyBadgePrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesTallyBadgePrefabAsset");
}
TemplatePtr L::GetBadgeCollectionPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_badgeCollectionPrefabAsset");
}
TemplatePtr L::GetBadgeCollectionPopupPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_badgeCollectionPopupPrefabAsset");
}
TemplatePtr L::GetSeasonsStartEndPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_seasonsStartEndPrefabAsset");
}
TemplatePtr L::GetLeaguesAnimatedLeaguesBadgePrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesAnimatedLeaguesBadgePrefabAsset");
}
TemplatePtr L::GetSeasonFTUEPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_seasonFTUEPrefabAsset");
}
TemplatePtr L::GetSeasonSummaryPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_seasonSummaryPrefabAsset");
}
TemplatePtr L::GetSeasonsSummaryBadgePrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_seasonsSummaryBadgePrefabAsset");
}
TemplatePtr L::GetSeasonsSummaryTextAnimationPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_seasonsSummaryTextAnimationPrefabAsset");
}
// Uses the same key as isMiniLeaguesHubAssetNull, so the two must change together. An entry with
// an empty path is present there yet gives null here.
TemplatePtr L::GetMiniLeaguesHubPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_miniLeaguesHubAsset");
}
TemplatePtr L::GetChampionsLeaguesInfoController(Engine::Resources& r) const {
    return LoadEntry(r, "_championsLeaguesInfoControllerAsset");
}
TemplatePtr L::GetChampionTimeEndedPopupController(Engine::Resources& r) const {
    return LoadEntry(r, "_championTimeEndedPopupControllerAsset");
}
TemplatePtr L::leaguesRulesetPlayfieldVSControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_leaguesRulesetPlayfieldVSControllerPrefabAsset");
}
TemplatePtr L::remindersAlternateMessageBoxPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_remindersAlternateMessageBoxPrefabAsset");
}

// Walks the paths in document order and stops at the first match, so the list order decides
// between two templates that both fit. With a portrait template first and a landscape one second,
// a landscape request loads both and returns the second.
TemplatePtr L::GetHubFooterForLayout(Engine::Resources& r, const KVT::UI::KVTLayout& layout) const {
    for (const std::string& path : List("_leaguesHubFooterPrefabAssets")) {
        TemplatePtr loaded = LoadPath(r, path);
        if (!loaded) {
            KVT::UI::MultiLayoutDetail::ReportUnloadablePrefab(typeid(L));
            // One unloadable template is reported and passed over, so later ones can still match.
            continue;
        }
        // The layout is read from the loaded template, which is why a candidate has to be loaded
        // before it can be rejected.
        const KVT::UI::KVTLayout type = KVT::UI::MultiLayoutDetail::TemplateLayoutType(*loaded);
        using KVT::UI::KVTLayout;
        // All four properties have to match; a single mismatch moves on to the next path.
        if (KVTLayout::IsMatch(layout.device, type.device) &&
            KVTLayout::IsMatch(layout.orientation, type.orientation) &&
            KVTLayout::IsMatch(layout.platform, type.platform) &&
            KVTLayout::IsMatch(layout.aspectRatio, type.aspectRatio))
            return loaded;
    }
    return nullptr;
}

using S = TBXSpecialOpponentLazyLoadingDefinitions;

TemplatePtr S::LoadEntry(Engine::Resources& r, std::string_view entry) const {
    return LoadPath(r, Path(entry));
}
TemplatePtr S::GetNewSpecialOpponentPopupControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_newSpecialOpponentPopupControllerPrefabAsset");
}
TemplatePtr S::GetRewardEquipPopupControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_rewardEquipPopupControllerPrefabAsset");
}
TemplatePtr S::GetSpecialOpponentXpBoostEarnedPopupControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_specialOpponentXpBoostEarnedPopupControllerPrefabAsset");
}
TemplatePtr S::GetSpecialOpponentOptOutControllerPrefab(Engine::Resources& r) const {
    return LoadEntry(r, "_specialOpponentOptOutControllerPrefabAsset");
}

}  // namespace TBX::UI
