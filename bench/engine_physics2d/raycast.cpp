// One touch's ray against the memory game's board: 24 card boxes in a grid,
// turned half over like cards showing their backs, in a world that also holds
// 200 objects without colliders; the nearest 4 hits on one layer are kept.
// And the transform sync a scrolling map asks for each moving frame: the
// mirror of a map placing its 30 node colliders, among 200 other objects.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocationCounter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TransformSync2D.h"

namespace {

Engine::WorldSettings NoFiles() {
    Engine::WorldSettings settings;
    settings.resourceRoot = "no-resources";
    settings.filesFolder = "no-files";
    return settings;
}

// 200 objects without colliders around what is measured.
void AddScenery(Engine::World& world) {
    for (int i = 0; i < 200; ++i) world.CreateObject("scenery");
}

void BM_RayAgainstMemoryBoard(benchmark::State& state) {
    Engine::World world(NoFiles());
    AddScenery(world);
    Engine::Object& board = world.CreateObject("board");
    for (int k = 0; k < 24; ++k) {
        Engine::Object& card = world.CreateObject("card", board);
        card.SetLayer(12);
        card.GetTransform().SetLocalPosition({(k % 5) * 1.0f, (k / 5) * 1.4f, 0.0f});
        card.GetTransform().SetLocalEulerAngles({0, 180, 0});
        card.GetTransform().SetLocalScale({1.2f, 1.2f, 0.0f});
        card.Add<Engine::BoxCollider2D>().size = {0.7f, 1.0f};
    }
    Engine::Physics2D physics(world);
    std::array<Engine::RaycastHit2D, 4> hits{};
    const Engine::Ray ray({2.1f, 2.9f, -10.0f}, Engine::Vector3::Forward());
    for (auto _ : state) {
        const int n = physics.GetRayIntersectionNonAlloc(ray, hits, 1000.0f,
                                                         Engine::Physics2D::LayerMask(12));
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RayAgainstMemoryBoard)->Unit(benchmark::kMicrosecond);

// Places its children one step further along x at each sync.
class NodeMirror : public Engine::TransformSync2D {
public:
    void SyncTransforms2D() override {
        step_ += 0.01f;
        for (Engine::Object& node : GetObject().Children())
            node.GetTransform().SetLocalPosition({step_, 0, 0});
    }

private:
    float step_ = 0.0f;
};

void BM_SyncTransformsOfAScrollingMap(benchmark::State& state) {
    Engine::World world(NoFiles());
    AddScenery(world);
    Engine::Object& map = world.CreateObject("map");
    for (int k = 0; k < 30; ++k)
        world.CreateObject("node", map).Add<Engine::BoxCollider2D>().size = {1.1f, 1.1f};
    map.Add<NodeMirror>();
    Engine::Physics2D physics(world);
    physics.SyncTransforms();
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) physics.SyncTransforms();
    state.counters["allocations"] = static_cast<double>(Bench::g_allocations.load() - before);
}
BENCHMARK(BM_SyncTransformsOfAScrollingMap)->Unit(benchmark::kMicrosecond);

}  // namespace
