/*
 * Runs HTTP transfers on one thread that drives a libcurl multi handle. Start and Cancel append to
 * lists under a mutex and wake that thread; its loop swaps the lists out, configures new
 * transfers, removes cancelled ones and lets libcurl feed OnBody and OnHeader. Finish turns each
 * ended transfer into a response, which leaves through the deliver callback. Transfers stay at one
 * heap address throughout, because libcurl holds raw pointers to them.
 */
#include "engine/net/HttpWorker.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/prefs/KVTFileIO.h"

namespace Engine::Net {
namespace {

// Reply headers beyond this much are refused, as a body beyond its cap is.
constexpr std::size_t kMaxHeaderBytes = 64u * 1024u;

// Everything one request needs, held by a unique_ptr from Start until it ends. libcurl keeps
// pointers to this object, its address handle, its error buffer and its request body, so none of
// them may move or change while the easy handle is in use.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    CurlUrl url;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    std::size_t headerBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
    // The download's partial file ("<downloadPath>.part") while it is written.
    std::FILE* file = nullptr;
    std::size_t fileBytes = 0;
    bool fileWriteFailed = false;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    std::string PartPath() const { return request.downloadPath + ".part"; }

    // Closes the partial file; keeps it as the download when `keep`, else removes it.
    bool CloseFile(bool keep) {
        if (!file) return false;
        // fclose flushes what is still buffered, so a full disk may show up only here; a failed
        // close therefore counts as a failed download.
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        std::error_code ec;
        if (keep && closed) {
            // The partial file lies in the target's own directory, so the rename replaces the
            // target in one step.
            std::filesystem::rename(PartPath(), request.downloadPath, ec);
            if (!ec) return true;
        }
        std::filesystem::remove(PartPath(), ec);
        return false;
    }

    // Also runs for cancelled and failed transfers, whose partial file is deleted here. The easy
    // handle goes before the header list it refers to, and the address handle is freed after both,
    // as a member.
    ~Transfer() {
        CloseFile(false);
        if (easy) Curl().easy_cleanup(easy);
        if (headerList) Curl().slist_free_all(headerList);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    const std::size_t received = t->file ? t->fileBytes : t->response.body.size();
    // Subtracting from the cap cannot wrap, since each earlier piece was checked before it was
    // stored, whereas adding the lengths could. With a cap of 100 and 90 bytes received, a piece
    // of 10 is taken and one of 11 aborts.
    if (length > t->request.maxBodyBytes - received) {
        t->bodyTooLarge = true;
        return 0;  // anything but `length` aborts the transfer
    }
    if (t->file) {
        if (std::fwrite(data, 1, length, t->file) != length) {
            t->fileWriteFailed = true;
            return 0;
        }
        t->fileBytes += length;
        return length;
    }
    t->response.body.append(data, length);
    return length;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// libcurl passes one complete header line per call, with its line end and without a closing NUL.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // Not reset at a new status line, so interim replies count towards the same limit.
    t->headerBytes += length;
    if (t->headerBytes > kMaxHeaderBytes) {
        t->headersTooLarge = true;
        return 0;
    }
    std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        // A new status line (after an interim "100 Continue"): start afresh.
        t->response.headers.clear();
        return length;
    }
    const auto colon = line.find(':');
    // The blank line that closes the headers has no colon and is passed over here; returning
    // `length` lets the transfer go on.
    if (colon == std::string_view::npos || colon == 0) return length;
    t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return length;
}

// Starts from an empty response, so body bytes and headers that had already arrived are not passed
// on with an error.
HttpResponse Failure(HttpResult result, std::string error, long status = 0) {
    HttpResponse r;
    r.result = result;
    r.status = status;
    r.error = std::move(error);
    return r;
}

// Prepares the easy handle; empty on success, else why it could not be.
std::string Configure(Transfer& t) {
    // Stored in the transfer at once, so that each early return below leaves the clean-up to
    // ~Transfer.
    t.easy = Curl().easy_init();
    if (!t.easy) return "could not create a transfer";
    CURL* e = t.easy;
    const HttpRequest& r = t.request;

    // Never follow redirects (the address check covers only the first address),
    // never speak anything but HTTP(S), and keep certificate checks as they are: on.
    bool ok =
        Curl().easy_setopt(e, CURLOPT_CURLU, t.url.get()) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1") == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count())) ==
            CURLE_OK &&
        // A HEAD reads no body, so the size it announces is never refused.
        Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(
                               r.method == HttpMethod::Head
                                   ? 0
                                   : std::min<std::size_t>(r.maxBodyBytes,
                                                           static_cast<std::size_t>(INT64_MAX)))) ==
            CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer.data()) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_HEADERDATA, &t) == CURLE_OK &&
        Curl().easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    if (!ok) return "could not configure the transfer";

    // No "Expect: 100-continue" round trip before a large body.
    t.headerList = Curl().slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : r.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact; overwriting t.headerList
        // before the test would leak that list.
        curl_slist* next = Curl().slist_append(t.headerList, line.c_str());
        if (!next) return "out of memory";
        t.headerList = next;
    }
    if (!t.headerList || Curl().easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList) != CURLE_OK) {
        return "could not set the request headers";
    }

    // PUT sends its body as POST does, under its own verb (no upload callback).
    if (r.method == HttpMethod::Post || r.method == HttpMethod::Put) {
        // The explicit size lets a body with NUL bytes go out whole. POSTFIELDS copies nothing, so
        // r.body must stay as it is until the transfer ends.
        ok = Curl().easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK &&
             Curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                static_cast<curl_off_t>(r.body.size())) == CURLE_OK &&
             Curl().easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data()) == CURLE_OK &&
             (r.method == HttpMethod::Post ||
              Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT") == CURLE_OK);
    } else if (r.method == HttpMethod::Head) {
        ok = Curl().easy_setopt(e, CURLOPT_NOBODY, 1L) == CURLE_OK;
    } else {
        ok = Curl().easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
             (r.method == HttpMethod::Get ||
              Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE") == CURLE_OK);
    }
    if (!ok) return "could not set the request method";

    // Done last, so a request that fails any earlier step leaves no partial file behind.
    if (!r.downloadPath.empty()) {
        // A fresh file: never through a link or onto a pipe left under the name.
        const int fd = KVT::Platform::CreateFreshFile(t.PartPath());
        t.file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
        // fdopen takes over the descriptor only when it succeeds; otherwise it must be closed
        // here.
        if (fd >= 0 && !t.file) ::close(fd);
        if (!t.file) return "could not open the download file";
    }
    return {};
}

