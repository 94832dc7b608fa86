/*
 * Draws a league badge by switching among pieces its template already holds: bases, laurels,
 * crowns, points containers and two prize images. One entry point takes a live tier index, the
 * other an archived month. Both find the tier and offer it to HandleChampionIcon first; only if
 * that declines do they work out the gem category, which picks the base and laurel, and the step
 * inside it, which picks the crown. Pieces not wanted are hidden explicitly, so one badge can be
 * set up again for another tier.
 */
#include "competition/leagues/screens/TBXLeaguesBadge.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/screens/TBXChampionsBadge.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace TBX::Leagues {

namespace {

// Shows only the entry at `index` of a list of handles (-1 hides all).
template <typename Handles>
void ShowOnly(const Handles& list, int index) {
    // Unset handles are skipped, and an index past the end hides every entry just as -1 does.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* item = list[i].Get()) item->GetObject().SetActive(static_cast<int>(i) == index);
    }
}

// Handles to objects are switched directly, while the general form goes through the component's
// GetObject.
template <>
void ShowOnly(const std::vector<Engine::Handle<Engine::Object>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* item = list[i].Get()) item->SetActive(static_cast<int>(i) == index);
}

}  // namespace

void TBXLeaguesBadgeLaurel::DescribeFields(Engine::FieldTable<TBXLeaguesBadgeLaurel>& t) {
    t.Field("decorationPrize", &TBXLeaguesBadgeLaurel::decorationPrize)
        .Field("decorationDefault", &TBXLeaguesBadgeLaurel::decorationDefault)
        .Field("decorationDefaultTexture", &TBXLeaguesBadgeLaurel::decorationDefaultTexture);
}

namespace {
// An image without a picture takes the one at `path` (none when empty).
void GiveArtWhenShown(Engine::UI::Image* image, const std::string& path) {
    // A picture already present is never replaced, so the template's own art wins and a loaded one
    // is not loaded again. If the path has no picture the image stays empty and the next call
    // tries again.
    if (!image || image->GetSprite() || path.empty()) return;
    if (auto sprite = LoadSpriteAtPath(image->GetWorld(), path)) image->SetSprite(*sprite);
}
}  // namespace

// The two decorations exclude each other: a prize shows the first, no prize shows the second. The
// default art is loaded only when it is about to be seen.
void TBXLeaguesBadgeLaurel::SetUpDecoration(const std::optional<Engine::Sprite>& prize) {
    if (auto* p = decorationPrize.Get()) {
        p->GetObject().SetActive(prize.has_value());
        if (prize) p->SetSprite(prize);
    }
    if (auto* d = decorationDefault.Get()) {
        d->GetObject().SetActive(!prize.has_value());
        if (!prize) GiveArtWhenShown(d, decorationDefaultTexture);
    }
}

void TBXLeaguesBadge::DescribeFields(Engine::FieldTable<TBXLeaguesBadge>& t) {
    using B = TBXLeaguesBadge;
    t.Field("leagueTierBadgeBases", &B::leagueTierBadgeBases)
        .Field("leagueTierBadgeLaurels", &B::leagueTierBadgeLaurels)
        .Field("leagueTierBadgePrize", &B::leagueTierBadgePrize)
        .Field("finalGemBadgePrize", &B::finalGemBadgePrize)
        .Field("finalGemPointsContainers", &B::finalGemPointsContainers)
        .Field("finalGemCrownContainers", &B::finalGemCrownContainers)
        .Field("finalGemCrownTextures", &B::finalGemCrownTextures)
        .Field("pointsTextLabels", &B::pointsTextLabels)
        .Field("sparkles", &B::sparkles)
        .Field("championsBadge", &B::championsBadge);
}

void TBXLeaguesBadge::SetBase(int index, const TBXLeaguesTierDefinition* tier) {
    ShowOnly(leagueTierBadgeBases, index);
    // A base the template leaves without a picture takes the tier's art when
    // shown, so a badge loads only the base it draws.
    if (tier == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= leagueTierBadgeBases.size())
        return;
    // A base keeps the first picture it gets, so a later tier of the same category is drawn with
    // the base already loaded.
    if (auto* base = leagueTierBadgeBases[static_cast<std::size_t>(index)].Get();
        base && !base->GetSprite())
        if (auto sprite = LoadLeaguesSprite(GetWorld(), tier->baseSprite)) base->SetSprite(sprite);
}
void TBXLeaguesBadge::SetCrown(int index) {
    // Hiding comes before the range check, so -1 still clears the crowns before the method
    // returns.
    ShowOnly(finalGemCrownContainers, index);
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= finalGemCrownContainers.size() || i >= finalGemCrownTextures.size())
        return;
    if (auto* crown = finalGemCrownContainers[i].Get())
        GiveArtWhenShown(crown->Find<Engine::UI::Image>(), finalGemCrownTextures[i]);
}
void TBXLeaguesBadge::SetPointsContainer(int index) {
    ShowOnly(finalGemPointsContainers, index);
}

