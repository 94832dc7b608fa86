// Decoding the largest bodies the wire accepts, one at each cap, into a
// "generic" message (whose body is kept whole): the longest bytes, the most
// values as lists of nils, the most values as small maps (a key and an
// allocation each), the widest map (also with keys chosen to share a hash
// bucket) and the deepest nesting. And refusing the
// body that once stalled a frame for seconds: 65,535 keys in 437 KB.
// Goal: every accepted body under 5 ms. And the whole of a client's
// handling of the longest body, decoding, checks and both log lines, as the
// room's frame pays for it.
#include <benchmark/benchmark.h>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/protocol/tests/OneBucketKeys.h"
#include "online/protocol/tests/OnlineProtocolTestGame.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineProtocolTest;
using Limits = TBXOnlineNetworkWireLimits;

const TestCodec kCodec;
const TBXOnlineNetworkContext kContext{&kCodec};

std::string LongestBytes() {
    // Texts of half the longest text, up to the byte cap.
    TBXOnlineJson inner = TBXOnlineJson::object();
    for (int i = 0;
         EncodeBody({{"messageBody", inner}}).size() + (Limits::kMaxStringBytes / 2) + 16 <
         Limits::kMaxBodyBytes;
         ++i) {
        inner["f" + std::to_string(i)] = std::string(Limits::kMaxStringBytes / 2, 'x');
    }
    return EncodeBody({{"messageTitle", "t"}, {"messageBody", inner}});
}

// The body, "messageBody", its map, and keys with lists under them.
std::string MostNils() {
    TBXOnlineJson inner = TBXOnlineJson::object();
    std::size_t values = 3;
    for (int i = 0; values + 2 + Limits::kMaxEntries <= Limits::kMaxValues; ++i) {
        inner["l" + std::to_string(i)] = std::vector<std::nullptr_t>(Limits::kMaxEntries, nullptr);
        values += 2 + Limits::kMaxEntries;
    }
    return EncodeBody({{"messageBody", inner}});
}

std::string MostSmallMaps() {
    // Each small map: itself, three keys and three values.
    TBXOnlineJson inner = TBXOnlineJson::object();
    std::size_t values = 3;
    for (int i = 0; values + 2 + 7 * 1024 <= Limits::kMaxValues; ++i) {
        TBXOnlineJson list = TBXOnlineJson::array();
        for (int m = 0; m < 1024; ++m) list.push_back({{"seat", m}, {"level", 7}, {"name", "ab"}});
        inner["l" + std::to_string(i)] = list;
        values += 2 + 7 * 1024;
    }
    return EncodeBody({{"messageBody", inner}});
}

std::string WidestMap(std::size_t keys) {
    TBXOnlineJson inner = TBXOnlineJson::object();
    for (std::size_t k = 0; k < keys; ++k) inner["key-" + std::to_string(k)] = k;
    return EncodeBody({{"messageBody", inner}});
}

std::string Deepest() {
    TBXOnlineJson body = {{"leaf", 1}};
    for (std::size_t d = 2; d < Limits::kMaxDepth; ++d) body = TBXOnlineJson{{"d", body}};
    return EncodeBody({{"messageBody", body}});
}

void Decode(benchmark::State& s, const std::string& bytes, bool accepted) {
    for (auto _ : s) {
        auto decoded = DecodeIncomingMessage("generic", bytes, kContext);
        if ((decoded.status == TBXOnlineNetworkDecodedMessage::Status::Decoded) != accepted) {
            s.SkipWithError(("unexpected outcome: " + decoded.refusal).c_str());
            return;
        }
        benchmark::DoNotOptimize(decoded);
    }
    s.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_LongestBytes(benchmark::State& s) {
    Decode(s, LongestBytes(), true);
}
BENCHMARK(BM_LongestBytes)->Unit(benchmark::kMillisecond);

void BM_MostValuesAsNils(benchmark::State& s) {
    Decode(s, MostNils(), true);
}
BENCHMARK(BM_MostValuesAsNils)->Unit(benchmark::kMillisecond);

void BM_MostValuesAsSmallMaps(benchmark::State& s) {
    Decode(s, MostSmallMaps(), true);
}
BENCHMARK(BM_MostValuesAsSmallMaps)->Unit(benchmark::kMillisecond);

void BM_WidestMap(benchmark::State& s) {
    Decode(s, WidestMap(Limits::kMaxEntries), true);
}
BENCHMARK(BM_WidestMap)->Unit(benchmark::kMillisecond);

void BM_DeepestNesting(benchmark::State& s) {
    Decode(s, Deepest(), true);
}
BENCHMARK(BM_DeepestNesting)->Unit(benchmark::kMillisecond);

// The widest map with keys chosen to share one bucket of a standard hash map.
void BM_WidestMapOfOneBucketKeys(benchmark::State& s) {
    TBXOnlineJson inner = TBXOnlineJson::object();
    for (const auto& key : OneBucketKeys(Limits::kMaxEntries)) inner[key] = 1;
    Decode(s, EncodeBody({{"messageBody", inner}}), true);
}
BENCHMARK(BM_WidestMapOfOneBucketKeys)->Unit(benchmark::kMillisecond);

void BM_RefusedMapOf65535Keys(benchmark::State& s) {
    Decode(s, WidestMap(65535), false);
}
BENCHMARK(BM_RefusedMapOf65535Keys)->Unit(benchmark::kMillisecond);

void RoomHandles(benchmark::State& s, const std::string& bytes) {
    OnlineRoomTest::ClientFixture client;
    for (auto _ : s) {
        auto decoded = DecodeIncomingMessage("generic", bytes, kContext);
        client.room->Deliver(
            std::shared_ptr<TBXOnlineNetworkMessageIn>(std::move(decoded.message)));
        client.handler.logs.clear();
    }
}

void BM_RoomHandlesLongestBytes(benchmark::State& s) {
    RoomHandles(s, LongestBytes());
}
BENCHMARK(BM_RoomHandlesLongestBytes)->Unit(benchmark::kMillisecond);

void BM_RoomHandlesMostValuesAsSmallMaps(benchmark::State& s) {
    RoomHandles(s, MostSmallMaps());
}
BENCHMARK(BM_RoomHandlesMostValuesAsSmallMaps)->Unit(benchmark::kMillisecond);

}  // namespace