// Looks at the flags before the general libcurl code, because a callback that aborts shows up
// there merely as a write error, without the cause.
HttpResponse Finish(Transfer& t, CURLcode code) {
    long status = 0;
    Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // The libcurl code covers a reply whose announced length is over the cap, for which OnBody may
    // not have run at all.
    if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return Failure(
            HttpResult::Error,
            "reply body larger than " + std::to_string(t.request.maxBodyBytes) + " bytes", status);
    }
    if (t.headersTooLarge) return Failure(HttpResult::Error, "reply headers too large", status);
    if (t.fileWriteFailed)
        return Failure(HttpResult::Error, "could not write the download file", status);
    // A time-out while connecting ends here too, so it leaves couldNotConnect false.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return Failure(HttpResult::TimedOut, "timed out", status);
    }
    if (code != CURLE_OK) {
        std::string error = Curl().easy_strerror(code);
        if (t.errorBuffer[0] != '\0') error += std::string(": ") + t.errorBuffer.data();
        HttpResponse failed = Failure(HttpResult::Error, std::move(error), status);
        failed.couldNotConnect = code == CURLE_COULDNT_RESOLVE_HOST ||
                                 code == CURLE_COULDNT_RESOLVE_PROXY ||
                                 code == CURLE_COULDNT_CONNECT;
        return failed;
    }
    // CloseFile(false) returns false as well, hence the second look at the status: a 404 loses its
    // partial file and still ends as Completed, while a 200 whose rename fails becomes an error.
    if (t.file && !t.CloseFile(status >= 200 && status < 300) && status >= 200 && status < 300) {
        return Failure(HttpResult::Error, "could not write the download file", status);
    }
    HttpResponse r = std::move(t.response);
    r.result = HttpResult::Completed;
    r.status = status;
    r.error.clear();
    return r;
}

}  // namespace