// Writes the text only; whether the label is seen depends on SetPointsContainer being given the
// same index. An index out of range is ignored.
void TBXLeaguesBadge::SetPointsLabel(int index, const std::string& text) {
    if (index >= 0 && static_cast<std::size_t>(index) < pointsTextLabels.size())
        if (auto* label = pointsTextLabels[static_cast<std::size_t>(index)].Get())
            label->SetText(text);
}

// An empty prize does not hide the laurel but gives it its default decoration; hiding takes index
// -1.
void TBXLeaguesBadge::SetLaurel(int index, const std::optional<Engine::Sprite>& prize) {
    ShowOnly(leagueTierBadgeLaurels, index);
    if (index >= 0 && static_cast<std::size_t>(index) < leagueTierBadgeLaurels.size())
        if (auto* laurel = leagueTierBadgeLaurels[static_cast<std::size_t>(index)].Get())
            laurel->SetUpDecoration(prize);
}

// Switches the prize images and returns the one now shown, or null if the template lacks it; the
// other is hidden either way. The returned image still has its earlier sprite, so the caller has
// to set a new one or hide it.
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
                                           std::int32_t tierIndex, std::int32_t championsSeries,
                                           bool showChampionsRibbon) {
    // An unknown tier leaves the badge as it was; nothing has been switched yet.
    if (!leaguesManager || tierIndex < 0) return;
    const auto& configuration = leaguesManager->leaguesConfiguration;
    const auto tiers = configuration.tierDefinitions();
    if (static_cast<std::size_t>(tierIndex) >= tiers.size()) return;
    const auto& tier = tiers[static_cast<std::size_t>(tierIndex)];
    if (!tier) return;
    // The last argument marks this as a live badge, so champions art appears only while the
    // champions capability is on.
    if (HandleChampionIcon(*leaguesManager, *tier, championsSeries, showChampionsRibbon, false))
        return;
    Engine::World& world = GetWorld();
    const std::int32_t category = configuration.FindGemCategoryIndexOfGivenTier(tierIndex);
    const bool final = configuration.IsGemTierTheFinal(category);
    // The step counts from the category's first tier. If the final category starts at tier 6, tier
    // 6 is step 0 and has no crown, while tier 8 is step 2 and shows crown 2 with the sparkles.
    const std::int32_t step =
        tierIndex - configuration.FindStartingTierOfGemTierOfGivenTier(tierIndex);
    SetBase(category, tier.get());
    const bool crowned = final && step >= 1;
    SetCrown(crowned ? step : -1);
    if (auto* s = sparkles.Get()) s->SetActive(crowned);
    // laurelSprite serves only as a switch here; the picture placed on the laurel is
    // decorationSprite, and if that is missing the laurel shows its default.
    if (!tier->laurelSprite.empty())
        SetLaurel(category, LoadLeaguesSprite(world, tier->decorationSprite));
    else
        SetLaurel(-1, std::nullopt);
    // Points belong to archived months, so a live badge clears any container an earlier setup left
    // on.
    SetPointsContainer(-1);
    if (auto* prize = GetPrizeImage(final)) {
        auto sprite = LoadLeaguesSprite(world, tier->prizeSprite);
        // GetPrizeImage has just switched the image on, so without a picture it is hidden again
        // rather than showing an earlier tier's prize.
        if (!sprite)
            prize->GetObject().SetActive(false);
        else
            prize->SetSprite(sprite);
    }
}

