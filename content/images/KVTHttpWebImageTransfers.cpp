/*
 * Fetches images and promotion videos over HTTP and asks for the size of a remote file without
 * loading it. Both calls hand a request to the client and return its id at once; the outcome
 * arrives through a callback, with every kind of failure reduced to false. A download is written
 * to its file only after the reply is complete and its bytes have been recognised.
 */
#include "content/images/KVTHttpWebImageTransfers.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

namespace fs = std::filesystem;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

namespace {

// Fractions of a millisecond are cut off, so 2.5 seconds become 2500. Zero, a negative value or
// less than a millisecond selects the default timeout instead of failing at once.
std::chrono::milliseconds Timeout(float seconds) {
    const auto ms = static_cast<long long>(seconds * 1000.0f);
    return std::chrono::milliseconds(ms > 0 ? ms : HttpRequest::kDefaultTimeout.count());
}

// An MP4 file opens with its file-type box: a 32-bit size, then "ftyp".
bool IsMp4Video(const std::string& bytes) {
    // The size is tested first: comparing at offset 4 would throw on a body shorter than that.
    return bytes.size() >= 12 && bytes.compare(4, 4, "ftyp") == 0;
}

bool WriteAtomically(const fs::path& file, const std::string& bytes) {
    return KVT::Platform::WriteFileAtomically(file.string(), bytes).ok();
}

}  // namespace

KVTWebImageTransfers::RequestId KVTHttpWebImageTransfers::DownloadImageUrlToFile(
    const std::string& url, const fs::path& file, float timeoutSeconds, std::uint64_t maxBytes,
    std::function<void(bool)> onDone) {
    HttpRequest request;
    request.url = url;
    request.timeout = Timeout(timeoutSeconds);
    request.maxBodyBytes = static_cast<std::size_t>(maxBytes);
    // File and callback are captured by copy, because the caller's references may be gone when the
    // reply comes.
    return client_.Send(std::move(request), [file, onDone](const HttpResponse& reply) {
        bool ok =
            reply.result == HttpResult::Completed && reply.status == 200 && !reply.body.empty();
        if (ok) {
            // Only a picture (the bytes decode as PNG or JPEG) or an MP4
            // video (a promotion's video creative) is kept.
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
            // The cheap test for a video comes first and spares the decoding. The decoded picture
            // is dropped and the received bytes are stored unchanged. Writing comes last, so a
            // rejected body does not touch an existing file.
            ok = (IsMp4Video(reply.body) ||
                  Engine::Texture::LoadFromMemory({bytes, reply.body.size()}) != nullptr) &&
                 WriteAtomically(file, reply.body);
        }
        // Runs on success and failure alike, after the file is written, so on true the receiver
        // can open it.
        if (onDone) onDone(ok);
    });
}

KVTWebImageTransfers::RequestId KVTHttpWebImageTransfers::GetFileSize(
    const std::string& url, float timeoutSeconds, std::function<void(bool, std::int64_t)> onDone) {
    HttpRequest request;
    // HEAD brings the headers alone, so the size is known without a transfer of the content.
    request.method = HttpMethod::Head;
    request.url = url;
    request.timeout = Timeout(timeoutSeconds);
    return client_.Send(std::move(request), [onDone](const HttpResponse& reply) {
        std::int64_t size = 0;
        bool ok = reply.result == HttpResult::Completed && reply.status == 200;
        const std::string* length = ok ? reply.FindHeader("Content-Length") : nullptr;
        // The pointer stays null after a failed request or a missing header. Text that is no
        // number, or one too large for 64 bits, fails as well.
        ok = length && std::from_chars(length->data(), length->data() + length->size(), size).ec ==
                           std::errc();
        // On failure the size is 0; the flag tells that apart from a file that really is empty.
        if (onDone) onDone(ok, ok ? size : 0);
    });
}

}  // namespace KVT::Common
