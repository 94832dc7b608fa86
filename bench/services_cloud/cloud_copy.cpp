// The cloud copy of a save store of about 5,000 keys (about 200 KB of text),
// as the server-hosted client handles it: a load (Base64, gunzip, MD5 of the
// copy, parse, and the merge of every entry into the live store) and building
// the submitted copy for a save (the game manager's save chain, serialised and
// compressed). Goals: a load under 20 ms, the submitted copy under 15 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

namespace {

using KVT::Common::KVTPlayerPrefs;

constexpr int kKeys = 5000;

// A store shaped like a long-played save: counters, flags, texts and dates.
void FillStore(KVT::Common::KVTIStorageWriter& w, int salt) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "Manager" + std::to_string(i % 40) + "Entry" + std::to_string(i);
        switch (i % 4) {
            case 0:
                w.SetInt(key, i * 7 + salt);
                break;
            case 1:
                w.SetBool(key, (i + salt) % 3 == 0);
                break;
            case 2:
                w.SetString(key, "value-" + std::to_string(i * 31 + salt));
                break;
            default:
                w.SetLong(key, 1'700'000'000'000LL + i + salt);
                break;
        }
    }
}

// The app's save chain and merge chain over the 5,000 keys.
class Game : public KVT::Testing::RecordingGameManager, public KVT::Common::KVTISaveable {
public:
    Game() : RecordingGameManager("") { AddSaveable(this); }
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
    void SaveMyData(KVT::Common::KVTIStorageWriter& w) override { FillStore(w, 0); }
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    // Every counter takes the larger value, every other entry the cloud's.
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& cloud,
                               KVT::Common::KVTIStorageReader&) override {
        for (int i = 0; i < kKeys; ++i) {
            const std::string key =
                "Manager" + std::to_string(i % 40) + "Entry" + std::to_string(i);
            if (i % 4 == 0) {
                live.SetInt(key, std::max(live.GetInt(key, 0), cloud.GetInt(key, 0)));
            } else if (i % 4 == 2) {
                live.SetString(key, cloud.GetString(key, std::string()).value_or(""));
            }
        }
    }
    KVTPlayerPrefs live;
};

std::string CloudChunk() {
    KVTPlayerPrefs store;
    FillStore(store, 5);
    return store.SerializeAndCompress();
}

void BM_CloudLoadOf5000Keys(benchmark::State& state) {
    Game game;
    FillStore(game.live, 0);
    KVT::Common::KVTCloudSaveClientQVCloud client;
    const std::string chunk = CloudChunk();
    KVTPlayerPrefs empty;
    for (auto _ : state) {
        const std::string hash = KVT::Common::KVTUtil::CalcMD5(chunk);
        auto store = client.BuildPlayerPrefsFromData(chunk, false);
        game.MergeNewDataFromCloud(*store, empty);
        benchmark::DoNotOptimize(hash);
        benchmark::DoNotOptimize(store);
    }
    state.counters["chunk_bytes"] = static_cast<double>(chunk.size());
    KVTPlayerPrefs plain;
    FillStore(plain, 5);
    state.counters["store_text_bytes"] = static_cast<double>(plain.Serialize().size());
}
BENCHMARK(BM_CloudLoadOf5000Keys)->Unit(benchmark::kMillisecond);

void BM_BuildSubmittedCopyOf5000Keys(benchmark::State& state) {
    Game game;
    KVT::Common::KVTCloudSaveClientQVCloud client;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string copy = client.CreateSubmittedDataToBeSentToCloud();
        bytes = copy.size();
        benchmark::DoNotOptimize(copy);
    }
    state.counters["copy_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildSubmittedCopyOf5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
