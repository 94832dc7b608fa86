// The events hub's hot paths. Goals: one frame of the hub with six
// registered test kinds (their status checks, and the in-game button's
// countdown text made once per whole second of the clock) under 20 us and
// without allocation in steady state; building the reward collection's year
// pages from three years of archives of six kinds under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsRewardCollectionElements.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"

namespace {

using namespace KVT::Events;
using namespace KVT::Events::Testing;

template <int Tag>
using Kind = TestEventsManagerOf<Tag>;

std::shared_ptr<TestDefinitions> Definitions() {
    auto d = std::make_shared<TestDefinitions>();
    for (int i = 0; i < 3; ++i)
        d->eventDefinitions.push_back(std::make_shared<TestDefinition>(11 + i, "E"));
    return d;
}

void SetNow(DateTime local) {
    const DateTime utc = DateTime::SpecifyKind(local, DateTimeKind::Local).ToUniversalTime();
    KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
}

// Six kinds under one hub, each with an active, an upcoming and an expired
// event and three years of weekly archives.
struct SixKinds {
    std::shared_ptr<TestDefinitions> definitions = Definitions();
    KVTEventsHubManager hub;
    Kind<0> k0{DateTime(2023, 1, 2), "K0"};
    Kind<1> k1{DateTime(2023, 1, 3), "K1"};
    Kind<2> k2{DateTime(2023, 1, 4), "K2"};
    Kind<3> k3{DateTime(2023, 1, 5), "K3"};
    Kind<4> k4{DateTime(2023, 1, 6), "K4"};
    Kind<5> k5{DateTime(2023, 1, 7), "K5"};

    SixKinds() {
        SetNow(DateTime(2026, 1, 10, 12, 0, 0));
        Place(k0), Place(k1), Place(k2), Place(k3), Place(k4), Place(k5);
        KVT::Common::KVTDictionaryStorage empty;
        hub.LoadMyData(empty);
        hub.DoFirstUpdate();
    }
    template <typename K>
    int Place(K& k) {
        k.definitions = definitions;
        k.eventDefinitionCollection = definitions;
        hub.AddEventKindInScene(k);
        for (int week = 0; week < 156; ++week) {
            auto e =
                k.Make(static_cast<std::size_t>(week % 3), DateTime(2023, 1, 2).AddDays(7.0 * week),
                       DateTime(2023, 1, 9).AddDays(7.0 * week));
            if (week % 2 == 0) static_cast<TestRewardsStatus*>(e->GetRewardsStatus())->Earn(1);
            k.RecordEventArchive(*e);
        }
        return 0;
    }
};

void HubFrameWithSixKinds(benchmark::State& state) {
    SixKinds world;
    auto shown = world.hub.GetEventToShowOnPlayfieldButton();
    long long shownSecond = -1;
    std::string text;
    const KVT::Common::KVTTimeVals frame{1.0f / 60, 1.0f / 60};
    for (int i = 0; i < 200; ++i) world.hub.DoUpdate(frame);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        world.hub.DoUpdate(frame);
        const long long second =
            KVT::Common::KVTDateTime::Now().Ticks() / KVT::System::TimeSpan::TicksPerSecond;
        if (second != shownSecond) {
            shownSecond = second;
            text = world.hub.GetTimeLeftString(shown.get(), false, true);
        }
        benchmark::DoNotOptimize(text);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(HubFrameWithSixKinds);

void RewardCollectionFromThreeYearsOfSixKinds(benchmark::State& state) {
    SixKinds kinds;
    Engine::World world;
    auto& elements = world.CreateObject("Rewards").Add<UI::KVTEventsRewardCollectionElements>();
    for (auto _ : state) {
        elements.SetRewardCollectionData(nullptr, kinds.hub.GetEventsRewardCollectionData());
        elements.SetRewardsPageYearToShow(KVT::Common::KVTDateTime::Now().AddYears(-1));
        benchmark::DoNotOptimize(elements.rowCount());
    }
}
BENCHMARK(RewardCollectionFromThreeYearsOfSixKinds)->Unit(benchmark::kMicrosecond);

}  // namespace
