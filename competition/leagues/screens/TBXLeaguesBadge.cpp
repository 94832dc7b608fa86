#include "competition/leagues/screens/TBXLeaguesBadge.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "engine/core/Object.h"

namespace TBX::Leagues {

namespace {

// Shows only the entry at `index` of a list of handles (-1 hides all).
template <typename Handles>
void ShowOnly(const Handles& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* item = list[i].Get()) item->GetObject().SetActive(static_cast<int>(i) == index);
    }
}

template <>
void ShowOnly(const std::vector<Engine::Handle<Engine::Object>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* item = list[i].Get()) item->SetActive(static_cast<int>(i) == index);
}

}  // namespace

void TBXLeaguesBadgeLaurel::DescribeFields(Engine::FieldTable<TBXLeaguesBadgeLaurel>& t) {
    t.Field("decorationPrize", &TBXLeaguesBadgeLaurel::decorationPrize)
        .Field("decorationDefault", &TBXLeaguesBadgeLaurel::decorationDefault);
}

void TBXLeaguesBadgeLaurel::SetUpDecoration(const std::optional<Engine::Sprite>& prize) {
    if (auto* p = decorationPrize.Get()) {
        p->GetObject().SetActive(prize.has_value());
        if (prize) p->SetSprite(prize);
    }
    if (auto* d = decorationDefault.Get()) d->GetObject().SetActive(!prize.has_value());
}

void TBXLeaguesBadge::DescribeFields(Engine::FieldTable<TBXLeaguesBadge>& t) {
    using B = TBXLeaguesBadge;
    t.Field("leagueTierBadgeBases", &B::leagueTierBadgeBases)
        .Field("leagueTierBadgeLaurels", &B::leagueTierBadgeLaurels)
        .Field("leagueTierBadgePrize", &B::leagueTierBadgePrize)
        .Field("finalGemBadgePrize", &B::finalGemBadgePrize)
        .Field("finalGemPointsContainers", &B::finalGemPointsContainers)
        .Field("finalGemCrownContainers", &B::finalGemCrownContainers)
        .Field("pointsTextLabels", &B::pointsTextLabels)
        .Field("sparkles", &B::sparkles);
}

void TBXLeaguesBadge::SetBase(int index) {
    ShowOnly(leagueTierBadgeBases, index);
}
void TBXLeaguesBadge::SetCrown(int index) {
    ShowOnly(finalGemCrownContainers, index);
}
void TBXLeaguesBadge::SetPointsContainer(int index) {
    ShowOnly(finalGemPointsContainers, index);
}

void TBXLeaguesBadge::SetLaurel(int index, const std::optional<Engine::Sprite>& prize) {
    ShowOnly(leagueTierBadgeLaurels, index);
    if (index >= 0 && static_cast<std::size_t>(index) < leagueTierBadgeLaurels.size())
        if (auto* laurel = leagueTierBadgeLaurels[static_cast<std::size_t>(index)].Get())
            laurel->SetUpDecoration(prize);
}

Engine::UI::Image* TBXLeaguesBadge::GetPrizeImage(bool isFinalGemTier) {
    Engine::UI::Image* shown =
        isFinalGemTier ? finalGemBadgePrize.Get() : leagueTierBadgePrize.Get();
    Engine::UI::Image* other =
        isFinalGemTier ? leagueTierBadgePrize.Get() : finalGemBadgePrize.Get();
    if (other) other->GetObject().SetActive(false);
    if (shown) shown->GetObject().SetActive(true);
    return shown;
}

void TBXLeaguesBadge::SetUpLeagueBadgeIcon(const TBXLeaguesManager* leaguesManager,
                                           std::int32_t tierIndex, std::int32_t /*championsSeries*/,
                                           bool /*showChampionsRibbon*/) {
    // The champions badge is not part of this game's badge templates (the
    // champions capability is off), so every tier draws as a gem tier.
    if (!leaguesManager || tierIndex < 0) return;
    const auto& configuration = leaguesManager->leaguesConfiguration;
    const auto tiers = configuration.tierDefinitions();
    if (static_cast<std::size_t>(tierIndex) >= tiers.size()) return;
    const auto& tier = tiers[static_cast<std::size_t>(tierIndex)];
    if (!tier) return;
    Engine::World& world = GetWorld();
    const std::int32_t category = configuration.FindGemCategoryIndexOfGivenTier(tierIndex);
    const bool final = configuration.IsGemTierTheFinal(category);
    const std::int32_t step =
        tierIndex - configuration.FindStartingTierOfGemTierOfGivenTier(tierIndex);
    SetBase(category);
    const bool crowned = final && step >= 1;
    SetCrown(crowned ? step : -1);
    if (auto* s = sparkles.Get()) s->SetActive(crowned);
    if (!tier->laurelSprite.empty())
        SetLaurel(category, LoadLeaguesSprite(world, tier->decorationSprite));
    else
        SetLaurel(-1, std::nullopt);
    SetPointsContainer(-1);
    if (auto* prize = GetPrizeImage(final)) {
        auto sprite = LoadLeaguesSprite(world, tier->prizeSprite);
        if (!sprite)
            prize->GetObject().SetActive(false);
        else
            prize->SetSprite(sprite);
    }
}

}  // namespace TBX::Leagues
