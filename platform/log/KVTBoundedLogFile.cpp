#include "platform/log/KVTBoundedLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {

KVTBoundedLogFile::KVTBoundedLogFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

KVTBoundedLogFile::~KVTBoundedLogFile() {
    CloseLocked();
}

std::filesystem::path KVTBoundedLogFile::previousFile() const {
    std::filesystem::path previous = file_;
    previous += PREVIOUS_SUFFIX;
    return previous;
}

bool KVTBoundedLogFile::OpenLocked() {
    if (fd_ >= 0) return true;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Never through a link nor waiting on a pipe: anything but a regular
    // file under the name is kept aside and a new file started.
    fd_ = OpenRegularFileForAppend(file_.string());
    if (fd_ < 0) return false;
    // A file left by an older release may be readable by others.
    ::fchmod(fd_, S_IRUSR | S_IWUSR);
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    return true;
}

void KVTBoundedLogFile::CloseLocked() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

void KVTBoundedLogFile::Append(std::string_view text) {
    if (text.empty()) return;
    std::lock_guard lock(mutex_);
    if (!OpenLocked()) return;
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        CloseLocked();
        std::error_code ec;
        std::filesystem::rename(file_, previousFile(), ec);
        if (!OpenLocked()) return;
    }
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        size_ += static_cast<std::uintmax_t>(written);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace KVT::Platform
