#pragma once
// The thread behind HttpClient: one libcurl multi handle that runs every
// transfer at once and reports each finished one through a callback (called
// on the worker thread). Private to engine/net.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpCurlUrl.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine::Net {

class HttpWorker {
public:
    using DeliverFn = std::function<void(std::uint64_t id, HttpResponse response)>;

    explicit HttpWorker(DeliverFn deliver);
    // Stops the thread; transfers still running are aborted and never delivered.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // `url` is the checked, parsed form of request.url.
    void Start(std::uint64_t id, HttpRequest request, CurlUrl url);
    // Aborts the transfer without delivering it.
    void Cancel(std::uint64_t id);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine::Net
