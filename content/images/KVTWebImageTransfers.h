#pragma once
// The two transfers the web image cache needs: an image downloaded into a
// file (refused past a byte limit, and when it is not an image), and a size
// asked of the server. Results arrive on the main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace KVT::Common {

class KVTWebImageTransfers {
public:
    using RequestId = std::uint64_t;
    virtual ~KVTWebImageTransfers() = default;
    virtual RequestId DownloadImageUrlToFile(const std::string& url,
                                             const std::filesystem::path& file,
                                             float timeoutSeconds, std::uint64_t maxBytes,
                                             std::function<void(bool)> onDone) = 0;
    virtual RequestId GetFileSize(const std::string& url, float timeoutSeconds,
                                  std::function<void(bool, std::int64_t)> onDone) = 0;
};

}  // namespace KVT::Common
