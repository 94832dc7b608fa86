/*
 * Picks the pictures for one element index: ChooseScenery seeds one generator from the index,
 * draws a definition and hands it to a Dresser, which draws the primaries and lets them bring
 * their secondaries. All draws share that generator, so adding, dropping or reordering one changes
 * the picks after it for the same index. Entries start hidden, and when several holders name the
 * same secondary, the last write wins.
 */
#include "events/sagamap/layout/KVTSceneryChoice.h"

#include <algorithm>
#include <random>

namespace KVT::SagaMap {
namespace {

using Random = std::mt19937;

int Draw(Random& random, int count) {
    if (count <= 0) return -1;
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

class Dresser {
public:
    Dresser(const KVTSceneryGroup& g, const KVTImageHolderConfiguration& c, KVTSceneryResult& r,
            Random& random)
        : group_(g), config_(c), result_(r), random_(random) {}

    void Holder(int id, bool skipSecondary) {
        if (id < 0 || id >= static_cast<int>(group_.holders.size())) return;
        const auto& spec = group_.holders[id];
        Show(id);
        if (skipSecondary) return;
        for (int s : spec.secondaryRequired) Show(s);
        for (int s : spec.secondaryRandomized) {
            if (Draw(random_, 2) == 1)
                Show(s);
            else
                Hide(s);
        }
    }

    void Definition(const KVTImageHolderDefinition& d) {
        int count = d.minPrimaryVisible;
        // Only bounds of exactly 1 and 1 skip this draw; 2 and 2 still go through it. The bounds
        // are ordered first because the distribution requires low <= high.
        if (!(d.minPrimaryVisible == 1 && d.maxPrimaryVisible == 1)) {
            const int lo = std::min(d.minPrimaryVisible, d.maxPrimaryVisible);
            const int hi = std::max(d.minPrimaryVisible, d.maxPrimaryVisible);
            count = std::uniform_int_distribution<int>(lo, hi)(random_);
        }
        // Must come before the draw below: Draw gives -1 for an empty list, which would then be
        // used as an index.
        if (d.primaryImageHolders.empty()) return;
        if (count == 1) {
            Holder(d.primaryImageHolders[Draw(random_,
                                              static_cast<int>(d.primaryImageHolders.size()))],
                   false);
            return;
        }
        // Shuffle by random keys, then dress the first `count`.
        std::vector<std::pair<float, int>> keyed;
        keyed.reserve(d.primaryImageHolders.size());
        std::uniform_real_distribution<float> key(0.0f, 1.0f);
        for (int id : d.primaryImageHolders) keyed.emplace_back(key(random_), id);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Bounds of 2 to 5 over three holders can show at most three, and a negative count shows
        // none.
        const int n = std::clamp(count, 0, static_cast<int>(keyed.size()));
        for (int i = 0; i < n; ++i)
            Holder(keyed[i].second, i > 0 && !d.randomizeAllSecondaryHolders);
    }

private:
    void Show(int id) {
        // ChooseScenery sizes pictures to the holders, so this check also covers the holder lookup
        // below.
        if (id < 0 || id >= static_cast<int>(result_.pictures.size())) return;
        const auto type = static_cast<int>(group_.holders[id].holderType);
        // A count of 0 makes Draw return -1, which is raised to 0, so the holder still shows, with
        // index 0.
        const int count = (type >= 0 && type < 8) ? config_.spriteCounts[type] : 0;
        result_.pictures[id] = std::max(Draw(random_, count), 0);
    }
    void Hide(int id) {
        if (id >= 0 && id < static_cast<int>(result_.pictures.size())) result_.pictures[id].reset();
    }

    const KVTSceneryGroup& group_;
    const KVTImageHolderConfiguration& config_;
    KVTSceneryResult& result_;
    Random& random_;
};

}  // namespace

bool KVTImageHolderConfiguration::ShouldBeEmpty(std::int64_t elementIndex) const {
    if (emptySpaceMask.empty()) return false;
    const auto n = static_cast<std::int64_t>(emptySpaceMask.size());
    // Wraps negative indices too: with a mask of 3 entries, index -1 gives -1, then 2, then 2.
    return emptySpaceMask[static_cast<std::size_t>(((elementIndex % n) + n) % n)];
}

KVTSceneryResult ChooseScenery(const KVTSceneryGroup& group,
                               const KVTImageHolderConfiguration& config,
                               std::int64_t elementIndex) {
    KVTSceneryResult result;
    if (group.doNotRandomize) return result;
    result.changed = true;
    // Filled before the early return, so a bare element reports a change with every holder hidden.
    result.pictures.assign(group.holders.size(), std::nullopt);
    if (config.ShouldBeEmpty(elementIndex) || group.definitions.empty()) return result;
    Random random(static_cast<std::uint32_t>(elementIndex));
    Dresser dresser(group, config, result, random);
    const auto& definition =
        group.definitions[Draw(random, static_cast<int>(group.definitions.size()))];
    dresser.Definition(definition);
    return result;
}

}  // namespace KVT::SagaMap
