// The frame loop's REST step (the HTTP client's reply poll) while 100 REST
// requests are in flight to a loopback server that holds every reply back:
// the poll must never wait on the network. Goal: under 0.1 ms per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "services/rest/KVTNetworkingManager.h"

namespace {

using namespace KVT::Common;

void BM_RestPollWith100InFlight(benchmark::State& state) {
    Engine::Net::Testing::LoopbackHttpServer server([](const auto&) {
        Engine::Net::Testing::ServerReply reply;
        reply.delay = std::chrono::minutes(5);  // cut short when the server stops
        return reply;
    });
    Engine::Net::HttpClient client;
    KVTNetworkingManager manager(&client);
    std::vector<KVTRESTRequestHandle> requests;
    const std::vector<KVTRESTParameter> parameters{
        {"c", "US", KVTRESTParameter::KVTParameterType::QueryString},
        {"r", "CCPA", KVTRESTParameter::KVTParameterType::QueryString}};
    for (int i = 0; i < 100; ++i) {
        requests.push_back(KVTNetworkingManager::ExecuteAsyncRESTRequest(
            KVTRESTMethod::GET, server.Url(""), "/consent", [](const KVTRESTResponse&) {},
            parameters, KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS));
    }
    for (auto _ : state) benchmark::DoNotOptimize(client.Update());
    state.counters["in_flight"] = static_cast<double>(client.PendingCount());
    for (auto& r : requests) {
        if (r) r->Cancel();
    }
}
BENCHMARK(BM_RestPollWith100InFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
