// Playing preloaded hooks: a burst of card sounds each frame, each with a small
// completion, through the manager's pooled sources and requests. Reports the
// heap allocations per play after the first burst has grown the pools (the
// goal is none). The backend is a fixed-voice stand-in that allocates nothing
// itself, so the figure is the manager's own.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "bench/AllocationCounter.h"
#include "content/audio/RummyAudioManager.h"

namespace {

using namespace Engine::Audio;

class FixedVoices : public AudioBackend {
public:
    ClipId LoadClip(const std::string&) override { return ++clips_; }
    void UnloadClip(ClipId) override {}
    double ClipSeconds(ClipId) const override { return 0.05; }
    VoiceId Play(ClipId, int, float) override {
        const VoiceId id = ++next_;
        left_[id % left_.size()] = 3;
        return id;
    }
    bool IsPlaying(VoiceId v) const override { return left_[v % left_.size()] > 0; }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId v) override { left_[v % left_.size()] = 0; }
    void Update(double) override {
        for (auto& f : left_)
            if (f > 0) --f;
    }

private:
    ClipId clips_ = 0;
    VoiceId next_ = 0;
    std::array<int, 64> left_{};
};

// The hook data of the source tree: from $RUMMY_SOURCE_DIR, else next to the
// build folder the program sits in (build/bin/ -> assets/audio/).
std::string HookDataPath() {
    namespace fs = std::filesystem;
    const fs::path rel = "assets/audio/hooks.json";
    if (const char* root = std::getenv("RUMMY_SOURCE_DIR")) return (fs::path(root) / rel).string();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.parent_path();
         dir = dir.parent_path())
        if (fs::exists(dir / rel)) return (dir / rel).string();
    return rel.string();
}

void BM_PlayPreloadedHooks(benchmark::State& state) {
    const std::string data = HookDataPath();
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    if (!hooks->LoadFile(data, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Rummy::Audio::RummyAudioManager manager(std::make_unique<FixedVoices>(), std::move(hooks));
    const auto& fling = manager.audioHooks()->Hooks("flingCardSounds");
    const auto& drop = manager.audioHooks()->Hooks("playerMeldHitTableSounds");
    for (auto* h : fling) h->Preload();
    for (auto* h : drop) h->Preload();
    int completed = 0;
    auto burst = [&] {
        for (int i = 0; i < 8; ++i) {
            manager.PlayAudioHook(fling[i % fling.size()], [&completed] { ++completed; });
            manager.PlayAudioHook(drop[i % drop.size()], {}, 0.02f);
        }
        for (int f = 0; f < 6; ++f) manager.DoUpdate({0.016f, 0.016f});
    };
    burst();  // grows the pools once
    const long long before = Bench::g_allocations.load();
    long long plays = 0;
    for (auto _ : state) {
        burst();
        plays += 16;
    }
    state.counters["allocs_per_play"] =
        static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(plays);
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_PlayPreloadedHooks);

}  // namespace
