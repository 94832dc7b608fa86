// Loading the English string table (goal: under 20 ms) and key lookups and
// countdown texts, which must allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"

namespace {

using namespace KVT::Content;

// Start-up from scratch: read, parse and map the English table, choose the language.
void BM_LoadEnglishTable(benchmark::State& state) {
    for (auto _ : state) {
        KVTLocalization::UseEnvironment(LocalizationEnvironment::Default());
        benchmark::DoNotOptimize(KVTLocalization::englishStrings());
    }
    state.counters["keys"] = static_cast<double>(KVTLocalization::englishStrings()->Size());
}
BENCHMARK(BM_LoadEnglishTable)->Unit(benchmark::kMillisecond);

// Every framework key in turn; allocations per lookup are reported.
void BM_Lookup(benchmark::State& state) {
    KVTLocalization::UseEnvironment(LocalizationEnvironment::Default());
    const auto keys = LocKeyEntries(LocKey::Type::KVT);
    KVTLocalization::GetTranslatedValue(keys[0].value, LocKey::Type::KVT);
    std::size_t i = 0;
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        const std::string& text =
            KVTLocalization::GetTranslatedValue(keys[i].value, LocKey::Type::KVT);
        benchmark::DoNotOptimize(text.data());
        if (++i == keys.size()) i = 0;
    }
    state.counters["allocs_per_lookup"] =
        static_cast<double>(Bench::g_allocations.load() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Lookup);

// A countdown label refreshed every frame into a reused text.
void BM_CountdownText(benchmark::State& state) {
    std::string builder;
    builder.reserve(16);
    std::int32_t seconds = 0;
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        builder.clear();
        KVTLocalization::AppendTimeStringHours(seconds, builder);
        benchmark::DoNotOptimize(builder.data());
        seconds = (seconds + 37) % 360000;
    }
    state.counters["allocs_per_text"] = static_cast<double>(Bench::g_allocations.load() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_CountdownText);

}  // namespace
