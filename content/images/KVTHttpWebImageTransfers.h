#pragma once
// Web image transfers over the engine's HTTP client: a download is refused
// past its byte limit while it arrives, and when the reply is neither a PNG
// or JPEG image nor an MP4 video (a video creative); a good one is written
// under a temporary name and renamed.
#include "content/images/KVTWebImageTransfers.h"

namespace Engine::Net {
class HttpClient;
}

namespace KVT::Common {

class KVTHttpWebImageTransfers : public KVTWebImageTransfers {
public:
    explicit KVTHttpWebImageTransfers(Engine::Net::HttpClient& client) : client_(client) {}
    RequestId DownloadImageUrlToFile(const std::string& url, const std::filesystem::path& file,
                                     float timeoutSeconds, std::uint64_t maxBytes,
                                     std::function<void(bool)> onDone) override;
    // The reply's "Content-Length" to a HEAD request.
    RequestId GetFileSize(const std::string& url, float timeoutSeconds,
                          std::function<void(bool, std::int64_t)> onDone) override;

private:
    Engine::Net::HttpClient& client_;
};

}  // namespace KVT::Common