// `mutex` guards `incoming`, `cancels` and `stopping`. `multi` is set before the thread starts;
// while it runs, other threads use it only for multi_wakeup, which libcurl allows from any thread.
struct HttpWorker::State {
    explicit State(DeliverFn d) : deliver(std::move(d)) {}

    DeliverFn deliver;
    CURLM* multi = nullptr;

    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<std::uint64_t> cancels;
    bool stopping = false;

    // Worker thread only.
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> running;

    std::thread thread;

    // A wake-up sent while the worker is not polling makes its next poll return at once, so it is
    // not lost.
    void Wake() {
        if (multi) Curl().multi_wakeup(multi);
    }

    void Remove(std::uint64_t id) {
        auto it = running.find(id);
        if (it == running.end()) return;
        // libcurl wants the easy handle out of the multi handle before it is cleaned up, which the
        // erase does through ~Transfer.
        Curl().multi_remove_handle(multi, it->second->easy);
        running.erase(it);
    }

    // On failure the error is delivered at once and the transfer is freed on return, without
    // entering `running`.
    void Begin(std::unique_ptr<Transfer> t) {
        std::string error = Configure(*t);
        if (error.empty() && Curl().multi_add_handle(multi, t->easy) != CURLM_OK) {
            error = "could not start the transfer";
        }
        if (!error.empty()) {
            deliver(t->id, Failure(HttpResult::Error, std::move(error)));
            return;
        }
        const std::uint64_t id = t->id;
        running.emplace(id, std::move(t));
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> started;
        std::vector<std::uint64_t> cancelled;
        for (;;) {
            {
                // Held just for the swaps, so Start and Cancel do not wait for network work or for
                // deliver.
                std::lock_guard lock(mutex);
                if (stopping) break;
                started.swap(incoming);
                cancelled.swap(cancels);
            }
            // A request cancelled before it began is dropped with the others.
            for (auto& t : started) {
                // If request 7 is started and cancelled before this pass, it is skipped here and
                // Remove(7) then finds nothing.
                if (std::find(cancelled.begin(), cancelled.end(), t->id) == cancelled.end()) {
                    Begin(std::move(t));
                }
            }
            // Both lists must be empty before the next swap, which hands them back as `incoming`
            // and `cancels`. Skipped transfers are freed here.
            started.clear();
            for (std::uint64_t id : cancelled) Remove(id);
            cancelled.clear();

            int stillRunning = 0;
            Curl().multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = Curl().multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
                if (!t) continue;
                // Remove ends the life of both `msg` and `t`, so the id and the response are taken
                // out first.
                const std::uint64_t id = t->id;
                HttpResponse response = Finish(*t, msg->data.result);
                Remove(id);
                deliver(id, std::move(response));
            }
            // Sleeps until a socket is ready, libcurl's own next timer is due, Wake is called or a
            // second has passed.
            Curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by the stop are dropped without a reply.
        for (auto& [id, t] : running) Curl().multi_remove_handle(multi, t->easy);
        running.clear();
    }
};

// Curl() needs the library loaded already; HttpClient::Send sees to that by parsing the address
// before it makes the worker.
HttpWorker::HttpWorker(DeliverFn deliver) : state_(std::make_unique<State>(std::move(deliver))) {
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    state_->multi = Curl().multi_init();
    // Without a multi handle there is no thread; every request fails at once.
    if (state_->multi) state_->thread = std::thread([s = state_.get()] { s->Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->Wake();
    if (state_->thread.joinable()) state_->thread.join();
    // After the join no other thread uses the state. Transfers that never began still own libcurl
    // handles, so they go first, then the multi handle, then the global set-up.
    state_->incoming.clear();
    if (state_->multi) Curl().multi_cleanup(state_->multi);
    Curl().global_cleanup();
}

void HttpWorker::Start(std::uint64_t id, HttpRequest request, CurlUrl url) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->url = std::move(url);
    if (!state_->multi) {
        // Runs deliver on the caller's own thread, before Start returns.
        state_->deliver(id, Failure(HttpResult::Error, "the HTTP client could not start"));
        return;
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->incoming.push_back(std::move(t));
    }
    state_->Wake();
}

// The transfer may end before the worker reads the id; its response is then still delivered, and
// HttpClient::Update drops it because the handler is gone.
void HttpWorker::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(state_->mutex);
        state_->cancels.push_back(id);
    }
    state_->Wake();
}

}  // namespace Engine::Net