void TBXLeaguesBadge::SetUpLeagueBadgeIconForMonth(const TBXLeaguesManager* leaguesManager,
                                                   const TBXLeaguesSeasonsMonthArchive* month) {
    if (!leaguesManager || !month) return;
    const auto& configuration = leaguesManager->leaguesConfiguration;
    const auto tiers = configuration.tierDefinitions();
    // The clamp below needs at least one tier, since its upper bound would otherwise be -1, under
    // its lower bound.
    if (tiers.empty()) return;
    const auto count = static_cast<std::int32_t>(tiers.size());
    std::int32_t tierIndex = month->tierReached;
    std::shared_ptr<TBXLeaguesTierDefinition> tier;
    if (tierIndex >= count && month->championsSeries >= 1) {
        // A champions tier past the ladder (champions off): the champions
        // list holds it directly.
        const std::int32_t champion = tierIndex - configuration.GetStartOfChampionsTiers();
        // If champions tiers start at 12 in a ladder of 12, a reached tier of 13 gives entry 1,
        // the second champions tier. An entry outside the list leaves the badge untouched.
        const auto& champions = configuration.championsTierDefinitions();
        if (champion < 0 || champion >= static_cast<std::int32_t>(champions.size())) return;
        tier = champions[static_cast<std::size_t>(champion)];
        // The last ladder tier supplies the category and step below when HandleChampionIcon
        // declines, for example because the template has no champions badge.
        tierIndex = count - 1;
    } else {
        // An archived tier outside the ladder is still drawn, at its nearest end: in a ladder of
        // 12, 15 becomes 11 and -1 becomes 0.
        tierIndex = std::clamp(tierIndex, 0, count - 1);
        tier = tiers[static_cast<std::size_t>(tierIndex)];
    }
    if (!tier) return;
    // The last argument marks an archive, so a month spent in a champions tier keeps its champions
    // badge even with the capability off.
    if (HandleChampionIcon(*leaguesManager, *tier, month->championsSeries, true, true)) return;
    Engine::World& world = GetWorld();
    const std::int32_t category = configuration.FindGemCategoryIndexOfGivenTier(tierIndex);
    const bool final = configuration.IsGemTierTheFinal(category);
    const std::int32_t step =
        tierIndex - configuration.FindStartingTierOfGemTierOfGivenTier(tierIndex);
    SetBase(category, tier.get());
    // The final category shows the month's points in the container of its step, without a laurel;
    // step 0 has points but no crown. Other categories show a laurel and no points.
    if (final) {
        SetCrown(step >= 1 ? step : -1);
        if (auto* s = sparkles.Get()) s->SetActive(step >= 1);
        SetPointsContainer(step);
        SetPointsLabel(step, std::to_string(month->points));
        SetLaurel(-1, std::nullopt);
    } else {
        if (auto* s = sparkles.Get()) s->SetActive(false);
        SetPointsContainer(-1);
        SetCrown(-1);
        // The laurel carries the tier's prize here, unlike on a live badge, because the prize
        // image is taken by the month's picture.
        SetLaurel(category, LoadLeaguesSprite(world, tier->prizeSprite));
    }
    if (auto* prize = GetPrizeImage(final)) {
        const auto index = static_cast<std::int32_t>(month->month);
        const auto& pictures = configuration.seasonBadgeSprites;
        // Months count from 1 and the list from 0, so month 3 takes entry 2.
        if (index >= 1 && index <= static_cast<std::int32_t>(pictures.size()))
            if (auto sprite =
                    LoadLeaguesSprite(world, pictures[static_cast<std::size_t>(index - 1)]))
                prize->SetSprite(sprite);
        // The prize's material: the grandmaster one in the final category,
        // else the step's of the season materials; unchanged past their end.
        const auto& materials = configuration.seasonBadgeMaterials;
        std::string material;
        if (final)
            material = configuration.seasonBadgeGrandmasterMaterial;
        else if (step >= 0 && step < static_cast<std::int32_t>(materials.size()))
            material = materials[static_cast<std::size_t>(step)];
        if (!material.empty())
            if (auto loaded = world.GetResources().Load<Engine::Material>(
                    std::string(LEAGUES_ART_FOLDER) + material))
                prize->SetMaterial(std::move(loaded));
    }
}

// True means the whole badge has been drawn and the caller must stop; going on would show the
// ordinary pieces over it. False leaves the drawing to the caller.
bool TBXLeaguesBadge::HandleChampionIcon(const TBXLeaguesManager& leagues,
                                         const TBXLeaguesTierDefinition& tier, std::int32_t series,
                                         bool showRibbon, bool iconIsForArchive) {
    auto* badge = championsBadge.Get();
    if (!badge) return false;
    const auto* champions = dynamic_cast<const TBXChampionsTierDefinition*>(&tier);
    // The tier must be a champions definition in any case. A live badge also needs the capability
    // on, while an archived one may do with a tier number above 0 instead.
    const bool visible = champions && (leagues.isChampionsCapabilityEnabled() ||
                                       (iconIsForArchive && champions->tierNumber > 0));
    // This runs before the early return so that a badge moved from a champions tier to an ordinary
    // one loses its champions part.
    badge->GetObject().SetActive(visible);
    if (!visible) return false;
    const auto count =
        static_cast<std::int32_t>(leagues.leaguesConfiguration.championsTierDefinitions().size());
    badge->SetChampionTier(champions->GetChampionsTierNumeral(count), series, showRibbon);
    // Played only after the badge's object has been made active.
    badge->PlayShowAnimation();
    SetBase(-1, nullptr);
    SetCrown(-1);
    if (auto* s = sparkles.Get()) s->SetActive(false);
    SetLaurel(-1, std::nullopt);
    SetPointsContainer(-1);
    // Both prize images are hidden by hand, since GetPrizeImage would leave one of them shown.
    if (auto* prize = leagueTierBadgePrize.Get()) prize->GetObject().SetActive(false);
    if (auto* prize = finalGemBadgePrize.Get()) prize->GetObject().SetActive(false);
    return true;
}

}  // namespace TBX::Leagues
