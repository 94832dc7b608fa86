/*
 * Picks which scenery holders of an element are visible and which picture each one shows. The
 * group hides its holders, seeds one generator from the element index and draws a definition; the
 * definition draws its primary holders, and each of those draws pictures for itself and perhaps
 * its secondaries. That single generator is passed by reference all the way down, so adding,
 * dropping or reordering a draw changes all scenery drawn after it.
 */
#include "events/sagamap/layout/KVTSagaMapImageHolder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace KVT::SagaMap {
namespace {

// An index drawn uniformly from 0 to count - 1.
std::size_t SelectRandom(KVTSagaMapSceneryRandom& random, std::size_t count) {
    // Callers return early on an empty list, so count is at least 1 here.
    return static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(count)));
}

}  // namespace

bool KVTSagaMapImageHolderConfiguration::ShouldBeEmpty(std::int64_t argSegmentIndex) const {
    if (emptySpaceMask.empty()) return false;
    const auto n = static_cast<std::int64_t>(emptySpaceMask.size());
    // The second remainder brings negative indices into range: with 4 entries, -1 gives -1, then
    // 3, the last entry.
    return emptySpaceMask[static_cast<std::size_t>(((argSegmentIndex % n) + n) % n)];
}

const std::vector<std::string>& KVTSagaMapImageHolderConfiguration::SpritesOf(
    SagaMapImageHolderType holderType) const {
    switch (holderType) {
        case SagaMapImageHolderType::A:
            return a_Sprites;
        case SagaMapImageHolderType::B:
            return b_Sprites;
        case SagaMapImageHolderType::C:
            return c_Sprites;
        case SagaMapImageHolderType::D:
            return d_Sprites;
        case SagaMapImageHolderType::E:
            return e_Sprites;
        case SagaMapImageHolderType::F:
            return f_Sprites;
        case SagaMapImageHolderType::G:
            return g_Sprites;
        case SagaMapImageHolderType::H:
            return h_Sprites;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    throw std::out_of_range("holderType");
}

std::vector<std::string>& KVTSagaMapImageHolderConfiguration::SpritesOf(
    SagaMapImageHolderType holderType) {
    // Reuses the const lookup; the cast only takes off the const added by as_const, as this
    // overload runs on a non-const object.
    return const_cast<std::vector<std::string>&>(std::as_const(*this).SpritesOf(holderType));
}

const std::string& KVTSagaMapImageHolderConfiguration::GetRandomSprite(
    SagaMapImageHolderType holderType, KVTSagaMapSceneryRandom& argRandom) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    const auto& sprites = SpritesOf(holderType);
    if (sprites.empty()) return kNone;
    return sprites[SelectRandom(argRandom, sprites.size())];
}

void KVTSagaMapImageHolder::RandomizeImage(KVTSagaMapSceneryRandom& argRandom,
                                           const KVTSagaMapImageHolderConfiguration& argConfig) {
    sprite = argConfig.GetRandomSprite(holderType, argRandom);
}

void KVTSagaMapImageHolder::Randomize(KVTSagaMapSceneryRandom& argRandom,
                                      const KVTSagaMapImageHolderConfiguration& argConfig,
                                      bool argSkipSecondary) {
    SetVisibility(true);
    RandomizeImage(argRandom, argConfig);
    // Skipped secondaries keep the visibility they had, which is hidden when the group has just
    // cleared its holders.
    if (argSkipSecondary) return;
    for (auto* holder : secondaryImageHoldersRequired) {
        if (!holder) continue;
        holder->SetVisibility(true);
        // Secondaries get only a picture, not a full Randomize, so their own secondary lists are
        // not followed.
        holder->RandomizeImage(argRandom, argConfig);
    }
    for (auto* holder : secondaryImageHoldersRandomized) {
        if (!holder) continue;
        // The coin is drawn even when the holder ends up hidden, while a picture is drawn only for
        // a shown one.
        const bool shown = argRandom.Next(2) == 1;
        holder->SetVisibility(shown);
        if (shown) holder->RandomizeImage(argRandom, argConfig);
    }
}

void SagaMapImageHolderDefinition::Randomize(
    KVTSagaMapSceneryRandom& random, const KVTSagaMapImageHolderConfiguration& config) const {
    int count = minPrimaryVisible;
    // Limits of 1 and 1 use no draw for the count; other equal limits, such as 2 and 2, still use
    // one. Limits may come in either order: 3 and 1 draw from 1 to 3.
    if (!(minPrimaryVisible == 1 && maxPrimaryVisible == 1)) {
        const int lo = std::min(minPrimaryVisible, maxPrimaryVisible);
        const int hi = std::max(minPrimaryVisible, maxPrimaryVisible);
        // Both limits included (the upper one is exclusive to the generator).
        count =
            hi < std::numeric_limits<int>::max() ? random.Next(lo, hi + 1) : random.Next(lo, hi);
    }
    if (primaryImageHolders.empty()) return;
    if (count == 1) {
        if (auto* holder = primaryImageHolders[SelectRandom(random, primaryImageHolders.size())])
            holder->Randomize(random, config, false);
        return;
    }
    // A shuffled copy: each holder gets a random key, sorted by key.
    std::vector<std::pair<double, KVTSagaMapImageHolder*>> keyed;
    keyed.reserve(primaryImageHolders.size());
    for (auto* holder : primaryImageHolders) keyed.emplace_back(random.NextDouble(), holder);
    // Stable, so holders with equal keys keep their list order and the result does not depend on
    // the library's sort.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A count of zero or less shows nothing, and one above the list size shows every holder.
    const int n = std::clamp(count, 0, static_cast<int>(keyed.size()));
    for (int i = 0; i < n; ++i)
        if (auto* holder = keyed[static_cast<std::size_t>(i)].second)
            holder->Randomize(random, config, i > 0 && !randomizeAllSecondaryHolders);
}

void KVTSagaMapImageHolderGroupLogic::Randomize(std::int64_t argPathElementIndex) {
    if (doNotRandomize) return;
    // Hiding comes before the early returns, so a masked element, or one without a configuration
    // or definitions, ends up bare instead of keeping its former scenery.
    for (auto& holder : holders) holder->SetVisibility(false);
    if (!config || config->ShouldBeEmpty(argPathElementIndex)) return;
    if (imageHolderDefinitions.empty()) return;
    KVTSagaMapSceneryRandom random(static_cast<std::int32_t>(argPathElementIndex));
    const auto& definition =
        imageHolderDefinitions[SelectRandom(random, imageHolderDefinitions.size())];
    definition.Randomize(random, *config);
}

}  // namespace KVT::SagaMap
