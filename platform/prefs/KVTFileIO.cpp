#include "platform/prefs/KVTFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform {
namespace {

KVTFileResult Fail(KVTFileError error, int errorNumber) {
    return {error, errorNumber};
}

KVTFileError OpenErrorOf(int errorNumber) {
    switch (errorNumber) {
        case EACCES:
        case EROFS:
            return KVTFileError::AccessDenied;
        case EPERM:
            return KVTFileError::NotPermitted;
        case ENOENT:
        case ENOTDIR:
            return KVTFileError::DirectoryNotFound;
        default:
            return KVTFileError::OpenFailed;
    }
}

KVTWriteStageHook g_writeStageHook = nullptr;

}  // namespace

void SetWriteStageHookForTests(KVTWriteStageHook hook) {
    g_writeStageHook = hook;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A failure here leaves a complete file under one of the two names, so it is
// not reported.
void SyncFolderOf(const std::string& path) {
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string KVTFileResult::Describe() const {
    if (ok()) return "no error";
    if (errorNumber == ENOSPC || errorNumber == EDQUOT) return "Disk full";
    if (errorNumber != 0) return std::strerror(errorNumber);
    return "failed";
}

std::string TemporaryPathFor(std::string_view path) {
    std::string tmp(path);
    tmp += ".tmp";
    return tmp;
}

namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

void WarnSetAside(const std::string& path, const std::string& aside) {
    EngineLogWarning("The file " + path + " is not a regular file; it is kept aside as " + aside +
                     " and a new one is made.");
}

// Clears the name for a new file: removes what stands there, but sets a
// folder aside (it may hold what someone wants to keep).
void ClearName(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        if (auto aside = MoveFileAside(path)) WarnSetAside(path, *aside);
        return;
    }
    ::unlink(path.c_str());
}

}  // namespace

int CreateFreshFile(const std::string& path, int* errorNumber) {
    ClearName(path);
    int fd = ::open(path.c_str(), kNewFileFlags, S_IRUSR | S_IWUSR);
    // One more try when another writer put something there meanwhile.
    if (fd < 0 && errno == EEXIST) {
        ClearName(path);
        fd = ::open(path.c_str(), kNewFileFlags, S_IRUSR | S_IWUSR);
    }
    if (fd < 0) {
        if (errorNumber) *errorNumber = errno;
        return -1;
    }
    // A regular file never blocks; later writes need no special care.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

int OpenRegularFileForAppend(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            return fd;
        }
        ::close(fd);
    } else if (errno == ENOENT) {
        return CreateFreshFile(path);
    } else if (errno != ELOOP && errno != ENXIO && errno != EISDIR && errno != EWOULDBLOCK) {
        return -1;
    }
    // A link (ELOOP), a pipe without a reader (ENXIO), a folder, or an open
    // pipe or device: kept aside, and logging goes on in a new file.
    if (auto aside = MoveFileAside(path)) {
        WarnSetAside(path, *aside);
        return CreateFreshFile(path);
    }
    return -1;
}

KVTFileResult WriteFileAtomically(const std::string& path, std::string_view content,
                                  KVTFolderSync folderSync) {
    const std::string tmp = TemporaryPathFor(path);
    int openError = 0;
    const int fd = CreateFreshFile(tmp, &openError);
    if (fd < 0) return Fail(OpenErrorOf(openError), openError);
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return Fail(KVTFileError::WriteFailed, e);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(KVTFileError::FlushFailed, e);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return Fail(KVTFileError::FlushFailed, e);
    }
    if (g_writeStageHook) g_writeStageHook(path);
    // A folder in the target's place is kept aside; a link or pipe there is
    // replaced by the rename itself.
    if (struct stat st{}; ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        if (auto aside = MoveFileAside(path)) WarnSetAside(path, *aside);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return Fail(KVTFileError::RenameFailed, e);
    }
    if (folderSync == KVTFolderSync::Now) SyncFolderOf(path);
    return {};
}

KVTFileResult ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    // Not blocking: a pipe with no writer reads as empty instead of waiting.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int e = errno;
        if (e == ENOENT) {
            struct stat st {};
            // A missing file in an existing folder is "not found"; a missing
            // folder is reported as such.
            bool folderExists = ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            return Fail(folderExists ? KVTFileError::NotFound : KVTFileError::DirectoryNotFound, e);
        }
        return Fail(OpenErrorOf(e), e);
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
            ::close(fd);
            return Fail(KVTFileError::TooLarge, EFBIG);
        }
        text.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    for (;;) {
        // One byte past the bound tells a file that is too long.
        const std::size_t room = maxBytes - text.size() + 1;
        ssize_t n = ::read(fd, buf, room < sizeof buf ? room : sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return Fail(KVTFileError::ReadFailed, e);
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            ::close(fd);
            return Fail(KVTFileError::TooLarge, EFBIG);
        }
    }
    ::close(fd);
    out = std::move(text);
    return {};
}

std::string AsideNameFor(const std::string& path) {
    struct stat st {};
    std::string target = path + ".damaged";
    for (int n = 2; ::lstat(target.c_str(), &st) == 0; ++n)
        target = path + ".damaged" + std::to_string(n);
    return target;
}

std::optional<std::string> MoveFileAside(const std::string& path) {
    std::string target = AsideNameFor(path);
    if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
    return target;
}

std::optional<std::string> SetAsideUnlessRegular(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    auto aside = MoveFileAside(path);
    if (aside) WarnSetAside(path, *aside);
    return aside;
}

}  // namespace KVT::Platform
