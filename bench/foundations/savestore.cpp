// Save then load of the save store with 1k, 5k and 20k mixed entries:
// serialise, encrypt, Base64 and write the files; read, decrypt and
// deserialise them back. The parts are measured on their own as well.
// BM_SaveOnMainThread is what a save costs the frame: the text taken and
// handed to the save writer (its writing is waited for outside the timing);
// BM_SaveWritten is the whole save, writer included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"

using KVT::Common::KVTPlayerPrefs;

namespace {

// A folder of its own, the engine preferences in it, and a benchmark key.
struct Environment {
    // mkdtemp writes the unique suffix over the X's, so the template has to be a writable array
    // and not a pointer to a literal. The cipher key and the data folder are set up here, which is
    // why a benchmark creates its Environment before its stores.
    Environment() {
        char tmpl[] = "/tmp/kvt_bench_XXXXXX";
        folder = ::mkdtemp(tmpl);
        KVT::Platform::KVTAppConfiguration config;
        config.SetString(KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY,
                         "62656e63684b6579");
        KVT::Platform::KVTAppConfiguration::Install(config);
        KVT::Platform::KVTAppFolders::SetPersistentDataPath(folder);
        KVT::Platform::KVTEnginePreferences::Install(
            std::make_shared<KVT::Platform::KVTPreferenceStore>(folder + "/engine_prefs.txt"));
    }
    // The engine preferences are uninstalled before their folder is deleted. In the benchmarks the
    // Environment is the first local, so it is destroyed last, after the stores that use the
    // folder.
    ~Environment() {
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

// Entries like the managers write: counters, flags, ratios, dates, ids and texts.
void Fill(KVTPlayerPrefs& store, int count) {
    // The index is part of each key, so count calls give count distinct entries under 40 name
    // prefixes. For i = 43 the key is KVTManager3.Section.Key43, and 43 % 6 = 1 picks the flag,
    // which is false because 43 % 4 = 3.
    for (int i = 0; i < count; ++i) {
        const std::string key =
            "KVTManager" + std::to_string(i % 40) + ".Section.Key" + std::to_string(i);
        switch (i % 6) {
            case 0:
                store.SetInt(key, i * 37);
                break;
            case 1:
                // The indices that get here are 1, 7, 13, 19 and so on, whose remainder by 4
                // alternates between 1 and 3, so the flags alternate between true and false.
                store.SetBool(key, i % 4 == 1);
                break;
            case 2:
                store.SetFloat(key, static_cast<float>(i) * 0.37f);
                break;
            case 3:
                // Needs a full 64-bit integer: the value is above 2^53, so a double could not hold
                // each of these neighbouring numbers exactly. Adding i stays far below the 64-bit
                // limit.
                store.SetLong(key, 5247089433224806624ll + i);
                break;
            case 4:
                store.SetString(key, "name " + std::to_string(i) + " : with; marks");
                break;
            default:
                store.SetString(key, "3,7,12,44,5,0,19;" + std::to_string(i));
                break;
        }
    }
}

// Each iteration saves, waits for the writer and then loads into a new store on the same folder.
// Without the wait the load could run before the files are written. The new store starts without
// the entries of the saving one, so what it holds comes from the load.
void BM_SaveThenLoad(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store(env.folder);
    Fill(store, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        store.SetInt("tick", static_cast<int>(state.iterations()));
        if (!store.SavePrefs() || !store.WaitForSaves()) state.SkipWithError("save failed");
        KVTPlayerPrefs loaded(env.folder);
        loaded.LoadPrefs();
        // Despite its name this holds the number of loaded entries, reported as "entries". A
        // complete load for Arg(1000) gives 1001: the 1000 from Fill and "tick".
        bytes = loaded.GetDictionary().Size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["entries"] = static_cast<double>(bytes);
}

void BM_SaveOnMainThread(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store(env.folder);
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        store.SetInt("tick", static_cast<int>(state.iterations()));
        if (!store.SavePrefs()) state.SkipWithError("save failed");
        // The wait still runs in every iteration, only untimed, so the next save does not start
        // while the previous one is being written.
        state.PauseTiming();
        if (!store.WaitForSaves()) state.SkipWithError("save not written");
        state.ResumeTiming();
    }
}

// Does the same saving work as BM_SaveThenLoad without the load, so the difference between the two
// is roughly the cost of reading the files back.
void BM_SaveWritten(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store(env.folder);
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        store.SetInt("tick", static_cast<int>(state.iterations()));
        if (!store.SavePrefs() || !store.WaitForSaves()) state.SkipWithError("save failed");
    }
}

// The store has no folder because only the conversion in memory is measured. The Environment is
// still needed to install the cipher key, whereas BM_Serialize runs without one. Comparing the two
// shows what encryption adds to the plain text.
void BM_SerializeAndEncrypt(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store;
    Fill(store, static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        std::string blob = store.SerializeAndEncrypt();
        size = blob.size();
        benchmark::DoNotOptimize(blob);
    }
    state.counters["blob_bytes"] = static_cast<double>(size);
}

// The blob is built once, outside the timing. Every iteration reads it into an empty store, so
// creating and destroying that store is part of the measured time.
void BM_DecryptAndDeserialize(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store;
    Fill(store, static_cast<int>(state.range(0)));
    const std::string blob = store.SerializeAndEncrypt();
    for (auto _ : state) {
        KVTPlayerPrefs loaded;
        if (!loaded.DecryptAndDeserialize(blob)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded);
    }
}

void BM_Serialize(benchmark::State& state) {
    KVTPlayerPrefs store;
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = store.Serialize();
        benchmark::DoNotOptimize(text);
    }
}

// Reads the plain text form, so the gap to BM_DecryptAndDeserialize is the cost of decrypting.
void BM_Deserialize(benchmark::State& state) {
    KVTPlayerPrefs store;
    Fill(store, static_cast<int>(state.range(0)));
    const std::string text = store.Serialize();
    for (auto _ : state) {
        KVTPlayerPrefs loaded;
        if (!loaded.Deserialize(text)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded);
    }
}

void BM_SerializeAndCompress(benchmark::State& state) {
    Environment env;
    KVTPlayerPrefs store;
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string blob = store.SerializeAndCompress();
        benchmark::DoNotOptimize(blob);
    }
}

}  // namespace

BENCHMARK(BM_SaveThenLoad)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// The count is fixed because paused time does not count towards the library's minimum running
// time: with a short timed part it could choose a very large number of saves, each with its full
// untimed wait.
BENCHMARK(BM_SaveOnMainThread)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWritten)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeAndEncrypt)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptAndDeserialize)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialize)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deserialize)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeAndCompress)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
