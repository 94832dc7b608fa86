#pragma once
// A log file in the data folder that stays small and private: appended to
// until the next write would pass the bound, then moved to the one previous
// file ("<name>.1", replacing an older one) and started again; created 0600,
// since the desktop's logs carry the advertising id and the device facts.
// Opened at the first write, so a run that writes nothing makes no file.
// Writes are serialised: any thread may write.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace KVT::Platform {

class KVTBoundedLogFile {
public:
    static constexpr std::uintmax_t MAX_BYTES = 1024 * 1024;
    static constexpr std::string_view PREVIOUS_SUFFIX = ".1";

    explicit KVTBoundedLogFile(std::filesystem::path file, std::uintmax_t maxBytes = MAX_BYTES);
    ~KVTBoundedLogFile();
    KVTBoundedLogFile(const KVTBoundedLogFile&) = delete;
    KVTBoundedLogFile& operator=(const KVTBoundedLogFile&) = delete;

    // Appends the text (whole lines, each ending in a newline) in one write.
    void Append(std::string_view text);
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path previousFile() const;

private:
    bool OpenLocked();
    void CloseLocked();
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace KVT::Platform
