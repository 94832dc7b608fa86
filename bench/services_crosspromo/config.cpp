// Reading a cross-promotion configuration as the manager does on a download
// or at start: parsing the document (50 tray promotions, 50 results
// promotions, 100 get-X entries: 200 creatives), building the spot records
// of both trays and putting the tray's promotions in the order of each of
// its four orderings. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/crosspromo/KVTCrossPromoJsonConfig.h"
#include "services/crosspromo/KVTCrossPromoOrdering.h"
#include "services/crosspromo/KVTCrossPromoSpotData.h"

namespace {

using namespace KVT::CrossPromotion;

// Texts, links and ids all derive from id, so no two promotions are alike. clientSortWhenInstalled
// is true for every fifth id, which is 10 of the 50 in each tray.
nlohmann::json Promo(int id) {
    return {{"id", id},
            {"titleText", "App " + std::to_string(id)},
            {"imageUrl", "https://cdn.example/p/" + std::to_string(id) + ".png"},
            {"androidBundleId", "com.quorvant.app" + std::to_string(id)},
            {"androidStoreUrl",
             "https://play.google.com/store/apps/details?id=com.quorvant.app" + std::to_string(id)},
            {"iOsStoreId", std::to_string(100000 + id)},
            {"kochavaAttribution", "https://attr.example/c?id=" + std::to_string(id)},
            {"qvxImpressionTracker", "https://t.example/i?p=" + std::to_string(id)},
            {"qvxClickTracker", "https://t.example/c?p=" + std::to_string(id)},
            {"clientSortWhenInstalled", id % 5 == 0},
            {"analyticsAppName", "app" + std::to_string(id)},
            {"creative",
             {{"id", 5000 + id}, {"url", "https://cdn.example/c/" + std::to_string(id) + ".png"}}}};
}

// Id ranges are kept apart: the tray uses 1 to 50 and the results 101 to 150, with creatives at
// 5000 plus the id, while the get-X creatives start at 9001.
std::string Configuration() {
    nlohmann::json tray = {{"badgeId", "b7"}, {"qvxTrayOpenTracker", "https://t.example/o"}};
    nlohmann::json results = {{"resetIndexId", "r3"}};
    for (int i = 1; i <= 50; ++i) {
        // The key doesn't exist at first: operator[] adds it as null, and push_back turns null
        // into an array.
        tray["promotions"].push_back(Promo(i));
        results["promotions"].push_back(Promo(100 + i));
    }
    for (int o = 0; o < 4; ++o) {
        nlohmann::json ids = nlohmann::json::array();
        // Walks the tray ids in steps of o + 3, modulo 50; the + 1 keeps them within 1 to 50. Step
        // 3 gives 1, 4, 7 and so on to 49, then 2, and meets each id once. Steps 4 and 6 give 25
        // ids twice and step 5 gives 10 ids five times, so the ordering code also meets
        // duplicates.
        for (int i = 0; i < 50; ++i) ids.push_back((i * (o + 3)) % 50 + 1);
        tray["promotionOrderings"].push_back({{"orderedPromotionIds", ids}});
    }
    nlohmann::json getx = nlohmann::json::array();
    // The timed loop doesn't read these entries after parsing, so they add to the cost of Parse
    // alone.
    for (int i = 1; i <= 100; ++i)
        getx.push_back({{"getXId", "g" + std::to_string(i)},
                        {"titleText", "Try App " + std::to_string(i)},
                        {"descriptionText", "A new game from the makers of Rummy."},
                        {"startDate", "2026-01-01"},
                        {"endDate", "2026-12-31"},
                        {"imageUrl", "https://cdn.example/g/" + std::to_string(i) + ".png"},
                        {"bundleId", "com.quorvant.g" + std::to_string(i)},
                        {"creative",
                         {{"id", 9000 + i},
                          {"url", "https://cdn.example/gc/" + std::to_string(i) + ".png"}}}});
    return nlohmann::json{
        {"validationId", "v1"}, {"getx", getx}, {"tray", tray}, {"resultscreen", results}}
        .dump();
}

void BM_ParseAndOrderConfiguration(benchmark::State& state) {
    // Built and serialised once, outside the loop, so the timing starts from finished text.
    const std::string text = Configuration();
    const KVTCrossPromoBuildContext context;
    for (auto _ : state) {
        auto config = CrossPromoJsonConfigObject::Parse(text);
        // After SkipWithError the loop has to be left at once, hence the return; no bytes counter
        // is set in that case.
        if (!config) {
            state.SkipWithError("the configuration was refused");
            return;
        }
        // Declared inside the loop so that each pass builds all 100 records anew; freeing them is
        // timed as well. The tray has to be filled before the orderings are applied to it.
        std::vector<std::shared_ptr<KVTCrossPromoSpotData>> tray, results;
        for (const auto& p : config->tray.promotions)
            tray.push_back(std::make_shared<KVTCrossPromoSpotData>(p, context));
        for (const auto& p : config->resultscreen.promotions)
            results.push_back(std::make_shared<KVTCrossPromoSpotData>(p, context));
        // Shared by the four calls below, so a value written by one reaches the next. Setting it
        // to 0 here makes each pass start alike.
        std::int32_t firstGroup = 0;
        for (const auto& ordering : config->tray.promotionOrderings)
            benchmark::DoNotOptimize(GetOrderedPromoList(tray, ordering, &firstGroup));
        // Nothing else reads the results records, so this keeps their construction from being
        // optimised away.
        benchmark::DoNotOptimize(results);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseAndOrderConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
